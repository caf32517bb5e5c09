#pragma once
// Text the user typed or pasted into a widget, as the program takes it: UTF-8 without
// NUL, and a lone surrogate (half of a pair) becomes U+FFFD, where Qt's own conversion
// would put a "?" in its place as if the user had typed one.
#include <QString>
#include <string>

namespace lrd::qt {

std::string TypedText(const QString& typed);

}  // namespace lrd::qt
