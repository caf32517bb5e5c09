#include "app/qt_program.h"

#include <QApplication>
#include <chrono>
#include <thread>

#include "platform/qt/gui_hand_over.h"
#include "platform/qt/tray_icons.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/threads.h"
#include "platform/ui/message_box.h"

namespace lrd::app {
namespace {

// The program may start before Qt's application object exists.
qt::RendererOptions Held(qt::RendererOptions options) {
  options.holdUntilAttached = true;
  return options;
}

}  // namespace

QtProgram::QtProgram(std::function<void()> programMain, qt::RendererOptions options,
                     std::function<void(qt::Renderer&)> started)
    : renderer_(Held(std::move(options))) {
  // The halt notice, before every program thread unwinds and the process ends.
  runtime::SetHaltHook([](const std::string& text) { ui::Message(text, "Larido", ui::Icon::Stop); });
  if (started) started(renderer_);
  running_ = runtime::Start(std::move(programMain), 0, "ProgramMain") != 0;
}

QtProgram::~QtProgram() { runtime::SetHaltHook({}); }

int QtProgram::Run(QApplication& app) {
  // Windows come and go with the program's procedures; the program's end ends Qt.
  app.setQuitOnLastWindowClosed(false);
  qt::TrayIcons trayIcons;
  renderer_.Attach();
  // Another thread waits for the program's end.
  std::thread program([&app, running = running_] {
    if (running) runtime::WaitForAllThreads(std::chrono::hours(24 * 365));
    const bool ended = running && !runtime::Halted();
    qt::RunOnGui(&app, [&app, ended] { app.exit(ended ? 0 : 1); });
  });
  const int exitCode = app.exec();
  program.join();
  return exitCode;
}

int RunWithQt(QApplication& app, std::function<void()> programMain, qt::RendererOptions options,
              std::function<void(qt::Renderer&)> started) {
  QtProgram program(std::move(programMain), std::move(options), std::move(started));
  return program.Run(app);
}

}  // namespace lrd::app
