// The date picker as a person uses it: mouse clicks and keys on the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "household/calendar/calendar.h"
#include "platform/os/ini.h"
#include "platform/os/ini_folder.h"
#include "platform/qt/renderer.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/thread_globals.h"
#include "platform/runtime/threads.h"
#include "platform/text/day.h"
#include "platform/text/text.h"
#include "platform/ui/window.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd {
namespace {

using text::MakeDate;

constexpr const char* kPicker = "CALENDAR$WINDOW";

// Arguments and results of one picker call. They live in a global because the function given to
// the picker's thread captures nothing; SetUp resets them before that thread starts.
struct Call {
  std::int32_t date = 0;
  std::int32_t endDate = 0;
  std::string mode = "OneDate";
  int response = 0;
  bool done = false;
};
Call call;

class CalendarQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws when the target exists, so each test has to start in a folder without a
    // DATETIME file.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    qt::testing::TestApplication();
    runtime::ResetRuntime();
    // Mode() is virtual and is called here rather than in a constructor, so a derived fixture's
    // mode takes effect.
    call = Call{.date = MakeDate(3, 15, 2024), .mode = Mode()};
    renderer_ = std::make_unique<qt::Renderer>();
    ASSERT_NE(runtime::Start(
                  [] {
                    Calendar(call.date, 0, 0, 0, 0, 0, call.mode, &call.endDate);
                    // The response is read on the picker's own thread, right after the call
                    // returns, and done is set last.
                    call.response = ResponseCode;
                    call.done = true;
                  },
                  25000, "Picker"),
              0);
    // The window opens on another thread, so the view can be fetched only once the renderer knows
    // it.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return renderer_->ViewOf(kPicker) != nullptr; }));
    ASSERT_TRUE(qt::testing::Settle());
    view_ = renderer_->ViewOf(kPicker);
  }
  // Closes the picker if the test left it open, keeps the event loop running until its thread has
  // ended, and destroys the renderer last, since an open window still needs it.
  void TearDown() override {
    if (QWidget* w = renderer_->WidgetOf(kPicker)) w->close();
    EXPECT_TRUE(qt::testing::PumpUntil([] { return runtime::RunningThreads() == 0; }));
    runtime::WaitForAllThreads(std::chrono::seconds(5));
    renderer_.reset();
  }
  virtual std::string Mode() const { return "OneDate"; }
  // Finds a control by its use name: the open window with the picker's label gives the control's
  // number, read under the runtime lock, and the view gives the widget for that number. The result
  // is null when the widget is not a W.
  template <class W>
  W* Widget(const std::string& use) {
    int number = 0;
    {
      runtime::LockScope lock;
      for (ui::Window* w : ui::OpenWindows())
        if (w->Label() == kPicker) number = w->NumberOf(use);
    }
    return dynamic_cast<W*>(view_->Controls().WidgetOf(number));
  }
  // The day button that shows the day.
  QPushButton* Day(int day) {
    // Searches by the text shown, not by position, so the same call finds the right button after
    // the month has changed. Hidden buttons don't count, and trimming removes the blank before
    // one-digit days. Null when no visible button shows the day.
    for (int r = 1; r <= 7; ++r)
      for (int c = 1; c <= 7; ++c) {
        auto* b = Widget<QPushButton>("?Row" + std::to_string(r) + "Col" + std::to_string(c));
        if (b && b->isVisible() && b->text().trimmed() == QString::number(day)) return b;
      }
    return nullptr;
  }
  // Pumps events while it waits, because the picker's thread finishes only after the window has
  // handled the click or key. The flag is read under the runtime lock.
  bool Done() {
    return qt::testing::PumpUntil([] {
      runtime::LockScope lock;
      return call.done;
    });
  }

  std::unique_ptr<qt::Renderer> renderer_;
  qt::WindowView* view_ = nullptr;
};

TEST_F(CalendarQtTest, AStandAloneWindowWhosePickedDayIsBold) {
  QWidget* top = renderer_->WidgetOf(kPicker);
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->isWindow());
  EXPECT_EQ(top->windowTitle(), "15.03.2024");
  ASSERT_TRUE(Day(15) && Day(16));
  EXPECT_TRUE(Day(15)->font().bold());
  EXPECT_FALSE(Day(16)->font().bold());
  EXPECT_TRUE(Day(15)->hasFocus());
  EXPECT_EQ(Widget<QComboBox>("?Month")->currentText(), "März");
  // 1 March 2024 is a Friday, the fifth column with Monday first, so 4 blank cells and 31 days
  // fill exactly 35 cells. With Sunday first the month would need a sixth row.
  EXPECT_FALSE(Widget<QPushButton>("?Row6Col1")->isVisible()) << "March 2024 needs five rows";
}

TEST_F(CalendarQtTest, TheMouseClicksADayAndClose) {
  QTest::mouseClick(Day(20), Qt::LeftButton);
  ASSERT_TRUE(qt::testing::Settle());
  EXPECT_TRUE(Day(20)->font().bold());
  EXPECT_FALSE(Day(15)->font().bold());
  EXPECT_EQ(renderer_->WidgetOf(kPicker)->windowTitle(), "20.03.2024");
  // Changing the month keeps the picked day: 20 March becomes 20 April, which is the date handed
  // back below.
  QTest::mouseClick(Widget<QPushButton>("?MonthForward"), Qt::LeftButton);
  ASSERT_TRUE(qt::testing::Settle());
  EXPECT_EQ(Widget<QComboBox>("?Month")->currentText(), "April");
  QTest::mouseClick(Widget<QPushButton>("?Close"), Qt::LeftButton);
  ASSERT_TRUE(Done());
  EXPECT_EQ(call.date, MakeDate(4, 20, 2024));
  EXPECT_EQ(call.response, 1);
}

