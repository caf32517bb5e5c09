// A small window procedure for driver tests: an entry bound to a LONG, a name entry,
// a list, a sheet with two tabs, buttons that show a message box and a popup.
#pragma once

#include <cstdint>
#include <string>

namespace lrd::testing {

struct SampleState {
  std::int32_t number = 7;
  std::string name;
  int messageAnswer = 0;
  int popupAnswer = 0;
  int timerTicks = 0;
  int completed = 0;
  int rejected = 0;
  std::string events;  // names of the events seen, space-separated
};

// Runs the window "SAMPLE$WINDOW" until it closes; state is read by the tests.
void SampleWindow(SampleState& state);

}  // namespace lrd::testing
