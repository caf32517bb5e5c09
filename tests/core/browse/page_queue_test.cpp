// A page's rows in the list control: whatever the page did since it was last shown, the
// control shows exactly its rows, in order, with the cells each was built with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/browse/page_queue.h"

namespace lrd {
namespace {

// A row built as a page builds one: in a spare row, with a label cell and a second cell.
PageRow Built(PageQueue& page, const std::string& label) {
  PageRow row = page.Spare();
  row.position = label;
  row.cells.resize(2);
  row.cells[0] = label;
  row.cells[1] = label + "-2";
  return row;
}

std::vector<std::string> Labels(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) {
    EXPECT_EQ(r.size(), 2u);
    out.push_back(r.empty() ? "?" : r[0] + (r.size() == 2 && r[1] == r[0] + "-2" ? "" : "!"));
  }
  return out;
}

TEST(PageQueueShow, TheControlShowsThePageAfterEveryChange) {
  PageQueue page;
  std::vector<std::vector<std::string>> control;
  // Each step changes the page (a: append, p: prepend, f/l: drop first/last, r: remove
  // row 2, c: clear) and then shows it.
  struct Step {
    const char* change;
    std::vector<std::string> shown;
  };
  const Step steps[] = {
      {"aA aB aC", {"A", "B", "C"}},
      {"f aD", {"B", "C", "D"}},         // a scroll down by a row
      {"l pA", {"A", "B", "C"}},         // and up again
      {"f f aD aE", {"C", "D", "E"}},    // by two
      {"r", {"C", "E"}},                 // a deleted row taken out
      {"", {"C", "E"}},                  // shown again unchanged
      {"c aX aY aZ", {"X", "Y", "Z"}},   // a rebuild
      {"c aX", {"X"}},
      {"pW aY", {"W", "X", "Y"}},
  };
  for (const Step& step : steps) {
    const std::string change = step.change;
    for (std::size_t i = 0; i < change.size(); ++i) {
      switch (change[i]) {
        case 'a': page.Append(Built(page, change.substr(++i, 1))); break;
        case 'p': page.Prepend(Built(page, change.substr(++i, 1))); break;
        case 'f': page.DropFirst(); break;
        case 'l': page.DropLast(); break;
        case 'r': page.Remove(2); break;
        case 'c': page.clear(); break;
        default: break;
      }
    }
    page.ShowIn(control);
    EXPECT_EQ(Labels(control), step.shown) << "after \"" << step.change << "\"";
    ASSERT_EQ(page.size(), step.shown.size());
    for (std::size_t n = 1; n <= page.size(); ++n) EXPECT_EQ(page[n].position, step.shown[n - 1]);
  }
}

}  // namespace
}  // namespace lrd
