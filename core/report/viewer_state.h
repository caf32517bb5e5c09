#pragma once
// The report viewer's pages and choices, apart from its window: the page queue it
// works on, the marks kept parallel to it, the current page, the thumbnail grid and
// the display mode, and the print filter.
#include <cstdint>
#include <string>
#include <vector>

namespace lrd {

enum class DisplayMode { Overview, PageWidth, Zoom50, Zoom75, Zoom100, Zoom200, Zoom300 };

enum class PrintFilter { All = 1, Marked = 2, Unmarked = 3, Range = 4 };

class ViewerState {
 public:
  explicit ViewerState(std::vector<std::string>& queue);

  int Pages() const { return static_cast<int>(queue_.size()); }
  int Current() const { return current_; }
  int Across() const { return across_; }
  int Down() const { return down_; }
  DisplayMode Mode() const { return mode_; }
  bool Zoomed() const { return mode_ != DisplayMode::Overview; }
  // Pages shown at once: across x down in the overview, one when zoomed.
  int Shown() const { return Zoomed() ? 1 : across_ * down_; }
  int LastShown() const;
  bool Marked(int page) const { return marks_.at(static_cast<size_t>(page - 1)) != 0; }
  int MarkedCount() const { return markedCount_; }
  const std::string& PageFile(int page) const { return queue_.at(static_cast<size_t>(page - 1)); }

  void First() { current_ = 1; }
  void Last() { current_ = Pages(); }
  void Next();
  void Previous();
  bool CanGoBack() const { return current_ > 1; }
  bool CanGoOn() const;
  // A page number from the jump dialog, kept inside 1 .. pages.
  void JumpTo(int page);
  // Both kept inside 1 .. 10; the overview shows them.
  void SetGrid(int across, int down);
  void SetMode(DisplayMode mode) { mode_ = mode; }

  // Marking and deleting act on one page: zoomed, or one thumbnail.
  bool SinglePage() const { return Zoomed() || (across_ == 1 && down_ == 1); }
  void ToggleMark();
  // Removes the current page from the queue (the last page stays); false when refused.
  bool DeletePage();

  // Whether the filter keeps at least one page.
  bool FilterKeepsAny(PrintFilter filter, int from, int to) const;
  // Drops the pages the filter leaves out, last to first, deleting their files.
  void ApplyFilter(PrintFilter filter, int from, int to);

  // Stamps the page counter into the files of pages first..last (their numbers as they
  // were at the start), each file once: pages are stamped before they show or print.
  void Stamp(int first, int last);
  void StampAll() { Stamp(1, Pages()); }

  // The print window's page range, kept while the viewer is open.
  int rangeFrom = 1;
  int rangeTo = 1;

 private:
  bool Keeps(PrintFilter filter, int page, int from, int to) const;
  void Erase(int page);

  std::vector<std::string>& queue_;
  // Kept parallel to the queue: the mark, the number at the start and whether stamped.
  std::vector<std::uint8_t> marks_;
  std::vector<int> numbers_;
  std::vector<std::uint8_t> stamped_;
  int startPages_ = 0;
  int markedCount_ = 0;
  int current_ = 1;
  int across_ = 1;
  int down_ = 1;
  DisplayMode mode_ = DisplayMode::Overview;
};

}  // namespace lrd
