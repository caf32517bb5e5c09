// Where the keyboard goes in the real window: a tab chosen with the mouse, the select
// list's default button and mnemonics, and the frame's window cycling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "core/store/address_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kBrowse[] = "ADRESSEN$QUICKWINDOW";
constexpr char kForm[] = "UPDATEADRESSEN$QUICKWINDOW";

std::string StoredNotes() {
  runtime::LockScope lock;
  if (!store::Open(db::Adressen)) return "(no file)";
  store::SetRecordOrder(db::Adressen);
  const std::string notes = store::Next(db::Adressen) ? ADR.Notizen : "(no address)";
  store::Close(db::Adressen);
  return notes;
}

// A tab chosen with the mouse gives its first field the focus, whatever had it before;
// a blank typed then goes into the notes and presses no button.
TEST(FocusAndKeys, ATabChosenWithTheMouseHandsTheKeyboardToItsFirstField) {
  struct Case {
    int tab;
    const char* field;
  };
  const Case cases[] = {{1, "?ADR:Notizen"}, {2, "?Browse:2"}, {0, "?ADR:Kategorie"}, {1, "?ADR:Notizen"}};
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse, kForm);
    ASSERT_TRUE(form);
    Retype(Control<QLineEdit>(r, *form, "?ADR:Name"), "Meier");
    // The focus on a button, as after a click on it that did nothing.
    ControlWidget(r, *form, "?Cancel")->setFocus(Qt::TabFocusReason);
    auto* tabs = Control<QTabBar>(r, *form, "?CurrentTab");
    ASSERT_TRUE(tabs);
    for (const Case& c : cases) {
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(c.tab).center());
      ASSERT_TRUE(qt::testing::Settle());
      QWidget* field = ControlWidget(r, *form, c.field);
      ASSERT_TRUE(field);
      QWidget* focus = QApplication::focusWidget();
      EXPECT_TRUE(focus == field || (focus && field->isAncestorOf(focus))) << c.field << " on tab " << c.tab;
    }
    Type(" Schlüssel beim Nachbarn");
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_NE(r.ViewOf(kForm), nullptr) << "the blank pressed no button";
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(StoredNotes(), " Schlüssel beim Nachbarn");
}

// The appointment form's "Treffen mit" opens the address select list; its
// "&Selektieren" is the default button.
TEST(FocusAndKeys, InTheSelectListReturnAndAltSSelectAndTheFramesMenuStaysShut) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {{"Alt+S", Qt::Key_S, Qt::AltModifier}, {"Return", Qt::Key_Return, Qt::NoModifier}};
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 7;
    ADR.Name = "Berg";
  });
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    frame.Tools()->actions()[2]->trigger();
    qt::WindowView* calendar = WaitForWindow(r, "TERMINE$WINDOW");
    ASSERT_TRUE(calendar);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Click(ControlWidget(r, *calendar, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, "UPDATETERMINE$QUICKWINDOW");
      ASSERT_TRUE(form);
      auto* contact = Control<QLineEdit>(r, *form, "?TER:MitWem");
      Click(contact);
      qt::WindowView* select = WaitForWindow(r, "SELECTADRESS$QUICKWINDOW");
      ASSERT_TRUE(select);
      QTableWidget* list = ListTable(r, *select);
      ASSERT_TRUE(list);
      ASSERT_EQ(QApplication::focusWidget(), list) << "the select list starts in its list";
      Press(c.key, c.modifiers);
      ASSERT_TRUE(WaitForClose(r, "SELECTADRESS$QUICKWINDOW"));
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu of the frame opened";
      EXPECT_EQ(contact->text().trimmed(), "7");
      form->Widget()->close();
      ASSERT_TRUE(WaitForClose(r, "UPDATETERMINE$QUICKWINDOW"));
    }
  });
  EXPECT_EQ(code, 0);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the two browses and never to the background.
TEST(FocusAndKeys, CtrlTabCyclesTheWindowsAndPassesOverTheBackgroundPicture) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QWidget* background = r.WidgetOf("APPFRAME:BACKGROUND$BACKWINDOW");
    ASSERT_TRUE(background);
    QAction* entry = MenuEntry(frame, "Lar&ido", "&Adressen");
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_TRUE(WaitForWindow(r, kBrowse));
    QMdiArea* area = frame.Area();
    QMdiSubWindow* first = area->activeSubWindow();
    ASSERT_NE(first, background);
    // The only window keeps the activation.
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
      Press(Qt::Key_Tab, mods);
      QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
      ASSERT_TRUE(qt::testing::Settle());
      ASSERT_EQ(area->activeSubWindow(), first);
    }
    entry->trigger();
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return ChildWindows(frame, kBrowse).size() == 2; }));
    ASSERT_TRUE(qt::testing::Settle());
    const std::vector<qt::ChildView*> browses = ChildWindows(frame, kBrowse);
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
      for (int i = 0; i < 4; ++i) {
        QMdiSubWindow* before = area->activeSubWindow();
        Press(Qt::Key_Tab, mods);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        ASSERT_TRUE(qt::testing::Settle());
        QMdiSubWindow* now = area->activeSubWindow();
        ASSERT_NE(now, background) << "press " << i;
        EXPECT_NE(now, before) << "press " << i;
        EXPECT_TRUE(now == browses[0] || now == browses[1]);
        EXPECT_TRUE(now->isAncestorOf(QApplication::focusWidget())) << "the keyboard follows the window";
      }
    }
  });
  EXPECT_EQ(code, 0);
}

