/*
 * Checks the resizer's arithmetic on plain rectangles, without a window. ResizerRecord turns the
 * initial window and control rectangles into entries with a position rule and flags for fixed
 * sizes, and ResizerLayout computes the new places from them. The layout also updates the state,
 * which remembers the last size and whether a Once layout is used up, so successive resizes must
 * go through the same state.
 */
#include "core/resizer/resizer_layout.h"

#include <gtest/gtest.h>

using namespace lrd;

namespace {

// A 200 x 100 form: an entry, a button near the right and bottom edges, one near the
// left edge, a check box, a string of width 1, a list and a menu.
const std::vector<ResizerControlInfo> kForm = {
    {6, ResizeKind::Other, {10, 20, 180, 50}},  {2, ResizeKind::Button, {150, 80, 40, 14}},
    {1, ResizeKind::Field, {20, 10, 100, 12}},  {3, ResizeKind::Button, {10, 80, 40, 14}},
    {4, ResizeKind::Choice, {20, 40, 60, 10}},  {5, ResizeKind::String, {5, 5, 1, 8}},
    {7, ResizeKind::NotRecorded, {0, 0, 0, 0}},
};
const ui::Rect kWindow{30, 40, 200, 100};

// Records afresh on each call, so the size remembered from an earlier layout cannot suppress this
// one.
std::vector<ControlPlace> Layout(ResizerMode mode, ui::Rect to) {
  ResizerState s = ResizerRecord(kWindow, kForm, mode);
  return ResizerLayout(s, to);
}

}  // namespace

TEST(ResizerLayout, RecordsByKindRulesInControlOrderAndSkipsMenus) {
  const ResizerState s = ResizerRecord(kWindow, kForm, ResizerMode::ByKind);
  ASSERT_EQ(s.controls.size(), 6u);
  // kForm lists the controls out of order; the entries come out sorted by number, and the menu, 7,
  // is left out.
  for (std::size_t i = 0; i < s.controls.size(); ++i) EXPECT_EQ(s.controls[i].control, static_cast<int>(i + 1));
  EXPECT_EQ(s.controls[0].fixed, kFixedHeight);
  // A button holds to the nearer edge on each axis and keeps its size. The check box at index 3
  // keeps its size too, but its position scales.
  EXPECT_EQ(s.controls[1].rule, kRuleNearestX | kRuleNearestY);
  EXPECT_EQ(s.controls[1].fixed, kFixedWidth | kFixedHeight);
  EXPECT_EQ(s.controls[3].rule, kRuleScale);
  EXPECT_EQ(s.controls[3].fixed, kFixedWidth | kFixedHeight);
  EXPECT_EQ(s.controls[5].fixed, 0);
  for (const ResizerEntry& e : ResizerRecord(kWindow, kForm, ResizerMode::ScaleAll).controls) {
    EXPECT_EQ(e.rule, 0);
    EXPECT_EQ(e.fixed, 0);
  }
  EXPECT_TRUE(ResizerRecord(kWindow, kForm, ResizerMode::Off).controls.empty());
  EXPECT_EQ(ResizerModeOf(2), ResizerMode::ByKind);
  for (int strategy : {1, 0, 3, -1}) EXPECT_EQ(ResizerModeOf(strategy), ResizerMode::ScaleAll);
}

TEST(ResizerLayout, WideningByHalfStretchesFieldsAndKeepsButtonsAtTheirEdges) {
  // The width ratio is 300 / 200 = 1.5. The entry goes from x 20 to 30 and from width 100 to 150.
  // Button 2 starts 50 from the right edge, so it lands at 300 - 50 = 250. The string's x is 5 x
  // 1.5 = 7.5, cut to 7.
  const std::vector<ControlPlace> expected = {
      {1, {30, 10, 150, 12}, false},   // moves and grows by half, keeps its height
      {2, {250, 80, 40, 14}, false},   // keeps its distance from the right edge
      {3, {10, 80, 40, 14}, false},    // near the left edge: keeps its x
      {4, {30, 40, 60, 10}, false},    // moves, keeps its size
      {5, {7, 5, 1, 8}, true},         // string of width 1 keeps the platform's width
      {6, {15, 20, 270, 50}, false},
  };
  EXPECT_EQ(Layout(ResizerMode::ByKind, {30, 40, 300, 100}), expected);
}

TEST(ResizerLayout, MakingTallerOnlyChangesNothingHorizontally) {
  // The height ratio is 1.5. Both buttons start 20 above the bottom edge and land at 150 - 20 =
  // 130. The string has no fixed height, so it grows from 8 to 12.
  const std::vector<ControlPlace> expected = {
      {1, {20, 15, 100, 12}, false}, {2, {150, 130, 40, 14}, false}, {3, {10, 130, 40, 14}, false},
      {4, {20, 60, 60, 10}, false},  {5, {5, 7, 1, 12}, true},        {6, {10, 30, 180, 75}, false},
  };
  EXPECT_EQ(Layout(ResizerMode::ByKind, {30, 40, 200, 150}), expected);
}

