// A small window procedure for trying the driver: an entry bound to a LONG, a name
// entry, a money entry, a list, a sheet with two tabs, buttons that show a message box and a popup.
// The driver command offers it as the procedure "SampleWindow".
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/decimal.h"

namespace lrd::testing {

struct SampleState {
  std::int32_t number = 7;
  std::string name;
  text::Dec<7, 2> amount;  // shown through a money picture
  int messageAnswer = 0;
  int popupAnswer = 0;
  int timerTicks = 0;
  int completed = 0;
  int rejected = 0;
  std::string events;  // names of the events seen, space-separated
};

// Runs the window "SAMPLE$WINDOW" until it closes; state is read by the tests.
void SampleWindow(SampleState& state);

// Registers "SampleWindow" (with a state of its own) with the procedures.
void RegisterSampleWindow();

}  // namespace lrd::testing
