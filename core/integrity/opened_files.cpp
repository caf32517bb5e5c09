#include "core/integrity/opened_files.h"

#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd::integrity {

// Only files the thread has not open are opened, and only those are closed; a file that
// cannot be opened makes the transaction framing fail, which reports it.
OpenedFiles::OpenedFiles(const std::vector<const store::Declaration*>& files) {
  for (const store::Declaration* d : files)
    if (!store::IsOpen(*d) && store::Open(*d)) opened_.push_back(d);
  store::ClearError();
}

OpenedFiles::~OpenedFiles() {
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) store::Close(**it);
}

}  // namespace lrd::integrity
