#pragma once
// The private folder of one report run (mode 0700 under $TMPDIR, named after the
// process): its page files are written there and the folder goes, with everything in
// it, when the run ends, or at the next start after the process was killed.
#include <string>

#include "platform/report/page.h"

namespace lrd::report {

class PageFolder {
 public:
  PageFolder() = default;
  ~PageFolder() { Remove(); }
  PageFolder(const PageFolder&) = delete;
  PageFolder& operator=(const PageFolder&) = delete;

  // Creates the folder; false (with Error()) when it cannot be made.
  bool Create();
  // Writes page number n (from 1) as "p0001.pg"; its path, or empty (with Error()) when
  // the file cannot be written completely (no partial file stays).
  std::string Write(int n, const Page& page);
  // Removes every file in the folder and the folder.
  void Remove();

  const std::string& Path() const { return path_; }
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

// Removes this user's page folders under $TMPDIR of runs that no longer run (a run
// killed while its report was open), with everything in them.
void RemoveStalePageFolders();

// Puts "Page i of n" centred into the 19 characters of the first "Page xxxxx of xxxxx"
// in the file, in place (the file keeps its size); false when the file cannot be opened
// or locked, or holds no placeholder.
bool StampPageNumber(const std::string& path, int page, int pages);

// The text that replaces the placeholder for page i of n.
std::string PageNumberText(int page, int pages);

}  // namespace lrd::report
