// Controls a window makes while it is open: numbered on after the last one or from a
// number of the program's choosing, gaps and all.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace lrd::ui {
namespace {

// Buttons 1 and 2, a toolbar button -1.
Window TwoButtons() {
  return Window(WindowDef{.label = "TEST$MADE",
                          .toolbar = {{.type = ControlType::Button, .use = "?Tool"}},
                          .controls = {{.type = ControlType::Button, .use = "?Eins"},
                                       {.type = ControlType::Button, .use = "?Zwei"}}});
}

// The positive numbers in the order the window holds (and draws) them.
std::vector<int> Numbers(const Window& w) {
  std::vector<int> out;
  for (const Control& c : w.Controls())
    if (c.number > 0) out.push_back(c.number);
  return out;
}

TEST(MadeControls, NumberedFromAChosenNumberKeptInOrderWithTheirGaps) {
  Window w = TwoButtons();
  EXPECT_EQ(w.Create({.type = ControlType::String, .use = "?Dreihundert"}, 0, 300), 300);
  EXPECT_EQ(w.Create({.type = ControlType::Sheet, .use = "?Sheet", .children = {{.type = ControlType::Tab, .use = "?Tab"}}}), 301);
  EXPECT_EQ(w.Create({.type = ControlType::Region, .use = "?Unten"}, 1, 201), 201) << "made after, below the others";
  EXPECT_EQ(Numbers(w), (std::vector<int>{1, 2, 201, 300, 301, 302}));
  EXPECT_EQ(w.LastNumber(), 302);
  EXPECT_EQ(w[302].use, "?Tab");
  EXPECT_EQ(w[302].parent, 301);
  EXPECT_EQ(w[201].parent, 1);
  EXPECT_EQ(w.NumberOf("?Dreihundert"), 300);
  for (int gap : {3, 200, 202, 299, 303}) EXPECT_EQ(w.Find(gap), nullptr) << gap;
  EXPECT_EQ(w[-1].use, "?Tool") << "the toolbar keeps its numbers";
  EXPECT_EQ(w.FirstNumber(), -1);
}

TEST(MadeControls, ANumberInUseIsRefusedAndTheWindowStaysAsItWas) {
  Window w = TwoButtons();
  w.Create({.type = ControlType::String, .use = "?Fuenf"}, 0, 5);
  // A sheet from 4 would give its tab number 5.
  for (int first : {2, 4, 5}) {
    EXPECT_THROW(
        w.Create({.type = ControlType::Sheet, .children = {{.type = ControlType::Tab}}}, 0, first), std::invalid_argument)
        << first;
    EXPECT_EQ(Numbers(w), (std::vector<int>{1, 2, 5})) << first;
  }
}

TEST(MadeControls, DestroyingTakesAwayByNumberAcrossTheGaps) {
  Window w = TwoButtons();
  for (int n : {200, 201, 300, 301}) w.Create({.type = ControlType::String}, 0, n);
  w.Select(301);
  w.Destroy(200);
  EXPECT_EQ(Numbers(w), (std::vector<int>{1, 2, 201, 300, 301}));
  w.Destroy(250);  // none: nothing changes
  EXPECT_EQ(Numbers(w), (std::vector<int>{1, 2, 201, 300, 301}));
  w.DestroyFrom(250);
  EXPECT_EQ(Numbers(w), (std::vector<int>{1, 2, 201}));
  EXPECT_EQ(w.Focus(), 0) << "the focus left with its control";
  EXPECT_EQ(w.LastNumber(), 201);
  EXPECT_EQ(w.Create({.type = ControlType::String}), 202) << "numbered on after the last one";
  EXPECT_EQ(w[-1].use, "?Tool");
  w.DestroyFrom(1);
  EXPECT_EQ(Numbers(w), std::vector<int>{});
  EXPECT_EQ(w.LastNumber(), 0);
  EXPECT_EQ(w[-1].use, "?Tool");
}

}  // namespace
}  // namespace lrd::ui
