/*
 * Checks the placement rules on plain values first, then the trip through the INI file.
 * PlacementToSave decides what is written, PlanRestore turns stored values into a plan without
 * touching a window, and WritePlacement and ReadPlacement carry the values to and from the file.
 */
#include "core/placement/placement_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/ini.h"
#include "platform/os/ini_folder.h"

using namespace lrd;

TEST(PlacementPlan, SaveWritesNormalGeometryAndSkipsMinimizedWindows) {
  EXPECT_EQ(PlacementToSave(true, false, {10, 20, 300, 200}), (StoredPlacement{"Yes", 10, 20, 300, 200}));
  // A left edge of 0 is saved as it is, although PlanRestore ignores such a placement.
  EXPECT_EQ(PlacementToSave(false, false, {0, 5, 30, 20}), (StoredPlacement{"No", 0, 5, 30, 20}));
  EXPECT_FALSE(PlacementToSave(false, true, {10, 20, 300, 200}));
}

TEST(PlacementPlan, RestoreFollowsTheStoredValues) {
  struct Case {
    const char* name;
    StoredPlacement stored;
    bool maximizedNow, resizable;
    RestorePlan plan;
  };
  // Stored values run Maximize, x, y, width, height; a plan runs act, moveSize, moveOnly,
  // maximize. A plan may act without moving anything: with top 0 and Yes, the window keeps its
  // place but is still to be maximized.
  const Case cases[] = {
      {"left edge 0 ignores all, even Maximize", {"Yes", 0, 20, 300, 200}, false, true, {}},
      {"move and size, normal", {"No", 10, 20, 300, 200}, false, true, {true, ui::Rect{10, 20, 300, 200}, {}, false}},
      {"move and size, then maximize", {"Yes", 10, 20, 300, 200}, false, true,
       {true, ui::Rect{10, 20, 300, 200}, {}, true}},
      {"maximized now keeps its position", {"No", 10, 20, 300, 200}, true, true, {true, {}, {}, false}},
      {"top 0: no move", {"Yes", 10, 0, 300, 200}, false, true, {true, {}, {}, true}},
      {"resizable with width 0: no move", {"No", 10, 20, 0, 200}, false, true, {true, {}, {}, false}},
      {"resizable with height 0: no move", {"No", 10, 20, 300, 0}, false, true, {true, {}, {}, false}},
      {"fixed frame moves only", {"No", 10, 20, 0, 0}, false, false, {true, {}, WindowPoint{10, 20}, false}},
      {"Maximize other than Yes restores", {"yes", 10, 20, 300, 200}, false, true,
       {true, ui::Rect{10, 20, 300, 200}, {}, false}},
      {"off-screen values are applied", {"No", -5000, 9000, 300, 200}, false, true,
       {true, ui::Rect{-5000, 9000, 300, 200}, {}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RestorePlan p = PlanRestore(c.stored, c.maximizedNow, c.resizable);
    EXPECT_EQ(p.act, c.plan.act);
    EXPECT_EQ(p.moveSize, c.plan.moveSize);
    EXPECT_EQ(p.moveOnly, c.plan.moveOnly);
    EXPECT_EQ(p.maximize, c.plan.maximize);
  }
}

TEST(PlacementPlan, RoundTripsThroughTheIniFileInKeyOrder) {
  WritePlacement("UpdateAdressen", "LRD.INI", {"Yes", 12, 34, 560, 780});
  // Written as UpdateAdressen and read in lower case: section names match without regard to case.
  EXPECT_EQ(ReadPlacement("updateadressen", "LRD.INI"), (StoredPlacement{"Yes", 12, 34, 560, 780}));
  // The whole file is compared, so this must come before the Main section is added below.
  std::ifstream in(os::IniFolder() / "LRD.INI");
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[UpdateAdressen]\nMaximize=Yes\nXPosit=12\nYPosit=34\nWidth=560\nHeight=780\n");

  // A missing section or non-numbers read as no placement.
  EXPECT_EQ(ReadPlacement("Adressen", "LRD.INI"), StoredPlacement{});
  os::PutIni("Main", "XPosit", "left", "LRD.INI");
  // The text "left" has the same effect as a left edge of 0: the plan does nothing.
  EXPECT_FALSE(PlanRestore(ReadPlacement("Main", "LRD.INI"), false, true).act);
}
