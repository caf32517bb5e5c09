#pragma once
// The tip window: shows the tip the hand-over globals ask for beside its control,
// with links to other tips, buttons, a history and, where the permission allows, an
// editor. ShowTip starts it on a thread of its own by its procedure name.
namespace lrd {

inline constexpr const char* kTipWindowLabel = "TIPWINDOW";
inline constexpr int kTipAddedEvent = 402;  // posted to the asking thread when a tip was added

void TipWindow();

}  // namespace lrd
