/*
 * Keeps the viewer's position, marks and page numbers in step with a queue that belongs to the
 * caller and is edited in place. Pages count from 1 and the vectors from 0, and each removal goes
 * through one helper that shortens the queue and its parallel vectors together. Callers of that
 * helper correct the current page afterwards.
 */
#include "core/report/viewer_state.h"

#include <unistd.h>

#include <algorithm>

#include "platform/report/page_folder.h"

namespace lrd {

ViewerState::ViewerState(std::vector<std::string>& queue)
    : queue_(queue), marks_(queue.size(), 0), stamped_(queue.size(), 0), startPages_(static_cast<int>(queue.size())) {
  for (int i = 1; i <= startPages_; ++i) numbers_.push_back(i);
}

// Uses the numbers from the start: after page 2 of 5 is deleted, the new page 2 is still stamped 3
// of 5.
void ViewerState::Stamp(int first, int last) {
  for (int page = std::max(1, first); page <= std::min(last, Pages()); ++page) {
    std::uint8_t& done = stamped_[static_cast<size_t>(page - 1)];
    if (done) continue;
    done = 1;  // a file that cannot be opened is left as it is
    report::StampPageNumber(PageFile(page), numbers_[static_cast<size_t>(page - 1)], startPages_);
  }
}

void ViewerState::Erase(int page) {
  const auto at = static_cast<std::ptrdiff_t>(page - 1);
  // The count is adjusted while the mark can still be read.
  if (marks_[static_cast<size_t>(at)]) --markedCount_;
  queue_.erase(queue_.begin() + at);
  marks_.erase(marks_.begin() + at);
  numbers_.erase(numbers_.begin() + at);
  stamped_.erase(stamped_.begin() + at);
}

int ViewerState::LastShown() const { return std::min(Pages(), current_ + Shown() - 1); }

// With a 2 x 2 grid on page 1, four pages give 5 <= 4 and stop; a fifth page allows the step.
bool ViewerState::CanGoOn() const { return Zoomed() ? current_ < Pages() : current_ + Shown() <= Pages(); }

void ViewerState::Next() {
  if (CanGoOn()) current_ += Shown();
}

void ViewerState::Previous() { current_ = std::max(1, current_ - Shown()); }

// The inner max keeps the clamp bounds valid for an empty queue.
void ViewerState::JumpTo(int page) { current_ = std::clamp(page, 1, std::max(1, Pages())); }

void ViewerState::SetGrid(int across, int down) {
  across_ = std::clamp(across, 1, 10);
  down_ = std::clamp(down, 1, 10);
  mode_ = DisplayMode::Overview;
}

void ViewerState::ToggleMark() {
  if (!SinglePage()) return;
  std::uint8_t& mark = marks_.at(static_cast<size_t>(current_ - 1));
  mark = mark ? 0 : 1;
  markedCount_ += mark ? 1 : -1;
}

bool ViewerState::DeletePage() {
  if (!SinglePage() || Pages() <= 1) return false;
  Erase(current_);
  // Deleting page 3 shows page 2; deleting page 1 stays on 1, now the former page 2.
  if (current_ > 1) --current_;
  return true;
}

bool ViewerState::Keeps(PrintFilter filter, int page, int from, int to) const {
  switch (filter) {
    case PrintFilter::All: return true;
    case PrintFilter::Marked: return Marked(page);
    case PrintFilter::Unmarked: return !Marked(page);
    case PrintFilter::Range: return page >= from && page <= to;
  }
  return true;
}

bool ViewerState::FilterKeepsAny(PrintFilter filter, int from, int to) const {
  for (int page = 1; page <= Pages(); ++page)
    if (Keeps(filter, page, from, to)) return true;
  return false;
}

void ViewerState::ApplyFilter(PrintFilter filter, int from, int to) {
  // Going backwards keeps the numbers still to be tested valid: range 2 to 3 of five pages drops
  // 5, 4, then 1.
  for (int page = Pages(); page >= 1; --page) {
    if (Keeps(filter, page, from, to)) continue;
    ::unlink(PageFile(page).c_str());  // an error leaves the file to the run's folder removal
    Erase(page);
  }
  current_ = std::clamp(current_, 1, std::max(1, Pages()));
}

}  // namespace lrd
