// The whole program under Qt, as main() runs it and the tests start it.
#pragma once

#include <functional>

#include "platform/qt/renderer.h"

class QApplication;

namespace lrd::app {

// Runs ProgramMain with the Qt renderer; returns the exit code. `started` runs on the
// calling thread before the program starts (tests use it to get the renderer).
int RunLarido(QApplication& app, std::function<void(qt::Renderer&)> started = {});

}  // namespace lrd::app
