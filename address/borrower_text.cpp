/*
 * Looks up an address by number and joins its name, firm and telephone number into one line.
 */
#include "address/borrower_text.h"

#include <string_view>

#include "core/store/address_files.h"
#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

std::string Clip(std::string_view s) { return std::string(text::TrimRight(s)); }

}  // namespace

std::string BorrowerText(std::int64_t addressNr) {
  // The key field must be filled before Get, which searches with the value in the buffer.
  ADR.AdressNr = static_cast<std::int32_t>(addressNr);
  if (!store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR"))) return "Adresse nicht gefunden !";
  return Clip(ADR.Name) + "," + Clip(ADR.Vorname) + " (" + Clip(ADR.Firma) + ") " + Clip(ADR.Tel);
}

}  // namespace lrd
