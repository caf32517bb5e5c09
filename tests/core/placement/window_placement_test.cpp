/*
 * Checks saving and restoring with a running window procedure over one or more sessions. A session
 * opens the framed window, looks at it, lets the test change it and closes it, which writes the
 * placement. The INI file carries that placement into the next session, so a check on the file
 * after a session sees what its close wrote.
 */
#include "core/placement/window_placement.h"

#include <gtest/gtest.h>

#include "framed_window.h"
#include "platform/os/ini.h"
#include "platform/testing/driver.h"

using namespace lrd;
using lrd::testing::ChangeFramedWindow;
using lrd::testing::Driver;
using lrd::testing::FramedWindow;
using lrd::testing::FramedWindowSetup;
using lrd::testing::LookAtFramedWindow;

namespace {

// Opens the window, lets `act` change it, closes it; returns the look right after open.
lrd::testing::FramedLook Session(const FramedWindowSetup& setup, const std::function<void(Driver&)>& act = {}) {
  Driver driver;
  driver.Start([setup] { FramedWindow(setup); }, setup.procedure);
  // Taken before act runs, so it shows what the restore did and none of the test's changes.
  auto look = LookAtFramedWindow();
  EXPECT_TRUE(look);
  if (act) act(driver);
  driver.CloseWindow();
  EXPECT_FALSE(driver.Running());
  // EXPECT_TRUE does not stop the function, so a missing window gives an empty look here instead
  // of reading an empty optional.
  return look.value_or(lrd::testing::FramedLook{});
}

std::string Ini(const char* key) { return os::GetIni("Testfenster", key, "<none>", "LRD.INI"); }

}  // namespace

TEST(WindowPlacement, AMaximizedWindowReopensAtItsNormalPlaceThenMaximized) {
  const auto first = Session({}, [](Driver& d) {
    d.Resize(300, 150);
    // Only the model changes here. The size stays at the 300 x 150 of the resize, so the close has
    // a normal geometry to save beside the maximized flag.
    ChangeFramedWindow([](ui::Window& w) {
      w.at.x = 40;
      w.at.y = 30;
      w.maximized = true;
    });
  });
  EXPECT_EQ(first.at, (ui::Rect{10, 10, 200, 100}));  // no section yet: the definition's place
  EXPECT_EQ(Ini("Maximize"), "Yes");
  EXPECT_EQ(Ini("XPosit"), "40");
  EXPECT_EQ(Ini("YPosit"), "30");
  EXPECT_EQ(Ini("Width"), "300");
  EXPECT_EQ(Ini("Height"), "150");

  const auto second = Session({});
  EXPECT_EQ(second.at, (ui::Rect{40, 30, 300, 150}));
  EXPECT_TRUE(second.maximized);
  // Closed again without being restored: still the normal geometry, not maximized.
  EXPECT_EQ(Ini("Maximize"), "Yes");
  EXPECT_EQ(Ini("Width"), "300");
}

TEST(WindowPlacement, AMinimizedWindowWritesNothing) {
  // Had the close written a placement, XPosit would become 10, because the missing width blocks
  // the move to 5, and a Maximize key would appear.
  os::PutIniValues("Testfenster", {{"XPosit", "5"}, {"YPosit", "6"}}, "LRD.INI");
  Session({}, [](Driver&) { ChangeFramedWindow([](ui::Window& w) { w.minimized = true; }); });
  EXPECT_EQ(Ini("XPosit"), "5");
  EXPECT_EQ(Ini("Maximize"), "<none>");
}

TEST(WindowPlacement, ALeftPositionOf0IgnoresTheWholeSection) {
  Session({}, [](Driver&) {
    ChangeFramedWindow([](ui::Window& w) {
      w.at = {0, 50, 250, 120};
      w.maximized = true;
    });
  });
  EXPECT_EQ(Ini("XPosit"), "0");
  const auto next = Session({});
  EXPECT_EQ(next.at, (ui::Rect{10, 10, 200, 100}));
  EXPECT_FALSE(next.maximized);
}

// The window cannot be smaller than it opened: a smaller stored size (a hand-edited
// file) gives way to that minimum, also in what the close writes back.
TEST(WindowPlacement, TheMinimumSizeHoldsOverTheStoredOne) {
  struct Case {
    const char* width;
    const char* height;
    ui::Rect expected;
  };
  // The first case raises both sizes to 200 x 100, the second only the height. A negative size is
  // not 0, so it does not cancel the move as a width of 0 would. Even -9000000000, which does not
  // fit in 32 bits, lets the window move to 70, 80 and ends at width 200.
  for (const Case& c : {Case{"50", "20", {70, 80, 200, 100}}, Case{"350", "-5", {70, 80, 350, 100}},
                        Case{"-9000000000", "120", {70, 80, 200, 120}}}) {
    SCOPED_TRACE(std::string(c.width) + "x" + c.height);
    os::PutIniValues("Testfenster",
                     {{"Maximize", "No"}, {"XPosit", "70"}, {"YPosit", "80"}, {"Width", c.width}, {"Height", c.height}},
                     "LRD.INI");
    const auto look = Session({});
    EXPECT_EQ(look.at, c.expected);
    EXPECT_EQ(Ini("Width"), std::to_string(c.expected.w));
    EXPECT_EQ(Ini("Height"), std::to_string(c.expected.h));
  }
}

TEST(WindowPlacement, AFixedFrameGetsOnlyItsPositionBack) {
  os::PutIniValues("Fest", {{"Maximize", "No"}, {"XPosit", "70"}, {"YPosit", "80"}, {"Width", "400"}, {"Height", "300"}},
                   "LRD.INI");
  // The stored 400 x 300 is dropped because the frame is not resizable; x and y alone are applied.
  const auto look = Session({.procedure = "Fest", .resizable = false, .resizer = ResizerMode::Off});
  EXPECT_EQ(look.at, (ui::Rect{70, 80, 200, 100}));
}
