#pragma once
// Case-insensitive comparison texts: of names (fields, keys, bound names), upper-cased,
// and of key components, as their German sort keys (trailing blanks cut in both).
#include <string>
#include <string_view>

namespace lrd::store {

// The form in which two names compare equal regardless of case.
std::string NameKey(std::string_view name);
// The stored comparison text of a case-insensitive key component: its sort key, which
// compares bytewise in the key's order.
std::string NoCaseText(std::string_view text);
// Text without its trailing blanks.
std::string_view Trimmed(std::string_view text);

}  // namespace lrd::store
