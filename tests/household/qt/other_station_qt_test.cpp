// The cash book's, the appointments' and the family members' forms in the real window while another station
// writes the same file: a change made there meanwhile is never written over, a save while
// the store is locked keeps what was typed, and every way out of a new entry's form but
// OK leaves nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <ostream>

#include "core/store/appointment_files.h"
#include "core/store/cash_files.h"
#include "core/store/family_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/store_lock.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/collections/stored_records.h"
#include "tests/household/appointment_store.h"
#include "tests/household/cash_store.h"
#include "tests/household/family_store.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// A function, not a constant: the date tables may not be ready while constants are built.
text::Day Today() { return text::MakeDate(1, 10, 2025); }

struct Entries {
  const char* name;
  std::function<void(qt::Renderer&, qt::FrameView&)> open;
  const char* window;
  const char* list;
  const char* form;
  const store::Declaration* file;
  const char* text;  // the text field the test types into, with its entry "?" + field
  const char* required;  // an entry OK refuses while it is blank, if any
  std::function<void(const char*)> store;  // one entry of today with that text
};

void PrintTo(const Entries& e, std::ostream* os) { *os << e.name; }

class OtherStationHouseholdQtTest : public ::testing::TestWithParam<Entries> {
 protected:
  void SetUp() override {
    text::SetTestClock(Today(), 1);
    GetParam().store("Alt");
  }
  void TearDown() override { text::UseSystemClock(); }
  std::vector<std::string> Stored() {
    runtime::LockScope lock;
    return lrd::testing::StoredRecords(*GetParam().file, {GetParam().text});
  }
  // Another station writes the only entry's text anew; no window hears of it.
  void ChangeElsewhere(const char* text) {
    runtime::LockScope lock;
    const store::Declaration& file = *GetParam().file;
    ASSERT_TRUE(store::Open(file));
    store::SetRecordOrder(file);
    ASSERT_TRUE(store::Next(file));
    store::SetField(file, GetParam().text, text);
    ASSERT_TRUE(store::Put(file));
    store::Close(file);
  }
  QLineEdit* TextEntry(qt::Renderer& r, qt::WindowView& form) {
    return Control<QLineEdit>(r, form, std::string("?") + GetParam().text);
  }
  // The window, and the form of its one entry by the mouse on its row and "Bearbeiten".
  qt::WindowView* ChangeTheEntry(qt::Renderer& r, qt::FrameView& frame) {
    const Entries& e = GetParam();
    e.open(r, frame);
    qt::WindowView* window = WaitForWindow(r, e.window);
    EXPECT_TRUE(window);
    if (!window || !qt::testing::Settle()) return nullptr;
    QTableWidget* table = ListTable(r, *window, e.list);
    EXPECT_TRUE(table && table->rowCount() == 1) << (table ? table->rowCount() : -1);
    if (!table || table->rowCount() != 1) return nullptr;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 1)).center());
    if (!qt::testing::Settle()) return nullptr;
    Click(ControlWidget(r, *window, "?Change"));
    return WaitForWindow(r, e.form);
  }
};

TEST_P(OtherStationHouseholdQtTest, AChangeMadeElsewhereWhileTheFormWaitsIsShownNotWrittenOver) {
  const Entries& e = GetParam();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeTheEntry(r, frame);
    ASSERT_TRUE(form);
    Retype(TextEntry(r, *form), "Neu");
    ChangeElsewhere("Fremd");

    Click(ControlWidget(r, *form, "?OK"));
    QMessageBox* box = WaitForMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Record Was Not Updated");
    Answer(*box, QMessageBox::Ok);
    ASSERT_EQ(r.ViewOf(e.form), form) << "the form stays open";
    EXPECT_EQ(TextEntry(r, *form)->text().trimmed(), "Fremd") << "it shows the store as it is";
    EXPECT_EQ(Stored(), std::vector<std::string>{"Fremd"});
    Click(ControlWidget(r, *form, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, e.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"Fremd"});
}

