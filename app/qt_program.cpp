#include "app/qt_program.h"

#include <QApplication>
#include <QMetaObject>
#include <thread>

#include "platform/runtime/threads.h"

namespace lrd::app {

int RunWithQt(QApplication& app, std::function<void()> programMain) {
  // Windows come and go with the program's procedures; the program's end ends Qt.
  app.setQuitOnLastWindowClosed(false);
  int exitCode = 0;
  std::thread program([&] {
    const bool ended = runtime::RunProgram(std::move(programMain));
    QMetaObject::invokeMethod(&app, [&app, ended] { app.exit(ended ? 0 : 1); }, Qt::QueuedConnection);
  });
  exitCode = app.exec();
  program.join();
  return exitCode;
}

}  // namespace lrd::app
