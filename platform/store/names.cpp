/*
 * Makes comparison texts for names and keys; NameKey cuts trailing blanks before upper-casing, so
 * "Ort  " and "ORT" become equal.
 */
#include "platform/store/names.h"

#include "platform/text/collation.h"
#include "platform/text/text.h"

namespace lrd::store {

std::string NameKey(std::string_view name) { return text::Upper(text::TrimRight(name)); }

std::string NoCaseText(std::string_view text) { return text::NoCaseSortKey(text); }

std::string_view Trimmed(std::string_view text) { return text::TrimRight(text); }

}  // namespace lrd::store
