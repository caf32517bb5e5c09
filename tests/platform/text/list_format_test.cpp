/*
 * Checks that the format string of a list is broken into columns and groups, and that the columns
 * know which fields of a row they use. A table of formats is parsed and compared column by column,
 * through Join, for width, header and picture. The later tests take a few formats apart in detail:
 * alignment and indent, the flags after the alignment, the numbering of row fields and the
 * membership in groups. The last one holds strings that must give no result at all.
 */
#include "platform/text/list_format.h"

#include <gtest/gtest.h>

#include "platform/text/picture.h"

namespace lrd::text {
namespace {

// One format with the parts its columns must yield, in column order. Headers are separated by a
// bar because some contain blanks, as in "SW. Nr"; widths and pictures do not. Groups leave no
// trace here: the last format has four groups of widths 62, 81, 79 and 79, yet only its eight
// column widths are listed.
struct FormatCase {
  const char* format;
  const char* widths;    // blank-separated
  const char* headers;   // "|"-separated
  const char* pictures;  // blank-separated
};

// Every list format the program's windows use.
const FormatCase kFormats[] = {
    {R"(115L|MI~Betreff~L(1)@s30@31L|M~Priorität~L(1)@n3@)",
     "115 31", "Betreff|Priorität", "s30 n3"},
    {R"(120L(1)|~Kategorie~C@s30@)",
     "120", "Kategorie", "s30"},
    {R"(120L~Kategorie~@s30@)",
     "120", "Kategorie", "s30"},
    {R"(12L|M~Nr~L(1)@n3@40L|M~Monat~L(1)@s10@)",
     "12 40", "Nr|Monat", "n3 s10"},
    {R"(200L~Musiker~@s50@)",
     "200", "Musiker", "s50"},
    {R"(21L(1)|M~Typ~@n3@80L(1)|M~Kategorie~C@s20@)",
     "21 80", "Typ|Kategorie", "n3 s20"},
    {R"(24L@n4@)",
     "24", "", "n4"},
    {R"(28R(2)|M~SW. Nr~L(1)@n-13@35L(2)|M~Ser. Nr~@s25@83L(2)|M*~Kategorie~@s20@91L(2)|M*~Bezeichnung~@s25@32L(2)|M*~Version~@s7@40L(2)|M~Preis~@N-10.`2B@80L(2)|M~Hersteller~@s20@80L(2)|M~Vertrieb~@s20@60R(2)|M~Verliehen An~C(0)@n-13@)",
     "28 35 83 91 32 40 80 80 60", "SW. Nr|Ser. Nr|Kategorie|Bezeichnung|Version|Preis|Hersteller|Vertrieb|Verliehen An", "n-13 s25 s20 s25 s7 N-10.`2B s20 s20 n-13"},
    {R"(30L|M~Kass.Nr.~@n-6@37L|M~Video Nr~C@n-13@56L|M*~Kategorie~@s15@35L|M~Preis~@N-10.`2B@142L|M*~Titel~@s50@80L|M~Regisseur~@s20@34L|M~Laufzeit~C@N6B@40L|M~Bewertung~C@n1@68L|M~Veröffentlichung~C@n4@60L|M~Verliehen An~C@n-13@80L|M~Verliehen Am~C@D5.B@)",
     "30 37 56 35 142 80 34 40 68 60 80", "Kass.Nr.|Video Nr|Kategorie|Preis|Titel|Regisseur|Laufzeit|Bewertung|Veröffentlichung|Verliehen An|Verliehen Am", "n-6 n-13 s15 N-10.`2B s50 s20 N6B n1 n4 n-13 D5.B"},
    {R"(34R(2)|M~Album Nr~C(0)@n-13@44L(2)|M*~Kategorie~@s10@69L(2)|M*~Interpret~@s50@77L(2)|M*~Titel~@s50@33L(2)|M~Preis~@N-7.`2B@80L(2)|M~Label~@s20@59L(2)|M~Veröffentlichung~@s4@47L(2)|M~Bewertung~@n3@64L(2)|M~Aufnahmetechnik~@s5@40L(2)|M~Tonträger~@s2@36D(12)|M~Laufzeit~C(0)@N5.2@52D(12)|M~Verliehen An~C(0)@n-13@)",
     "34 44 69 77 33 80 59 47 64 40 36 52", "Album Nr|Kategorie|Interpret|Titel|Preis|Label|Veröffentlichung|Bewertung|Aufnahmetechnik|Tonträger|Laufzeit|Verliehen An", "n-13 s10 s50 s50 N-7.`2B s20 s4 n3 s5 s2 N5.2 n-13"},
    {R"(39L|M*~Datum~L(1)@D6.@20L|M*~Von~L(1)@T01@20L|M*~Bis~L(1)@T01@20L|M*~Alarm Zeit~L(1)@T01@80L|M*~Treffen mit~L(1)@s20@82L|M*I~Betreff~L(1)@s20@12L|M*~Priorität~L(1)@n3@)",
     "39 20 20 20 80 82 12", "Datum|Von|Bis|Alarm Zeit|Treffen mit|Betreff|Priorität", "D6. T01 T01 T01 s20 s20 n3"},
    {R"(40L(1)|M~Kategorie~C@s10@)",
     "40", "Kategorie", "s10"},
    {R"(40L|M*~Datum~L(1)@D6.@40L|M*~Datum Bis~L(1)@D6.@80L|M*~Betreff~L(1)@s20@)",
     "40 40 80", "Datum|Datum Bis|Betreff", "D6. D6. s20"},
    {R"(40L~Kategorie~@s10@)",
     "40", "Kategorie", "s10"},
    {R"(42L(2)|M~WZ.Nr.~L(0)@n-13@80L(2)|M*~Kategorie~@s30@80L(2)|M*~Bezeichnung~@s25@40L(2)|M~Preis~@N-10.`2B@80L(2)|M~Hersteller~@s20@42R(2)|M~Kaufdatum~C(0)@D5.@34R(2)|M~Garantie~C(0)@n3@52R(2)|M~Verliehen An~C(0)@n-13@80R(2)|M~Verliehen Am~C(0)@D5.@)",
     "42 80 80 40 80 42 34 52 80", "WZ.Nr.|Kategorie|Bezeichnung|Preis|Hersteller|Kaufdatum|Garantie|Verliehen An|Verliehen Am", "n-13 s30 s25 N-10.`2B s20 D5. n3 n-13 D5."},
    {R"(44L(2)|M~Kategorie~C@s10@)",
     "44", "Kategorie", "s10"},
    {R"(45R(2)|M~Buch Nr~C(0)@n-13@33L(2)|M~ISBN~@s15@39L(2)|M*~Kategorie~@s20@57L(2)|M*~Autor 1~@s35@66L(2)|M*~Titel 1~@s40@48L(2)|M~Thema~@s20@40L(2)|M~Preis~@N-10.`2B@54L(1)|M~Verlag~C(0)@s20@49R(2)|M~Verliehen An~C(0)@n-13@80L(2)|M~Titel 2~@s40@80L(2)|M~Autor 2~@s35@80L(2)|M~Autor 3~@s35@)",
     "45 33 39 57 66 48 40 54 49 80 80 80", "Buch Nr|ISBN|Kategorie|Autor 1|Titel 1|Thema|Preis|Verlag|Verliehen An|Titel 2|Autor 2|Autor 3", "n-13 s15 s20 s35 s40 s20 N-10.`2B s20 n-13 s40 s35 s35"},
    {R"(47R(2)|M~Datum~C(0)@D05.@83L(2)|M~Kategorie~@s20@48D(18)|M~Betrag~C(0)@n-10.2@87L(1)|M~Kurztext~C(0)@s20@24R(2)|M~Jahr~C(0)@N4@24R(2)|M~Monat~C(0)@n3@16R(2)|M~Typ~C(0)@n3@)",
     "47 83 48 87 24 24 16", "Datum|Kategorie|Betrag|Kurztext|Jahr|Monat|Typ", "D05. s20 n-10.2 s20 N4 n3 n3"},
    {R"(60L(1)|M~Kategorie~C@s15@)",
     "60", "Kategorie", "s15"},
    {R"(60L@s15@)",
     "60", "", "s15"},
    {R"(60L~Kategorie~@s15@)",
     "60", "Kategorie", "s15"},
    {R"(64L|M~Kategorie~L(2)@s15@)",
     "64", "Kategorie", "s15"},
    {R"(80L(1)|M~Kategorie~C@s20@)",
     "80", "Kategorie", "s20"},
    {R"(80L(1)|M~Kategorie~L(0)@s20@)",
     "80", "Kategorie", "s20"},
    {R"(80L(2)|M~Kategorie~C@s20@)",
     "80", "Kategorie", "s20"},
    {R"(80L(2)|M~Kategorie~C@s30@)",
     "80", "Kategorie", "s30"},
    {R"(80L~Kategorie~@s20@)",
     "80", "Kategorie", "s20"},
    {R"(80L~MonthDesc~@s20@)",
     "80", "MonthDesc", "s20"},
    {R"(97L(2)|M~Kategorie~C@s20@16L(2)|M~Typ~C(0)@n3@)",
     "97 16", "Kategorie|Typ", "s20 n3"},
    {R"([64L(1)|M~Bezeichnung~C@s15@](62)|M~Etikett~[39L(12)|M~Breite~C(0)@n-7.2@48L(12)|M~Höhe~C(0)@n-7.2@](81)|M~Seite~[40L(12)|M~Breite~C(0)@n-7.2@44L(12)|M~Höhe~C(0)@n-7.2@](79)|M~Etikett~[40L(12)|M~Oben~C(0)@n-7.2@48L(12)|M~Links~C(0)@n-7.2@](79)|M~Rand~52L(1)|M~Size~@n3@)",
     "64 39 48 40 44 40 48 52", "Bezeichnung|Breite|Höhe|Breite|Höhe|Oben|Links|Size", "s15 n-7.2 n-7.2 n-7.2 n-7.2 n-7.2 n-7.2 n3"},
};

// Strings one part of every column together so that a whole format can be compared in one go. The
// separator goes before each part but the first, so a column without a header still leaves its
// empty place. The part is picked through a plain function pointer, which means that the lambdas
// passed in may not capture anything.
std::string Join(const ListFormat& f, char sep, std::string (*part)(const ListColumn&)) {
  std::string out;
  for (size_t i = 0; i < f.columns.size(); ++i) out += (i ? std::string(1, sep) : "") + part(f.columns[i]);
  return out;
}

TEST(ListFormat, ParsesEveryFormatInUse) {
  for (const auto& c : kFormats) {
    const auto f = ParseListFormat(c.format);
    // The checks below dereference f, so a failed parse has to end the test here; the formats
    // after it are then not tried.
    ASSERT_TRUE(f) << c.format;
    EXPECT_EQ(Join(*f, ' ', [](const ListColumn& col) { return std::to_string(col.width); }), c.widths)
        << c.format;
    EXPECT_EQ(Join(*f, '|', [](const ListColumn& col) { return col.header; }), c.headers) << c.format;
    EXPECT_EQ(Join(*f, ' ', [](const ListColumn& col) { return col.picture; }), c.pictures) << c.format;
    // The comparison above only shows that the picture was copied out correctly. This puts each
    // one through the picture parser too, so a column cannot carry one that the parser refuses.
    for (const auto& col : f->columns) EXPECT_TRUE(ParsePicture(col.picture)) << col.picture;
  }
}

TEST(ListFormat, ColumnDetailsAndRowFields) {
  const auto f = ParseListFormat(
      "39L|M*~Datum~L(1)@D6.@20L|M*~Von~L(1)@T01@82L|M*I~Betreff~L(1)@s20@12L|M~Prio~R(3)@n3@");
  ASSERT_TRUE(f);
  // The columns are indexed from here on, so a wrong count must stop the test.
  ASSERT_EQ(f->columns.size(), 4u);
  const ListColumn& betreff = f->columns[2];
  EXPECT_TRUE(betreff.colours);
  EXPECT_TRUE(betreff.icon);
  EXPECT_TRUE(betreff.rightBorder);
  EXPECT_TRUE(betreff.resizable);
  EXPECT_EQ(betreff.headerAlign, Align::Left);
  EXPECT_EQ(betreff.headerIndent, 1);
  // value, 4 colours | value, 4 colours | value, 4 colours, icon | value
  EXPECT_EQ(f->columns[0].valueField, 0);
  EXPECT_EQ(f->columns[0].colourField, 1);
  EXPECT_EQ(f->columns[1].valueField, 5);
  // Two coloured columns come before this one, at five fields each, so its value is field 10; its
  // colours fill 11 to 14 and the icon follows at 15.
  EXPECT_EQ(betreff.valueField, 10);
  EXPECT_EQ(betreff.colourField, 11);
  EXPECT_EQ(betreff.iconField, 15);
  EXPECT_EQ(f->columns[3].valueField, 16);
  // -1 means that the column has no such field. Field 0 would not do for that, as it is the value
  // of the first column.
  EXPECT_EQ(f->columns[3].colourField, -1);
  EXPECT_EQ(f->columns[3].iconField, -1);
  EXPECT_EQ(f->columns[3].headerAlign, Align::Right);
  EXPECT_EQ(f->columns[3].headerIndent, 3);
  // The total is 5 + 5 + 6 + 1 = 17, one more than the last index, 16. Whoever fills a row must
  // supply this many fields, or the later columns read the wrong ones.
  EXPECT_EQ(f->rowFields, 17);

  // The first column sets its header apart from its values: R(2) puts the values right with indent
  // 2, while C(0) centres the header. The last column has nothing but width, alignment and
  // picture, and so shows the defaults.
  const auto cash = ParseListFormat("47R(2)|M~Datum~C(0)@D05.@48D(18)|M~Betrag~C(0)@n-10.2@24L@n4@");
  ASSERT_TRUE(cash);
  EXPECT_EQ(cash->columns[0].align, Align::Right);
  EXPECT_EQ(cash->columns[0].indent, 2);
  EXPECT_EQ(cash->columns[0].headerAlign, Align::Center);
  EXPECT_EQ(cash->columns[0].headerIndent, 0);
  // D lines the values up at the decimal point, and the number in brackets is its indent, 18 here.
  EXPECT_EQ(cash->columns[1].align, Align::Decimal);
  EXPECT_EQ(cash->columns[1].indent, 18);
  const ListColumn& year = cash->columns[2];
  EXPECT_FALSE(year.rightBorder);
  EXPECT_FALSE(year.resizable);
  EXPECT_EQ(year.header, "");
  EXPECT_EQ(year.headerAlign, Align::Left);  // the column's own
}

TEST(ListFormat, GroupsHoldTheirColumns) {
  // A group puts its columns in square brackets and states its own width, flags and header after
  // them, so the columns are read before the group's header is known.
  const auto f = ParseListFormat(
      "[64L(1)|M~Bezeichnung~C@s15@](62)|M~Etikett~[39L(12)|M~Breite~C(0)@n-7.2@48L(12)|M~Höhe~C(0)"
      "@n-7.2@](81)|M~Seite~52L(1)|M~Size~@n3@");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->groups.size(), 2u);
  EXPECT_EQ(f->groups[0].header, "Etikett");
  EXPECT_EQ(f->groups[0].width, 62);
  // firstColumn counts through all columns of the list, not within the group: the first group
  // holds column 0, the second columns 1 and 2.
  EXPECT_EQ(f->groups[0].firstColumn, 0);
  EXPECT_EQ(f->groups[0].columnCount, 1);
  EXPECT_EQ(f->groups[1].header, "Seite");
  EXPECT_EQ(f->groups[1].width, 81);
  EXPECT_TRUE(f->groups[1].rightBorder);
  EXPECT_TRUE(f->groups[1].resizable);
  EXPECT_EQ(f->groups[1].firstColumn, 1);
  EXPECT_EQ(f->groups[1].columnCount, 2);
  EXPECT_EQ(f->columns[2].group, 1);
  // Size stands after the last bracket and belongs to no group, which is marked by -1.
  EXPECT_EQ(f->columns[3].group, -1);
  // Four columns with one value each; the groups take no row fields of their own.
  EXPECT_EQ(f->rowFields, 4);
}

TEST(ListFormat, RefusesMalformedFormats) {
  // Among these are a missing width, a missing or unknown alignment letter, brackets, tildes and @
  // signs left open, a group without columns, a group within a group, and an indent that is no
  // number. One bad spot refuses the whole format; no part of it is returned.
  for (const char* bad : {"", "L~x~", "80", "80X", "80L(2", "80L~open", "80L@s20", "[80L@s20@",
                          "[](10)", "[[80L]]", "80L|M~a~C(x)", "80L%"}) {
    EXPECT_FALSE(ParseListFormat(bad)) << bad;
  }
}

}  // namespace
}  // namespace lrd::text
