// The program under Qt: Qt's event loop runs on the process main thread (the caller),
// the program's procedures on program threads under the global lock.
#pragma once

#include <functional>

#include "platform/qt/renderer.h"

class QApplication;

namespace lrd::app {

// The program from its first thread's start to its end. Made before Qt's application
// object, the program starts while Qt starts up: what it shows meanwhile waits in the
// renderer until Run.
class QtProgram {
 public:
  // Puts the renderer in place, runs `started` on this thread (tests get the renderer
  // there) and starts programMain on the first program thread.
  QtProgram(std::function<void()> programMain, qt::RendererOptions options = {},
            std::function<void(qt::Renderer&)> started = {});
  ~QtProgram();
  QtProgram(const QtProgram&) = delete;
  QtProgram& operator=(const QtProgram&) = delete;

  // Qt's loop on this thread until every program thread has ended; the process exit
  // code (0, or 1 after a halt).
  int Run(QApplication& app);

 private:
  qt::Renderer renderer_;
  bool running_ = false;
};

// QtProgram made and run with an application object that exists already.
int RunWithQt(QApplication& app, std::function<void()> programMain, qt::RendererOptions options = {},
              std::function<void(qt::Renderer&)> started = {});

}  // namespace lrd::app
