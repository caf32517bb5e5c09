#pragma once
// One record's form in the real window while another station writes the same file, for
// every window that lists records and changes them through a form: a change made there
// meanwhile is never written over, a save while the store is locked keeps what was typed,
// and every way out of a new record's form but OK leaves nothing. The tests are defined
// here: one source of each test binary includes this and instantiates them with its windows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/global_lock.h"
#include "platform/store/declaration.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/store_lock.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/app/station_case.h"
#include "tests/collections/stored_records.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {

class OtherStationQtTest : public ::testing::TestWithParam<StationCase> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The one record's text and the fields the other station writes, joined by "|".
  std::vector<std::string> Stored();
  // Another station writes the one record's text anew, and its other fields; no window
  // hears of it.
  void ChangeElsewhere(const char* text);
  // Another station deletes the one record.
  void DeleteElsewhere();
  QLineEdit* TextEntry(qt::Renderer& r, qt::WindowView& form);
  // The window with its one row clicked.
  qt::WindowView* SelectTheRecord(qt::Renderer& r, qt::FrameView& frame);
  // The window, and the form of its one record by the mouse on its row and "Bearbeiten".
  qt::WindowView* ChangeTheRecord(qt::Renderer& r, qt::FrameView& frame);
};

inline void OtherStationQtTest::SetUp() {
  text::SetTestClock(StationToday(), 1);
  GetParam().store("Alt");
}

inline void OtherStationQtTest::TearDown() { text::UseSystemClock(); }

inline std::vector<std::string> OtherStationQtTest::Stored() {
  const StationCase& c = GetParam();
  std::vector<std::string> fields{c.text};
  for (const auto& field : c.elsewhere) fields.push_back(field.first);
  runtime::LockScope lock;
  return lrd::testing::StoredRecords(*c.file, fields);
}

inline void OtherStationQtTest::ChangeElsewhere(const char* text) {
  const StationCase& c = GetParam();
  runtime::LockScope lock;
  ASSERT_TRUE(store::Open(*c.file));
  store::SetRecordOrder(*c.file);
  ASSERT_TRUE(store::Next(*c.file));
  store::SetField(*c.file, c.text, text);
  for (const auto& [field, value] : c.elsewhere) store::SetField(*c.file, field, value);
  ASSERT_TRUE(store::Put(*c.file));
  store::Close(*c.file);
}

inline void OtherStationQtTest::DeleteElsewhere() {
  const StationCase& c = GetParam();
  runtime::LockScope lock;
  ASSERT_TRUE(store::Open(*c.file));
  store::SetRecordOrder(*c.file);
  ASSERT_TRUE(store::Next(*c.file));
  ASSERT_TRUE(store::Delete(*c.file));
  store::Close(*c.file);
}

inline QLineEdit* OtherStationQtTest::TextEntry(qt::Renderer& r, qt::WindowView& form) {
  return Control<QLineEdit>(r, form, std::string("?") + GetParam().text);
}

inline qt::WindowView* OtherStationQtTest::SelectTheRecord(qt::Renderer& r, qt::FrameView& frame) {
  const StationCase& c = GetParam();
  c.open(r, frame);
  qt::WindowView* window = WaitForWindow(r, c.window);
  EXPECT_TRUE(window);
  return window && SelectTheRecordIn(c, r, *window) ? window : nullptr;
}

inline qt::WindowView* OtherStationQtTest::ChangeTheRecord(qt::Renderer& r, qt::FrameView& frame) {
  return testing::ChangeTheRecord(GetParam(), r, frame);
}

// The texts of the one record as Stored() gives them: the text, then the other
// station's fields as it wrote them or as they were stored first.
inline std::string Joined(const StationCase& c, const char* text, bool elsewhere) {
  std::string row = text;
  for (const auto& [field, value] : c.elsewhere) row += "|" + (elsewhere ? text::ToText(value) : std::string("0"));
  return row;
}

TEST_P(OtherStationQtTest, AChangeMadeElsewhereWhileTheFormWaitsIsShownNotWrittenOver) {
  const StationCase& c = GetParam();
  const std::vector<std::string> theirs{Joined(c, "Fremd", true)};
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeTheRecord(r, frame);
    ASSERT_TRUE(form);
    Retype(TextEntry(r, *form), "Neu");
    ChangeElsewhere("Fremd");

    Click(ControlWidget(r, *form, "?OK"));
    QMessageBox* box = WaitForMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Record Was Not Updated");
    Answer(*box, QMessageBox::Ok);
    ASSERT_EQ(r.ViewOf(c.form), form) << "the form stays open";
    EXPECT_EQ(TextEntry(r, *form)->text().trimmed(), "Fremd") << "it shows the store as it is";
    EXPECT_EQ(Stored(), theirs);
    // OK now saves what is shown, the other station's fields and all.
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, c.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), theirs);
}

