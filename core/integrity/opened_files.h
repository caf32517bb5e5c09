#pragma once
// The files one integrity call uses for itself, through the thread's use counters, and
// releases again on every way out.
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::integrity {

class OpenedFiles {
 public:
  explicit OpenedFiles(std::vector<const store::Declaration*> files);
  ~OpenedFiles();
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

 private:
  std::vector<const store::Declaration*> files_;
};

}  // namespace lrd::integrity
