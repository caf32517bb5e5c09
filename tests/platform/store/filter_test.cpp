/*
 * Runs filter texts through the parser, through views on a stored table and through evaluation in
 * memory, and checks the rows that come out. Parsing only builds a tree; a name gets its value
 * from the BindingScope when a view opens, so an unknown name passes SetFilter and fails at Open.
 * Views and plain file reads fill the same record KON, from which the tests take the row numbers.
 * ViewTest stores five rows under a fixed date for each test, and its Select compares a view's
 * rows with those the same filter passes in memory.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <string>
#include <vector>

#include "platform/store/binding.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/filter.h"
#include "platform/store/view.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

// Most prefixes here belong to no table declared for these tests. That is no obstacle, because
// ParseFilter gets only the text and looks up no names.
TEST(FilterParse, EveryFilterOfTheWindowsAndReports) {
  const char* filters[] = {
      "UPPER(ADR:Kategorie) = UPPER(BRW1::Sort1:Reset:ADR1:Kategorie)",
      "ADR2:AdressNr = BRW2::Sort1:Reset:ADR:AdressNr",
      "ADR2:AdressNr = BRW1::Sort1:Reset:ADR:AdressNr",
      "KAS:Monat = lCurrMonth AND YEAR(KAS:Datum) = YEAR(TODAY())",
      "(KAS:Monat = SelectedMonth AND KAS:Jahr = YEAR(TODAY()))",
      "UPPER(KAS:Kategorie) = UPPER(BRW1::Sort1:Reset:KAS1:Kategorie) AND (KAS:Monat = SelectedMonth)",
      "KAS1:Typ = CurrType",
      "TER:Datum = lSelectedDate AND TER:Status = 1",
      "TER:Woche = lSelectedWeek AND TER:Jahr = lSelectedYear AND TER:Status = 1",
      "TER:Monat = lSelectedMonth AND TER:Jahr = lSelectedYear AND TER:Status = 1",
      "TER:Jahr = lSelectedYear AND TER:Status = 1",
      "(AUF:Status = 2)",
      "(TER:Datum = SelectedDate AND TER:Status = 1)",
      "(TER:Woche = SelectedWeek AND TER:Jahr = SelectedYear AND TER:Status = 1)",
      "(TER:MONAT = SelectedMonth  AND TER:Jahr = SelectedYear AND TER:Status = 1)",
      "(TER:JAHR = SelectedYear AND TER:Status = 1)",
      "((ERE:Datum = SelectedDate AND ERE:Status = 0) OR ( ERE:Datum <= SelectedDate AND ERE:DatumBis >= SelectedDate "
      "AND ERE:Status = 0))",
      "((WF >= ERE:TWOCHE AND WF <= ERE:TWOCHEBIS AND ERE:Status = 0) OR (WF= ERE:TWOCHE AND ERE:STATUS = 0))",
      "((MF >= ERE:TMONAT AND MF <= ERE:TMONATBIS AND ERE:Status = 0) OR (MF= ERE:TMONAT AND ERE:STATUS = 0))",
      "((ERE:JAHR = SelectedYear AND ERE:Status = 0) OR (ERE:JAHRBIS = SelectedYear AND ERE:STATUS = 0))",
      "UPPER(MTIT:Kategorie) = UPPER(BRW1::Sort1:Reset:MUS1:Kategorie)",
      "UPPER(VID:Kategorie) = UPPER(BRW1::Sort2:Reset:VIDK:Kategorie)",
      "UPPER(BUCH:Kategorie) = UPPER(BRW1::Sort1:Reset:BUK:Kategorie)",
      "UPPER(SW:Kategorie) = UPPER(BRW1::Sort1:Reset:SWKAT:Kategorie)",
      "UPPER(WER:Kategorie) = UPPER(BRW1::Sort1:Reset:WEK:Kategorie)",
  };
  for (const char* f : filters) EXPECT_NE(ParseFilter(f), nullptr) << f << ": " << Error();
  // "WF=" has no blank before the operator, so the name must end at the sign. The outer
  // parentheses leave no node of their own: the root is the And itself, and names keep their
  // prefix.
  auto t = ParseFilter("(WF= ERE:TWOCHE AND ERE:STATUS = 0)");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, FilterNode::And);
  EXPECT_EQ(t->args[0].kind, FilterNode::Compare);
  EXPECT_EQ(t->args[0].args[0].text, "WF");
  EXPECT_EQ(t->args[0].args[1].text, "ERE:TWOCHE");
}

TEST(FilterParse, Malformed) {
  // In turn: a missing right side, an open parenthesis, an open string, a character outside the
  // grammar, a leftover operand and a bare keyword.
  for (const char* f : {"KON:Nr =", "(KON:Nr = 1", "KON:Nr = 'abc", "KON:Nr ; 1", "KON:Nr = 1 2", "AND"}) {
    EXPECT_EQ(ParseFilter(f), nullptr) << f;
    EXPECT_EQ(ErrorCode(), kInvalidFilter) << f;
  }
}

// Found by fuzzing: thousands of nested parentheses overflowed the stack. Nesting is
// refused past a fixed depth; a depth any real filter uses still parses.
TEST(FilterParse, DeepNestingIsRefusedNotOverflowed) {
  // Parentheses, NOT and function arguments are three ways for the parser to nest, so each one
  // needs the depth limit. The text is refused with an error code, and the test process must
  // survive the call.
  for (const std::string& opening : {std::string("("), std::string("NOT "), std::string("UPPER(")}) {
    const std::string deep = [&] {
      std::string f;
      for (int i = 0; i < 100000; ++i) f += opening;
      return f + "1";
    }();
    EXPECT_EQ(ParseFilter(deep), nullptr) << opening;
    EXPECT_EQ(ErrorCode(), kInvalidFilter);
  }
  // Twenty rounds add twenty NOTs and twenty parentheses around one comparison, which must stay
  // below the limit.
  std::string usual = "KON:Nr = 1";
  for (int i = 0; i < 20; ++i) usual = "NOT (" + usual + ")";
  EXPECT_NE(ParseFilter(usual), nullptr) << Error();
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TODAY() must fall in 2024 for the expected rows to hold: YEAR(TODAY()) then matches rows 1,
    // 2 and 4, but not row 3 from 2023.
    text::SetTestClock(text::MakeDate(6, 15, 2024), 1);
    ASSERT_TRUE(Create(Kontakte));
    ASSERT_TRUE(Open(Kontakte));
    // Rows 1 and 2 differ only in case, row 4 has a blank Ort, and row 5 has a zero date and a
    // name full of quotes. The expected lists below depend on these values and on this order of
    // insertion.
    ASSERT_TRUE(db::AddKontakte({
        {1, "Meier", "Köln", 1, text::MakeDate(1, 5, 2024)},  {2, "meier", "köln", 2, text::MakeDate(6, 1, 2024)},
        {3, "Ärger", "Bonn", 1, text::MakeDate(6, 2, 2023)},  {4, "Zahn", "", 6, text::MakeDate(6, 30, 2024)},
        {5, "x' OR '1'='1", "Bonn", 6, 0},
    }));
  }
  void TearDown() override {
    Close(Kontakte);
    text::UseSystemClock();
  }
  // The numbers the view selects forward in `key` order, checked against the same
  // filter evaluated in memory for every record.
  std::vector<int> Select(const char* filter, const char* key = "KEYNR") {
    // The key must hold every record the filter passes, since the check below walks KEYNR. An
    // optional key that leaves such a record out would make the two sets differ.
    View v(Kontakte);
    v.SetOrder(Kontakte.key(key));
    EXPECT_TRUE(v.SetFilter(filter)) << filter;
    EXPECT_TRUE(v.Open()) << filter << ": " << Error();
    std::vector<int> got;
    while (v.Next()) got.push_back(KON.Nr);
    // Next also returns false when a read fails; 33 shows that the loop stopped at the end of the
    // rows.
    EXPECT_EQ(ErrorCode(), 33) << filter << ": " << Error();
    std::set<int> inMemory;
    auto tree = ParseFilter(filter);
    // This walk overwrites KON, so it has to come after the view's numbers are collected.
    SetOrder(Kontakte, *Kontakte.key("KEYNR"));
    while (Next(Kontakte)) {
      // Without a tree every record passes, as the empty filter needs.
      bool pass = true;
      if (tree) {
        EXPECT_TRUE(EvaluateFilter(*tree, &pass)) << Error();
      }
      if (pass) inMemory.insert(KON.Nr);
    }
    // Sets ignore order and repeats; callers check those by comparing the returned list.
    EXPECT_EQ(std::set<int>(got.begin(), got.end()), inMemory) << filter;
    return got;
  }
};

TEST_F(ViewTest, FiltersSelectTheirRows) {
  BindingScope scope;
  // EvaluateFilter is given no file, so the KON fields must be in the scope for the in-memory half
  // of Select.
  scope.Bind(Kontakte);
  // The trailing blank and the capitals must not matter: rows 1 and 2, "Köln" and "köln", are both
  // expected.
  text::Str<20> resetOrt = "KÖLN ";
  std::int32_t currMonth = 6, selectedDate = text::MakeDate(6, 1, 2024);
  // Equal to the name of row 5. Its quotes must stay part of the value, so KON:Name = Hostile
  // gives row 5 alone and not all five.
  text::Str<20> hostile = "x' OR '1'='1";
  scope.Bind("BRW1::Sort1:Reset:ORT1:Ort", &resetOrt);
  scope.Bind("lCurrMonth", &currMonth);
  scope.Bind("SelectedDate", &selectedDate);
  scope.Bind("Hostile", &hostile);
  struct Case {
    const char* filter;
    const char* key;
    std::vector<int> want;
  } cases[] = {
      {"UPPER(KON:Ort) = UPPER(BRW1::Sort1:Reset:ORT1:Ort)", "KEYORT", {1, 2}},
      {"UPPER(kon:name) = 'ÄRGER'", "KEYNAME", {3}},
      {"KON:Name = 'meier'", "KEYNR", {2}},
      {"MONTH(KON:Datum) = lCurrMonth AND YEAR(KON:Datum) = YEAR(TODAY())", "KEYNR", {2, 4}},
      {"(KON:Datum <= SelectedDate AND KON:Typ = 1) OR KON:Typ >= 6", "KEYNAME", {3, 1, 5, 4}},
      {"NOT (KON:Typ = 1) AND KON:Ort <> ''", "KEYNR", {2, 5}},
      {"KON:Typ < 2 OR KON:Typ > 5", "KEYTYPDATUM", {1, 3, 4, 5}},
      // Equal values of a later key part, alone, either way round, and after the first.
      {"KON:Datum = SelectedDate", "KEYTYPDATUM", {2}},
      {"SelectedDate = KON:Datum AND KON:Ort <> ''", "KEYTYPDATUM", {2}},
      {"KON:Typ = 6 AND KON:Datum = 0", "KEYTYPDATUM", {5}},
      {"KON:Typ = 1 AND KON:Nr > 0", "KEYTYPDATUM", {1, 3}},
      // A test of the row before one of the index's columns: both change places, values too.
      {"KON:Ort <> Hostile AND KON:Typ = 6", "KEYTYPDATUM", {4, 5}},
      {"KON:Name = Hostile", "KEYNR", {5}},
      {"KON:Name = 'x'' OR ''1''=''1'", "KEYNR", {5}},
      {"", "KEYNR", {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(Select(c.filter, c.key), c.want) << c.filter;
  // The reset copy is taken when the view opens.
  resetOrt = "bonn";
  // The same filter text now finds the two "Bonn" rows, which are equal in KEYORT and so come in
  // insertion order.
  EXPECT_EQ(Select(cases[0].filter, "KEYORT"), (std::vector<int>{3, 5}));
}

// A view opened again reads with the bound values as they are then, in its order then.
TEST_F(ViewTest, OpenedAgainItTakesTheValuesAsTheyAreNow) {
  BindingScope scope;
  std::int32_t typ = 1;
  // The scope holds the address of typ, so later assignments need no new Bind.
  scope.Bind("WantedTyp", &typ);
  View v(Kontakte);
  ASSERT_TRUE(v.SetFilter("KON:Typ = WantedTyp AND KON:Nr > 0"));
  auto numbers = [&](const char* key) {
    v.SetOrder(Kontakte.key(key));
    EXPECT_TRUE(v.Open()) << Error();
    std::vector<int> got;
    while (v.Next()) got.push_back(KON.Nr);
    return got;
  };
  EXPECT_EQ(numbers("KEYNR"), (std::vector<int>{1, 3}));
  typ = 6;
  EXPECT_EQ(numbers("KEYNR"), (std::vector<int>{4, 5}));
  EXPECT_EQ(numbers("KEYTYPDATUM"), (std::vector<int>{4, 5}));  // the later date first
  // Only the value changes here, not the order, so a value kept from the previous open would show
  // as rows 4 and 5.
  typ = 2;
  EXPECT_EQ(numbers("KEYTYPDATUM"), (std::vector<int>{2}));
}

TEST_F(ViewTest, UnknownNamesAndScopeEnd) {
  View v(Kontakte);
  ASSERT_TRUE(v.SetFilter("KON:Nr = Later"));
  {
    BindingScope scope;
    std::int32_t later = 3;
    // Bound as "LATER" but written "Later" in the filter: names match without regard to case.
    scope.Bind("LATER", &later);
    ASSERT_TRUE(v.Open());
    ASSERT_TRUE(v.Next());
    EXPECT_EQ(KON.Nr, 3);
  }
  // This same view opened a moment ago; each Open looks the names up again, so nothing points to
  // the ended variable.
  EXPECT_FALSE(v.Open());  // the procedure's names are gone
  EXPECT_EQ(ErrorCode(), kInvalidFilter);
  // An unknown function is accepted as text too and refused only at Open.
  ASSERT_TRUE(v.SetFilter("FOO(KON:Nr) = 1"));
  EXPECT_FALSE(v.Open());
  EXPECT_EQ(ErrorCode(), kInvalidFilter);
}

TEST_F(ViewTest, ReadsBothWaysFromAPosition) {
  View v(Kontakte);
  v.SetOrder(Kontakte.key("KEYNAME"));
  // Leaves rows 3, 1 and 2 in name order; rows 4 and 5 have Typ 6.
  ASSERT_TRUE(v.SetFilter("KON:Typ <> 6"));
  ASSERT_TRUE(v.Open());
  ASSERT_TRUE(v.Next());
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(KON.Nr, 1);  // "Ärger" first, with its base letter
  std::string pos = v.Position();
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(KON.Nr, 2);
  EXPECT_FALSE(v.Next());
  EXPECT_EQ(ErrorCode(), 33);
  // A position includes its own record: taken at row 1, it makes Previous return row 1 again
  // before going on to row 3.
  ASSERT_TRUE(v.ResetTo(pos));
  ASSERT_TRUE(v.Previous());
  EXPECT_EQ(KON.Nr, 1);
  ASSERT_TRUE(v.Previous());
  EXPECT_EQ(KON.Nr, 3);
  // After Reset the direction of the first read picks the end to start from, so Previous gives the
  // last row, 2.
  v.Reset();
  ASSERT_TRUE(v.Previous());
  EXPECT_EQ(KON.Nr, 2);
  // Rows 1 and 2 both equal "MEIER" in this key; reading forward starts at the first of them.
  KON.Name = "MEIER";
  v.ResetFromBuffer();
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(KON.Nr, 1);
  // No statement stays open between reads: another connection writes meanwhile.
  std::thread writer([] {
    ASSERT_TRUE(Open(Kontakte));
    ASSERT_TRUE(Logout(1, {&Kontakte}));
    Clear(Kontakte);
    KON.Nr = 9;
    // "Mf" sorts just after "meier", and the cleared Typ of 0 passes the filter, so the new row
    // belongs right behind row 2. The thread fills its own KON, not the one the view reads into.
    KON.Name = "Mf";
    ASSERT_TRUE(Add(Kontakte));
    ASSERT_TRUE(Commit());
    Close(Kontakte);
  });
  writer.join();
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(KON.Nr, 2);
  ASSERT_TRUE(v.Next());
  EXPECT_EQ(KON.Nr, 9);  // the other connection's record is seen
}

}  // namespace
}  // namespace lrd::store
