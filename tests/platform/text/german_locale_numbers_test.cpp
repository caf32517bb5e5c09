// Numbers read and shown under a German C library locale are the same as under C: they
// go through their pictures and the program's own decimal alone.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ostream>

#include "platform/text/decimal.h"
#include "platform/text/picture.h"
#include "platform/text/value.h"
#include "tests/german_locale.h"

namespace lrd::text {
namespace {

struct TypedCase {
  const char* picture;
  const char* typed;
  double stored;  // what the store holds as a REAL
  const char* shown;
};

// Amounts, prices and premiums with a decimal comma, running times and label sizes with
// a point, whole minutes.
const TypedCase kTyped[] = {
    {"@N-10.`2B", "12,99", 12.99, "12,99"},
    {"@N-10.`2B", "1.234,56", 1234.56, "1.234,56"},
    {"@N-10.`2B", "-0,01", -0.01, "-0,01"},
    {"@N-10.`2B", "99.999,99", 99999.99, "99.999,99"},
    {"@n-10.`2B", "123,45", 123.45, "123,45"},
    {"@N-7`2", "8,27", 8.27, "8,27"},
    {"@N-20.`2", "1.234.567.890,12", 1234567890.12, "1.234.567.890,12"},
    {"@n-10.2", "-2.75", -2.75, "-2.75"},
    {"@N_6.2B", "9.22", 9.22, "9.22"},
    {"@N6.B", "60", 60, "60"},
    {"@n-13.2", "250000.50", 250000.5, "250,000.50"},
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << '"' << c.typed << "\" in " << c.picture; }

class GermanLocaleTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(GermanLocaleTyped, TypedTextIsStoredAndShownExactly) {
  const TypedCase& c = GetParam();
  lrd::testing::GermanLocale german;
  const auto read = Deformat(c.typed, c.picture);
  ASSERT_TRUE(read) << c.typed;
  const double stored = ToDouble(*read);
  EXPECT_EQ(stored, c.stored);
  EXPECT_EQ(Format(Value{stored}, c.picture), c.shown);
  EXPECT_EQ(Format(ToDecimal(Value{stored}), c.picture), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pictures, GermanLocaleTyped, ::testing::ValuesIn(kTyped));

// The suite's German pass is German for the C library too, as the program is under Qt.
TEST(GermanLocaleNumbers, TheTestsTakeTheCLibraryLocaleFromLang) {
  const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!set("LANG") || set("LC_ALL") || set("LC_NUMERIC")) GTEST_SKIP() << "LANG alone does not decide here";
  const char* lang = std::getenv("LANG");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), lang);
}

TEST(GermanLocaleNumbers, DecimalsFromDoublesOnBothPaths) {
  lrd::testing::GermanLocale german;
  struct Case {
    double value;
    int places;
    const char* text;
  } cases[] = {
      {12.99, 2, "12.99"},
      {60, 13, "60.0000000000000"},  // beyond the short path: through 15 significant digits
      {9.22, 13, "9.2200000000000"},
      {-0.01, 14, "-0.01000000000000"},
      {1.5e20, 2, "150000000000000000000.00"},
      {1234.5678901234567, 12, "1234.567890123460"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::FromDouble(c.value, c.places).ToString(), c.text) << c.value;
}

TEST(GermanLocaleNumbers, ValuesAsTextAndAsDoubles) {
  lrd::testing::GermanLocale german;
  struct Case {
    double value;
    const char* text;
  } cases[] = {{12.99, "12.99"}, {60, "60"}, {9.22, "9.22"}, {-0.01, "-0.01"}, {1e300, "1e+300"}, {-1.25e40, "-1.25e+40"}};
  for (const auto& c : cases) EXPECT_EQ(ToText(Value{c.value}), c.text) << c.value;
  for (const auto& [text, value] : {std::pair{"12.99", 12.99}, {"1234.56", 1234.56}, {"-0.01", -0.01}, {"99999.99", 99999.99}})
    EXPECT_EQ(ToDouble(Value{std::string(text)}), value) << text;
}

}  // namespace
}  // namespace lrd::text
