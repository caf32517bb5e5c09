#include "platform/qt/sheet_bar.h"

#include <algorithm>

namespace lrd::qt {

void SheetBar::FitAbove(int room) {
  // Pages laid out over the tabs themselves (a view that moves them below) leave the
  // tabs as the style makes them.
  const int tallest = room >= fontMetrics().height() + 6 ? room : 0;
  if (tallest == tallest_) return;
  tallest_ = tallest;
  setIconSize(iconSize());  // lays the tabs out again at their new height
  resize(width(), sizeHint().height());
}

QSize SheetBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (tallest_ > 0) size.setHeight(std::min(size.height(), tallest_));
  return size;
}

}  // namespace lrd::qt