// The name of the control whose widget holds the focus, among the given ones; "" for none.
std::string FocusedOf(qt::Renderer& r, qt::WindowView& view, const std::vector<std::string>& uses) {
  QWidget* focus = QApplication::focusWidget();
  for (const std::string& use : uses)
    if (QWidget* w = ControlWidget(r, view, use); w && focus && (w == focus || w->isAncestorOf(focus))) return use;
  return "";
}

// The event form: each date then its calendar button; the calendar cancelled gives the
// keyboard back to the form, and Tab stays in it.
TEST(FocusAndKeys, TheEventFormTabsThroughEachDateAndItsButtonAndKeepsTheKeyboardAfterTheCalendar) {
  text::SetTestClock(text::MakeDate(3, 15, 2024), 1);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    frame.Tools()->actions()[2]->trigger();
    qt::WindowView* calendar = WaitForWindow(r, "TERMINE$WINDOW");
    ASSERT_TRUE(calendar);
    auto* sheet = Control<QTabBar>(r, *calendar, "?SheetTE");
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->tabRect(1).center());
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *calendar, "?Insert:2"));
    qt::WindowView* form = WaitForWindow(r, "UPDATEEREIGNISS$QUICKWINDOW");
    ASSERT_TRUE(form);
    const std::vector<std::string> order = {"?ERE:Datum", "?DateLookup", "?ERE:DatumBis", "?DateLookup:2",
                                            "?ERE:Betreff", "?ERE:Priorität", "?ERE:FixDatum"};
    ASSERT_EQ(FocusedOf(r, *form, order), "?ERE:Datum");
    std::vector<std::string> walked{"?ERE:Datum"};
    for (std::size_t i = 1; i < order.size(); ++i) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(qt::testing::Settle());
      walked.push_back(FocusedOf(r, *form, order));
    }
    EXPECT_EQ(walked, order);
    // Round the whole form and back to its first field without leaving it.
    for (int i = 0; i < 12 && FocusedOf(r, *form, {"?ERE:Datum"}).empty(); ++i) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(qt::testing::Settle());
      ASSERT_TRUE(form->Widget()->isAncestorOf(QApplication::focusWidget())) << "Tab " << i << " left the form";
    }
    EXPECT_EQ(FocusedOf(r, *form, {"?ERE:Datum"}), "?ERE:Datum");

    Press(Qt::Key_Tab);  // the calendar button
    ASSERT_TRUE(qt::testing::Settle());
    Press(Qt::Key_Space);
    qt::WindowView* picker = WaitForWindow(r, "CALENDAR$WINDOW");
    ASSERT_TRUE(picker);
    Click(ControlWidget(r, *picker, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, "CALENDAR$WINDOW"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return form->Widget()->isAncestorOf(QApplication::focusWidget()); }))
        << "the keyboard is back in the form";
    for (int i = 0; i < 3; ++i) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(qt::testing::Settle());
      ASSERT_TRUE(form->Widget()->isAncestorOf(QApplication::focusWidget())) << "Tab " << i << " left the form";
    }
    form->Widget()->close();
    ASSERT_TRUE(WaitForClose(r, "UPDATEEREIGNISS$QUICKWINDOW"));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

// The cash book's month list walked with the arrow keys: title and bookings follow
// every step, and the list shows the month the book is on.
TEST(FocusAndKeys, TheCashBooksMonthFollowsTheArrowKeys) {
  text::SetTestClock(text::MakeDate(1, 10, 2025), 1);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* book = OpenFromMenu(r, frame, "Lar&ido", "&Kassenbuch", "KASSENBUCH$KASSEWINDOW");
    ASSERT_TRUE(book);
    auto* month = Control<QComboBox>(r, *book, "?SelectedMonth");
    ASSERT_TRUE(month);
    Click(month->lineEdit());
    ASSERT_TRUE(qt::testing::Settle());
    const struct {
      Qt::Key key;
      const char* title;
      int index;
    } steps[] = {{Qt::Key_Down, "Kassenbuch Februar", 1}, {Qt::Key_Down, "Kassenbuch März", 2},
                 {Qt::Key_Up, "Kassenbuch Februar", 1}, {Qt::Key_Up, "Kassenbuch Januar", 0}};
    for (const auto& step : steps) {
      Press(step.key);
      ASSERT_TRUE(qt::testing::Settle());
      EXPECT_EQ(book->Widget()->windowTitle(), step.title);
      EXPECT_EQ(month->currentIndex(), step.index) << step.title;
      EXPECT_EQ(QApplication::focusWidget(), month) << step.title;
    }
    // Held down, the key repeats faster than the program answers.
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Down);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(book->Widget()->windowTitle(), "Kassenbuch April");
    EXPECT_EQ(month->currentIndex(), 3);
    // A month typed: the list completes it to its row, the arrow keys go on from there
    // and Return takes it.
    QTest::keyClick(month, Qt::Key_A, Qt::ControlModifier);
    Type("2");
    ASSERT_EQ(month->currentText(), "2  Februar");
    Press(Qt::Key_Down);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(month->currentText(), "3  März");
    EXPECT_EQ(book->Widget()->windowTitle(), "Kassenbuch März");
    QTest::keyClick(month, Qt::Key_A, Qt::ControlModifier);
    Type("2");
    Press(Qt::Key_Return);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(month->currentText(), "2  Februar");
    EXPECT_EQ(book->Widget()->windowTitle(), "Kassenbuch Februar");
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
