#include "address_book.h"

#include <sstream>

#include "core/store/address_files.h"
#include "platform/store/file.h"

namespace lrd::testing {
namespace {

void OpenOrCreate(const store::Declaration& file) {
  if (!store::Open(file)) {
    store::Create(file);
    store::Open(file);
  }
}

}  // namespace

void StoreAddresses(const std::vector<Address>& addresses) {
  OpenOrCreate(db::Adressen);
  for (const Address& a : addresses) {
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
  int n = 0;
  if (!store::Open(db::Adressen)) return 0;
  store::SetRecordOrder(db::Adressen);
  while (store::Next(db::Adressen)) ++n;
  store::Close(db::Adressen);
  return n;
}

std::vector<std::string> Column(const Driver& driver, const char* list, int cell) {
  std::vector<std::string> out;
  for (const std::string& row : driver.Rows(list)) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t at; (at = row.find(" | ", from)) != std::string::npos; from = at + 3)
      cells.push_back(row.substr(from, at - from));
    cells.push_back(row.substr(from));
    out.push_back(cell < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(cell)] : "<none>");
  }
  return out;
}

}  // namespace lrd::testing
