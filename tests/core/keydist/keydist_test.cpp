/*
 * Checks the stops that divide the range between a first and a last key, for text and for numbers,
 * and the mapping between such stops and thumb positions 1 to 100. The text and number generators
 * are used through a setup call followed by repeated next calls; their state lives outside the
 * tests, so a new setup must come before a new series. ThumbStops instead holds its stops in an
 * object, so several ranges can be used side by side. Exact values are checked at the ends, and
 * order is checked in between.
 */
#include <gtest/gtest.h>

#include "core/keydist/number_stops.h"
#include "core/keydist/text_stops.h"
#include "core/keydist/thumb_stops.h"
#include "platform/text/collation.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

// Collects one full series: the first call gives the first key and the hundredth the last. The 0
// passed to the setup leaves the choice of letters to classes.
std::vector<std::string> TextStops(int32_t length, std::string_view low, std::string_view high,
                                   int32_t classes = StopLetters) {
  SetupTextStops(length, classes, 0, low, high);
  std::vector<std::string> out;
  for (int i = 0; i < 100; ++i) out.push_back(NextTextStop());
  return out;
}

// Equal neighbours pass, because a narrow range can give the same stop several times.
void ExpectRising(const std::vector<std::string>& stops) {
  for (size_t i = 1; i < stops.size(); ++i)
    EXPECT_LE(text::CompareExact(stops[i - 1], stops[i]), 0) << stops[i - 1] << " > " << stops[i];
}

