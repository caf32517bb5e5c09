// The program as main() starts it, ending at its frame's first paint.
#include <QApplication>

#include "app/larido_program.h"
#include "bench/app/first_paint.h"
#include "platform/qt/pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(lrd::qt::OwnIconOf("BUTTFLY4.ICO"));
  lrd::bench::ExitOnFirstPaint(app);
  return lrd::app::RunLarido(app);
}
