#pragma once
// The files one integrity call uses for itself, through the thread's use counters, and
// releases again on every way out. A store that stays locked stops the opening: the
// call then fails as a save that cannot get the lock.
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::integrity {

class OpenedFiles {
 public:
  explicit OpenedFiles(std::vector<const store::Declaration*> files);
  ~OpenedFiles();
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;
  // Whether every file is open.
  bool ok() const { return opened_ == files_.size(); }

 private:
  std::vector<const store::Declaration*> files_;
  std::size_t opened_ = 0;
};

}  // namespace lrd::integrity
