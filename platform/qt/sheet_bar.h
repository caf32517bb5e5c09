// A sheet's row of tabs: no taller than the room above its pages' first controls, so a
// tab never covers a control (or a box title) at the top of a page.
#pragma once

#include <QTabBar>

namespace lrd::qt {

class SheetBar : public QTabBar {
 public:
  explicit SheetBar(QWidget* parent) : QTabBar(parent) {}

  // The room from the bar's top down to its pages' first control, in pixels; too little
  // room for the tabs' text leaves them as they are.
  void FitAbove(int room);

 protected:
  QSize tabSizeHint(int index) const override;

 private:
  int tallest_ = 0;  // 0: as tall as the style makes them
};

}  // namespace lrd::qt
