#pragma once
// An address book in the store for the address windows' tests, and what their lists show.
#include <string>
#include <vector>

#include "platform/testing/driver.h"

namespace lrd::testing {

struct Address {
  int number = 0;
  std::string name, vorname, category, tel, plz, ort, fax, firma, strasse, anrede;
};

void StoreAddresses(const std::vector<Address>& addresses);
int StoredAddressCount();

// Cells of the address browse's rows (colour values follow coloured columns).
inline constexpr int kBrowseNr = 0;
inline constexpr int kBrowseKategorie = 1;
inline constexpr int kBrowseName = 6;
inline constexpr int kBrowseVorname = 11;

}  // namespace lrd::testing
