/*
 * Checks picture strings in both directions: Format and FormatInto turn a value into the text
 * shown, and Deformat turns typed text back into a value or refuses it. The tests are tables whose
 * rows name the picture, the input and the expected result, and failure messages carry the picture
 * so that a row can be found. Dates and times travel as whole numbers made by MakeDate and
 * MakeTime. Reading two-digit years depends on the current date, so the reading test fixes the
 * clock and puts it back at the end.
 */
#include "platform/text/picture.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace lrd::text {
namespace {

// Only for literals that are known to parse, since the optional is dereferenced unchecked.
Decimal D(const char* s) { return *Decimal::FromText(s); }
Value Int(int64_t v) { return Value{v}; }
Value Text(const char* s) { return Value{std::string(s)}; }

// In number rows the width counts every position, including sign, grouping and decimal sign. 2024
// under @n4 would be 2,024 with five positions, so the grouping is dropped and 2024 is shown.
struct FormatCase {
  const char* picture;
  Value value;
  // A number too wide even without grouping shows as number signs: 1234.5 under N_6.2B needs seven
  // positions for 1234.50 and gives six signs. The p patterns never do this and grow instead, as
  // 12345 in four positions does.
  const char* shown;
};

TEST(Picture, FormatsEveryPictureInUse) {
  // MakeDate takes month, day, year, while the D pictures below show the day first: this date is
  // 3.06.2024.
  const Day d = MakeDate(6, 3, 2024);
  const Day christmas = MakeDate(12, 24, 1999);
  // A 0 before the number of a date or time picture fills the first part, so D05. gives 03.06.24
  // where D5. gives 3.06.24. In p patterns a # position is filled with zeros and a < position with
  // blanks: 42 is 0042 in ####, and 7 has three blanks before it in <<<#.
  const FormatCase cases[] = {
      // text
      {"@s20", Text("Meier"), "Meier"},
      {"s5", Text("Jürgensen"), "Jürge"},
      {"@s4", Int(1999), "1999"},
      // whole numbers, "," grouping by default
      {"@n-13", Int(1234567), "1,234,567"},
      {"n-13", Int(-42), "-42"},
      {"n-13", Int(0), "0"},
      {"@n3", Int(100), "100"},
      {"n3", Int(-5), "-5"},
      {"@n4", Int(2024), "2024"},          // grouped form too wide: shown plain
      {"@n4", Text("1987"), "1987"},       // over a STRING field
      {"n3", Int(12345), "###"},
      {"n_4", Int(2024), "2024"},
      {"N_4", Int(1999), "1999"},
      {"n-6", Int(123456), "123456"},
      {"N13", Int(1042), "1,042"},
      {"@N3", Int(100), "100"},
      {"@n1", Int(5), "5"},
      {"@n2", Int(18), "18"},
      {"@N6B", Int(0), ""},
      {"@N6B", Int(1500), "1,500"},
      {"@N6.B", Int(1500), "1.500"},
      {"N6.", Value{95.6}, "96"},
      {"N6_B", Int(123456), "123456"},
      {"N6_B", Int(0), ""},
      // places and money
      {"n-10.2", D("1234.5"), "1,234.50"},
      {"n-10.2", D("-0.005"), "-0.01"},
      {"n-7.2", Value{2.675}, "2.68"},
      {"@N5.2", Value{90.5}, "90.50"},
      {"N_6.2B", Value{0.0}, ""},
      {"N_6.2B", Value{1234.5}, "######"},
      {"N_6.2B", Value{123.4}, "123.40"},
      {"@N-10.`2B", D("1234.56"), "1.234,56"},
      {"N-10.`2B", D("-12.5"), "-12,50"},
      {"N-10.`2B", D("0.00"), ""},
      {"N-10.`2B", D("-99999.99"), "-99.999,99"},
      {"N-7.`2B", D("1234.5"), "1234,50"},  // grouped would need 8 positions
      {"N-7`2", D("8.5"), "8,50"},
      {"N-7`2", D("0"), "0,00"},
      // dates
      {"@D6.", Int(d), "3.06.2024"},
      {"D6.", Int(christmas), "24.12.1999"},
      {"D6.B", Int(0), ""},
      {"D6.", Int(0), ""},
      {"D6", Int(d), "3/06/2024"},
      {"@D5.", Int(d), "3.06.24"},
      {"@D5.B", Int(christmas), "24.12.99"},
      {"@D05.", Int(d), "03.06.24"},
      {"D06.", Int(d), "03.06.2024"},
      {"D6.", Int(LastDay + 1), ""},
      // times
      {"@T01", Int(MakeTime(8, 5, 9)), "08:05"},
      {"T1", Int(MakeTime(8, 5, 9)), "8:05"},
      {"T1", Int(0), ""},
      {"T4", Int(MakeTime(17, 30, 2)), "17:30:02"},
      {"T4", Int(MakeTime(0, 0, 0)), "0:00:00"},
      // patterns
      {"pPage <<<#p", Int(7), "Page    7"},
      {"pPage <<<#p", Int(1234), "Page 1234"},
      {"pPage <<<#p", Int(12345), "Page 12345"},
      {"pSeite  <<#p", Int(12), "Seite   12"},
      {"pSeite<<#p", Int(0), "Seite  0"},
      {"P####P", Int(42), "0042"},
      {"pPage <<<#p", Int(std::numeric_limits<int64_t>::min()), "Page -9223372036854775808"},
      // no picture of ours
      {"", Int(5), "5"},
      {"@X9", Text("abc"), "abc"},
  };
  for (const auto& c : cases) {
    // Pictures that do not parse, here the empty one and @X9, still give the value as plain text.
    EXPECT_EQ(Format(c.value, c.picture), c.shown) << c.picture;
    // Into a list cell that still holds a longer text of the page before.
    const auto picture = ParsePicture(c.picture);
    // FormatInto needs a parsed picture, so the rows without one end here.
    if (!picture) continue;
    // Longer than any text in the table, so leftovers show up if FormatInto appends or overwrites
    // only the beginning.
    std::string cell = "Vorheriger, längerer Zelleninhalt";
    FormatInto(c.value, *picture, cell);
    EXPECT_EQ(cell, c.shown) << c.picture;
  }
}

struct ReadCase {
  const char* picture;
  const char* typed;
  // An empty entry is not a refusal: it reads as 0, 0.00 or empty text, depending on the picture.
  std::optional<Value> value;  // nullopt: refused
};

TEST(Picture, ReadsTypedTextOrRefusesIt) {
  // Two-digit years fall in a window that reaches from 80 years before the clock's year to 19
  // after it. With 2024 fixed, 43 is 2043 and 44 is 1944; under the system clock these rows would
  // change their meaning as years pass.
  SetTestClock(MakeDate(6, 15, 2024), MakeTime(12, 0, 0));
  const std::optional<Value> refused;
  // Grouping may be left out, but where typed it must stand at every third digit and be the
  // picture's own sign. Extra places are rounded, so 12.5 under n-13 reads as 13, yet 1,5 under
  // @N6.B is refused because that picture has no decimal sign. The width then limits the result:
  // 12345.67 needs eight positions and n-7.2 has seven. In K patterns # takes a digit and ^ a
  // letter, which is stored as a capital.
  const ReadCase cases[] = {
      {"s5", "Jürgensen", Text("Jürge")},
      {"@s20", "", Text("")},
      {"n-13", " 1,234,567 ", Int(1234567)},
      {"n-13", "-42", Int(-42)},
      {"n-13", "1234567", Int(1234567)},
      {"n-13", "", Int(0)},
      {"n-13", "12,34", refused},       // misplaced grouping
      {"n-13", "1,2345", refused},
      {"n-13", ",123", refused},
      {"n-13", "abc", refused},
      {"n-13", "-", refused},
      {"n-13", "12.5", Int(13)},        // rounded into the places
      {"@N6.B", "1.500", Int(1500)},
      {"@N6.B", "90", Int(90)},
      {"@N6.B", "1,5", refused},        // no decimal comma in a whole number
      {"@N6.B", "1,0", refused},
      {"@N6B", "1,5", refused},         // a misplaced grouping
      {"@n3", "-5", refused},           // no minus in the picture
      {"@n3", "1000", refused},         // too wide
      {"@n3", "999", Int(999)},
      {"n_4", "2024", Int(2024)},
      {"n_4", "2,024", refused},        // no grouping in the picture
      {"n-10.2", "1,234.5", Value{D("1234.50")}},
      {"n-10.2", "-0.005", Value{D("-0.01")}},
      {"n-10.2", ".5", Value{D("0.50")}},
      {"n-7.2", "12345.67", refused},   // 8 positions
      {"N-10.`2B", "1.234,56", Value{D("1234.56")}},
      {"N-10.`2B", "1234,56", Value{D("1234.56")}},
      {"N-10.`2B", "-12,5", Value{D("-12.50")}},
      {"N-10.`2B", "12.50", refused},   // "." is the grouping here
      {"N-10.`2B", "", Value{D("0.00")}},
      {"N-10.`2B", ",", refused},
      {"N-10.`2B", "10000000,00", refused},
      {"N-7`2", "3,14159", Value{D("3.14")}},
      {"N_6.2B", "90.5", Value{D("90.50")}},
      {"D6.", "3.6.2024", Int(MakeDate(6, 3, 2024))},
      {"D6.", "03/06/2024", Int(MakeDate(6, 3, 2024))},
      {"D6.", "29.2.2024", Int(MakeDate(2, 29, 2024))},
      {"D6.", "29.2.2023", refused},
      {"D6.", "31.4.2024", refused},
      {"D6.", "0.1.2024", refused},
      {"D6.", "1.13.2024", refused},
      {"D6.", "31.12.1800", refused},
      {"D6.", "1.1.2100", refused},
      {"D6.", "1.1.1801", Int(FirstDay)},
      {"D6.", "31.12.2099", Int(LastDay)},
      {"D6.", "1.2", refused},
      {"D6.", "1.2.202", refused},
      {"D6.", "1..2024", refused},
      {"D6.B", "", Int(0)},
      {"D5.", "1.2.43", Int(MakeDate(2, 1, 2043))},  // window 1944..2043
      {"D5.", "1.2.44", Int(MakeDate(2, 1, 1944))},
      {"D05.", "24.12.99", Int(MakeDate(12, 24, 1999))},
      {"T01", "8:05", Int(MakeTime(8, 5, 0))},
      {"T01", "08.05", Int(MakeTime(8, 5, 0))},
      {"T01", "24:00", refused},
      {"T01", "8:60", refused},
      {"T01", "8", refused},
      {"T01", "8:05:10", refused},
      {"T01", "", Int(0)},
      {"T4", "23:59:59", Int(MakeTime(23, 59, 59))},
      {"T4", "7:15", Int(MakeTime(7, 15, 0))},
      {"pPage <<<#p", "Page    7", Int(7)},
      {"pPage <<<#p", "Seite 7", refused},
      // Key-in patterns: fixed characters and blanks may be typed or left out.
      {"K## ###### ^ ###K", "12 345678 a 901", Text("12 345678 A 901")},
      {"K## ###### ^ ###K", "12345678A901", Text("12 345678 A 901")},
      {"K## ###### ^ ###K", "  ", Text("")},
      {"K## ###### ^ ###K", "12 345678 A 90", refused},   // a position left empty
      {"K## ###### ^ ###K", "12 345678 A 9012", refused}, // more than the pattern holds
      {"K## ###### ^ ###K", "12 345678 1 901", refused},  // a digit for the letter
      {"K## ###### ^ ###K", "12 34567x A 901", refused},  // a letter for a digit
      {"K### ###-##K", "100200-30", Text("100 200-30")},
      {"K### ###-##K", "10020030", Text("100 200-30")},
      {"", "as typed ", Text("as typed ")},
  };
  for (const auto& c : cases) {
    const auto got = Deformat(c.typed, c.picture);
    // Compares acceptance first, so a row fails both when good text is refused and when bad text
    // is read.
    EXPECT_EQ(got.has_value(), c.value.has_value()) << c.picture << " <- '" << c.typed << "'";
    // Values are compared only if both exist; a mismatch was already reported above.
    if (got && c.value) {
      EXPECT_EQ(*got, *c.value) << c.picture << " <- '" << c.typed << "'";
    }
  }
  // Puts back the clock for later tests in the same process. A failed EXPECT does not leave the
  // loop, so this line is still reached.
  UseSystemClock();
}

TEST(Picture, WhatIsShownReadsBackAsTheSameValue) {
  // Rows must lose nothing when shown: T01 has no seconds, so its time has none, and the amounts
  // have just two places. -98.765,43 fills its ten positions exactly, while 1,234,567.89 would
  // need twelve and goes out without grouping, which must also read back.
  const struct {
    const char* picture;
    Value value;
  } cases[] = {
      {"N-10.`2B", Value{D("-98765.43")}}, {"n-10.2", Value{D("1234567.89")}},
      {"n-13", Int(-2147483647)},          {"D6.", Int(MakeDate(2, 29, 2000))},
      {"D05.", Int(MakeDate(1, 1, 2001))}, {"T4", Int(MakeTime(23, 59, 59))},
      {"T01", Int(MakeTime(0, 1, 0))},     {"K### ### ##K", Text("100 200 30")},
  };
  for (const auto& c : cases) {
    const auto back = Deformat(Format(c.value, c.picture), c.picture);
    // Stops the test here, because the next line dereferences the result.
    ASSERT_TRUE(back) << c.picture;
    EXPECT_EQ(*back, c.value) << c.picture;
  }
}

TEST(Picture, ParsesTheParts) {
  // Read from the left: an optional @, N for a number, a minus allowed, ten positions, "." as
  // grouping, the backtick for a decimal comma, two places, and B to show zero as blank.
  const auto money = ParsePicture("@N-10.`2B");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->kind, Picture::Kind::Number);
  EXPECT_EQ(money->width, 10);
  EXPECT_TRUE(money->minus);
  EXPECT_EQ(money->grouping, '.');
  EXPECT_EQ(money->point, ',');
  EXPECT_EQ(money->places, 2);
  EXPECT_TRUE(money->blankZero);
  // Characters left over after a complete picture make all of it invalid, as in n3X and s20x. A
  // text or number picture needs its width, and a p pattern needs at least one position for a
  // digit.
  for (const char* bad : {"", "@", "s", "n", "n-", "nB", "D7.", "T2", "n3X", "s20x", "pPagep"}) {
    EXPECT_FALSE(ParsePicture(bad)) << bad;
  }
}

}  // namespace
}  // namespace lrd::text
