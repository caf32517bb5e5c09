#pragma once
// The address form: inserts, changes or deletes one address with its notes on its
// caller's thread, with the category drop list and the list of its further numbers.
namespace lrd {

// RequestCode 1 (the caller cleared or primed the `Adressen` buffer), 2 or 3 with the
// address in the buffer; ResponseCode 1 when saved or deleted.
void UpdateAdressen();

}  // namespace lrd
