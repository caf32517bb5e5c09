/*
 * Checks functions that act on the calling window: keeping it on top, raising it, taking it off
 * the taskbar and giving it icons in the notification area. Since they depend on whose thread
 * calls them, a test hands its calls to a CallingWindow and triggers each with a posted event.
 * Icon requests go to a recording area instead of the desktop, and the window models are read
 * under the global lock. The last test takes apart the packed version word.
 */
#include "tips/utlib/window_functions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/os/notification_area.h"
#include "platform/os/version_word.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/driver.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tips/alerts/win_alert.h"

namespace lrd {
namespace {

constexpr int kCall = 3000;  // posted by a test: the window runs its next call

// A window that runs the calls a test gives it, one per posted kCall event, and keeps
// every other event with the alert values that came with it.
struct CallingWindow {
  std::string title;
  // Run in order, each once; a further kCall event after the last one does nothing.
  std::vector<std::function<void()>> calls;
  std::vector<AlertValues> alerts;
  // Stays 0 until Run has opened the window.
  NativeHandle handle = 0;

  void Run() {
    ui::Window w(ui::WindowDef{.label = "CALL$" + title, .kind = ui::WindowKind::StandAlone, .caption = title,
                               .controls = {{.type = ui::ControlType::Button, .use = "?Knopf"}}});
    w.Open();
    handle = NativeHandleOf(w);
    size_t next = 0;
    while (auto e = w.Accept()) {
      if (e->code == kCall && next < calls.size()) calls[next++]();
      if (e->code == ui::ev::AlertedMessageEvent) alerts.push_back({WinEvent(), WinParam1(), WinParam2(), WinControl()});
    }
  }
};

// Records the requests instead of showing icons.
struct RecordingArea : os::NotificationArea {
  // When false, requests are still recorded but each one reports failure.
  bool present = true;
  std::vector<std::string> requests;
  bool Add(const os::TrayIcon& i) override { return Note("add", i); }
  bool Modify(const os::TrayIcon& i) override { return Note("modify", i); }
  // Only window and id are given, so file and tip stay empty: removing icon 1 of window 5 is noted
  // as "remove 5/1  []", with two blanks.
  bool Remove(std::uint32_t window, std::int32_t id) override { return Note("remove", {window, id}); }
  bool Note(const std::string& what, const os::TrayIcon& i) {
    requests.push_back(what + " " + std::to_string(i.window) + "/" + std::to_string(i.id) + " " + i.iconFile + " [" +
                       i.tip + "]");
    return present;
  }
};

class WindowFunctionsTest : public ::testing::Test {
 protected:
  // Alerts and icon entries are global. The recording area has to be in place before a window
  // makes its first call.
  void SetUp() override {
    ResetWindowAlerts();
    ResetTaskbarIcons();
    os::SetNotificationArea(&area);
  }
  // The area is a member of the fixture, so the global pointer must be cleared before it is
  // destroyed.
  void TearDown() override { os::SetNotificationArea(nullptr); }

  // Keeps only a reference, so the CallingWindow has to live as long as its window runs.
  void Open(CallingWindow& w) {
    driver.Start([&w] { w.Run(); }, w.title);
  }
  // Makes the window with this title run its next call in its own thread. Post takes the event
  // number as text.
  void Call(const std::string& title) {
    driver.UseWindow(title);
    driver.Post(std::to_string(kCall));
  }
  // The caller must hold the global lock for as long as it uses the returned reference. An unknown
  // title throws, which fails the test.
  ui::Window& Model(const std::string& title) {
    for (ui::Window* w : ui::OpenWindows())
      if (w->title == title) return *w;
    throw std::runtime_error("no window " + title);
  }
  std::string H(const CallingWindow& w) const { return std::to_string(w.handle); }

