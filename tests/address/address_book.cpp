/*
 * Fills the address file with given records for tests and counts what is stored there.
 */
#include "address_book.h"

#include "core/store/address_files.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"

namespace lrd::testing {
void StoreAddresses(const std::vector<Address>& addresses) {
  OpenOrCreate(db::Adressen);
  for (const Address& a : addresses) {
    // ADR is the one record used for every address, so each round clears it, fills it and then
    // adds it.
    store::Clear(db::Adressen);
    ADR.AdressNr = a.number;
    ADR.Name = a.name;
    ADR.Vorname = a.vorname;
    ADR.Kategorie = a.category;
    ADR.Tel = a.tel;
    ADR.PLZ = a.plz;
    ADR.Ort = a.ort;
    ADR.Fax = a.fax;
    ADR.Firma = a.firma;
    ADR.Strasse = a.strasse;
    ADR.Anrede = a.anrede;
    store::Add(db::Adressen);
  }
  store::Close(db::Adressen);
}

int StoredAddressCount() {
  // Only the number of records matters, so each one is read as an empty string.
  return static_cast<int>(ReadRecords(db::Adressen, nullptr, [] { return std::string(); }).size());
}

}  // namespace lrd::testing
