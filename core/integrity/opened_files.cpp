#include "core/integrity/opened_files.h"

#include <utility>

#include "core/store/use_counter.h"

namespace lrd::integrity {

OpenedFiles::OpenedFiles(std::vector<const store::Declaration*> files) : files_(std::move(files)) {
  for (const store::Declaration* d : files_) UseFile(*d);
}

OpenedFiles::~OpenedFiles() {
  for (auto it = files_.rbegin(); it != files_.rend(); ++it) ReleaseFile(**it);
}

}  // namespace lrd::integrity
