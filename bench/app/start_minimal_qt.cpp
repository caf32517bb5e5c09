// The yardstick: a Qt program that shows a main window with a menu bar, a toolbar and a
// text label, so it pays for fonts and widgets as the program's frame does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "bench/app/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  lrd::bench::ExitOnFirstPaint(app);
  QMainWindow window;
  for (const char* title : {"&Datei", "&Bearbeiten", "&Fenster", "&Hilfe"}) window.menuBar()->addMenu(title)->addAction("Eintrag");
  QToolBar* tools = window.addToolBar("Werkzeuge");
  for (const char* name : {"Adressen", "Termine", "Kassenbuch"}) tools->addAction(name);
  window.setCentralWidget(new QLabel("Haushalt"));
  window.resize(780, 540);
  window.show();
  return app.exec();
}
