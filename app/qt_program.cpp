#include "app/qt_program.h"

#include <QApplication>
#include <QMetaObject>
#include <chrono>
#include <thread>

#include "platform/qt/tray_icons.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/threads.h"
#include "platform/ui/message_box.h"

namespace lrd::app {

int RunWithQt(QApplication& app, std::function<void()> programMain, qt::RendererOptions options,
              std::function<void(qt::Renderer&)> started) {
  // Windows come and go with the program's procedures; the program's end ends Qt.
  app.setQuitOnLastWindowClosed(false);
  qt::Renderer renderer(std::move(options));
  qt::TrayIcons trayIcons;
  // The halt notice, before every program thread unwinds and the process ends.
  runtime::SetHaltHook([](const std::string& text) { ui::Message(text, "Larido", ui::Icon::Stop); });
  if (started) started(renderer);
  // The first program thread starts from here, so the frame's first paint waits for one
  // thread start only; another thread waits for the program's end.
  const bool running = runtime::Start(std::move(programMain), 0, "ProgramMain") != 0;
  std::thread program([&app, running] {
    if (running) runtime::WaitForAllThreads(std::chrono::hours(24 * 365));
    const bool ended = running && !runtime::Halted();
    QMetaObject::invokeMethod(&app, [&app, ended] { app.exit(ended ? 0 : 1); }, Qt::QueuedConnection);
  });
  const int exitCode = app.exec();
  program.join();
  runtime::SetHaltHook({});
  return exitCode;
}

}  // namespace lrd::app
