// The model's colours are 0x00BBGGRR.
#pragma once

#include <QColor>

namespace lrd::qt {

inline QColor ColourOfBgr(long long bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace lrd::qt
