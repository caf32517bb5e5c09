/*
 * Connects the frame's service requests and the program's clipboard texts to Qt by installing two
 * handlers, and takes both out again. Clipboard work is passed on to the GUI side.
 */
#include "app/frame_services_qt.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "core/frame/frame_services.h"
#include "platform/qt/gui_hand_over.h"
#include "platform/ui/clipboard.h"
#include "tips/window/tip_calls_of_buttons.h"

namespace lrd::app {

void InstallFrameServices(qt::Renderer& renderer) {
  // The handler keeps a reference to the renderer, which must therefore live until
  // RemoveFrameServices has run.
  SetFrameServiceHandler([&renderer](FrameService service) {
    switch (service) {
      case FrameService::Tile: renderer.Tile(); break;
      case FrameService::Cascade: renderer.Cascade(); break;
      case FrameService::ArrangeIcons: renderer.ArrangeIcons(); break;
      case FrameService::HelpContents: OpenHelpFile(HelpFile(), ""); break;
      case FrameService::HelpSearch: OpenHelpFile(HelpFile(), kHelpIndexTopic); break;
      case FrameService::HelpOnHelp: OpenHelpFile(HelpFile(), kHelpOnHelpTopic); break;
    }
  });
  ui::SetClipboardHandler([](const std::string& text) {
    const QString copied = QString::fromStdString(text);
    // The lambda owns its copy of the text, since it may run after the handler has returned.
    qt::RunOnGui(QCoreApplication::instance(), [copied] {
      if (copied.isEmpty()) QGuiApplication::clipboard()->clear();
      else QGuiApplication::clipboard()->setText(copied);
    });
  });
}

void RemoveFrameServices() {
  SetFrameServiceHandler({});
  ui::SetClipboardHandler({});
}

}  // namespace lrd::app
