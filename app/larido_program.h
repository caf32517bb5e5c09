// The whole program under Qt, as main() runs it and the tests start it.
#pragma once

#include <functional>

#include "platform/qt/renderer.h"

class QApplication;

namespace lrd::app {

// main()'s run: the program starts before Qt's application object is made, so the
// program thread opens its files while Qt starts up; returns the exit code. `made`
// runs once the application object exists, before its loop (the start-up benchmark
// watches for the first paint there).
int RunLarido(int& argc, char** argv, std::function<void(QApplication&)> made = {});

// Runs ProgramMain with the Qt renderer in an application that exists already; returns
// the exit code. `started` runs on the calling thread before the program starts (tests
// use it to get the renderer).
int RunLarido(QApplication& app, std::function<void(qt::Renderer&)> started = {});

}  // namespace lrd::app
