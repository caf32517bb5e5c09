#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculator/calculator.h"
#include "core/calculator/calculator_number.h"
#include "tests/german_locale.h"

namespace lrd {
namespace {

// The keys as a person reads them off the keypad.
const std::map<std::string, CalcKey>& KeyNames() {
  static const std::map<std::string, CalcKey> names = {
      {".", CalcKey::Point},        {"CE", CalcKey::ClearEntry},  {"pi", CalcKey::Pi},
      {"+/-", CalcKey::ChangeSign}, {"x2", CalcKey::Square},      {"root", CalcKey::Root},
      {"1/x", CalcKey::Reciprocal}, {"10X", CalcKey::Times10},    {"%", CalcKey::Percent},
      {"lg", CalcKey::Log10},       {"ln", CalcKey::Ln},          {"MR", CalcKey::MemoryRecall},
      {"M", CalcKey::MemoryStore},  {"M+", CalcKey::MemoryAdd},   {"+", CalcKey::Add},
      {"-", CalcKey::Subtract},     {"x", CalcKey::Multiply},     {"/", CalcKey::Divide},
      {"exp", CalcKey::Power},      {"=", CalcKey::Equals},       {"copy", CalcKey::Copy}};
  return names;
}

struct Outcome {
  std::string display;
  double memory = 0;
  std::vector<std::string> copies;
};

// "12.5 + 3 =": a number is typed digit by digit.
Outcome Press(const std::string& keys, double start = 0, bool blankStart = false) {
  Calculator c(start, blankStart);
  Outcome run;
  std::istringstream in(keys);
  for (std::string word; in >> word;) {
    if (const auto k = KeyNames().find(word); k != KeyNames().end()) {
      c.Press(k->second, [&](const std::string& t) { run.copies.push_back(t); });
      continue;
    }
    for (char digit : word) {
      EXPECT_TRUE(digit == '.' || (digit >= '0' && digit <= '9')) << word;
      c.Press(digit == '.' ? CalcKey::Point : static_cast<CalcKey>(static_cast<int>(CalcKey::Digit0) + digit - '0'));
    }
  }
  run.display = c.Display();
  run.memory = c.Memory();
  return run;
}

struct KeyCase {
  const char* keys;
  const char* display;
};

const KeyCase kKeySequences[] = {
    // Editing the display.
    {"", ""},
    {"12 . 5", "12.5"},
    {". 5", "0.5"},
    {"3 + . 5", "0.5"},
    {"1 . 2 . 3", "1.23"},  // a second point in one number is ignored
    {"1234567890123456", "1234567890123456"},
    {"12345678901234567", "1234567890123456"},  // the 17th digit is not taken
    {"pi", "3.141592654"},
    {"pi 2", "2"},
    // Left to right, no precedence.
    {"2 + 3 x 4 =", "20"},
    {"10 - 4 - 1 =", "5"},
    {"7 / 2 =", "3.5"},
    {"2 exp 10 =", "1024"},
    {"0.1 + 0.2 =", "0.3"},
    // Division by zero and the reciprocal of zero leave the display.
    {"7 / 0 =", "0"},
    {"7 / 0 = + 1 =", "1"},  // the division is no longer pending
    {"0 1/x", "0"},
    // Percent.
    {"200 + 10 %", "220"},
    {"200 x 10 %", "4000"},
    {"200 - 10 %", "180"},
    {"50 %", "50"},
    {"2 exp 3 %", "0.06"},  // a pending power is dropped
    // Clear entry.
    {"5 + 3 CE", "5"},
    {"5 + CE", "0"},
    {"5 + CE 2 =", "2"},  // the operator was dropped
    // Exact functions.
    {"0.1 +/-", "-0.1"},
    {"1.1 x2", "1.21"},
    {"4 1/x", "0.25"},
    {"3 1/x", "0.33333333333333"},
    {"0.07 10X", "0.7"},
    {"99999999 x2", "9999999800000001"},
    {"999999999 x2", "9.99999998E+17"},  // too wide for the display: scientific
    // REAL functions.
    {"2 root", "1.4142135623731"},
    {"1000 lg", "3"},
    {"1 ln", "0"},
    // Results that are not finite leave the display as it was.
    {"4 +/- root", "-4"},
    {"0 lg", "0"},
    {"5 +/- ln", "-5"},
    {"10 exp 400 =", "400"},
    // Results beyond the display.
    {"99999999 x 99999999 x 99 =", "9.899999802E+17"},
    {"1 / 3 =", "0.33333333333333"},
    {"2 +/- / 3 =", "-0.6666666666667"},
    {"1 / 1000000 / 1000000 / 1000000 =", "1E-18"},
    // Memory.
    {"5 M 0 MR", "5"},
    {"5 M+ 3 M+ MR", "8"},
    {"2 + 3 M+ MR", "5"},  // M+ completes the pending operation first
};

TEST(Calculator, KeySequencesShowTheirResult) {
  for (const KeyCase& c : kKeySequences) EXPECT_EQ(Press(c.keys).display, c.display) << c.keys;
}

// The desktop's language changes neither the arithmetic nor what the display shows.
TEST(Calculator, UnderAGermanLocaleKeySequencesShowTheSame) {
  lrd::testing::GermanLocale german;
  for (const KeyCase& c : kKeySequences) EXPECT_EQ(Press(c.keys).display, c.display) << c.keys;
  EXPECT_EQ(Press("12 + 3 =").display, "15");
  EXPECT_EQ(Press("", 1234.56).display, "1234.56");
  EXPECT_EQ(Calculator(1234.56, false).Value(), 1234.56);
  EXPECT_EQ(FormatReal(1.5e20), "1.5E+20");
  EXPECT_EQ(DisplayValue("1234.56"), 1234.56);
}

TEST(Calculator, MemoryFollowsItsKeys) {
  EXPECT_EQ(Press("7 M").memory, 7);
  EXPECT_EQ(Press("7 M 0 M").memory, 0);
  EXPECT_EQ(Press("7 M 2 + 3 M+").memory, 12);
  EXPECT_EQ(Press("7 M 2 MR").display, "7");
  EXPECT_EQ(Press("7 M 2 MR 1").display, "71");  // MR keeps the entry open
}

TEST(Calculator, StartValueIsContinuedOrReplaced) {
  EXPECT_EQ(Press("3", 12.5).display, "12.53");
  EXPECT_EQ(Press("", 12.5).display, "12.5");
  EXPECT_EQ(Press(". 5", 12).display, "12.5");
  EXPECT_EQ(Press("", 0).display, "");
  EXPECT_EQ(Press("", 12.5, true).display, "");
  EXPECT_EQ(Press("4", 12.5, true).display, "4");
  EXPECT_EQ(Calculator(0, false).Value(), 0);
  EXPECT_EQ(Calculator(12.5, false).Value(), 12.5);
}

TEST(Calculator, CopyTakesTheEntryThenCompletes) {
  const Outcome run = Press("5 + 3 copy");
  EXPECT_EQ(run.copies, std::vector<std::string>{"3"});
  EXPECT_EQ(run.display, "8");
  EXPECT_EQ(Press("copy").copies, std::vector<std::string>{""});
}

TEST(CalculatorNumber, EveryWrittenFormReadsBack) {
  for (double v : {0.0, 1.0, -1.0, 12.5, 1e15, 9999999999999999.0, -999999999999999.0, 1e16, -1e16, 1e300,
                   -1e-300, 1e-10, 3.141592653589793, 123456.789012345678, std::numeric_limits<double>::max()}) {
    const std::optional<std::string> s = FormatReal(v);
    ASSERT_TRUE(s) << v;
    EXPECT_LE(s->size(), kCalculatorDisplayChars) << *s;
    const double back = DisplayValue(*s);
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-8) << *s;
  }
  EXPECT_FALSE(FormatReal(std::nan("")));
  EXPECT_FALSE(FormatReal(std::numeric_limits<double>::infinity()));
}

TEST(CalculatorNumber, DisplayReadsAsNumber) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},        {"   ", 0},     {"12.5  ", 12.5}, {"-3", -3},   {"0.", 0},
      {"1.5E+20", 1.5e20}, {"1E-18", 1e-18}, {"abc", 0}, {"+4", 4}};
  for (const auto& [shown, value] : cases) EXPECT_DOUBLE_EQ(DisplayValue(shown), value) << shown;
}

}  // namespace
}  // namespace lrd
