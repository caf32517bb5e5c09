#pragma once
// The address book's one dial step: the number with the family's name, the address's
// name and its first name from the calling thread's record buffers go to the desktop's
// telephone handler. No message is shown whatever becomes of the request.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/browse/browse_list.h"

namespace lrd {

// Dials `number` for the address in the thread's `Adressen` buffer; the application name
// is `FAM:Name` of the thread's `Familie` buffer. Texts go without trailing blanks.
void DialNumber(std::string_view number);

// The dial buttons' rules: an address can be dialled when `ADR:Tel` is not blank; a
// further number when `ADR2:KommTyp` is 1 ("Telefon") and `ADR2:Nummer` is not blank.
bool CanDialAddress();
bool CanDialFurtherNumber();
// A further number's list colours: the telephone numbers, which can be dialled, on yellow.
std::array<std::int32_t, 4> FurtherNumberColours();
// The same rule for the selected row of a list page whose column `telColumn` holds
// `ADR:Tel` (a locator may have blanked the field in the buffer meanwhile).
bool CanDialSelectedRow(const BrowseList& list, std::size_t telColumn);

// Dials `ADR:Tel` of the thread's address, or `ADR2:Nummer` of its further number.
void DialAddress();
void DialFurtherNumber();

}  // namespace lrd