  RecordingArea area;
  testing::Driver driver;
};

TEST_F(WindowFunctionsTest, WindowFunctionsActOnTheCurrentWindow) {
  CallingWindow a{.title = "Eins", .calls = {WinOnTop, WinBringToFront, WinNotOnTop}};
  CallingWindow b{.title = "Zwei"};
  Open(a);
  Open(b);
  Call("Eins");
  {
    // Released at the end of the block, as the next calls need the lock to run.
    runtime::LockScope lock;
    EXPECT_TRUE(Model("Eins").onTop);
    EXPECT_FALSE(Model("Zwei").onTop);
  }
  // The second and third calls of "Eins" raise it and end its staying on top. "Zwei" was opened
  // later but is not touched, since the calling thread decides.
  Call("Eins");
  Call("Eins");
  runtime::LockScope lock;
  EXPECT_FALSE(Model("Eins").onTop);
  EXPECT_EQ(Model("Eins").raised, 1);
  EXPECT_EQ(Model("Zwei").raised, 0);
}

TEST_F(WindowFunctionsTest, TheLibraryWindowIsHiddenOffTheTaskbarAndEndsWithTheFrame) {
  // Supplies only the title and the calls; the lambda below opens a window of kind Frame, which
  // CallingWindow::Run does not.
  CallingWindow frame{.title = "Rahmen", .calls = {WinNotOnTaskbar, WinNotOnTaskbar}};
  driver.Start(
      [&frame] {
        ui::Window f(ui::WindowDef{.label = "TEST$FRAME", .kind = ui::WindowKind::Frame, .caption = "Rahmen"});
        f.Open();
        size_t next = 0;
        while (auto e = f.Accept())
          if (e->code == kCall && next < frame.calls.size()) frame.calls[next++]();
      },
      "Rahmen");
  Call("Rahmen");
  Call("Rahmen");  // one library window only
  EXPECT_EQ(driver.WindowLabels(), (std::vector<std::string>{"TEST$FRAME", "UTLIB$WINDOW"}));
  {
    runtime::LockScope lock;
    ui::Window& library = *ui::OpenWindows().back();
    EXPECT_TRUE(library.hidden);
    EXPECT_TRUE(library.toolWindow);
    EXPECT_EQ(library.title, "");
    EXPECT_EQ(ui::OpenWindows().front()->title, "Rahmen");  // the caller's window is unchanged
  }
  // Closing the frame takes the library window with it, so no procedure is left running.
  driver.UseWindow("Rahmen");
  driver.CloseWindow();
  EXPECT_TRUE(driver.WindowLabels().empty());
  EXPECT_FALSE(driver.Running());
}

TEST_F(WindowFunctionsTest, IconsAreNumberedOverAllWindowsAndRemovedPerWindow) {
  std::int32_t idA = 0, idB = 0, idA2 = 0;
  // The numbers run over both windows: "Eins" gets 1, "Zwei" 2, and the next icon of "Eins" 3,
  // though icon 1 is gone by then. The first argument 1 of the second add leaves out its tip.
  CallingWindow a{.title = "Eins",
                  .calls = {[&] { idA = WinTaskbarAddIcon(0, "PHONE3.ICO", "Telefon"); },
                            [] { WinTaskbarChangeIcon(1, "MOVIE4.ICO", "Film"); },
                            [] { WinTaskbarRemoveIcon(1, 0); },
                            [&] { idA2 = WinTaskbarAddIcon(1, "PHONE3.ICO", "ohne Tipp"); },
                            [] { WinTaskbarRemoveIcon(0, 1); }}};
  // Of the 70 characters, 64 reach the area.
  CallingWindow b{.title = "Zwei", .calls = {[&] { idB = WinTaskbarAddIcon(0, "B.ICO", std::string(70, 't')); }}};
  Open(a);
  Open(b);
  Call("Eins");
  Call("Zwei");
  EXPECT_EQ(idA, 1);
  EXPECT_EQ(idB, 2);
  Call("Eins");
  Call("Eins");
  Call("Eins");
  EXPECT_EQ(idA2, 3);  // a removed icon keeps its entry, so its id stays taken
  EXPECT_EQ(TaskbarIcons(), (std::vector<TaskbarIconEntry>{{a.handle, 1}, {b.handle, 2}, {a.handle, 3}}));
  Call("Eins");
  EXPECT_EQ(TaskbarIcons(), (std::vector<TaskbarIconEntry>{{b.handle, 2}}));
  // Icon 1 is removed twice: its entry remained after the first removal, so the removal of all
  // icons of "Eins" asks for it again.
  EXPECT_EQ(area.requests, (std::vector<std::string>{
                               "add " + H(a) + "/1 PHONE3.ICO [Telefon]",
                               "add " + H(b) + "/2 B.ICO [" + std::string(64, 't') + "]",
                               "modify " + H(a) + "/1 MOVIE4.ICO [Film]",
                               "remove " + H(a) + "/1  []",
                               "add " + H(a) + "/3 PHONE3.ICO []",
                               "remove " + H(a) + "/1  []",
                               "remove " + H(a) + "/3  []",
                           }));
}

TEST_F(WindowFunctionsTest, AClickReachesTheWindowAsTheAlertEventWithIdAndMouseMessage) {
  CallingWindow a{.title = "Eins", .calls = {[] { WinTaskbarAddIcon(0, "PHONE3.ICO", "Telefon"); }}};
  Open(a);
  Call("Eins");
  os::TrayClicked(a.handle, 1, 513);
  os::TrayClicked(a.handle, 1, 514);
  // The clicks arrive as posted events, so the window needs time to record them.
  driver.WaitIdle();
  EXPECT_EQ(a.alerts, (std::vector<AlertValues>{{kTaskbarMessage, 1, 513, a.handle}, {kTaskbarMessage, 1, 514, a.handle}}));
}

TEST_F(WindowFunctionsTest, WithoutANotificationAreaTheCallsFailAndNothingChanges) {
  area.present = false;
  // Starts at -1, so that the 0 checked below must have come from the failed call.
  std::int32_t id = -1;
  CallingWindow a{.title = "Eins",
                  .calls = {[&] { id = WinTaskbarAddIcon(0, "PHONE3.ICO", "Telefon"); },
                            [] { WinTaskbarChangeIcon(1, "PHONE3.ICO", ""); }, [] { WinTaskbarRemoveIcon(1, 1); }}};
  Open(a);
  for (int i = 0; i < 3; ++i) Call("Eins");
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(TaskbarIcons().empty());
  // A failed add leaves no alert for icon messages behind either.
  EXPECT_TRUE(AlertQueue().empty());
  // The second case: no area at all, instead of one that refuses.
  os::SetNotificationArea(nullptr);
  CallingWindow b{.title = "Zwei", .calls = {[&] { id = WinTaskbarAddIcon(0, "PHONE3.ICO", "Telefon"); }}};
  Open(b);
  Call("Zwei");
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(TaskbarIcons().empty());
}

TEST(Version, BytesOfTheVersionWordFromTheLowest) {
  // The four bytes from the lowest are 5, 1, 40 and 10, so the word is 0x0A280105.
  constexpr std::uint32_t word = 5 | (1 << 8) | (40 << 16) | (10u << 24);
  EXPECT_EQ(os::VersionByte(word, 0), 5);
  EXPECT_EQ(os::VersionByte(word, 1), 1);
  EXPECT_EQ(os::VersionByte(word, 2), 40);
  EXPECT_EQ(os::VersionByte(word, 3), 10);
  // The highest byte comes back as 255 and not as -1, so no sign is carried along.
  EXPECT_EQ(os::VersionByte(0xFFFFFFFFu, 3), 255);
  // The program's own version: 1.0.
  EXPECT_EQ(WindowsVersion(), 1);
  EXPECT_EQ(WindowsRelease(), 0);
  EXPECT_EQ(DosRelease(), 0);
  EXPECT_EQ(DosVersion(), 0);
}

}  // namespace
}  // namespace lrd
