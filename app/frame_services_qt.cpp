#include "app/frame_services_qt.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>

#include "core/frame/frame_services.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"

namespace lrd::app {
namespace {

void OpenHelp() {
  const QFileInfo file(QDir::current().filePath(QString::fromStdString(HelpFile())));
  if (!file.exists()) {
    ui::Message("Die Hilfedatei " + HelpFile() + " ist nicht vorhanden.", "Hilfe", ui::Icon::Exclamation);
    return;
  }
  const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
  QMetaObject::invokeMethod(QCoreApplication::instance(), [url] { QDesktopServices::openUrl(url); }, Qt::QueuedConnection);
}

}  // namespace

void InstallFrameServices(qt::Renderer& renderer) {
  SetFrameServiceHandler([&renderer](FrameService service) {
    switch (service) {
      case FrameService::Tile: renderer.Tile(); break;
      case FrameService::Cascade: renderer.Cascade(); break;
      case FrameService::ArrangeIcons: renderer.ArrangeIcons(); break;
      case FrameService::HelpContents:
      case FrameService::HelpOnHelp: OpenHelp(); break;
    }
  });
  ui::SetClipboardHandler([](const std::string& text) {
    const QString copied = QString::fromStdString(text);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [copied] {
          if (copied.isEmpty()) QGuiApplication::clipboard()->clear();
          else QGuiApplication::clipboard()->setText(copied);
        },
        Qt::QueuedConnection);
  });
}

void RemoveFrameServices() {
  SetFrameServiceHandler({});
  ui::SetClipboardHandler({});
}

}  // namespace lrd::app
