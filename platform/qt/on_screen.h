// Windows the user can reach: a restored placement from a larger screen, another
// screen or another scale factor is brought inside the visible area when shown (the
// stored placement itself stays as it was).
#pragma once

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

}  // namespace lrd::qt
