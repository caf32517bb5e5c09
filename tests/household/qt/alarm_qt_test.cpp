// The alarm in the running program: the frame's timer tick rings an appointment in a
// window of its own in front of the others, which the user answers with the mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "household/calendar/alarm_check.h"
#include "platform/qt/pictures.h"
#include "platform/runtime/timer_clock.h"
#include "platform/text/picture.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/household/appointment_store.h"
#include "tests/household/calendar_store.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kAlarm[] = "SHOWTERMIN$QUICKWINDOW";
constexpr char kTermine[] = "TERMINE$WINDOW";

TEST(AlarmInTheProgram, TheTimerTickRingsInAWindowInFrontThatTheUserAnswers) {
  const text::Day today = text::MakeDate(12, 3, 2025);
  lrd::testing::StoreEntry({.number = 1, .date = today, .subject = "Zahnarzt", .alarm = text::MakeTime(10, 30, 0)});
  ResetAlarmRecord();
  text::SetTestClock(today, text::MakeTime(10, 30, 5));
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    frame.Tools()->actions()[2]->trigger();  // the calendar window, active in the frame
    qt::WindowView* termine = WaitForWindow(r, kTermine);
    ASSERT_TRUE(termine);
    QTableWidget* list = ListTable(r, *termine, "?List");
    ASSERT_TRUE(list && list->rowCount() == 1);
    const int subject = ColumnHeaded(*list, "Betreff");
    // The icon a row shows, as a person sees it.
    const auto shown = [&] { return list->item(0, subject)->icon().pixmap(16).toImage(); };
    const QImage doneIcon = qt::IconOf("mark3.ico").pixmap(16).toImage();
    EXPECT_NE(shown(), doneIcon);
    frame.setGeometry(frame.geometry().adjusted(0, 0, -frame.width() / 3, -frame.height() / 4));  // off the screen's middle
    ASSERT_TRUE(qt::testing::Settle());

    runtime::AdvanceTimerClock(4500);
    qt::WindowView* alarm = WaitForWindow(r, kAlarm);
    ASSERT_TRUE(alarm) << "the tick rang";
    QWidget* window = r.WidgetOf(kAlarm);
    EXPECT_TRUE(window->isWindow()) << "a window of its own on the desktop";
    EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(window));
    EXPECT_EQ(window->windowTitle(), "Aktueller Termin  (Zahnarzt)");
    // Over the program's frame, not at the screen's corner.
    const QPoint offCentre = window->geometry().center() - frame.geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
    EXPECT_TRUE(qt::testing::PumpUntil([&] { return window->isActiveWindow(); })) << "in front";
    EXPECT_EQ(Control<QLineEdit>(r, *alarm, "?TER:AlarmZeit")->text(), "10:30");

    auto* done = Control<QCheckBox>(r, *alarm, "?TER:OK");
    ASSERT_TRUE(done);
    Click(done);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(done->isChecked());
    Click(Control<QPushButton>(r, *alarm, "?OK"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kAlarm) == nullptr; }));
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(list, ListTable(r, *termine, "?List"));
    EXPECT_EQ(shown(), doneIcon) << "the calendar window's row shows it done";

    // A second tick of the minute rings no more.
    runtime::AdvanceTimerClock(4500);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.WidgetOf(kAlarm), nullptr);
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
  const auto rows = lrd::testing::StoredCalendarRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].OK, 1) << "saved as done";
}

// Ringing while the user types in another window: the alarm shows in front, and the
// keys typed on land in the field they were typed in.
TEST(AlarmInTheProgram, AnAlarmWhileTheUserTypesLeavesTheKeyboardInTheField) {
  const text::Day today = text::MakeDate(12, 3, 2025);
  lrd::testing::StoreEntry({.number = 1, .date = today, .subject = "Zahnarzt", .alarm = text::MakeTime(10, 30, 0)});
  ResetAlarmRecord();
  text::SetTestClock(today, text::MakeTime(10, 30, 5));
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW", "UPDATEADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(form);
    auto* name = Control<QLineEdit>(r, *form, "?ADR:Name");
    ASSERT_TRUE(name);
    Retype(name, "Mei");
    runtime::AdvanceTimerClock(4500);
    qt::WindowView* alarm = WaitForWindow(r, kAlarm);
    ASSERT_TRUE(alarm) << "the tick rang";
    EXPECT_TRUE(r.WidgetOf(kAlarm)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), name);
    Type("er");
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(name->text(), "Meier");
    EXPECT_EQ(Control<QLineEdit>(r, *alarm, "?TER:Betreff")->text().trimmed(), "Zahnarzt") << "nothing typed there";
    alarm->Widget()->close();
    ASSERT_TRUE(WaitForClose(r, kAlarm));
    EXPECT_EQ(QApplication::focusWidget(), name);
    form->Widget()->close();
    ASSERT_TRUE(WaitForClose(r, "UPDATEADRESSEN$QUICKWINDOW"));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

