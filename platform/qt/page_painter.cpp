#include "platform/qt/page_painter.h"

#include <algorithm>
#include <optional>

#include "platform/qt/colour.h"

namespace lrd::qt {
namespace {

// The space kept before the next column's text.
constexpr int kColumnGap = 52;

// Where a left-aligned text has to stop so as not to run over the next text on its line
// (a column's neighbour): at least at its own right edge. A text with no other text to
// its right, such as a label's first line, is drawn whole.
std::optional<int> TextStop(const report::Page& page, const report::PageItem& item) {
  std::optional<int> next;
  for (const report::PageItem& other : page.items) {
    if (other.kind != report::ItemKind::Text || other.x <= item.x) continue;
    if (other.y >= item.y + item.height || item.y >= other.y + other.height) continue;
    if (!next || other.x < *next) next = other.x;
  }
  if (!next) return std::nullopt;
  return std::max(item.x + item.width, *next - kColumnGap);
}

}  // namespace

void PaintPage(QPainter& painter, const report::Page& page, double scale, QPointF origin) {
  painter.save();
  painter.translate(origin);
  painter.scale(scale, scale);
  for (const report::PageItem& item : page.items) {
    const QRectF at(item.x, item.y, item.width, item.height);
    switch (item.kind) {
      case report::ItemKind::Box:
        // A box without a colour is its frame.
        if (item.fill >= 0) {
          painter.fillRect(at, ColourOfBgr(item.fill));
        } else {
          painter.setPen(QPen(Qt::black, 10));
          painter.setBrush(Qt::NoBrush);
          painter.drawRect(at);
        }
        break;
      case report::ItemKind::Line:
        painter.setPen(QPen(Qt::black, 10));  // a hundredth of an inch
        painter.drawLine(at.topLeft(), at.bottomRight());
        break;
      case report::ItemKind::Text: {
        // fontconfig maps the report's fonts to metric-compatible ones.
        QFont font(QString::fromStdString(item.font.name));
        // The size in the page's units, so the painter's scale alone decides the pixels.
        font.setPixelSize(std::max(1, item.font.size * 1000 / 72));
        font.setBold(item.font.bold);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const Qt::Alignment align = item.align == report::Align::Centre  ? Qt::AlignHCenter
                                    : item.align == report::Align::Right ? Qt::AlignRight
                                                                         : Qt::AlignLeft;
        const std::optional<int> stop = item.align == report::Align::Left ? TextStop(page, item) : std::nullopt;
        if (stop) {
          painter.save();
          painter.setClipRect(QRectF(at.left(), 0, *stop - at.left(), page.height), Qt::IntersectClip);
        }
        painter.drawText(at, static_cast<int>(align | Qt::AlignTop | Qt::TextDontClip), QString::fromStdString(item.text));
        if (stop) painter.restore();
        break;
      }
    }
  }
  painter.restore();
}

QPixmap PageViewPixmap(const report::PageView& view, QSize size, qreal pixelRatio) {
  QPixmap pixmap(size * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::white);
  const auto page = report::ReadPageFile(view.path);
  if (!page || page->width <= 0 || page->height <= 0) return pixmap;
  double scale = 0;
  if (view.zoom == 0) scale = std::min(size.width() / double(page->width), size.height() / double(page->height));
  else if (view.zoom < 0) scale = size.width() / double(page->width);
  else scale = view.zoom / 100.0 * 96.0 / 1000.0;  // the factor of the page's size at 96 dots per inch
  // Scrolling stops where the page's far edge meets the window's.
  const double x = std::clamp<double>(view.scrollX * scale, 0, std::max(0.0, page->width * scale - size.width()));
  const double y = std::clamp<double>(view.scrollY * scale, 0, std::max(0.0, page->height * scale - size.height()));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintPage(painter, *page, scale, QPointF(-x, -y));
  return pixmap;
}

}  // namespace lrd::qt
