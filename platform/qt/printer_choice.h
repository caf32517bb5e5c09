#pragma once
// The printer chosen in the frame's printer set-up: kept for the run, so that every
// later print starts from it (printer or file, paper and orientation, colour, duplex).
#include <memory>

class QPrinter;

namespace lrd::qt {

void KeepPrinterChoice(const QPrinter& printer);
// A printer for the report pages: A4 at high resolution until the set-up chose otherwise.
std::unique_ptr<QPrinter> ChosenPrinter();

}  // namespace lrd::qt
