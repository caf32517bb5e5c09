#pragma once
// Prints report pages through Qt's print support: the desktop's print dialog and
// printers ("print to file" gives a PDF). With LRD_PRINT_PDF set the pages go straight
// to that PDF file, without a dialog (scripted runs). A printer without a dialog prints
// nothing unless LRD_PRINT_PDF is set.
namespace lrd::qt {

void InstallPagePrinter(bool withDialog);

}  // namespace lrd::qt
