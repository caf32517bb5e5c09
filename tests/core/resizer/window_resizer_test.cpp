/*
 * Checks how controls follow the size of their window, both while it is being resized and when a
 * saved size is restored at opening. A Driver runs FramedWindow, Resize changes its size, and
 * Controls reads the resulting rectangles back through LookAtFramedWindow. The expected rectangles
 * can be worked out from kDesign, which belongs to a window of 200 by 100.
 */
#include "core/resizer/window_resizer.h"

#include <gtest/gtest.h>

#include "../placement/framed_window.h"
#include "platform/os/ini.h"
#include "platform/testing/driver.h"

using namespace lrd;
using lrd::testing::ChangeFramedWindow;
using lrd::testing::Driver;
using lrd::testing::FramedWindow;
using lrd::testing::FramedWindowSetup;
using lrd::testing::LookAtFramedWindow;

namespace {

// Each rectangle is x, y, width, height. Entry 0 here is w[1] in the window, because a window
// counts its controls from 1.
const std::vector<ui::Rect> kDesign = {{20, 10, 100, 12}, {150, 80, 40, 14}, {10, 80, 40, 14}, {10, 30, 180, 40}};

std::vector<ui::Rect> Controls() { return LookAtFramedWindow().value().controls; }

}  // namespace

TEST(WindowResizer, SizingMovesTheControlsByTheirKindsRules) {
  Driver driver;
  driver.Start([] { FramedWindow({}); });
  EXPECT_EQ(Controls(), kDesign);

  driver.Resize(300, 100);  // wider by half
  // The width factor is 300 / 200 = 1.5. The first control goes from x 20 to 30 and from width 100
  // to 150, while the second keeps its size and moves by the 100 gained, from 150 to 250.
  EXPECT_EQ(Controls(), (std::vector<ui::Rect>{{30, 10, 150, 12}, {250, 80, 40, 14}, {10, 80, 40, 14}, {15, 30, 270, 40}}));

  driver.Resize(300, 150);  // then taller only: nothing moves horizontally
  EXPECT_EQ(Controls(), (std::vector<ui::Rect>{{30, 15, 150, 12}, {250, 130, 40, 14}, {10, 130, 40, 14}, {15, 45, 270, 60}}));

  driver.Resize(200, 100);  // back to the opening size
  EXPECT_EQ(Controls(), kDesign);

  // A move of the window moves no control.
  ChangeFramedWindow([](ui::Window& w) {
    w.at.x = 90;
    w[1].at.x = 21;  // a mark a relayout would overwrite
  });
  // The size is still that of the last layout, so x must stay 21 and not go back to 20.
  driver.Post("Sized");
  EXPECT_EQ(Controls()[0].x, 21);
}

TEST(WindowResizer, ARestoredLargerSizeTakesEffectBeforeTheFirstEvent) {
  os::PutIniValues("Testfenster", {{"Maximize", "No"}, {"XPosit", "5"}, {"YPosit", "5"}, {"Width", "400"}, {"Height", "200"}},
                   "LRD.INI");
  Driver driver;
  driver.Start([] { FramedWindow({}); });
  const auto look = LookAtFramedWindow().value();
  EXPECT_EQ(look.at, (ui::Rect{5, 5, 400, 200}));
  // Both factors are 2 without a Resize call: x 20 becomes 40 and width 100 becomes 200, but the
  // height stays 12.
  EXPECT_EQ(look.controls[0], (ui::Rect{40, 20, 200, 12}));
  EXPECT_EQ(look.controls[1], (ui::Rect{350, 180, 40, 14}));
}

TEST(WindowResizer, ModesScaleAllOnceAndOff) {
  struct Case {
    ResizerMode mode;
    ui::Rect okAfterFirst, okAfterSecond;
  };
  // ScaleAll stretches the button as well: at width 300 it gets x 150 * 1.5 = 225 and width 40 *
  // 1.5 = 60, at width 400 the factor 2 gives 300 and 80.
  const Case cases[] = {
      {ResizerMode::ScaleAll, {225, 80, 60, 14}, {300, 80, 80, 14}},
      {ResizerMode::Once, {150, 80, 40, 14}, {150, 80, 40, 14}},  // applied at open only
      {ResizerMode::Off, {150, 80, 40, 14}, {150, 80, 40, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Driver driver;
    driver.Start([mode = c.mode] { FramedWindow({.resizer = mode}); });
    driver.Resize(300, 100);
    EXPECT_EQ(Controls()[1], c.okAfterFirst);
    driver.Resize(400, 100);
    EXPECT_EQ(Controls()[1], c.okAfterSecond);
  }
}

TEST(WindowResizer, KillForgetsTheControls) {
  WindowResizer resizer;
  ResizerKill(resizer);
  ResizerApply(resizer);  // nothing recorded, no window: nothing happens
  EXPECT_EQ(resizer.window, nullptr);
  EXPECT_TRUE(resizer.state.controls.empty());
}
