/*
 * Checks how a window rectangle is fitted into a screen area, by moving and shrinking it or by
 * centring it.
 */
#include "platform/qt/on_screen.h"

#include <gtest/gtest.h>

namespace lrd::qt {
namespace {

TEST(OnScreen, APlacementFromALargerScreenOrScaleIsBroughtInsideAndAFirstStartIsCentred) {
  // A 1920 x 1080 screen at scale factor 2 is 960 x 540 to the program.
  const QRect halfScale(0, 0, 960, 540);
  const QRect secondScreen(1920, 0, 1280, 1024);
  // Past the right and bottom edges, the window moves back by its own size: 960 - 600 = 360 and
  // 540 - 400 = 140.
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
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.window, c.area), c.shown) << c.what;
  EXPECT_EQ(CentredIn(QRect(0, 0, 400, 300), halfScale), QRect(280, 120, 400, 300));
  // The width is cut to 960 first, so x is 0; y is (540 - 300) / 2 = 120.
  EXPECT_EQ(CentredIn(QRect(0, 0, 1200, 300), halfScale), QRect(0, 120, 960, 300));
}

}  // namespace
}  // namespace lrd::qt
