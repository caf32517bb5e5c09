/*
 * Passes each print job to the active recorder or, without one, to the installed handler; one
 * mutex guards both.
 */
#include "platform/report/printing.h"

#include <mutex>

namespace lrd::report {
namespace {

std::mutex handlerMutex;
PrintHandler handler;
PrintRecorder* recorder = nullptr;

}  // namespace

void SetPrintHandler(PrintHandler h) {
  const std::lock_guard lock(handlerMutex);
  handler = std::move(h);
}

bool Print(const PrintJob& job) {
  PrintHandler h;
  {
    const std::lock_guard lock(handlerMutex);
    if (recorder) {
      PrintRecorder::Printed printed{.title = job.title, .pages = {}};
      for (const std::string& path : job.pages) printed.pages.push_back(ReadPageFile(path).value_or(Page{}));
      recorder->jobs_.push_back(std::move(printed));
      return true;
    }
    // The handler is copied and called after the mutex is released, so a long print does not block
    // SetPrintHandler.
    h = handler;
  }
  return h ? h(job) : true;
}

PrintRecorder::PrintRecorder() {
  const std::lock_guard lock(handlerMutex);
  // Recorders nest: the newest takes the jobs, and its end reinstates the outer one.
  outer_ = recorder;
  recorder = this;
}

PrintRecorder::~PrintRecorder() {
  const std::lock_guard lock(handlerMutex);
  recorder = outer_;
}

}  // namespace lrd::report
