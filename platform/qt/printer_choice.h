#pragma once
// The printer chosen in the frame's printer set-up: kept for the run, so that every
// later print starts from it (printer or file, paper and orientation, colour, duplex).
class QPrinter;

namespace lrd::qt {

void KeepPrinterChoice(const QPrinter& printer);
// Leaves the printer as it is while nothing was chosen.
void UsePrinterChoice(QPrinter& printer);

}  // namespace lrd::qt
