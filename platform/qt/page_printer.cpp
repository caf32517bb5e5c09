#include "platform/qt/page_printer.h"

#include <QApplication>
#include <QDir>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/qt/gui_hand_over.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/printer_choice.h"
#include "platform/report/printing.h"
#include "platform/runtime/global_lock.h"

namespace lrd::qt {
namespace {

// The job's title as a file name: letters, digits, "-" and "." kept, the rest "_".
QString PdfName(const std::string& title) {
  QString name = QString::fromStdString(title);
  for (QChar& c : name)
    if (!c.isLetterOrNumber() && c != '-' && c != '.') c = '_';
  return (name.isEmpty() ? QString("report") : name) + ".pdf";
}

bool PrintOn(QPrinter& printer, const report::PrintJob& job) {
  printer.setFullPage(true);
  printer.setDocName(QString::fromStdString(job.title));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double scale = printer.resolution() / 1000.0;
  // The print dialog's "pages from ... to" counts the job's pages from 1; its reverse
  // order is the program's to keep, as the printer does not.
  const QPageRanges chosen = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  std::vector<const std::string*> pages;
  for (std::size_t i = 0; i < job.pages.size(); ++i)
    if (chosen.isEmpty() || chosen.contains(static_cast<int>(i) + 1)) pages.push_back(&job.pages[i]);
  if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
  bool first = true;
  for (const std::string* path : pages) {
    if (!first && !printer.newPage()) return false;
    first = false;
    if (const auto page = report::ReadPageFile(*path)) PaintPage(painter, *page, scale, QPointF(0, 0));
  }
  return painter.end();
}

bool PrintJob(const report::PrintJob& job, bool withDialog) {
  std::unique_ptr<QPrinter> printer = ChosenPrinter();
  if (const char* folder = std::getenv("LRD_PRINT_PDF_DIR"); folder && *folder) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QDir(QString::fromLocal8Bit(folder)).filePath(PdfName(job.title)));
  } else if (!withDialog) {
    return true;
  } else {
    // The dialog belongs to the GUI thread; the program threads go on meanwhile.
    bool accepted = false;
    const runtime::BlockingWait wait;
    RunOnGuiAndWait(qApp, [&] {
      QPrintDialog dialog(printer.get());
      const int pages = static_cast<int>(job.pages.size());
      dialog.setMinMax(1, pages);
      printer->setFromTo(1, pages);
      dialog.setWindowTitle(QString::fromStdString(job.title));
      accepted = dialog.exec() == QDialog::Accepted;
    });
    if (!accepted) return true;  // the user chose not to print
  }
  return PrintOn(*printer, job);
}

}  // namespace

void InstallPagePrinter(bool withDialog) {
  report::SetPrintHandler([withDialog](const report::PrintJob& job) { return PrintJob(job, withDialog); });
}

}  // namespace lrd::qt
