/*
 * A filter on the whole application ends the process at the first paint event for a main window or
 * a widget inside one.
 */
#include "bench/app/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <unistd.h>

namespace lrd::bench {
namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // _exit runs no destructors, so shutdown is not timed.
    if (event->type() == QEvent::Paint)
      if (auto* w = qobject_cast<QWidget*>(watched); w && qobject_cast<QMainWindow*>(w->window())) _exit(0);
    return false;
  }
};

}  // namespace

void ExitOnFirstPaint(QApplication& app) { app.installEventFilter(new FirstPaint(&app)); }

}  // namespace lrd::bench
