#include <QApplication>

#include "app/larido_program.h"
#include "platform/qt/pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Larido");
  QApplication::setApplicationVersion("1.0");
  QApplication::setWindowIcon(lrd::qt::OwnIconOf("BUTTFLY4.ICO"));
  return lrd::app::RunLarido(app);
}
