/*
 * Checks the UTF-8 text functions, the two comparison orders and the fixed-capacity string against
 * literal inputs and results. Lengths, cuts and the capacity of Str count code points, not bytes.
 * Counting, cutting and upper-casing leave malformed bytes in place, while CleanInput replaces
 * them. Trailing blanks carry no weight in either comparison order, nor in the comparisons of Str.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include "platform/text/collation.h"
#include "platform/text/str.h"

namespace lrd::text {
namespace {

TEST(Text, CountsAndCutsWholeCharacters) {
  EXPECT_EQ(CharCount("Müller"), 6u);
  EXPECT_EQ(CharCount(""), 0u);
  // Three bytes for the euro sign and four for the emoji: seven bytes, two characters.
  EXPECT_EQ(CharCount("€\xF0\x9F\x98\x80"), 2u);
  EXPECT_EQ(CutTo("Müller", 2), "Mü");
  EXPECT_EQ(CutTo("Müller", 1), "M");
  EXPECT_EQ(CutTo("äöü", 10), "äöü");
  EXPECT_EQ(CutTo("€uro", 1), "€");
  EXPECT_EQ(CutTo("abc", 0), "");
  // A stray byte counts as one character and is kept whole.
  EXPECT_EQ(CharCount("a\xFF" "b"), 3u);
  // The lead byte lacks its continuation but still counts as one character, so a cut to 2 keeps
  // both bytes.
  EXPECT_EQ(CutTo("a\xC3", 2), "a\xC3");
}

TEST(Text, InputFromOutsideBecomesValidUtf8WithoutNul) {
  using namespace std::string_literals;
  // One replacement per rejected byte, not per sequence: the three bytes of an encoded surrogate
  // give three, the four of \xF4\x90\x80\x80 give four.
  const std::string R = "\uFFFD";
  struct Case {
    std::string in, out;
  };
  // NUL is dropped without a replacement. The inputs holding one need the s suffix, since a plain
  // literal would end at the NUL on conversion. Splitting "a\xFF" "b" keeps the b from being read
  // as another hex digit.
  for (const Case& c : {Case{"Müller € \U0001F600", "Müller € \U0001F600"},  // valid text as it is
                        Case{"Ab\0cd"s, "Abcd"}, Case{"\0"s, ""},
                        Case{"a\xFF" "b", "a" + R + "b"},               // a stray byte
                        Case{"\xED\xA0\xBD" "x", R + R + R + "x"},      // a lone high surrogate
                        Case{"\xED\xBF\xBF", R + R + R},              // a lone low surrogate
                        Case{"\xC0\xAF", R + R},                       // an overlong "/"
                        Case{"ab\xC3", "ab" + R},                       // cut inside a character
                        Case{"\xF4\x90\x80\x80", R + R + R + R},       // beyond U+10FFFF
                        Case{"\uFFFD", "\uFFFD"}}) {
    SCOPED_TRACE(c.in);
    const std::string clean = CleanInput(c.in);
    EXPECT_EQ(clean, c.out);
    EXPECT_EQ(clean.find('\0'), std::string::npos);
    EXPECT_EQ(CleanInput(clean), clean) << "clean text stays as it is";
  }
}

TEST(Text, BlanksAreTrailingSpaces) {
  EXPECT_EQ(TrimRight("ab  "), "ab");
  EXPECT_EQ(TrimRight("  ab"), "  ab");
  EXPECT_EQ(TrimRight("   "), "");
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("    "));
  EXPECT_FALSE(IsBlank("  x "));
}

TEST(Text, UpperUsesSimpleMappingAndKeepsEszett) {
  // Simple mapping turns one code point into one, and "ß" has no single capital there, so the
  // character count stays the same.
  EXPECT_EQ(Upper("straße"), "STRAßE");
  EXPECT_EQ(Upper("äöü ÄÖÜ é"), "ÄÖÜ ÄÖÜ É");
  EXPECT_EQ(Upper("abc123"), "ABC123");
  EXPECT_EQ(Upper("a\xFF"), "A\xFF");
}

// A pair with the expected signs of CompareNoCase and CompareExact; -1 means that a sorts before
// b.
struct CompareCase {
  const char* a;
  const char* b;
  int nocase;  // sign
  int exact;
};

// Case-insensitive: the German order (umlauts with their base letters, "ß" as "ss"; an
// accent or "ß" tells texts apart only where the letters are alike); exact: by code point.
TEST(Text, CompareIgnoresTrailingBlanksNoCaseInGermanOrder) {
  // "Müller" / "Mullerova" shows the difference: without case the base letters "muller" are a
  // prefix, so -1; by code point ü (U+00FC) lies above u (U+0075), so 1.
  const CompareCase cases[] = {
      {"Meier", "meier", 0, -1},       {"Meier  ", "Meier", 0, 0},     {"Meier", "Meier ", 0, 0},
      {"Abel ", "Abel", 0, 0},         {"Mai", "Meier", -1, -1},       {"Otto", "Özdemir", -1, -1},
      {"Özdemir", "Schmidt", -1, 1},   {"Zander", "Ärger", 1, -1},     {"ärger", "ZANDER", -1, 1},
      {"Müller", "MÜLLER", 0, 1},      {"Müller", "müller", 0, -1},    {"Muller", "Müller", -1, -1},
      {"Müller", "Mullerova", -1, 1},  {"ab", "abc", -1, -1},          {"", "   ", 0, 0},
      {" a", "a", -1, -1},             {"straße", "STRASSE", 1, 1},    {"Straße", "Strasse", 1, 1},
      {"Straße", "Strasser", -1, 1},   {"a\xFF", "A\xFF", 0, 1},
  };
  // Reduces a result to -1, 0 or 1, so the table fixes the direction and not the size.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(CompareNoCase(c.a, c.b)), c.nocase) << c.a << " / " << c.b;
    // Swapping the arguments must flip the sign, or sorting with this order would be inconsistent.
    EXPECT_EQ(sign(CompareNoCase(c.b, c.a)), -c.nocase) << c.a << " / " << c.b;
    EXPECT_EQ(sign(CompareExact(c.a, c.b)), c.exact) << c.a << " / " << c.b;
  }
}

TEST(Text, BeginsWithLetterAsTheOrderSortsIt) {
  // Case and umlaut are ignored on both sides, so "Otto" begins with "Ö". An empty text or an
  // empty letter matches nothing.
  struct Case {
    const char* text;
    const char* letter;
    bool begins;
  } cases[] = {{"Özdemir", "o", true}, {"Otto", "Ö", true},  {"otto", "O", true}, {"Übel", "u", true},
               {"Abel", "ä", true},     {"Schmidt", "s", true}, {"Abel", "b", false}, {"", "a", false},
               {"Abel", "", false},     {"1. Mai", "1", true},  {"Ärger", "e", false}};
  for (const auto& c : cases) EXPECT_EQ(BeginsWithLetter(c.text, c.letter), c.begins) << c.text << " / " << c.letter;
}

TEST(Text, CodePointsRoundTrip) {
  const std::string s = "Grüße €\xF0\x9F\x98\x80";
  EXPECT_EQ(ToCodePoints(s), U"Grüße €\U0001F600");
  EXPECT_EQ(FromCodePoints(ToCodePoints(s)), s);
}

TEST(Str, CutsToCapacityInCharacters) {
  // Nine characters are cut to five; "Jürge" takes six bytes, so the capacity is not a byte count.
  Str<5> s = "Jürgensen";
  EXPECT_EQ(s.str(), "Jürge");
  EXPECT_EQ(decltype(s)::Capacity, 5u);
  s = "ab   ";
  EXPECT_TRUE(s == "ab");
  EXPECT_TRUE(s == Str<5>("ab"));
  EXPECT_TRUE(s < "abc");
  Str<2> shorter;
  shorter = s;
  EXPECT_EQ(shorter.str(), "ab");
  EXPECT_FALSE(shorter.blank());
  shorter = "  ";
  EXPECT_TRUE(shorter.blank());
}

}  // namespace
}  // namespace lrd::text
