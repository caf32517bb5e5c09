#include <QApplication>

#include "app/larido_program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return lrd::app::RunLarido(app);
}
