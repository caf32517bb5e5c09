#pragma once
// Numbers typed into a record's form in the real window while the C library speaks the
// German desktop's language, as Qt sets it in the program: the store holds exactly what
// was typed and the form shows it again as typed. The test is defined here: one source
// of each test binary includes this and instantiates it with its windows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/global_lock.h"
#include "platform/text/clock.h"
#include "tests/app/station_case.h"
#include "tests/german_locale.h"

namespace lrd::app::testing {

struct TypedNumber {
  const char* field;   // its entry is "?" + field
  const char* typed;   // null for an entry the form sets from another
  const char* stored;  // the stored value as text
  const char* shown;   // what the entry shows when the form opens again
};

struct TypedNumbersCase {
  StationCase window;
  std::vector<TypedNumber> numbers;
};

inline void PrintTo(const TypedNumbersCase& c, std::ostream* os) { *os << c.window.name; }

// The window's name and the digits first typed: "CashBook1_234_56".
inline std::string TypedNumbersName(const ::testing::TestParamInfo<TypedNumbersCase>& info) {
  std::string name = info.param.window.name;
  for (const char* p = info.param.numbers.front().typed; p && *p; ++p) name += *p >= '0' && *p <= '9' ? *p : '_';
  return name;
}

class TypedNumbersQtTest : public ::testing::TestWithParam<TypedNumbersCase> {
 protected:
  void SetUp() override {
    text::SetTestClock(StationToday(), 1);
    GetParam().window.store("Alt");
  }
  void TearDown() override { text::UseSystemClock(); }
  std::vector<std::string> Stored() {
    std::vector<std::string> fields;
    for (const TypedNumber& n : GetParam().numbers) fields.push_back(n.field);
    runtime::LockScope lock;
    return lrd::testing::StoredRecords(*GetParam().window.file, fields);
  }
};

TEST_P(TypedNumbersQtTest, UnderAGermanDesktopTheStoreHoldsExactlyWhatWasTyped) {
  const TypedNumbersCase& c = GetParam();
  lrd::testing::GermanLocale german;
  const auto entry = [](qt::Renderer& r, qt::WindowView& form, const TypedNumber& n) {
    return Control<QLineEdit>(r, form, std::string("?") + n.field);
  };
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeTheRecord(c.window, r, frame);
    ASSERT_TRUE(form);
    // Each entry is taken as the next one, and at last OK, takes the focus.
    for (const TypedNumber& n : c.numbers)
      if (n.typed) Retype(entry(r, *form, n), n.typed);
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, c.window.form));

    qt::WindowView* window = WaitForWindow(r, c.window.window);
    ASSERT_TRUE(window);
    form = ChangeTheRecordIn(c.window, r, *window);
    ASSERT_TRUE(form);
    for (const TypedNumber& n : c.numbers) EXPECT_EQ(entry(r, *form, n)->text().trimmed().toStdString(), n.shown) << n.field;
    Click(ControlWidget(r, *form, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, c.window.form));
  });
  EXPECT_EQ(code, 0);
  std::string stored;
  for (const TypedNumber& n : c.numbers) stored += (stored.empty() ? "" : "|") + std::string(n.stored);
  EXPECT_EQ(Stored(), std::vector<std::string>{stored});
}

}  // namespace lrd::app::testing
