// Windows the user can reach: a restored placement from a larger screen, another
// screen or another scale factor is brought inside the visible area when shown (the
// stored placement itself stays as it was).
#pragma once

#include <QMargins>
#include <QRect>

namespace lrd::qt {

// The area a top-level window with that client rectangle may use: the available
// geometry of the screen under its centre (else the primary screen), less room for the
// window manager's frame around the client area.
QRect UsableScreenArea(const QRect& client);
// The geometry a window reports is the one it was given, give or take the window
// manager's frame: its own placement, not a move of the user's.
bool SamePlacement(const QRect& given, const QRect& reported);
// r made to fit inside area: shrunk where it is larger, then moved in as little as needed.
QRect KeptInside(QRect r, const QRect& area);
// r's size, centred in area (shrunk where it is larger).
QRect CentredIn(const QRect& r, const QRect& area);
// The room a window manager's frame takes around a client area.
QMargins WindowFrameRoom();
// The client area of a popup of that size and frame for the control at `control`
// (screen coordinates): below it, else above it where there is no room below, its left
// edge on the control's; inside area.
QRect BesideControl(const QSize& size, const QRect& control, const QRect& area, const QMargins& frame = {});
// Where a new MDI window opens: one title bar (step) below and right of its caller's
// place, or at the top left without a caller or once its title bar would leave the area.
QPoint CascadedFrom(const QPoint* caller, int step, const QSize& area);

}  // namespace lrd::qt
