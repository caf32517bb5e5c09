// The yardstick: a Qt program that opens one empty main window.
#include <QApplication>
#include <QMainWindow>

#include "bench/app/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  lrd::bench::ExitOnFirstPaint(app);
  QMainWindow window;
  window.resize(780, 540);
  window.show();
  return app.exec();
}
