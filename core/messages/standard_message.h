#pragma once
// The numbered standard messages: a modal box with fixed wording, and for the messages
// that leave the store unusable the end of the program.
#include <cstdint>
#include <string_view>

namespace lrd {

// Shows message `number` (1 to 38) with the two inserted texts and the saved or
// current error, and returns the value of the button pressed (OK 1, Yes 2, No 4,
// Retry 16, Cancel 64). Messages 1, 3, 4, 5, 22, and 2 answered No, halt the program
// and never return. Every call forgets the saved error. Another number shows nothing
// and returns 0.
std::int32_t ShowStandardMessage(std::int32_t number, std::string_view text1 = {}, std::string_view text2 = {});

}  // namespace lrd
