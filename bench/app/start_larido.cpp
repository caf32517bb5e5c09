// The program as main() starts it (its set-up sets the window icon), ending at its
// frame's first paint.
#include <QApplication>

#include "app/larido_program.h"
#include "bench/app/first_paint.h"

int main(int argc, char** argv) {
  return lrd::app::RunLarido(argc, argv, [](QApplication& app) { lrd::bench::ExitOnFirstPaint(app); });
}
