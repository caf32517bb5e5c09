/*
 * Opens the files in list order up to the first that stays locked, and releases only those opened,
 * last first.
 */
#include "core/integrity/opened_files.h"

#include <utility>

#include "core/store/use_counter.h"

namespace lrd::integrity {

OpenedFiles::OpenedFiles(std::vector<const store::Declaration*> files) : files_(std::move(files)) {
  while (opened_ < files_.size() && UseFileUnlessLocked(*files_[opened_])) ++opened_;
}

OpenedFiles::~OpenedFiles() {
  while (opened_ > 0) ReleaseFile(*files_[--opened_]);
}

}  // namespace lrd::integrity
