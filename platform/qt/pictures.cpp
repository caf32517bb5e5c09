/*
 * Resolves a resource name to an icon or pixmap by reducing it to an upper-case base name and
 * looking for an SVG of that name among the built-in resources. Icons go through a theme table
 * first and keep the drawing as fallback; the drawing sits behind an icon engine that reads its
 * file on demand and shares rendered pixmaps through QPixmapCache. Pictures bypass that cache and
 * are rendered on each call, and a name that parses as a page view is painted from the report page
 * instead.
 */
#include "platform/qt/pictures.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <optional>
#include <utility>

#include "platform/qt/page_painter.h"

namespace lrd::qt {
namespace {

// Freedesktop icon names that fit the program's icons.
constexpr std::pair<std::string_view, const char*> kThemeNames[] = {
    {"FAMILY1", "system-users"},          {"PHONE3", "x-office-address-book"},
    {"CALENDR1", "x-office-calendar"},    {"MUSIC14", "audio-x-generic"},
    {"MOVIE4", "video-x-generic"},        {"BOOKS1", "accessories-dictionary"},
    {"SOFTWARE", "applications-system"},  {"TOOLCASE", "applications-engineering"},
    {"MONEY", "accessories-calculator"},  {"CATEGORY", "folder"},
    {"EXIT2", "application-exit"},       {"EXIT", "application-exit"},
    {"OK", "dialog-ok"},                  {"CANCEL", "dialog-cancel"},
    {"DELETE", "edit-delete"},            {"TRASH1A", "user-trash"},
    {"EDIT", "document-edit"},            {"INSERT", "list-add"},
    {"PRINT", "document-print"},          {"PHONE6", "call-start"},
    {"NOTES", "accessories-text-editor"}, {"ALERT", "appointment-soon"},
};

// A name present in both folders gives the one under icons. The empty string means no drawing,
// which the callers test before making a renderer.
QString OwnFile(const QString& base) {
  for (const char* folder : {":/icons/", ":/pictures/"}) {
    const QString path = folder + base + ".svg";
    if (QFile::exists(path)) return path;
  }
  return {};
}

// One of the program's drawings as an icon, read when it is first drawn: Qt's own SVG
// icons read and check the file when they are made, which the start-up paid for each
// toolbar button and the window icon.
class OwnSvgIcon final : public QIconEngine {
 public:
  explicit OwnSvgIcon(QString file) : file_(std::move(file)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // The pixmap may be smaller than the rectangle, so it is centred: a drawing twice as wide as
    // high in a 32 by 32 rectangle comes back 32 by 16 and is drawn 8 down.
    const QPixmap pm = scaledPixmap(rect.size(), mode, state, scale);
    const QSize shown = pm.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2), shown), pm);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // The drawing fits the size with its own proportions, as Qt's SVG icons do.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize natural = NaturalSize();
    if (natural.isEmpty()) return size;
    natural.scale(size, Qt::KeepAspectRatio);
    return natural;
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // From here on the size is in device pixels: a square drawing asked for at 24 by 24 with scale
    // 2 is rendered at 48 by 48.
    const QSize device = actualSize(size, mode, state) * scale;
    if (device.isEmpty()) return {};
    // The state is left out because on and off look the same. The scale is left out too: 16 at
    // scale 2 and 32 at scale 1 share one entry.
    const QString key = QStringLiteral("lrd-icon:%1:%2x%3:%4").arg(file_).arg(device.width()).arg(device.height()).arg(int(mode));
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
      pm = QPixmap(device);
      pm.fill(Qt::transparent);
      {
        // The inner block ends the painter before the pixmap is handed to the style or the cache.
        QPainter painter(&pm);
        QSvgRenderer(file_).render(&painter);
      }
      if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
      }
      QPixmapCache::insert(key, pm);
    }
    // Set on the local copy after the cache has its own, so the shared entry stays free of any one
    // screen's scale.
    pm.setDevicePixelRatio(scale);
    return pm;
  }
  QIconEngine* clone() const override { return new OwnSvgIcon(file_); }
  QString key() const override { return QStringLiteral("lrd-own-svg"); }

 private:
  QSize NaturalSize() {
    // Kept after the first read, as layouts ask for sizes often; the optional tells "not read yet"
    // from an empty size.
    if (!natural_) natural_ = QSvgRenderer(file_).defaultSize();
    return *natural_;
  }

  QString file_;
  std::optional<QSize> natural_;
};

}  // namespace

QString ResourceBaseName(std::string_view name) {
  QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // Without a separator both searches give -1, so the cut starts at 0 and keeps the whole name.
  base = base.mid(std::max(base.lastIndexOf('\\'), base.lastIndexOf('/')) + 1);
  // Done after the folder is cut, so a dot in a folder name does no harm. A dot in first place is
  // kept, or the name would become empty.
  if (const qsizetype dot = base.lastIndexOf('.'); dot > 0) base.truncate(dot);
  return base.toUpper();
}

QIcon OwnIconOf(std::string_view name) {
  const QString file = OwnFile(ResourceBaseName(name));
  // The QIcon takes ownership of the engine.
  return file.isEmpty() ? QIcon() : QIcon(new OwnSvgIcon(file));
}

QIcon IconOf(std::string_view name) {
  const QString base = ResourceBaseName(name);
  const QIcon own = OwnIconOf(name);
  // Whole names are compared, so EXIT does not catch EXIT2. A resource missing from the table
  // never reaches the theme.
  for (const auto& [resource, theme] : kThemeNames)
    if (base == QLatin1String(resource.data(), static_cast<qsizetype>(resource.size())))
      return QIcon::fromTheme(theme, own);
  return own;
}

QSize PictureSize(std::string_view name) {
  const QString file = OwnFile(ResourceBaseName(name));
  if (file.isEmpty()) return {};
  return QSvgRenderer(file).defaultSize();
}

QPixmap PictureOf(std::string_view name, QSize size, qreal pixelRatio) {
  if (const auto page = report::ParsePageViewName(name))
    return size.isEmpty() ? QPixmap() : PageViewPixmap(*page, size, pixelRatio);
  const QString file = OwnFile(ResourceBaseName(name));
  if (file.isEmpty() || size.isEmpty()) return {};
  QSvgRenderer svg(file);
  // The pixmap holds device pixels while the painter works in logical ones: 200 by 100 at ratio
  // 1.5 allocates 300 by 150. The drawing is stretched to fill the size, unlike an icon, which
  // keeps its proportions.
  QPixmap pixmap(size * pixelRatio);
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  svg.render(&painter, QRectF(QPointF(), size));
  return pixmap;
}

}  // namespace lrd::qt
