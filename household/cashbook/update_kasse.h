#pragma once
// The booking form: inserts, changes or deletes one booking of the cash book (KAS) as
// RequestCode 1, 2 or 3 asks; called by the cash book on its thread.
namespace lrd {

void UpdateKasse();

}  // namespace lrd
