// Fields a window shows but does not take (a delete request's, a disabled page's) stay
// readable: their text keeps the normal text colour on the read-only background, where
// the style's disabled grey on grey could not be read.
#pragma once

#include <QPalette>

namespace lrd::qt {

QPalette WithReadableDisabledFields(QPalette p);

}  // namespace lrd::qt