TEST_P(OtherStationHouseholdQtTest, ASaveWhileTheStoreIsLockedKeepsTheFormAndWhatWasTyped) {
  const Entries& e = GetParam();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeTheEntry(r, frame);
    ASSERT_TRUE(form);
    Retype(TextEntry(r, *form), "Neu");
    {
      lrd::testing::StoreLock held;
      ASSERT_TRUE(held.held());
      lrd::testing::LockClock clock;
      Click(ControlWidget(r, *form, "?OK"));
      EXPECT_EQ(AnswerEveryMessage(QMessageBox::Cancel),
                QStringList({"Transaction Framing Error", "Record Update Error"}));
      ASSERT_EQ(r.ViewOf(e.form), form) << "the form stays open";
      EXPECT_EQ(TextEntry(r, *form)->text().trimmed(), "Neu") << "what was typed is kept";
    }
    EXPECT_EQ(Stored(), std::vector<std::string>{"Alt"});
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, e.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"Neu"});
}

// Even an OK refused for a blank date, followed by Cancel.
TEST_P(OtherStationHouseholdQtTest, EveryWayOutOfANewEntryButOkLeavesNothingBehind) {
  const Entries& e = GetParam();
  enum class Out { Cancel, Escape, CloseBox, RefusedOkThenCancel };
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    e.open(r, frame);
    qt::WindowView* window = WaitForWindow(r, e.window);
    ASSERT_TRUE(window);
    for (const Out out : {Out::Cancel, Out::Escape, Out::CloseBox, Out::RefusedOkThenCancel}) {
      if (out == Out::RefusedOkThenCancel && !e.required) continue;
      SCOPED_TRACE(static_cast<int>(out));
      Click(ControlWidget(r, *window, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, e.form);
      ASSERT_TRUE(form);
      Retype(TextEntry(r, *form), "Neu");
      if (out == Out::RefusedOkThenCancel) {
        Retype(Control<QLineEdit>(r, *form, e.required), "");
        Press(Qt::Key_Delete);
        Click(ControlWidget(r, *form, "?OK"));
        ASSERT_TRUE(qt::testing::Settle());
        ASSERT_EQ(r.ViewOf(e.form), form) << "refused";
      }
      if (out == Out::Cancel || out == Out::RefusedOkThenCancel) Click(ControlWidget(r, *form, "?Cancel"));
      if (out == Out::Escape) Press(Qt::Key_Escape);
      if (out == Out::CloseBox) r.WidgetOf(e.form)->close();
      ASSERT_TRUE(WaitForClose(r, e.form));
      EXPECT_EQ(Stored(), std::vector<std::string>{"Alt"});
    }
  });
  EXPECT_EQ(code, 0);
}

// The family window from the toolbar, and its members from there.
void OpenMembers(qt::Renderer& r, qt::FrameView& frame) {
  for (QAction* a : frame.Tools()->actions())
    if (a->toolTip() == "Meine Familie") a->trigger();
  qt::WindowView* family = WaitForWindow(r, "FAMILIENDATEN$QUICKWINDOW");
  ASSERT_TRUE(family);
  Click(ControlWidget(r, *family, "?Button4"));
}

const Entries kEntries[] = {
    {"CashBook", [](qt::Renderer&, qt::FrameView& frame) { MenuEntry(frame, "Lar&ido", "&Kassenbuch")->trigger(); },
     "KASSENBUCH$KASSEWINDOW", "?Browse:1", "UPDATEKASSE$QUICKWINDOW", &db::Kasse, "KAS:Kurztext", "?KAS:Datum",
     [](const char* text) {
       lrd::testing::StoreBooking({.number = 1, .date = Today(), .category = "Miete", .amount = "500", .text = text});
     }},
    {"Appointments", [](qt::Renderer&, qt::FrameView& frame) { frame.Tools()->actions()[2]->trigger(); }, "TERMINE$WINDOW", "?List",
     "UPDATETERMINE$QUICKWINDOW", &db::Termine, "TER:Betreff", "?TER:Datum",
     [](const char* text) { lrd::testing::StoreEntry({.number = 1, .date = Today(), .subject = text}); }},
    {"FamilyMembers", OpenMembers, "BROWSEMITGLIEDER$QUICKWINDOW", "?Browse:1", "UPDATEFAMILIENMITGLIEDER$QUICKWINDOW",
     &db::FamilienMitglieder, "FAM1:Name", nullptr,
     [](const char* text) { lrd::testing::StoreMember({.number = 1, .name = text}); }},
};

INSTANTIATE_TEST_SUITE_P(Household, OtherStationHouseholdQtTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
