// A step of one record inside a long run of equal keys costs as much deep in the run as
// at its start: SQLite's steps are counted over every statement of the connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/testing/statement_steps.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

constexpr int kRun = 3000;

class EqualKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Create(Kontakte));
    ASSERT_TRUE(Open(Kontakte));
    ASSERT_TRUE(Logout(10, {&Kontakte}));
    // One town and one type for all; the names differ only in case.
    for (int i = 1; i <= kRun; ++i) {
      Clear(Kontakte);
      KON.Nr = i;
      KON.Name = i % 2 ? "Meier" : "MEIER";
      KON.Ort = "Bonn";
      KON.Typ = 1;
      KON.Datum = 7;
      ASSERT_TRUE(Add(Kontakte)) << Error();
    }
    ASSERT_TRUE(Commit());
  }
  void TearDown() override { Close(Kontakte); }

  // The steps a single Next or Previous takes on from the record with number `nr`, read
  // in `key`, and the number of the record it reads.
  int StepFrom(const char* key, int nr, bool forward, int* read) {
    KON.Nr = nr;
    EXPECT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
    const std::string position = PositionIn(Kontakte, *Kontakte.key(key));
    EXPECT_TRUE(SetOrder(Kontakte, *Kontakte.key(key)));
    EXPECT_TRUE(ResetTo(Kontakte, position));
    EXPECT_TRUE(forward ? Next(Kontakte) : Previous(Kontakte)) << Error();  // the record itself
    EXPECT_EQ(KON.Nr, nr);
    testing::TakeStatementSteps();
    EXPECT_TRUE(forward ? Next(Kontakte) : Previous(Kontakte)) << Error();
    *read = KON.Nr;
    return testing::TakeStatementSteps();
  }
};

TEST_F(EqualKeysTest, OneStepDeepInARunCostsWhatOneAtItsStartDoes) {
  struct Case {
    const char* key;  // ascending, case-insensitive, with a descending component
    bool forward;
  } cases[] = {{"KEYORT", true},      {"KEYORT", false},      {"KEYNAME", true},
               {"KEYNAME", false},    {"KEYTYPDATUM", true},  {"KEYTYPDATUM", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.forward ? " next" : " previous"));
    // Equal keys run in record order: the run's start is where the step begins reading.
    const int nearStart = c.forward ? 5 : kRun - 5, deep = c.forward ? kRun - 5 : 5;
    int read = 0;
    const int early = StepFrom(c.key, nearStart, c.forward, &read);
    EXPECT_EQ(read, c.forward ? nearStart + 1 : nearStart - 1);
    const int late = StepFrom(c.key, deep, c.forward, &read);
    EXPECT_EQ(read, c.forward ? deep + 1 : deep - 1);
    EXPECT_LE(late, early + 20) << "early " << early;
  }
}

// The last record of a run steps on to the next key's first, and the first back to the
// previous key's last, each once.
TEST_F(EqualKeysTest, TheRunsEndsStepOntoTheNeighbouringKeys) {
  ASSERT_TRUE(db::AddKontakte({{kRun + 1, "Adler", "Aachen", 0, 0}, {kRun + 2, "Zorn", "Zell", 2, 1}}));
  int read = 0;
  StepFrom("KEYORT", kRun, true, &read);
  EXPECT_EQ(read, kRun + 2);
  StepFrom("KEYORT", 1, false, &read);
  EXPECT_EQ(read, kRun + 1);
  StepFrom("KEYNAME", kRun, true, &read);
  EXPECT_EQ(read, kRun + 2);
  StepFrom("KEYNAME", 1, false, &read);
  EXPECT_EQ(read, kRun + 1);
  StepFrom("KEYTYPDATUM", kRun, true, &read);
  EXPECT_EQ(read, kRun + 2);
  EXPECT_FALSE(Next(Kontakte));
  EXPECT_EQ(ErrorCode(), kEndOfFile);
}

}  // namespace
}  // namespace lrd::store
