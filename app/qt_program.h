// The program under Qt: Qt's event loop runs on the process main thread (the caller),
// the program's procedures on program threads under the global lock.
#pragma once

#include <functional>

class QApplication;

namespace lrd::app {

// Runs programMain on the first program thread and Qt's loop here until every program
// thread has ended; returns the process exit code (0, or 1 after a halt).
int RunWithQt(QApplication& app, std::function<void()> programMain);

}  // namespace lrd::app
