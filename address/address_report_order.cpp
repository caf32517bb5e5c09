/*
 * Turns a sort tab number into the address file key that the two address reports read by.
 */
#include "address/address_report_order.h"

#include <array>

#include "core/store/address_files.h"

namespace lrd {

const store::KeyDef* AddressReportKey(std::int32_t tab) {
  static constexpr std::array<const char*, 9> kKeys = {"ADR:KEYADRESSNR", "ADR:KEYKATEGORIE", "ADR:KEYNAME",
                                                       "ADR:KEYVORNAME",  "ADR:KEYFIRMA",     "ADR:KEYPLZ",
                                                       "ADR:KEYORT",      "ADR:KEYTEL",       "ADR:KEYFAX"};
  // Tested before the subtraction: tab 1 reads index 0, tab 9 index 8, and 0 or 10 never index the
  // array.
  if (tab < 1 || tab > 9) return nullptr;
  return db::Adressen.key(kKeys[static_cast<size_t>(tab - 1)]);
}

}  // namespace lrd
