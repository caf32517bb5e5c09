/*
 * Checks the placing of windows, popups and cascaded windows on plain rectangles, so no
 * application or real screen is needed. Each function gets the area as an argument and returns a
 * position or rectangle, and the tables compare it with literal results.
 */
#include "platform/qt/on_screen.h"

#include <gtest/gtest.h>

namespace lrd::qt {
namespace {

TEST(OnScreen, APlacementFromALargerScreenOrScaleIsBroughtInsideAndAFirstStartIsCentred) {
  // A 1920 x 1080 screen at scale factor 2 is 960 x 540 to the program.
  const QRect halfScale(0, 0, 960, 540);
  const QRect secondScreen(1920, 0, 1280, 1024);
  struct Case {
    const char* what;
    QRect window, area, shown;
  } cases[] = {
      {"inside stays", {100, 50, 400, 300}, halfScale, {100, 50, 400, 300}},
      {"stored at scale 1, beyond the right and bottom", {900, 500, 600, 400}, halfScale, {360, 140, 600, 400}},
      {"larger than the screen", {0, 0, 1200, 700}, halfScale, {0, 0, 960, 540}},
      {"left of and above the screen", {-300, -80, 400, 300}, halfScale, {0, 0, 400, 300}},
      {"on a second screen", {1800, 900, 500, 400}, secondScreen, {1920, 624, 500, 400}},
  };
  // Size is cut to the area first, then the position moves: 600 wide at 900 ends beyond 960, so x
  // becomes 960 - 600 = 360.
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.window, c.area), c.shown) << c.what;
  EXPECT_EQ(CentredIn(QRect(0, 0, 400, 300), halfScale), QRect(280, 120, 400, 300));
  EXPECT_EQ(CentredIn(QRect(0, 0, 1200, 300), halfScale), QRect(0, 120, 960, 300));
}

TEST(OnScreen, APopupOpensBelowItsControlOrAboveItAndStaysOnTheScreen) {
  const QRect area(0, 0, 960, 540);
  const QSize popup(200, 150);
  struct Case {
    const char* what;
    QRect control, shown;
  } cases[] = {
      {"room below", {100, 100, 80, 20}, {100, 120, 200, 150}},
      {"no room below: above", {100, 450, 80, 20}, {100, 300, 200, 150}},
      {"no room either way: kept inside", {100, 100, 80, 400}, {100, 390, 200, 150}},
      {"at the right edge", {900, 100, 60, 20}, {760, 120, 200, 150}},
  };
  // In the third case below would end at 650 and above start at -50, so the bottom edge decides:
  // 540 - 150 = 390.
  for (const Case& c : cases) EXPECT_EQ(BesideControl(popup, c.control, area), c.shown) << c.what;
  // A framed popup leaves room for its title bar and borders.
  const QMargins frame(4, 20, 4, 4);
  // The result is the popup without its frame: y is 120 + 20 for the title bar.
  EXPECT_EQ(BesideControl(popup, {100, 100, 80, 20}, area, frame), QRect(104, 140, 200, 150));
  // Above, the bottom border counts: 450 - 4 - 150 = 296.
  EXPECT_EQ(BesideControl(popup, {100, 450, 80, 20}, area, frame), QRect(104, 296, 200, 150));
}

TEST(OnScreen, ANewWindowCascadesFromItsCallerAndStartsAgainAtTheTopLeft) {
  const QSize area(600, 400);
  const QPoint caller(40, 60), nearEdge(540, 60), nearBottom(40, 350);
  EXPECT_EQ(CascadedFrom(nullptr, 24, area), QPoint(0, 0));
  EXPECT_EQ(CascadedFrom(&caller, 24, area), QPoint(64, 84));
  // The corner at 564 would still lie inside 600; that is not enough.
  EXPECT_EQ(CascadedFrom(&nearEdge, 24, area), QPoint(0, 0)) << "its title bar would leave the area";
  EXPECT_EQ(CascadedFrom(&nearBottom, 24, area), QPoint(0, 0));
}

}  // namespace
}  // namespace lrd::qt