TEST(ResizerLayout, ScaleAllStretchesEveryControl) {
  const auto places = Layout(ResizerMode::ScaleAll, {0, 0, 300, 200});
  ASSERT_EQ(places.size(), 6u);
  // The ratios are 1.5 across and 2 down, and even a button follows them: 150 to 225, 80 to 160,
  // 40 to 60 and 14 to 28.
  EXPECT_EQ(places[1], (ControlPlace{2, {225, 160, 60, 28}, false}));
}

TEST(ResizerLayout, MovesAndRepeatedSizesDoNoWorkAndOnceAppliesOnlyOnce) {
  ResizerState s = ResizerRecord(kWindow, kForm, ResizerMode::ByKind);
  EXPECT_TRUE(ResizerLayout(s, {500, 500, 200, 100}).empty());  // a move only
  EXPECT_EQ(ResizerLayout(s, {0, 0, 300, 100}).size(), 6u);
  // The new size is compared with the last one laid out, 300 x 100, not with the recorded one.
  // That is why going back to 200 x 100 is work again.
  EXPECT_TRUE(ResizerLayout(s, {9, 9, 300, 100}).empty());
  EXPECT_EQ(ResizerLayout(s, {9, 9, 200, 100}).size(), 6u);  // back to the initial size

  ResizerState once = ResizerRecord(kWindow, kForm, ResizerMode::Once);
  EXPECT_EQ(once.controls[1].rule, kRuleNearestX | kRuleNearestY);
  EXPECT_EQ(ResizerLayout(once, {0, 0, 300, 100}).size(), 6u);
  // The first layout used up the single one that Once allows, so a new width is ignored.
  EXPECT_TRUE(ResizerLayout(once, {0, 0, 400, 100}).empty());
  ResizerState openedUnchanged = ResizerRecord(kWindow, kForm, ResizerMode::Once);
  EXPECT_TRUE(ResizerLayout(openedUnchanged, kWindow).empty());  // the one layout, nothing to move
  EXPECT_TRUE(ResizerLayout(openedUnchanged, {0, 0, 400, 100}).empty());

  ResizerState off = ResizerRecord(kWindow, kForm, ResizerMode::Off);
  EXPECT_TRUE(ResizerLayout(off, {0, 0, 400, 100}).empty());
}

TEST(ResizerLayout, RulesComputeInFourDecimalsCutTowardZero) {
  struct Case {
    const char* name;
    std::uint16_t rule, fixed;
    ui::Rect control;
    std::int32_t newWidth;
    std::int32_t x, width;
  };
  // Centre rules measure from the middle, 301 / 2 = 150.5: fixed gives 150.5 - 10 = 140.5, cut to
  // 140, and stretched gives 150.5 - 15.05 = 135.45, cut to 135. Stretched right scales the
  // distance 50 to 75.25, and 301 - 75.25 = 225.75 becomes 225. The negative centre is 50.5 - 100
  // = -49.5, which becomes -49 where rounding down would give -50.
  const Case cases[] = {
      // ratio 301/200 = 1.505; d = 90 - 100 = -10
      {"centre, fixed", kRuleCentreX, kFixedWidth, {90, 0, 20, 5}, 301, 140, 20},
      {"centre, stretched", kRuleCentreX, 0, {90, 0, 20, 5}, 301, 135, 30},
      {"keep", kRuleKeepX, 0, {90, 0, 20, 5}, 301, 90, 30},
      {"right, stretched", kRuleRight, 0, {150, 0, 40, 5}, 301, 225, 60},
      {"left, stretched", kRuleLeft, 0, {150, 0, 40, 5}, 301, 225, 60},
      // 200 -> 266: ratio 1.33 exactly; 300 -> 400 would be 1.3333 (not 4/3)
      {"scale, 4 decimals", kRuleScale, 0, {150, 0, 3, 5}, 267, 200, 4},
      // shrinking: right edge d = 200 - 10 = 190 -> 100 - 190 = -90
      {"right edge past the left", kRuleRight, kFixedWidth, {10, 0, 5, 5}, 100, -90, 5},
      {"negative centre cuts toward zero", kRuleCentreX, kFixedWidth, {0, 0, 5, 5}, 101, -49, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ByKind only serves to get an entry; its rule and flags are then replaced, so each case tests
    // one rule alone. The height stays at 100, so only the width ratio acts.
    ResizerState s = ResizerRecord({0, 0, 200, 100}, {{1, ResizeKind::Other, c.control}}, ResizerMode::ByKind);
    s.controls[0].rule = c.rule;
    s.controls[0].fixed = c.fixed;
    const auto p = ResizerLayout(s, {0, 0, c.newWidth, 100});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].rect.x, c.x);
    EXPECT_EQ(p[0].rect.w, c.width);
  }
  // A window recorded without a size scales nothing instead of dividing by zero.
  ResizerState empty = ResizerRecord({0, 0, 0, 0}, {{1, ResizeKind::Other, {5, 5, 5, 5}}}, ResizerMode::ByKind);
  // Going from 0 x 0 to 100 x 100 still counts as a new size, so the control is returned, with its
  // rectangle unchanged.
  EXPECT_EQ(ResizerLayout(empty, {0, 0, 100, 100}), (std::vector<ControlPlace>{{1, {5, 5, 5, 5}, false}}));
}