// A moment of the test clock as "dd.mm.yyyy hh:mm:ss,hh".
std::string Moment(text::Day day, text::Time time) {
  char hundredths[4];
  std::snprintf(hundredths, sizeof hundredths, ",%02d", text::Hundredths(time));
  return text::Format(std::int64_t{day}, "@D06.") + " " + text::Format(std::int64_t{time}, "@T04") + hundredths;
}

// Time passing on the desktop: the frame's own timer and the clock move on together, from
// one tick to the next. The alarm window opens at the first tick inside the alarm's minute
// (45 seconds apart, every minute holds one), never a hundredth before the minute starts.
TEST(AlarmInTheProgram, RingsAtTheFirstTickInsideItsMinuteAndNeverBefore) {
  using text::MakeTime;
  const text::Day today = text::MakeDate(12, 3, 2025);
  struct Case {
    const char* name;
    text::Time start;  // the clock when the frame opens; its ticks come every 45 s after it
    text::Day alarmDay;
    text::Time alarm;
    text::Day ringDay;
    text::Time rings;
  } cases[] = {
      {"a tick a hundredth before the minute", MakeTime(10, 29, 14, 99), today, MakeTime(10, 30, 0), today,
       MakeTime(10, 30, 44, 99)},
      {"a tick on the minute's first hundredth", MakeTime(10, 29, 15), today, MakeTime(10, 30, 0), today,
       MakeTime(10, 30, 0)},
      {"a tick in the minute's last hundredth", MakeTime(10, 29, 14, 99), today, MakeTime(10, 29, 0), today,
       MakeTime(10, 29, 59, 99)},
      {"an alarm stored with seconds rings in its minute", MakeTime(10, 29, 20), today, MakeTime(10, 30, 40), today,
       MakeTime(10, 30, 5)},
      {"a tick 35 seconds into the minute", MakeTime(10, 28, 50), today, MakeTime(10, 29, 0), today,
       MakeTime(10, 29, 35)},
      {"the first minute of the next day", MakeTime(23, 59, 40), today + 1, MakeTime(0, 0, 0), today + 1,
       MakeTime(0, 0, 25)},
      {"the last minute of the day", MakeTime(23, 58, 44), today, MakeTime(23, 59, 0), today, MakeTime(23, 59, 29)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("LD.db");
    // Beside it the same alarm time a day later and a minute later: neither may ring first.
    lrd::testing::StoreEntry({.number = 1, .date = c.alarmDay, .subject = "Zahnarzt", .alarm = c.alarm});
    lrd::testing::StoreEntry({.number = 2, .date = c.alarmDay + 1, .subject = "Morgen", .alarm = c.alarm});
    lrd::testing::StoreEntry({.number = 3, .date = c.alarmDay, .subject = "Danach", .alarm = c.alarm + 6000});
    ResetAlarmRecord();
    text::SetTestClock(today, c.start);
    std::string rang;
    std::vector<std::string> shown;
    const int code = RunProgram([&](qt::Renderer& r, qt::FrameView&) {
      for (int tick = 0; tick < 6 && shown.empty(); ++tick) {
        const std::int64_t now = runtime::TimerNow();
        const auto due = runtime::NextTimerDue(now);
        ASSERT_TRUE(due) << "the frame's timer runs";
        text::AdvanceTestClock(*due - now);  // before the tick, which reads it at once
        runtime::AdvanceTimerClock(*due - now);
        ASSERT_TRUE(qt::testing::Settle());
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && w->windowTitle().startsWith("Aktueller Termin"))
            shown.push_back(w->windowTitle().toStdString());
        if (!shown.empty()) rang = Moment(text::Today(), text::ClockTime());
      }
      for (int i = 0; i < static_cast<int>(shown.size()) && r.WidgetOf(kAlarm); ++i) {
        r.WidgetOf(kAlarm)->close();
        EXPECT_TRUE(qt::testing::Settle());
      }
    });
    EXPECT_EQ(shown, std::vector<std::string>{"Aktueller Termin  (Zahnarzt)"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rang, Moment(c.ringDay, c.rings));
  }
  text::UseSystemClock();
}

}  // namespace
}  // namespace lrd::app::testing
