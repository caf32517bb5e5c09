#pragma once
// The address book's reports: the address list and the address labels.
namespace lrd {

void ADRESSREPORT();
void PRINTADRESSLABEL();

}  // namespace lrd
