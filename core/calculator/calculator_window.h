#pragma once
// The pocket calculator's window, opened on the caller's thread for one calculation:
//
//   double amount = QORCALCULATORSTYLE2(0, 0, current, "Taschenrechner");
//
// With captionFlag 0 a title that is not blank becomes the caption, otherwise it is
// "Rechner". With blankStart 0 and a value other than 0 the display starts with the
// value; otherwise blank. Returns the display as a number however the window closes.
#include <cstdint>
#include <string_view>

namespace lrd {

double QORCALCULATORSTYLE2(std::uint8_t captionFlag, std::uint8_t blankStart, double value, std::string_view title);

}  // namespace lrd
