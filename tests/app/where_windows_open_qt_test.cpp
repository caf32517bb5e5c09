// Where the program's windows open: the frame as it was left, forms cascaded from their
// caller, popups beside the control that asked, tool windows over their caller; and a
// caller that waits for its form hands the activation on to it.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/qt/on_screen.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {


std::string IniPath() { return std::string(std::getenv("LRD_INI_DIR")) + "/LRD.INI"; }

std::string IniText() {
  std::ifstream in(IniPath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WhereWindowsOpen, TheFrameReopensWithTheSizeAndPlaceItWasLeftWith) {
  std::ofstream(IniPath()) << "[Main]\nMaximize=No\nXPosit=40\nYPosit=30\nWidth=300\nHeight=200\n";
  const int code = RunProgram([&](qt::Renderer&, qt::FrameView& frame) {
    EXPECT_EQ(frame.geometry(), frame.Units().Pixels(ui::Rect{40, 30, 300, 200}));
  });
  EXPECT_EQ(code, 0);
  EXPECT_NE(IniText().find("XPosit=40\nYPosit=30\nWidth=300\nHeight=200"), std::string::npos) << IniText();
}

// The window's place on the screen, title bar and frame left out.
QRect OnScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint()), w->size()); }

// Where a window opens cascaded from `caller`: one title bar lower and further right,
// moved in as little as needed where that would leave the frame's area.
QPoint CascadedPlace(qt::FrameView& frame, QWidget* caller, QWidget* opened) {
  const int step = caller->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, caller);
  const QRect area(QPoint(), frame.Area()->viewport()->size());
  return qt::KeptInside(QRect(caller->pos() + QPoint(step, step), opened->size()), area).topLeft();
}

TEST(WhereWindowsOpen, FormsCascadeFromTheirCallerAndACallerThatWaitsHandsTheActivationToItsForm) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    // Two cash books: the second opens one title bar lower and further right.
    QAction* books = MenuEntry(frame, "Lar&ido", "&Kassenbuch");
    books->trigger();
    ASSERT_TRUE(WaitForWindow(r, "KASSENBUCH$KASSEWINDOW"));
    books->trigger();
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return ChildWindows(frame, "KASSENBUCH$KASSEWINDOW").size() == 2; }));
    ASSERT_TRUE(qt::testing::Settle());
    const std::vector<qt::ChildView*> book = ChildWindows(frame, "KASSENBUCH$KASSEWINDOW");
    EXPECT_EQ(book[1]->pos(), CascadedPlace(frame, book[0], book[1])) << "cascaded from the active window";
    EXPECT_NE(book[1]->pos(), book[0]->pos());
    qt::WindowView* second = book[1];

    qt::WindowView* first = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(first);
    QTest::mouseClick(first->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(first->Widget()->width() / 2, 5));
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(frame.Area()->activeSubWindow(), first->Widget());
    Click(ControlWidget(r, *first, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, "UPDATEADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Widget()->pos(), CascadedPlace(frame, first->Widget(), form->Widget())) << "cascaded from its caller";
    EXPECT_NE(form->Widget()->pos(), first->Widget()->pos());

    // The browse waits for its form: a click on it brings the form back to the front.
    QTest::mouseClick(second->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(second->Widget()->width() / 2, 5));
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(frame.Area()->activeSubWindow(), second->Widget()) << "another window is free to use";
    QTest::mouseClick(ControlWidget(r, *first, "?Browse:1"), Qt::LeftButton);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(frame.Area()->activeSubWindow(), form->Widget());
    EXPECT_EQ(frame.Area()->subWindowList(QMdiArea::StackingOrder).back(), form->Widget()) << "on top";
    // The waiting browse says so with its pointer; a click on its button, where the
    // desktop delivers it, leaves nothing to act once the form has closed.
    auto* browseWindow = static_cast<QMdiSubWindow*>(first->Widget());
    EXPECT_EQ(browseWindow->widget()->cursor().shape(), Qt::BusyCursor);
    QPushButton* button = nullptr;  // one of the browse's buttons the form leaves in view
    for (QPushButton* b : first->Widget()->findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled() &&
          !form->Widget()->geometry().contains(b->mapTo(frame.Area()->viewport(), b->rect().center())))
        button = b;
    ASSERT_TRUE(button);
    const QPoint onFrame = button->mapTo(&frame, button->rect().center());
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, Qt::NoModifier, onFrame);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(frame.Area()->activeSubWindow(), form->Widget());
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATEADRESSEN$QUICKWINDOW"));
    EXPECT_EQ(frame.Area()->activeSubWindow(), first->Widget());
    EXPECT_EQ(browseWindow->widget()->cursor().shape(), Qt::ArrowCursor);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf("UPDATEADRESSEN$QUICKWINDOW"), nullptr) << "the click on the waiting browse did nothing later";
  });
  EXPECT_EQ(code, 0);
}

// February 2027 fills four weeks exactly: the picker shows no fifth.
TEST(WhereWindowsOpen, TheDatePickerOpensBesideItsButtonAndTheCalculatorOverItsCaller) {
  text::SetTestClock(text::MakeDate(2, 10, 2027), 1);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Kassenbuch", "KASSENBUCH$KASSEWINDOW", "UPDATEKASSE$QUICKWINDOW");
    ASSERT_TRUE(form);
    QWidget* button = ControlWidget(r, *form, "?DateLookup");
    QWidget* date = ControlWidget(r, *form, "?KAS:Datum");
    ASSERT_TRUE(button && date);
    Click(button);
    qt::WindowView* picker = WaitForWindow(r, "CALENDAR$WINDOW");
    ASSERT_TRUE(picker);
    const QRect shown = picker->Widget()->frameGeometry();
    EXPECT_FALSE(shown.intersects(OnScreen(date))) << "the date field stays in view";
    EXPECT_FALSE(shown.intersects(OnScreen(button)));
    EXPECT_LE(std::abs(shown.left() - OnScreen(button).left()), qt::WindowFrameRoom().left()) << "beside its button";
    EXPECT_LE(shown.top() - OnScreen(button).bottom(), qt::WindowFrameRoom().top() + 1);
    EXPECT_TRUE(picker->Widget()->screen()->availableGeometry().contains(shown));
    EXPECT_TRUE(ControlWidget(r, *picker, "?Side4")->isVisible());
    EXPECT_FALSE(ControlWidget(r, *picker, "?Side5")->isVisible()) << "no week 9 beside an empty row";
    Click(ControlWidget(r, *picker, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, "CALENDAR$WINDOW"));

    Click(ControlWidget(r, *form, "?PopCalculator"));
    qt::WindowView* calculator = WaitForWindow(r, "QORCALCULATORSTYLE2$WINDOW");
    ASSERT_TRUE(calculator);
    const QPoint offCentre = calculator->Widget()->geometry().center() - OnScreen(form->Widget()).center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << "centred over the form";
    calculator->Widget()->close();  // its close box
    ASSERT_TRUE(WaitForClose(r, "QORCALCULATORSTYLE2$WINDOW"));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