TEST(StopAlphabet, ClassesPickLatin1Characters) {
  const std::u32string upper = TextStopGenerator::AlphabetOf(StopLetters);
  // The capitals from U+00C0 to U+00DE are 31 codes; without the multiplication sign 30 remain,
  // and 26 + 30 = 56.
  EXPECT_EQ(upper.size(), 56u);  // A-Z and the 30 accented capitals
  EXPECT_EQ(upper.substr(0, 26), U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_NE(upper.find(U'Ä'), std::u32string::npos);
  EXPECT_EQ(upper.find(U'×'), std::u32string::npos);
  EXPECT_EQ(upper.find(U'ß'), std::u32string::npos);
  // Þ has the highest code of the capitals, which makes it the filler for short last keys in the
  // tests below.
  EXPECT_EQ(upper.back(), U'Þ');
  EXPECT_EQ(TextStopGenerator::AlphabetOf(StopDigits), U"0123456789");
  const std::u32string punct = TextStopGenerator::AlphabetOf(StopPunctuation);
  EXPECT_EQ(punct.size(), 30u);
  EXPECT_EQ(punct.front(), U' ');  // code order
  EXPECT_NE(punct.find(U'£'), std::u32string::npos);
  const std::u32string both = TextStopGenerator::AlphabetOf(StopLetters | StopLowerCase);
  EXPECT_NE(both.find(U'ß'), std::u32string::npos);
  EXPECT_NE(both.find(U'a'), std::u32string::npos);
  EXPECT_EQ(TextStopGenerator::AlphabetOf(0), U"");
}

TEST(TextStops, AdamToZornInBase27) {
  TextStopGenerator g(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, 4, "ADAM", "ZORN");
  EXPECT_EQ(g.Prefix(), U"");
  EXPECT_EQ(g.LowValue(), 22639);   // 1*27^3 + 4*27^2 + 1*27 + 13
  EXPECT_EQ(g.HighValue(), 523193);
  // The range 523193 - 22639 = 500554 is split into 99 gaps, 5056.1 each, and the fraction is
  // dropped.
  EXPECT_EQ(g.Step(), 5056);
  EXPECT_EQ(g.Next(), "ADAM");
  EXPECT_EQ(g.Next(), "AJZT");      // 22639 + 5056 = 1,10,26,20
  std::string last;
  // Ninety-nine steps of 5056 reach only 523183, which reads ZORD, so the hundredth call has to
  // give the last key exactly rather than the running sum.
  for (int k = 3; k <= 100; ++k) last = g.Next();
  EXPECT_EQ(last, "ZORN");
}

TEST(TextStops, FirstAndLastAreTheKeysAndStopsRise) {
  const auto stops = TextStops(20, "ADAM", "ZORN");
  EXPECT_EQ(stops.front(), "ADAM");
  EXPECT_EQ(stops.back(), "ZORN");
  ExpectRising(stops);
}

TEST(TextStops, CommonPrefixStartsEveryStop) {
  // Both keys share ME, so only the tails are valued, four characters each: IER is filled with a
  // blank and YER with Þ.
  const auto stops = TextStops(20, "MEIER", "MEYER");
  EXPECT_EQ(stops.front(), "MEIER ");
  for (const auto& s : stops) EXPECT_EQ(s.substr(0, 2), "ME") << s;
  EXPECT_EQ(stops.back(), "MEYERÞ");  // the padded last key's tail
  ExpectRising(stops);
}

TEST(TextStops, ShortLastKeyIsPaddedWithTheLastLetter) {
  // After the shared B the last key has nothing left. Filled with blanks it would value below AU
  // and the stops would fall; filled with Þ it lies above.
  const auto stops = TextStops(6, "BAU", "B");
  EXPECT_EQ(stops.front(), "BAU  ");
  EXPECT_EQ(stops.back(), "BÞÞÞÞ");
  ExpectRising(stops);
}

TEST(TextStops, LowerCaseTailsAreUpperCasedBeforeValuing) {
  const auto stops = TextStops(10, "adam", "ZORN");
  EXPECT_EQ(stops.front(), "ADAM");
  const auto upper = TextStops(10, "ADAM", "ZORN");
  EXPECT_EQ(stops, upper);
  // Upper-only flag: letters whatever the classes say.
  SetupTextStops(10, StopDigits, 1, "adam", "ZORN");
  EXPECT_EQ(NextTextStop(), "ADAM");
}

TEST(TextStops, ValuesStayInsideTheFourCharacterRange) {
  // With 56 letters the base is 57, so the top value is 57^4 - 1 = 10556000, four digits of 56. A
  // step here is about 47000, and a thousand calls run far past that.
  SetupTextStops(4, StopLetters, 0, "ADAM", "ZORN");
  std::string s;
  for (int k = 1; k <= 1000; ++k) s = NextTextStop();
  EXPECT_EQ(s, "ÞÞÞÞ");  // clamped at base^4 - 1
  // A last key outside the alphabet values below the first: the stops fall, and
  // far calls clamp at 0, which is the first letter everywhere.
  SetupTextStops(4, StopLetters, 0, "Z", "~");
  for (int k = 1; k <= 1000; ++k) s = NextTextStop();
  EXPECT_EQ(s, "AAAA");
}

TEST(TextStops, EmptyAlphabetRepeatsTheKeys) {
  SetupTextStops(4, 0, 0, "ADAM", "ZORN");
  EXPECT_EQ(NextTextStop(), "ADAM");
  EXPECT_EQ(NextTextStop(), "ADAM");
}

TEST(NumberStops, EvenStepsAndExactEnds) {
  SetupNumberStops({.low = 1, .high = 100});
  for (int k = 1; k <= 100; ++k) EXPECT_DOUBLE_EQ(NextNumberStop(), k);
  // Unlike the text stops, the numbers are not clamped after the hundredth call.
  EXPECT_DOUBLE_EQ(NextNumberStop(), 101);  // further calls go on
  SetupNumberStops({.low = 5, .high = 5});
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(NextNumberStop(), 5);
  SetupNumberStops({.low = 0, .high = 27});
  double last = 0;
  // The step is 27 / 99 = 0.2727..., and adding it up can miss 27 by a rounding error. The
  // comparison below is exact, so the last stop must be the high key itself.
  for (int k = 1; k <= 100; ++k) last = NextNumberStop();
  EXPECT_EQ(last, 27.0);  // not 26.999...
}

TEST(ThumbStops, NumberPositions) {
  const ThumbStops t = ThumbStops::ForNumbers(1, 100);
  EXPECT_FALSE(t.IsText());
  EXPECT_EQ(t.NumberAt(1), 1);
  EXPECT_EQ(t.NumberAt(100), 100);
  // A key takes the position of the first stop that is not below it; keys before the range give 1
  // and keys after it give 100.
  EXPECT_EQ(t.PositionOf(int64_t{0}), 1);
  EXPECT_EQ(t.PositionOf(int64_t{50}), 50);
  EXPECT_EQ(t.PositionOf(int64_t{101}), 100);
  const ThumbStops odd = ThumbStops::ForNumbers(0, 27);
  EXPECT_EQ(odd.NumberAt(100), 27);
  EXPECT_EQ(odd.NumberAt(2), 0);  // 0.2727... truncated
  // Without stops the answer is 0, which lies outside the positions 1 to 100.
  EXPECT_EQ(ThumbStops().PositionOf(int64_t{5}), 0);
  EXPECT_TRUE(ThumbStops().empty());
}

TEST(ThumbStops, TextPositionsIgnoreCaseAndTrailingBlanks) {
  const ThumbStops t = ThumbStops::ForText(20, "Meier", "Meyer");
  ASSERT_TRUE(t.IsText());
  EXPECT_EQ(t.TextAt(1), "MeIER ");  // the prefix keeps its letters as they are
  EXPECT_EQ(t.PositionOf("meier   "), 1);
  EXPECT_EQ(t.PositionOf("MEYER"), 100);
  EXPECT_EQ(t.PositionOf("Mezger"), 100);
  const int middle = t.PositionOf("Meoer");
  EXPECT_GT(middle, 1);
  EXPECT_LT(middle, 100);
  EXPECT_LE(t.PositionOf("Meler"), middle);
  // A range of one key gives equal stops: the first of them is the key's place.
  const ThumbStops one = ThumbStops::ForText(20, "Meier", "Meier");
  EXPECT_EQ(one.PositionOf("MEIER"), 1);
  EXPECT_EQ(one.PositionOf("Abel"), 1);
  EXPECT_EQ(one.PositionOf("Meiez"), 100);
  const ThumbStops cut = ThumbStops::ForText(4, "ADAMS", "ZORNIG");
  // The length of 4 cuts both keys, so the stops begin and end with the shortened forms.
  EXPECT_EQ(cut.TextAt(1), "ADAM");
  EXPECT_EQ(cut.TextAt(100), "ZORN");
}

// Stops fall where the German order puts the keys: an umlaut with its base letter, so a
// name's thumb position follows its place in the list, and a thumb in the middle lands
// in the middle of the alphabet.
TEST(ThumbStops, TextStopsFollowTheGermanOrder) {
  const ThumbStops t = ThumbStops::ForText(20, "Abel", "Zander");
  // The order is checked with the sort key that ignores case and not with CompareExact, since
  // these stops follow the list's order.
  for (int p = 2; p <= ThumbStops::Count; ++p)
    EXPECT_LE(text::NoCaseSortKey(t.TextAt(p - 1)), text::NoCaseSortKey(t.TextAt(p))) << t.TextAt(p);
  const char* ordered[] = {"Abel",    "Ärger",   "Bach", "Müller", "Otto",  "Özdemir",
                           "Schmidt", "Straße",  "Übel", "Ulm",    "Zander"};
  for (std::size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_LE(t.PositionOf(ordered[i - 1]), t.PositionOf(ordered[i])) << ordered[i];
  EXPECT_NEAR(t.PositionOf("Özdemir"), t.PositionOf("Ozdemir"), 1);
  // O lies 14 of the 25 letter steps from A to Z, a little past the middle. An umlaut valued after
  // Z would land near the end instead.
  EXPECT_GT(t.PositionOf("Özdemir"), 50);
  EXPECT_LT(t.PositionOf("Özdemir"), 65);
  EXPECT_LE(t.PositionOf("Ärger"), 4);
  const std::string middle = t.TextAt(50);
  // Half of the 25 steps from A to Z is 12.5, which falls between M and N.
  EXPECT_TRUE(middle[0] == 'M' || middle[0] == 'N') << middle;
  // Ends with umlauts and "ß" give stops of their base letters, still rising.
  const ThumbStops u = ThumbStops::ForText(10, "Ärger", "Übelstraße");
  EXPECT_EQ(u.TextAt(1), "ARGE");
  EXPECT_EQ(u.PositionOf("arge"), 1);
  // The first stop keeps four characters, ARGE, which sorts before the whole key, so the key
  // itself belongs to the next stop.
  EXPECT_EQ(u.PositionOf("Ärger"), 2);
  EXPECT_EQ(u.PositionOf("Zorn"), 100);
  for (int p = 2; p <= ThumbStops::Count; ++p)
    EXPECT_LE(text::NoCaseSortKey(u.TextAt(p - 1)), text::NoCaseSortKey(u.TextAt(p))) << u.TextAt(p);
}

}  // namespace
}  // namespace lrd
