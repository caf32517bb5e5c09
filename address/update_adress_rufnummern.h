#pragma once
// The further-number form: inserts, changes or deletes one telephone number, fax number
// or e-mail address of an address (`AdressRufnummern`) on its caller's thread.
namespace lrd {

// RequestCode 1 (the caller cleared the buffer and set ADR2:AdressNr), 2 or 3 with the
// entry in the `AdressRufnummern` buffer; ResponseCode 1 when saved or deleted.
void UpdateAdressRufnummern();

}  // namespace lrd
