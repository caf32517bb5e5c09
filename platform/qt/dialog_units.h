// Dialog units of a window's font: horizontally a quarter of the font's average
// character width (the letters' average, or a digit's width where that is more),
// vertically an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/ui/geometry.h"

namespace lrd::qt {

// The Qt font for a window font ("MS Sans Serif" 8 becomes the desktop's sans serif).
QFont QtFont(const ui::Font& font);

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int X(int units) const;
  int Y(int units) const;
  int UnitsX(int pixels) const;
  int UnitsY(int pixels) const;
  QRect Pixels(const ui::Rect& r) const { return QRect(X(r.x), Y(r.y), X(r.w), Y(r.h)); }
  ui::Rect Units(const QRect& r) const { return {UnitsX(r.x()), UnitsY(r.y()), UnitsX(r.width()), UnitsY(r.height())}; }
  double CharWidth() const { return charWidth_; }
  int CharHeight() const { return charHeight_; }

 private:
  double charWidth_;
  int charHeight_;
};

}  // namespace lrd::qt
