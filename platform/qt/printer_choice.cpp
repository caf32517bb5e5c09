#include "platform/qt/printer_choice.h"

#include <QPageLayout>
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

void UsePrinterChoice(QPrinter& printer) {
  const std::lock_guard lock(mutex);
  if (!chosen) return;
  if (chosen->format == QPrinter::PdfFormat) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chosen->outputFile);
  } else {
    printer.setPrinterName(chosen->printerName);
  }
  printer.setPageLayout(chosen->layout);
  printer.setColorMode(chosen->colour);
  printer.setDuplex(chosen->duplex);
}

}  // namespace lrd::qt
