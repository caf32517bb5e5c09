#pragma once
// Printing the pages a report keeps: the program under Qt installs a handler that
// prints through the desktop's print support; without one (headless runs) the pages
// are only recorded by an active PrintRecorder.
#include <functional>
#include <string>
#include <vector>

#include "platform/report/page.h"

namespace lrd::report {

struct PrintJob {
  std::string title;               // the print job's name
  std::vector<std::string> pages;  // page files, in order
};

// Prints the job on the calling (report) thread; false when printing failed (a
// printer dialog the user cancelled is no failure).
using PrintHandler = std::function<bool(const PrintJob&)>;
void SetPrintHandler(PrintHandler handler);

bool Print(const PrintJob& job);

// While alive, records every job with its pages as they were at printing.
class PrintRecorder {
 public:
  struct Printed {
    std::string title;
    std::vector<Page> pages;
  };
  PrintRecorder();
  ~PrintRecorder();
  PrintRecorder(const PrintRecorder&) = delete;
  PrintRecorder& operator=(const PrintRecorder&) = delete;
  const std::vector<Printed>& Jobs() const { return jobs_; }

 private:
  friend bool Print(const PrintJob& job);
  std::vector<Printed> jobs_;
  PrintRecorder* outer_;
};

}  // namespace lrd::report
