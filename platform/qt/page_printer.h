#pragma once
// Prints report pages through Qt's print support: the desktop's print dialog and
// printers ("print to file" gives a PDF). With LRD_PRINT_PDF_DIR set the pages go
// straight to a PDF file named after the print job in that folder, without a dialog
// (scripted runs). A printer without a dialog prints nothing unless it is set.
namespace lrd::qt {

void InstallPagePrinter(bool withDialog);

}  // namespace lrd::qt
