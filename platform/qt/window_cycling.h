// Ctrl+Tab and Ctrl+Shift+Tab in the frame: the next or previous MDI window a person
// works in, in the order they were opened; the background picture takes no part.
#pragma once

#include <QObject>

class QMdiArea;

namespace lrd::qt {

class WindowCycling : public QObject {
 public:
  explicit WindowCycling(QMdiArea* area);
  // Puts the filter in front of the area's own one, which would cycle through every
  // sub-window; call whenever a sub-window joins the area.
  void Claim();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Cycle(int step);
  QMdiArea* area_;
};

}  // namespace lrd::qt
