// The program under Qt: Qt's event loop runs on the process main thread (the caller),
// the program's procedures on program threads under the global lock.
#pragma once

#include <functional>

#include "platform/qt/renderer.h"

class QApplication;

namespace lrd::app {

// Runs programMain on the first program thread and Qt's loop here until every program
// thread has ended; returns the process exit code (0, or 1 after a halt). `started`
// runs on this thread once the renderer is in place, before the program starts.
int RunWithQt(QApplication& app, std::function<void()> programMain, qt::RendererOptions options = {},
              std::function<void(qt::Renderer&)> started = {});

}  // namespace lrd::app
