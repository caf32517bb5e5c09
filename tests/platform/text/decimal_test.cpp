/*
 * Checks the exact decimal arithmetic of Decimal, the fixed-size Dec built on it, and the
 * conversions between Value and plain types. Most results are compared as text, because ToString
 * also shows the number of places, which == ignores. Failure takes two forms: arithmetic that
 * grows too large returns a value marked as overflowed, while text, packed bytes or assignments
 * that do not fit are refused with an empty result or false.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

#include "platform/text/value.h"

namespace lrd::text {
namespace {

// Turns a literal into a Decimal. Text that does not parse fails the test but still yields a
// usable, overflowed value, so the empty optional is never dereferenced.
Decimal D(const char* s) {
  auto d = Decimal::FromText(s);
  EXPECT_TRUE(d) << s;
  return d ? *d : Decimal::Overflowed();
}

TEST(Decimal, TextInAndOut) {
  EXPECT_EQ(D("12.50").ToString(), "12.50");
  EXPECT_EQ(D("-0.05").ToString(), "-0.05");
  EXPECT_EQ(D(" +7 ").ToString(), "7");
  EXPECT_EQ(D(".5").ToString(), "0.5");
  // 31 digits are the most that fit; the list of bad texts below ends with one of 32.
  EXPECT_EQ(D("1234567890123456789012345678901").ToString(), "1234567890123456789012345678901");
  EXPECT_EQ(D("-123456789012345678901.0005").ToString(), "-123456789012345678901.0005");  // past 64 bits
  // Blanks are accepted around a number but not inside it, and a comma is never a decimal sign
  // here.
  for (const char* bad : {"", " ", "-", ".", "1.2.3", "1,5", "12a", "1 2", "--1",
                          "12345678901234567890123456789012"}) {
    EXPECT_FALSE(Decimal::FromText(bad)) << bad;
  }
}

TEST(Decimal, RescaleRoundsHalfAwayFromZero) {
  struct Case {
    const char* in;
    int places;
    const char* out;
  } cases[] = {
      {"2.345", 2, "2.35"}, {"-2.345", 2, "-2.35"}, {"2.344", 2, "2.34"},
      {"0.5", 0, "1"},      {"-0.5", 0, "-1"},      {"0.49", 0, "0"},
      {"1.5", 3, "1.500"},  {"99.995", 2, "100.00"},
  };
  // Going to more places only pads, as 1.5 to 1.500; going to fewer may carry into a new digit, as
  // 99.995 to 100.00.
  for (const auto& c : cases) EXPECT_EQ(D(c.in).Rescale(c.places).ToString(), c.out) << c.in;
}

TEST(Decimal, ExactArithmetic) {
  EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
  EXPECT_EQ((D("10") - D("0.01")).ToString(), "9.99");
  // A product keeps the places of both factors: 2 + 1 gives 88.900. Nothing is rounded until
  // Rescale is called.
  EXPECT_EQ((D("3.50") * D("25.4")).ToString(), "88.900");
  EXPECT_EQ((D("2.00") * D("0.03937")).Rescale(2).ToString(), "0.08");
  EXPECT_EQ(D("1").Divide(D("3"), 4).ToString(), "0.3333");
  // Divide is given its places and rounds to them, so 0.666... becomes 0.67.
  EXPECT_EQ(D("2").Divide(D("3"), 2).ToString(), "0.67");
  EXPECT_EQ(D("-2").Divide(D("3"), 2).ToString(), "-0.67");
  EXPECT_EQ(D("100").Divide(D("0.001"), 0).ToString(), "100000");
  EXPECT_EQ(D("0.00001").Divide(D("1000"), 2).ToString(), "0.00");
  EXPECT_TRUE(D("1").Divide(D("0"), 2).Overflow());
  EXPECT_EQ(D("1.50"), D("1.5"));
  EXPECT_LT(D("-1.7"), D("-1.5"));
  // The operands differ in places, so their digits alone would mislead: 5 against 5 here, 100
  // against 99999 below.
  EXPECT_LT(D("0.05"), D("0.5"));
  EXPECT_GT(D("100"), D("99.999"));
}

TEST(Decimal, OverflowIsMarkedNeverWrapped) {
  // 31 nines, the largest value. Adding 1, one more decimal place or a division by 0.1 each needs
  // a 32nd digit.
  const Decimal big = D("9999999999999999999999999999999");
  EXPECT_FALSE(big.Overflow());
  EXPECT_TRUE((big + Decimal(1)).Overflow());
  EXPECT_TRUE((big * big).Overflow());
  EXPECT_TRUE((big * Decimal(10) - big).Overflow());  // the mark sticks
  EXPECT_TRUE(big.Rescale(1).Overflow());
  EXPECT_TRUE(big.Divide(D("0.1"), 0).Overflow());
  EXPECT_TRUE(Decimal::FromDouble(1e40, 0).Overflow());
}

TEST(Decimal, FromDoubleRoundsAtFifteenDigits) {
  // The double nearest 2.675 lies slightly below it. Taken to 15 significant digits first it is
  // 2.67500000000000 again, which then rounds away from zero to 2.68.
  EXPECT_EQ(Decimal::FromDouble(2.675, 2).ToString(), "2.68");
  EXPECT_EQ(Decimal::FromDouble(-2.675, 2).ToString(), "-2.68");
  EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2, 2).ToString(), "0.30");
  EXPECT_EQ(Decimal::FromDouble(1234.5, 0).ToString(), "1235");
  EXPECT_EQ(Decimal::FromDouble(1e-20, 2).ToString(), "0.00");
  // Near and far from a whole number of cents, and either side of 10^12 scaled.
  EXPECT_EQ(Decimal::FromDouble(1.005, 2).ToString(), "1.01");
  // At 15 digits this is already 2.50000000000000, hence 3 and not 2.
  EXPECT_EQ(Decimal::FromDouble(2.4999999999999996, 0).ToString(), "3");
  EXPECT_EQ(Decimal::FromDouble(0.123456, 2).ToString(), "0.12");
  EXPECT_EQ(Decimal::FromDouble(-0.07, 2).ToString(), "-0.07");
  // Scaled by 100 this is 999999999999, just under 10^12; the next value scales to 1234567890123,
  // just over it.
  EXPECT_EQ(Decimal::FromDouble(9999999999.99, 2).ToString(), "9999999999.99");
  EXPECT_EQ(Decimal::FromDouble(12345678901.23, 2).ToString(), "12345678901.23");
  EXPECT_EQ(Decimal::FromDouble(1e13 + 0.5, 0).ToString(), "10000000000001");
  EXPECT_DOUBLE_EQ(D("-12.25").ToDouble(), -12.25);
  // ToInt cuts the fraction off towards zero; rounding would give -13.
  EXPECT_EQ(D("-12.75").ToInt(), -12);
}

TEST(Decimal, PackedForm) {
  // Each digit takes a half byte after a leading sign half byte, 0 for plus and F for minus. Five
  // digits and the sign fill three bytes: -123.45 becomes F1 23 45. The point is not stored.
  struct Case {
    const char* value;
    int digits, places;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"123.45", 5, 2, {0x01, 0x23, 0x45}},
      {"-123.45", 5, 2, {0xF1, 0x23, 0x45}},
      {"0.5", 5, 2, {0x00, 0x00, 0x50}},
      {"99999.99", 7, 2, {0x09, 0x99, 0x99, 0x99}},
      {"-0.01", 7, 2, {0xF0, 0x00, 0x00, 0x01}},
      {"12", 4, 0, {0x00, 0x00, 0x12}},  // even digit count: a leading zero half byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(D(c.value).Pack(c.digits, c.places), c.bytes) << c.value;
    auto back = Decimal::Unpack(c.bytes, c.digits, c.places);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, D(c.value));
    // The places come from the argument, so 0.5 packed with two places returns as 0.50.
    EXPECT_EQ(back->Places(), c.places);
  }
  EXPECT_EQ(D("1.234").Pack(5, 2), std::vector<uint8_t>({0x00, 0x01, 0x23}));
  // An empty vector means the value does not fit: (5,2) leaves three digits before the point.
  EXPECT_TRUE(D("1000.00").Pack(5, 2).empty());
  EXPECT_TRUE(D("999.995").Pack(5, 2).empty());  // rounds to 1000.00
  EXPECT_FALSE((Decimal::Unpack({0x01, 0x23}, 5, 2)));
  // The leading half byte 5 is no sign, and the A in the next case is no digit.
  EXPECT_FALSE((Decimal::Unpack({0x51, 0x23, 0x45}, 5, 2)));
  EXPECT_FALSE((Decimal::Unpack({0x01, 0x2A, 0x45}, 5, 2)));
  EXPECT_FALSE((Decimal::Unpack({0x01, 0x23, 0x45}, 4, 2)));  // a fifth digit in 4
}

TEST(Dec, AssignRoundsAndRefusesWhatDoesNotFit) {
  Dec<5, 2> inches;
  EXPECT_TRUE(inches.Assign(D("3.456")));
  EXPECT_EQ(inches.value().ToString(), "3.46");
  EXPECT_TRUE(inches.Assign(D("-999.99")));
  EXPECT_FALSE(inches.Assign(D("1000")));
  EXPECT_FALSE(inches.Assign(D("999.995")));
  EXPECT_FALSE(inches.Assign(Decimal::Overflowed()));
  // A refused Assign leaves the old value alone: -999.99 survives all three refusals, including
  // 999.995, which would round to 1000.00.
  EXPECT_EQ(inches.value().ToString(), "-999.99");
  Dec<5, 2> copy;
  EXPECT_TRUE(copy.Unpack(inches.Pack()));
  EXPECT_EQ(copy, inches);
  EXPECT_EQ((Dec<7, 2>().value().ToString()), "0.00");
}

TEST(Value, Conversions) {
  EXPECT_EQ(ToInt(Value{}), 0);
  EXPECT_EQ(ToInt(Value{2.9}), 2);
  EXPECT_EQ(ToInt(Value{-2.9}), -2);
  EXPECT_EQ(ToInt(Value{D("12.75")}), 12);
  EXPECT_EQ(ToInt(Value{std::string(" 42 ")}), 42);
  // Text that is no number converts to 0 without reporting an error, just as an empty Value does.
  EXPECT_EQ(ToInt(Value{std::string("abc")}), 0);
  EXPECT_DOUBLE_EQ(ToDouble(Value{int64_t{3}}), 3.0);
  EXPECT_DOUBLE_EQ(ToDouble(Value{std::string("1.25")}), 1.25);
  EXPECT_EQ(ToText(Value{}), "");
  EXPECT_EQ(ToText(Value{int64_t{-7}}), "-7");
  // The binary sum is 0.30000000000000004; the text must not show that tail.
  EXPECT_EQ(ToText(Value{0.1 + 0.2}), "0.3");
  EXPECT_EQ(ToText(Value{1.0}), "1");
  EXPECT_EQ(ToText(Value{D("12.50")}), "12.50");
  EXPECT_EQ(ToDecimal(Value{2.675}).Rescale(2).ToString(), "2.68");
}

}  // namespace
}  // namespace lrd::text
