/*
 * Drives the tray icons and the window stacking through live Qt objects and checks what reaches
 * either side. Tray requests are followed by pumping Qt's events until their effect shows;
 * activation signals are then emitted by hand and the messages given to the click handler
 * compared. The stacking test starts a program thread that owns a window, presses its buttons with
 * mouse events and lets things settle before reading the widget's flags. That thread has to end
 * before the renderer is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QMouseEvent>
#include <tuple>

#include "platform/os/notification_area.h"
#include "platform/qt/renderer.h"
#include "platform/qt/tray_icons.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::qt {
namespace {

using Click = std::tuple<std::uint32_t, std::int32_t, std::int32_t>;

class TrayIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    // The handler captures the fixture itself, so TearDown has to replace it with an empty one
    // before the fixture goes.
    os::SetTrayClickHandler([this](std::uint32_t w, std::int32_t id, std::int32_t m) { clicks.emplace_back(w, id, m); });
  }
  void TearDown() override { os::SetTrayClickHandler({}); }
  std::vector<Click> clicks;
};

TEST_F(TrayIconsTest, ShowsChangesAndRemovesIconsAndHandsBackClicks) {
  TrayIcons tray(true);
  EXPECT_EQ(os::TheNotificationArea(), &tray);
  ASSERT_TRUE(tray.Add({.window = 7, .id = 1, .iconFile = "PHONE3.ICO", .tip = "Larido"}));
  ASSERT_TRUE(tray.Add({.window = 8, .id = 2, .iconFile = "fehlt.ico"}));
  // Add returning true means only that the request was taken. Waiting for the second icon covers
  // the first too, as long as requests are carried out in order.
  ASSERT_TRUE(testing::PumpUntil([&] { return tray.IconOf(8, 2) != nullptr; }));
  QSystemTrayIcon* icon = tray.IconOf(7, 1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), "Larido");
  EXPECT_FALSE(icon->icon().isNull());
  EXPECT_FALSE(tray.IconOf(8, 2)->icon().isNull());  // a missing file shows the program's icon

  ASSERT_TRUE(tray.Modify({.window = 7, .id = 1, .iconFile = "PHONE3.ICO", .tip = "Neu"}));
  ASSERT_TRUE(tray.Modify({.window = 7, .id = 5, .tip = "nicht da"}));
  // The wait goes through the pointer fetched before the change, so Modify has to update the
  // existing icon object and not replace it.
  ASSERT_TRUE(testing::PumpUntil([&] { return icon->toolTip() == "Neu"; }));
  EXPECT_EQ(tray.IconOf(7, 5), nullptr);  // changing an icon never shown adds none

  emit icon->activated(QSystemTrayIcon::Trigger);
  emit icon->activated(QSystemTrayIcon::DoubleClick);
  emit tray.IconOf(8, 2)->activated(QSystemTrayIcon::Context);
  // A Trigger followed by a DoubleClick arrives as 513, 514, 515: the double click adds one
  // message and does not repeat the pair.
  EXPECT_EQ(clicks, (std::vector<Click>{{7, 1, 513}, {7, 1, 514}, {7, 1, 515}, {8, 2, 516}, {8, 2, 517}}));

  ASSERT_TRUE(tray.Remove(7, 1));
  ASSERT_TRUE(testing::PumpUntil([&] { return tray.IconOf(7, 1) == nullptr; }));
  EXPECT_NE(tray.IconOf(8, 2), nullptr);
}

TEST_F(TrayIconsTest, WithoutATrayEveryRequestFails) {
  {
    TrayIcons tray(false);
    EXPECT_FALSE(tray.Add({.window = 7, .id = 1}));
    EXPECT_FALSE(tray.Modify({.window = 7, .id = 1}));
    EXPECT_FALSE(tray.Remove(7, 1));
    // A condition that is never true with a limit of zero gives waiting events one chance to run,
    // so an icon queued despite the refusal would show up in the next check.
    testing::PumpUntil([] { return false; }, std::chrono::milliseconds(0));
    EXPECT_EQ(tray.IconOf(7, 1), nullptr);
  }
  // Checked after the block, when the TrayIcons object is already destroyed.
  EXPECT_EQ(os::TheNotificationArea(), nullptr);
}

TEST(MouseMessagesOf, ClicksAsTheNotificationAreaSendsThem) {
  EXPECT_EQ(MouseMessagesOf(QSystemTrayIcon::Trigger), (std::vector<std::int32_t>{513, 514}));
  EXPECT_EQ(MouseMessagesOf(QSystemTrayIcon::DoubleClick), (std::vector<std::int32_t>{515}));
  EXPECT_EQ(MouseMessagesOf(QSystemTrayIcon::Context), (std::vector<std::int32_t>{516, 517}));
  EXPECT_EQ(MouseMessagesOf(QSystemTrayIcon::MiddleClick), (std::vector<std::int32_t>{519, 520}));
  EXPECT_TRUE(MouseMessagesOf(QSystemTrayIcon::Unknown).empty());
}

// A stand-alone window whose buttons change its place among the desktop's windows.
void StackingWindow() {
  // Controls are numbered from 1 in the order listed, so the loop below sees "Oben" as 1 and "Weg"
  // as 4.
  ui::Window w(ui::WindowDef{.label = "TEST$STACK", .kind = ui::WindowKind::StandAlone, .caption = "Stapel",
                             .at = {10, 10, 160, 40},
                             .controls = {{.type = ui::ControlType::Button, .use = "?Top", .caption = "Oben", .at = {4, 4, 40, 14}},
                                          {.type = ui::ControlType::Button, .use = "?NotTop", .caption = "Normal", .at = {48, 4, 40, 14}},
                                          {.type = ui::ControlType::Button, .use = "?Tool", .caption = "Werkzeug", .at = {92, 4, 40, 14}},
                                          {.type = ui::ControlType::Button, .use = "?Hide", .caption = "Weg", .at = {4, 20, 40, 14}}}});
  w.Open();
  while (auto e = w.Accept()) {
    if (e->code != ui::ev::Accepted) continue;
    if (e->control == 1) {
      w.onTop = true;
      // A counter, so pressing "Oben" again still changes a value when onTop is already true.
      ++w.raised;
    }
    if (e->control == 2) w.onTop = false;
    if (e->control == 3) w.toolWindow = true;
    // Hiding does not leave the loop; the thread lives on until the test posts CloseWindow.
    if (e->control == 4) w.hidden = true;
  }
}

TEST(WindowStacking, ButtonsKeepTheWindowOnTopMakeItAToolWindowOrHideIt) {
  testing::TestApplication();
  runtime::ResetRuntime();
  auto renderer = std::make_unique<Renderer>();
  ASSERT_NE(runtime::Start(StackingWindow, 25000, "Stack"), 0);
  ASSERT_TRUE(testing::PumpUntil([&] { return renderer->WidgetOf("Stapel") != nullptr; }));
  ASSERT_TRUE(testing::Settle());
  QWidget* top = renderer->WidgetOf("Stapel");
  auto button = [&](const char* caption) {
    for (QPushButton* b : top->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    // Both returns of the lambda must have the same type for it to be deduced, hence the cast.
    return static_cast<QPushButton*>(nullptr);
  };
  auto press = [&](const char* caption) {
    QPushButton* b = button(caption);
    // A failed ASSERT leaves only this lambda; the test itself carries on.
    ASSERT_NE(b, nullptr) << caption;
    const QPointF at = b->rect().center();
    // A push button reports its click on the release, so both events are needed.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, b->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(b, &e);
    }
    ASSERT_TRUE(testing::Settle());
  };
  EXPECT_FALSE(top->windowFlags() & Qt::WindowStaysOnTopHint);
  press("Oben");
  EXPECT_TRUE(top->windowFlags() & Qt::WindowStaysOnTopHint);
  // Qt hides a widget when its window flags are changed, so this shows that it was made visible
  // again.
  EXPECT_TRUE(top->isVisible());
  press("Normal");
  EXPECT_FALSE(top->windowFlags() & Qt::WindowStaysOnTopHint);
  press("Werkzeug");
  EXPECT_EQ(top->windowType(), Qt::Tool);
  EXPECT_TRUE(top->isVisible());
  press("Weg");
  EXPECT_FALSE(top->isVisible());
  {
    // The lock keeps program threads from changing the window list meanwhile. It is released
    // before the pump below, since the window's thread needs it to handle the event.
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows()) w->Post(ui::ev::CloseWindow);
  }
  EXPECT_TRUE(testing::PumpUntil([] { return runtime::RunningThreads() == 0; }));
  runtime::WaitForAllThreads(std::chrono::seconds(5));
  renderer.reset();
}

}  // namespace
}  // namespace lrd::qt
