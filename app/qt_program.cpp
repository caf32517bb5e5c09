#include "app/qt_program.h"

#include <QApplication>
#include <QMetaObject>
#include <thread>

#include "platform/runtime/halt.h"
#include "platform/runtime/threads.h"
#include "platform/ui/message_box.h"

namespace lrd::app {

int RunWithQt(QApplication& app, std::function<void()> programMain, qt::RendererOptions options,
              std::function<void(qt::Renderer&)> started) {
  // Windows come and go with the program's procedures; the program's end ends Qt.
  app.setQuitOnLastWindowClosed(false);
  qt::Renderer renderer(std::move(options));
  // The halt notice, before every program thread unwinds and the process ends.
  runtime::SetHaltHook([](const std::string& text) { ui::Message(text, "Larido", ui::Icon::Stop); });
  if (started) started(renderer);
  std::thread program([&] {
    const bool ended = runtime::RunProgram(std::move(programMain));
    QMetaObject::invokeMethod(&app, [&app, ended] { app.exit(ended ? 0 : 1); }, Qt::QueuedConnection);
  });
  const int exitCode = app.exec();
  program.join();
  runtime::SetHaltHook({});
  return exitCode;
}

}  // namespace lrd::app
