#pragma once
// Whether a tip file may start programs and post messages through its buttons: only one
// the user owns and nobody else may write, since anyone who can write it could make a
// button run anything as the user.
#include <string_view>

namespace lrd {

// Looks at the file as it is now; the tip window asks before the store opens it.
bool TipFileTrusted(std::string_view fileName);

}  // namespace lrd
