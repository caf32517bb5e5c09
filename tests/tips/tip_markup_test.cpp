// The tip mark-up and the settings memo of its pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tips/markup/tip_markup.h"
#include "tips/markup/tip_piece_settings.h"
#include "tips/window/tip_layout.h"

namespace lrd {
namespace {

// Writes each piece as type, name in brackets, text and line number, followed by a blank, so one
// string comparison covers the order and the fields of all pieces.
std::string Describe(const TipMarkup& m) {
  std::string out;
  for (const TipPiece& p : m.pieces) out += p.type + "[" + p.name + "]" + p.text + "@" + std::to_string(p.line) + " ";
  return out;
}

TEST(TipMarkupTest, LinesBecomePieces) {
  struct Case {
    const char* text;
    const char* pieces;
  };
  const Case cases[] = {
      {"Eins|Zwei", "String[S  1]Eins@1 String[S  2]Zwei@1 "},
      {"a << b", "String[S  1]a < b@1 "},
      {"Ende <<", "String[S  1]Ende @1 "},
      {"vor <HR> nach\r\n\r\nx", "Line[]@1 String[]@2 String[S  1]x@3 "},
      {"Taste <B1> und <t2>", "String[S  1]Taste @1 BUTTON[B1]B1@1 String[S  2] und @1 BULLET[t2]t2@1 "},
      {"Siehe <https://example.org/a>", "String[S  1]Siehe @1 HTTP[HTTP1]https://example.org/a@1 REGION[Region1]https://example.org/a@1 "},
      {"<LNK Neue Adresse>|x", "LNK[LNK1]Neue Adresse@1 REGION[Region1]Neue Adresse@1 String[S  1]@1 String[S  2]x@1 "},
      {"a <x> b", "String[S  1]a x> b@1 "},  // no tag: only the "<" goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Describe(ReadTipMarkup(c.text)), c.pieces);
  }
}

TEST(TipMarkupTest, BrokenTagIsReportedAndTheRestOfItsLineIsText) {
  const TipMarkup m = ReadTipMarkup("gut\nText <B12345 weiter");
  // Lines count from 1. The unclosed tag keeps its < and becomes a text piece of its own after the
  // text before it.
  EXPECT_EQ(m.brokenTagLines, std::vector<int>{2});
  EXPECT_EQ(Describe(m), "String[S  1]gut@1 String[S  2]Text @2 String[S  3]<B12345 weiter@2 ");
}

TEST(TipSettingsTest, ReadingKeepsNonBlankEntriesLaterWinsValuesCut) {
  // Text before the first group is ignored, a second TOOLTIP replaces the first, and an empty CALL
  // is not stored.
  const std::string memo = "junk[B1]TOOLTIP;erst\u00ABTOOLTIP;zweit\u00ABCALL;\u00AB[S  1]FONT;Arial,10,255,700\u00AB"
                           "[LNK1]LINKPROC;x\u00ABLINKTIPCTL;" + std::string(70, 'v') + "\u00AB";
  const TipSettings s = ReadTipSettings(memo);
  EXPECT_EQ(s.Value("B1", "TOOLTIP"), "zweit");
  EXPECT_FALSE(s.Has("B1", "CALL"));
  EXPECT_FALSE(s.Has("LNK1", "LINKPROC"));
  // The 70 characters are cut to 60 on reading, so writing back gives the shortened value.
  EXPECT_EQ(s.Value("LNK1", "LINKTIPCTL"), std::string(60, 'v'));
  EXPECT_EQ(s.Value("S  1", "FONT"), "Arial,10,255,700");
  // Written back in (group, key) order, each group named once.
  EXPECT_EQ(WriteTipSettings(s, 10000),
            "[B1]TOOLTIP;zweit\u00AB[LNK1]LINKTIPCTL;" + std::string(60, 'v') + "\u00AB[S  1]FONT;Arial,10,255,700\u00AB");
  // An entry that does not fit is left out whole.
  EXPECT_EQ(WriteTipSettings(s, 20), "[B1]TOOLTIP;zweit\u00AB");
}

TEST(TipSettingsTest, SettingFollowsItsPieceWhenTheTextIsRenumbered) {
  TipSettings s = ReadTipSettings("[S  1]FONT;Arial,10,,\u00AB[S  2]FONT;Gone,9,,\u00AB");
  // Ties each setting to the text of its piece: S  1 to Fett and S  2 to fort. This must come
  // before Rebind, which has only the new pieces and finds the old ones by these texts.
  s.RecordPieceTexts(ReadTipMarkup("Fett\nfort").pieces);
  // A line above: "Fett" is now the second piece, and "fort" is gone.
  s.Rebind(ReadTipMarkup("Neu\nFett").pieces);
  // The Arial setting has moved from S  1 to S  2 with its text. The one for fort is dropped, not
  // passed on to whichever piece now has that name.
  EXPECT_EQ(WriteTipSettings(s, 10000), "[S  2]FONT;Arial,10,,\u00AB");
}

TEST(TipLayoutTest, PiecesStandSideBySideAndTallTipsScroll) {
  const TipMarkup m = ReadTipMarkup("Eins|Zwei\n<HR>\nDrei");
  const TipLayout l = LayOutTip(m.pieces, {}, ui::Font{});
  // Two texts, the rule and one more text; checked first because the lines below index the pieces.
  ASSERT_EQ(l.placed.size(), 4u);
  EXPECT_EQ(l.placed[0].at.x, 11);
  // A piece on the same line begins exactly where the one before it ends.
  EXPECT_EQ(l.placed[1].at.x, 11 + l.placed[0].at.w);
  EXPECT_EQ(l.placed[1].at.y, 5);
  EXPECT_EQ(l.placed[2].at.y, 16);                        // the rule, 9 lower
  EXPECT_EQ(l.placed[2].at.x, l.width / 4);
  EXPECT_EQ(l.placed[3].at.y, 19);                        // 5 below the rule, no further 9
  EXPECT_EQ(l.height, 19 + 5 + 10);
  std::string tall;
  for (int i = 0; i < 34; ++i) tall += "Zeile\n";
  // For 34 lines the height stops at 235; the rest is reached by scrolling.
  EXPECT_EQ(LayOutTip(ReadTipMarkup(tall).pieces, {}, ui::Font{}).height, 235);
}

TEST(TipLayoutTest, FontSettingGivesFaceSizeColourAndStyle) {
  std::int32_t colour = 0;
  // The last number carries weight and style together: 4796 is 700 for the weight plus 4096 for
  // italic. The colour comes back through the third argument.
  const ui::Font f = FontOf("Arial,12,255,4796", ui::Font{}, colour);  // 700 + italic
  EXPECT_EQ(f.face, "Arial");
  EXPECT_EQ(f.size, 12);
  EXPECT_EQ(f.weight, 700);
  EXPECT_TRUE(f.italic);
  EXPECT_EQ(colour, 255);
  // Empty fields leave the given font as it is.
  EXPECT_EQ(FontOf(",,,", ui::Font{}, colour), ui::Font{});
}

}  // namespace
}  // namespace lrd
