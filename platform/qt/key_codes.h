// Qt key presses as the model's key codes (platform/ui/keys.h).
#pragma once

#include <QKeyEvent>

namespace lrd::qt {

// 0 for a key the model has no code for (a lone modifier).
int KeyCodeOf(const QKeyEvent& event);

}  // namespace lrd::qt
