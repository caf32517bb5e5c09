/*
 * Draws one page in a scroll area and keeps its bars and the stored page view in step both ways.
 * Apply parses the view, reads the page if the path differs and calls Layout, which sets the bars
 * from the view. User scrolling arrives in scrollContentsBy and goes on to TellScrolled, which
 * updates the view and reports it. While applying_ is set, bar changes are not reported, so
 * mirroring does not echo as user input.
 */
#include "platform/qt/page_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "platform/qt/page_painter.h"

namespace lrd::qt {

PageImage::PageImage(QWidget* parent, Input input) : QAbstractScrollArea(parent), input_(std::move(input)) {
  setFocusPolicy(Qt::NoFocus);
  viewport()->setAutoFillBackground(true);
  QPalette p = viewport()->palette();
  p.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(p);
}

void PageImage::Apply(const std::string& viewName) {
  const auto view = report::ParsePageViewName(viewName);
  view_ = view.value_or(report::PageView{});
  if (view_.path != path_) {
    path_ = view_.path;
    page_ = report::ReadPageFile(path_);  // an unreadable page shows empty
  }
  Layout();
  viewport()->update();
}

double PageImage::Scale() const {
  if (!page_ || page_->width <= 0) return 0;
  // Zero or negative zoom fits the width: a page 8500 units wide in an 850 pixel viewport gives
  // 0.1.
  if (view_.zoom <= 0) return viewport()->width() / double(page_->width);
  // Zoom 100 at 96 dots per inch gives 0.096, so 8500 units take 816 pixels.
  return view_.zoom / 100.0 * logicalDpiX() / 1000.0;
}

void PageImage::Layout() {
  applying_ = true;
  const double scale = Scale();
  const int width = page_ ? static_cast<int>(std::ceil(page_->width * scale)) : 0;
  const int height = page_ ? static_cast<int>(std::ceil(page_->height * scale)) : 0;
  setHorizontalScrollBarPolicy(view_.zoom > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // A vertical bar that came and went would change the viewport's width, and with it the
  // fit-to-width scale.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  const int x = static_cast<int>(std::lround(view_.scrollX * scale));
  const int y = static_cast<int>(std::lround(view_.scrollY * scale));
  // The ranges must be set before this, since setValue clamps to them; the comparison below then
  // detects a position beyond the end.
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  applying_ = false;
  // Keys may ask to scroll beyond the page's end: the program hears where the bars
  // stopped, so the next key moves from what shows. Told once the mirroring is done.
  if (scale > 0 && (horizontalScrollBar()->value() != x || verticalScrollBar()->value() != y))
    QMetaObject::invokeMethod(this, [this] { TellScrolled(); }, Qt::QueuedConnection);
}

void PageImage::TellScrolled() {
  const double scale = Scale();
  if (scale <= 0 || !input_.scrolled) return;
  report::PageView moved = view_;
  moved.scrollX = static_cast<int>(std::lround(horizontalScrollBar()->value() / scale));
  moved.scrollY = static_cast<int>(std::lround(verticalScrollBar()->value() / scale));
  if (moved.scrollX == view_.scrollX && moved.scrollY == view_.scrollY) return;
  // Stored before the callback, so another call with the bars unmoved finds no difference and
  // reports nothing.
  view_ = moved;
  input_.scrolled(report::PageViewName(moved));
}

void PageImage::paintEvent(QPaintEvent*) {
  if (!page_) return;
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintPage(painter, *page_, Scale(), QPointF(-horizontalScrollBar()->value(), -verticalScrollBar()->value()));
}

void PageImage::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Layout();
}

void PageImage::scrollContentsBy(int, int) {
  viewport()->update();
  if (!applying_) TellScrolled();
}

bool PageImage::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      input_.clicked) {
    input_.clicked();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace lrd::qt
