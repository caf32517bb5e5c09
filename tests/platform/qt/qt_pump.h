// Running Qt on the test's main thread while program threads run the model: pump Qt's
// events until the program and the renderer have both settled, or a condition holds.
#pragma once

#include <chrono>
#include <functional>

namespace lrd::qt::testing {

// Processes Qt events until the program is idle and every queued mirror step is done.
// False after the time-out.
bool Settle(std::chrono::milliseconds timeout = std::chrono::seconds(5));
// Processes Qt events until ready() holds; false after the time-out.
bool PumpUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace lrd::qt::testing
