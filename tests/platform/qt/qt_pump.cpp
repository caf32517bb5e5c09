/*
 * Pumps Qt events on the calling thread until a condition holds or time runs out; Settle() is
 * PumpUntil() with idleness as the condition.
 */
#include "tests/platform/qt/qt_pump.h"

#include <QCoreApplication>
#include <thread>

#include "platform/runtime/idle.h"

namespace lrd::qt::testing {

bool PumpUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // With a zero time-out ready() is not called at all.
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool Settle(std::chrono::milliseconds timeout) {
  return PumpUntil(
      [] {
        // Idleness is asked twice, since the events handled in between may give program threads
        // new work.
        if (!runtime::IsIdle()) return false;
        // The program's last mirror steps are queued to us; take them, then look again.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return runtime::IsIdle();
      },
      timeout);
}

}  // namespace lrd::qt::testing
