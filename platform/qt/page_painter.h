#pragma once
// Draws the report engine's pages with Qt: on screen (the viewer's image controls)
// and onto a printer.
#include <QPainter>
#include <QPixmap>

#include "platform/report/page.h"
#include "platform/report/page_view.h"

namespace lrd::qt {

// Draws the page with `scale` device pixels per thousandth of an inch, the page's
// top left corner at `origin`.
void PaintPage(QPainter& painter, const report::Page& page, double scale, QPointF origin);

// The picture of an image control that shows a page view, `size` pixels large; a page
// that cannot be read shows empty (white).
QPixmap PageViewPixmap(const report::PageView& view, QSize size, qreal pixelRatio = 1.0);

}  // namespace lrd::qt
