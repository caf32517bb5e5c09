#include "platform/qt/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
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

QString OwnFile(const QString& base) {
  for (const char* folder : {":/icons/", ":/pictures/"}) {
    const QString path = folder + base + ".svg";
    if (QFile::exists(path)) return path;
  }
  return {};
}

}  // namespace

QString ResourceBaseName(std::string_view name) {
  QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  base = base.mid(std::max(base.lastIndexOf('\\'), base.lastIndexOf('/')) + 1);
  if (const qsizetype dot = base.lastIndexOf('.'); dot > 0) base.truncate(dot);
  return base.toUpper();
}

QIcon OwnIconOf(std::string_view name) {
  const QString file = OwnFile(ResourceBaseName(name));
  return file.isEmpty() ? QIcon() : QIcon(file);
}

QIcon IconOf(std::string_view name) {
  const QString base = ResourceBaseName(name);
  const QIcon own = OwnIconOf(name);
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

QPixmap PictureOf(std::string_view name, QSize size) {
  if (const auto page = report::ParsePageViewName(name)) return size.isEmpty() ? QPixmap() : PageViewPixmap(*page, size);
  const QString file = OwnFile(ResourceBaseName(name));
  if (file.isEmpty() || size.isEmpty()) return {};
  QSvgRenderer svg(file);
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

}  // namespace lrd::qt
