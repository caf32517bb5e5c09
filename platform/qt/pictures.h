// Icons and pictures by the resource names the windows give ("PHONE3.ICO",
// "C:\ICONS\MOVIE4.ICO", "SPLASH.GIF"): the desktop's icon theme where a fitting icon
// exists, otherwise the program's own drawing of that name.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string_view>

namespace lrd::qt {

// "MOVIE4" for "C:\ICONS\MOVIE4.ICO": the name without folder and extension, upper case.
QString ResourceBaseName(std::string_view name);

// The theme icon named for the resource, falling back to the program's own; a null
// icon when neither exists.
QIcon IconOf(std::string_view name);
// The program's own drawing only (the window icon, pictures); null when none exists.
QIcon OwnIconOf(std::string_view name);

// A picture rendered at the given size (in pixels of the screen's scale, so it stays sharp
// on a scaled screen); a null pixmap when there is none.
QPixmap PictureOf(std::string_view name, QSize size, qreal pixelRatio = 1.0);
// The picture's natural size; empty when there is none.
QSize PictureSize(std::string_view name);

}  // namespace lrd::qt