TEST_F(CalendarQtTest, TheKeyboardWalksTheGridAndEnterTakesTheDay) {
  QTest::keyClick(Day(15), Qt::Key_Right);
  ASSERT_TRUE(qt::testing::Settle());
  // Right went from 15 to 16, and Down adds a week: 16 + 7 = 23. The key goes to the focus widget
  // because the focus has moved on from the 15.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  ASSERT_TRUE(qt::testing::Settle());
  EXPECT_EQ(QApplication::focusWidget(), Day(23));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  ASSERT_TRUE(qt::testing::Settle());
  EXPECT_EQ(Widget<QComboBox>("?Month")->currentText(), "April");
  EXPECT_TRUE(Day(23)->font().bold());
  EXPECT_EQ(QApplication::focusWidget(), Day(23));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(Done());
  EXPECT_EQ(call.date, MakeDate(4, 23, 2024));
  EXPECT_EQ(call.response, 1);
}

TEST_F(CalendarQtTest, TheCloseBoxGivesTheDateBack) {
  // Another day is picked first, so the old date coming back shows that the pick was dropped and
  // not merely never made.
  QTest::mouseClick(Day(2), Qt::LeftButton);
  ASSERT_TRUE(qt::testing::Settle());
  renderer_->WidgetOf(kPicker)->close();
  ASSERT_TRUE(Done());
  EXPECT_EQ(call.date, MakeDate(3, 15, 2024));
  EXPECT_EQ(call.response, 2);
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The settings tab's checks write at once while saving is on: a write that fails says so
// and leaves the file as it was.
TEST_F(CalendarQtTest, ASettingsWriteThatFailsIsShownAndLeavesTheFileAsItWas) {
  const std::filesystem::path ini = os::IniFolder() / "LRD.INI";
  std::filesystem::create_directories(os::IniFolder());
  { std::ofstream(ini, std::ios::binary) << "[Adressen]\nXPosit=3\n"; }
  const std::string before = Bytes(ini);
  QTabBar* tabs = renderer_->WidgetOf(kPicker)->findChild<QTabBar*>();
  ASSERT_TRUE(tabs);
  // The settings are on the second tab; its checks can't be clicked before that tab is in front.
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
  ASSERT_TRUE(qt::testing::Settle());
  QCheckBox* save = Widget<QCheckBox>("?SaveInINI");
  QCheckBox* dayDown = Widget<QCheckBox>("?DayDown");
  ASSERT_TRUE(save && save->isVisible() && dayDown);

  os::InjectIniWriteError(ENOSPC);  // the disk is full
  // Clicks near the left edge, on the box itself, since the middle of a wide check box can lie
  // beyond its text, where a click does nothing.
  QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, QPoint(6, save->height() / 2));
  QMessageBox* box = app::testing::WaitForMessage();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text().toStdString(),
            "Die Einstellungen wurden nicht gespeichert. Die Datei LRD.INI kann nicht geschrieben werden: "
            "Der Datenträger ist voll.");
  app::testing::Answer(*box, QMessageBox::Ok);
  // The injected error is taken back so that the next failure comes from the file's mode alone.
  os::InjectIniWriteError(0);
  EXPECT_EQ(Bytes(ini), before);

  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);  // read-only
  QTest::mouseClick(dayDown, Qt::LeftButton, Qt::NoModifier, QPoint(6, dayDown->height() / 2));  // on its box
  box = app::testing::WaitForMessage();
  ASSERT_TRUE(box);
  EXPECT_NE(box->text().toStdString().find("Die Datei LRD.INI ist schreibgeschützt."), std::string::npos);
  app::testing::Answer(*box, QMessageBox::Ok);
  EXPECT_EQ(Bytes(ini), before);
  EXPECT_TRUE(dayDown->isChecked()) << "the window itself takes the change";
}

class PeriodQtTest : public CalendarQtTest {
 protected:
  std::string Mode() const override { return "Period"; }
};

TEST_F(PeriodQtTest, APeriodShowsBoldAndUnderlined) {
  // The first click sets the start of the period and the second its end; both ends belong to it,
  // so 4 to 6 marks three days and the 7th stays plain.
  QTest::mouseClick(Day(4), Qt::LeftButton);
  ASSERT_TRUE(qt::testing::Settle());
  QTest::mouseClick(Day(6), Qt::LeftButton);
  ASSERT_TRUE(qt::testing::Settle());
  for (int day : {4, 5, 6}) {
    EXPECT_TRUE(Day(day)->font().bold()) << day;
    EXPECT_TRUE(Day(day)->font().underline()) << day;
  }
  EXPECT_FALSE(Day(7)->font().underline());
  EXPECT_FALSE(Day(15)->font().bold()) << "the date passed in is no part of the period";
  QTest::mouseClick(Widget<QPushButton>("?Close"), Qt::LeftButton);
  ASSERT_TRUE(Done());
  EXPECT_EQ(call.date, MakeDate(3, 4, 2024));
  EXPECT_EQ(call.endDate, MakeDate(3, 6, 2024));
}

}  // namespace
}  // namespace lrd
