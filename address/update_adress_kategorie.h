#pragma once
// The address category form: inserts, changes or deletes one `AdressKategorie` record on
// its caller's thread; a delete request deletes at once without a window.
namespace lrd {

// RequestCode 1, 2 or 3 with the category in the `AdressKategorie` buffer; ResponseCode 1
// when saved or deleted, the saved category then in the buffer.
void UpdateAdressKategorie();

}  // namespace lrd
