/*
 * Remembers one set of printer settings in memory and builds printers from it. KeepPrinterChoice
 * copies the settings out of a QPrinter, and ChosenPrinter applies them to a new one, both under
 * the same mutex. Each caller owns the printer it gets and may change it without touching the
 * stored choice.
 */
#include "platform/qt/printer_choice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <mutex>
#include <optional>

namespace lrd::qt {
namespace {

struct PrinterChoice {
  QString printerName;
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  QString outputFile;
  QPageLayout layout;
  QPrinter::ColorMode colour = QPrinter::Color;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

// Set on the GUI thread, read by the report threads as they print.
std::mutex mutex;
// Empty until the first KeepPrinterChoice; each later call replaces it whole.
std::optional<PrinterChoice> chosen;

}  // namespace

void KeepPrinterChoice(const QPrinter& printer) {
  const std::lock_guard lock(mutex);
  chosen = PrinterChoice{.printerName = printer.printerName(),
                         .format = printer.outputFormat(),
                         .outputFile = printer.outputFileName(),
                         .layout = printer.pageLayout(),
                         .colour = printer.colorMode(),
                         .duplex = printer.duplex()};
}

std::unique_ptr<QPrinter> ChosenPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::A4));
  const std::lock_guard lock(mutex);
  if (!chosen) return printer;
  if (chosen->format == QPrinter::PdfFormat) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(chosen->outputFile);
  } else {
    printer->setPrinterName(chosen->printerName);
  }
  // Layout, colour and duplex go on after the printer or file is picked, so that they apply to
  // that target; the layout also replaces the A4 set above.
  printer->setPageLayout(chosen->layout);
  printer->setColorMode(chosen->colour);
  printer->setDuplex(chosen->duplex);
  return printer;
}

}  // namespace lrd::qt
