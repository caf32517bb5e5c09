// Ends the process as soon as a main window has painted itself: the moment the
// start-up benchmarks measure.
#pragma once

class QApplication;

namespace lrd::bench {

void ExitOnFirstPaint(QApplication& app);

}  // namespace lrd::bench
