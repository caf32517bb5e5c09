#pragma once
// A window that lists records and changes one through its form, as the tests of those
// forms in the real window drive it: opened from the frame, its one record stored first.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <functional>
#include <ostream>

#include "platform/store/declaration.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/collections/stored_records.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {

struct StationCase {
  const char* name;
  std::function<void(qt::Renderer&, qt::FrameView&)> open;  // starts the window from the frame
  const char* window;
  const char* list;
  const char* form;
  const store::Declaration* file;
  const char* text;      // the text field the test types into, with its entry "?" + field
  const char* required;  // an entry OK refuses while it is blank, if any
  std::function<void(const char*)> store;  // the one record, with that text, dated today where it has a date
  lrd::testing::FieldValues elsewhere;     // what the other station writes besides the text
};

inline void PrintTo(const StationCase& c, std::ostream* os) { *os << c.name; }

// The day the tests run on. A function, not a constant: the date tables may not be
// ready while constants are built.
inline text::Day StationToday() { return text::MakeDate(1, 10, 2025); }

// The window's one row clicked by the mouse.
inline bool SelectTheRecordIn(const StationCase& c, qt::Renderer& r, qt::WindowView& window) {
  if (!qt::testing::Settle()) return false;
  QTableWidget* table = ListTable(r, window, c.list);
  EXPECT_TRUE(table && table->rowCount() == 1) << (table ? table->rowCount() : -1);
  if (!table || table->rowCount() != 1) return false;
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 1)).center());
  return qt::testing::Settle();
}

// The form of the window's one record, by the mouse on its row and "Bearbeiten".
inline qt::WindowView* ChangeTheRecordIn(const StationCase& c, qt::Renderer& r, qt::WindowView& window) {
  if (!SelectTheRecordIn(c, r, window)) return nullptr;
  Click(ControlWidget(r, window, "?Change"));
  return WaitForWindow(r, c.form);
}

// The window opened from the frame, and the form of its one record.
inline qt::WindowView* ChangeTheRecord(const StationCase& c, qt::Renderer& r, qt::FrameView& frame) {
  c.open(r, frame);
  qt::WindowView* window = WaitForWindow(r, c.window);
  EXPECT_TRUE(window);
  return window ? ChangeTheRecordIn(c, r, *window) : nullptr;
}

}  // namespace lrd::app::testing
