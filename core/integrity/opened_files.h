#pragma once
// The files one integrity call opens for itself and closes again on every way out.
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::integrity {

class OpenedFiles {
 public:
  explicit OpenedFiles(const std::vector<const store::Declaration*>& files);
  ~OpenedFiles();
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

 private:
  std::vector<const store::Declaration*> opened_;
};

}  // namespace lrd::integrity