TEST_P(OtherStationQtTest, ARowChangedElsewhereOpensItsFormAtOnceWithTheStoredValues) {
  const StationCase& c = GetParam();
  const std::vector<std::string> theirs{Joined(c, "Fremd", true)};
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* window = SelectTheRecord(r, frame);
    ASSERT_TRUE(window);
    ChangeElsewhere("Fremd");
    Click(ControlWidget(r, *window, "?Change"));
    qt::WindowView* form = WaitForWindow(r, c.form);
    ASSERT_TRUE(form) << "the first click opens the form";
    EXPECT_EQ(TextEntry(r, *form)->text().trimmed(), "Fremd") << "it shows the record as stored now";
    Retype(TextEntry(r, *form), "Neu");
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, c.form)) << "saved without a word";
  });
  EXPECT_EQ(code, 0);
  const std::vector<std::string> saved{Joined(c, "Neu", true)};
  EXPECT_EQ(Stored(), saved) << "the other station's fields are kept";
}

TEST_P(OtherStationQtTest, ARecordDeletedElsewhereWhileTheFormWaitsIsToldGoneOnceAndNothingIsWritten) {
  const StationCase& c = GetParam();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeTheRecord(r, frame);
    ASSERT_TRUE(form);
    Retype(TextEntry(r, *form), "Neu");
    DeleteElsewhere();
    Click(ControlWidget(r, *form, "?OK"));
    EXPECT_EQ(AnswerEveryMessage(QMessageBox::Ok), QStringList({"Record Retrieval Error"}));
    ASSERT_TRUE(WaitForClose(r, c.form)) << "the form closes";
    qt::WindowView* window = r.ViewOf(c.window);
    ASSERT_TRUE(window);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(ListTable(r, *window, c.list)->rowCount(), 0) << "the list no longer shows it";
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Stored().empty());
}

TEST_P(OtherStationQtTest, ASaveWhileTheStoreIsLockedKeepsTheFormAndWhatWasTyped) {
  const StationCase& c = GetParam();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeTheRecord(r, frame);
    ASSERT_TRUE(form);
    Retype(TextEntry(r, *form), "Neu");
    {
      lrd::testing::StoreLock held;
      ASSERT_TRUE(held.held());
      lrd::testing::LockClock clock;
      Click(ControlWidget(r, *form, "?OK"));
      // The failure is told, and the try-again question is answered by staying.
      EXPECT_EQ(AnswerEveryMessage(QMessageBox::Cancel),
                QStringList({"Transaction Framing Error", "Record Update Error"}));
      ASSERT_EQ(r.ViewOf(c.form), form) << "the form stays open";
      EXPECT_EQ(TextEntry(r, *form)->text().trimmed(), "Neu") << "what was typed is kept";
    }
    EXPECT_EQ(Stored(), std::vector<std::string>{Joined(c, "Alt", false)});
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, c.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{Joined(c, "Neu", false)});
}

// Even an OK refused for a blank required entry, followed by Cancel.
TEST_P(OtherStationQtTest, EveryWayOutOfANewRecordButOkLeavesNothingBehind) {
  const StationCase& c = GetParam();
  enum class Out { Cancel, Escape, CloseBox, RefusedOkThenCancel };
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    c.open(r, frame);
    qt::WindowView* window = WaitForWindow(r, c.window);
    ASSERT_TRUE(window);
    for (const Out out : {Out::Cancel, Out::Escape, Out::CloseBox, Out::RefusedOkThenCancel}) {
      if (out == Out::RefusedOkThenCancel && !c.required) continue;
      SCOPED_TRACE(static_cast<int>(out));
      Click(ControlWidget(r, *window, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, c.form);
      ASSERT_TRUE(form);
      Retype(TextEntry(r, *form), "Neu");
      if (out == Out::RefusedOkThenCancel) {
        Retype(Control<QLineEdit>(r, *form, c.required), "");
        Press(Qt::Key_Delete);
        Click(ControlWidget(r, *form, "?OK"));
        ASSERT_TRUE(qt::testing::Settle());
        ASSERT_EQ(r.ViewOf(c.form), form) << "refused";
      }
      if (out == Out::Cancel || out == Out::RefusedOkThenCancel) Click(ControlWidget(r, *form, "?Cancel"));
      if (out == Out::Escape) Press(Qt::Key_Escape);
      if (out == Out::CloseBox) r.WidgetOf(c.form)->close();
      ASSERT_TRUE(WaitForClose(r, c.form));
      EXPECT_EQ(Stored(), std::vector<std::string>{Joined(c, "Alt", false)});
    }
  });
  EXPECT_EQ(code, 0);
}

}  // namespace lrd::app::testing
