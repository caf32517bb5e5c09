// The tip window under Qt: a frameless top-level window beside the control it explains,
// kept on the screen. Keys that reach the window itself go to the tip's click surface,
// which alerts the tip window's keys.
#pragma once

#include "platform/qt/window_view.h"

namespace lrd::qt {

inline constexpr const char* kTipViewLabel = "TIPWINDOW";
inline constexpr const char* kTipSurfaceUse = "?TipSurface";

class TipView : public StandAloneView {
 public:
  TipView(const WindowSnapshot& s, ModelLink& link);

 protected:
  void ApplyWindow(const WindowSnapshot& s, bool first) override;
  // Texts and rules let the mouse through to the tip's surface and regions beneath.
  void ControlsApplied(const WindowSnapshot& s) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lrd::qt
