// The tip window under Qt: a frameless top-level window beside the control it explains,
// kept on the screen. Keys that reach the window itself go to the tip's click surface,
// which alerts the tip window's keys; a tip taller than the window scrolls.
#pragma once

#include <QScrollBar>
#include <vector>

#include "platform/qt/window_view.h"

namespace lrd::qt {

inline constexpr const char* kTipViewLabel = "TIPWINDOW";
inline constexpr const char* kTipSurfaceUse = "?TipSurface";
inline constexpr const char* kTipBoxUse = "?TipBox";

class TipView : public StandAloneView {
 public:
  TipView(const WindowSnapshot& s, ModelLink& link);
  QScrollBar* Scroll() const { return scroll_; }

 protected:
  void ApplyWindow(const WindowSnapshot& s, bool first) override;
  // Texts and rules let the mouse through to the tip's surface and regions beneath.
  void ControlsApplied(const WindowSnapshot& s) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The pieces moved up by the scroll bar's value; the background stays.
  void Offset();
  void KeepOnScreen();
  // Height in pixels of the sheet's tab strip over the window's top edge; 0 while hidden.
  int TabStrip(const WindowSnapshot& s);

  QScrollBar* scroll_;
  std::vector<std::pair<int, QRect>> placed_;  // control number, its place unscrolled
  int strip_ = 0;
};

}  // namespace lrd::qt
