// The appointment window in the running program: opened from the frame's toolbar as an
// MDI child with its month calendar, driven by mouse and keys through Qt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kWindow[] = "TERMINE$WINDOW";

// Searches the 7 by 7 grid for the visible button that shows the day, and gives nullptr if there
// is none. The tests ask again after each step and keep no button, because a number changes its
// cell with the month: the 20th is a Wednesday in March 2024 and a Saturday in April.
QPushButton* Day(qt::Renderer& r, qt::WindowView& view, int day) {
  for (int row = 1; row <= 7; ++row)
    for (int col = 1; col <= 7; ++col) {
      auto* b = qobject_cast<QPushButton*>(
          ControlWidget(r, view, "?Row" + std::to_string(row) + "Col" + std::to_string(col)));
      if (b && b->isVisible() && b->text().trimmed() == QString::number(day)) return b;
    }
  return nullptr;
}

TEST(TermineInTheProgram, TheToolbarOpensTheWindowWhoseCalendarTakesMouseAndKeys) {
  text::SetTestClock(text::MakeDate(3, 15, 2024), 1);
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    // The button is taken by position, so the tooltip is checked before it is triggered.
    QAction* button = frame.Tools()->actions()[2];
    ASSERT_EQ(button->toolTip(), "Termine und Ereignisse");
    ASSERT_TRUE(button->isEnabled());
    button->trigger();
    qt::WindowView* view = WaitForWindow(r, kWindow);
    ASSERT_TRUE(view);
    auto* child = qobject_cast<QMdiSubWindow*>(r.WidgetOf(kWindow));
    ASSERT_TRUE(child) << "an MDI child of the frame";
    EXPECT_EQ(child->windowTitle(), "Termine und Ereignisse");
    EXPECT_EQ(child->mdiArea(), frame.Area());

    QPushButton* today = Day(r, *view, 15);
    ASSERT_TRUE(today);
    // Bold type marks the chosen day. It starts on today, the 15th, and must move to the 20th with
    // the click, leaving the 15th plain.
    EXPECT_TRUE(today->font().bold());
    QTest::mouseClick(Day(r, *view, 20), Qt::LeftButton);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(Day(r, *view, 20)->font().bold());
    EXPECT_FALSE(Day(r, *view, 15)->font().bold());
    auto* line = qobject_cast<QLineEdit*>(ControlWidget(r, *view, "?FilterMessage"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "Termine am Mittwoch, 20.03.2024");

    auto* period = qobject_cast<QTabBar*>(ControlWidget(r, *view, "?SheetTermine"));
    ASSERT_TRUE(period);
    // Tab 2 is the month. The date stays on 20 March, and just the period named in the message
    // line changes.
    QTest::mouseClick(period, Qt::LeftButton, {}, period->tabRect(2).center());
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(line->text(), "Termine des Monats März in 2024");

    Day(r, *view, 20)->setFocus();
    // Page Down goes one month on and keeps the day, from 20 March to 20 April.
    QTest::keyClick(Day(r, *view, 20), Qt::Key_PageDown);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(line->text(), "Termine des Monats April in 2024");
    EXPECT_EQ(qobject_cast<QComboBox*>(ControlWidget(r, *view, "?Month"))->currentText(), "April");
    // The key goes to whichever widget has the focus after the month change, so this also checks
    // that the focus stayed on the chosen day: Right must lead from 20 to 21 April.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(QApplication::focusWidget(), Day(r, *view, 21));
    EXPECT_EQ(period->tabText(0), "21.04.2024");

    QTest::mouseClick(qobject_cast<QPushButton*>(ControlWidget(r, *view, "?Close")), Qt::LeftButton);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kWindow) == nullptr; }));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
