/*
 * Places the pieces of a tip from left to right, line by line, and derives the window's size from
 * them. LayOutTip goes through the pieces once with a running x and y, then returns to the rules,
 * whose width depends on the finished window. Widths are estimated from character counts, not
 * measured. FontOf decodes the font text that the control setting window writes.
 */
#include "tips/window/tip_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/text.h"

namespace lrd {

namespace {

constexpr int kLeft = 11;
constexpr int kTop = 5;
constexpr int kLineStep = 9;
constexpr int kRuleStep = 5;
constexpr int kMinWidth = 169;
constexpr int kMaxHeight = 235;
constexpr int kButtonSize = 9;
constexpr const char* kBulletCharacter = "\u25AA";

// Blank, unreadable or too large text gives 0, because from_chars then leaves n alone; anything
// after the digits is ignored.
int Number(std::string_view part) {
  part = text::Trim(part);
  int n = 0;
  std::from_chars(part.data(), part.data() + part.size(), n);
  return n;
}

// Running text averages about 3.6 dialog units a character in the 8-point font (the
// unit is a quarter of the average letter, capitals included).
int TextWidth(std::string_view s, const ui::Font& font) {
  // Ten characters at 8 points give 36 + 1 = 37 units, in bold 40 + 1 = 41.
  const double perChar = 3.6 * font.size / 8.0 * (font.weight >= 700 ? 1.1 : 1.0);
  return static_cast<int>(std::ceil(static_cast<double>(text::CharCount(s)) * perChar)) + 1;
}

int TextHeight(const ui::Font& font) { return std::max(8, static_cast<int>(std::ceil(font.size * 1.25))); }

}  // namespace

ui::Font FontOf(std::string_view value, const ui::Font& base, std::int32_t& colour) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = value.find(',', start);
    parts.push_back(value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Missing parts become empty and surplus ones are dropped, so "Arial,10" is read with no colour
  // and style 0.
  parts.resize(4);
  ui::Font font = base;
  if (!text::IsBlank(parts[0])) font.face = std::string(text::Trim(parts[0]));
  if (const int size = Number(parts[1]); size > 0) font.size = size;
  // A blank part means no colour (-1), which is different from a written 0.
  colour = text::IsBlank(parts[2]) ? -1 : Number(parts[2]);
  const int style = Number(parts[3]);
  // Style 4796 gives weight 700 and italic. A weight of 0 keeps the base's, but italic and
  // underline always come from the style.
  if (style % 4096 > 0) font.weight = style % 4096;
  font.italic = (style & 4096) != 0;
  font.underline = (style & 8192) != 0;
  return font;
}

TipLayout LayOutTip(const std::vector<TipPiece>& pieces, const TipSettings& settings, const ui::Font& base) {
  TipLayout out;
  int x = kLeft;
  int y = kTop;
  int lastLine = 0;
  bool afterRule = false;
  int right = 0;
  std::vector<std::size_t> rules;
  std::optional<ui::Rect> lastLink;  // the link a region covers comes right before it
  for (const TipPiece& p : pieces) {
    if (lastLine != 0 && p.line != lastLine) {
      // A gap in the line numbers still moves down by a single step. A rule has already moved y,
      // so the line after it adds nothing.
      if (!afterRule) y += kLineStep;
      x = kLeft;
    }
    afterRule = false;
    lastLine = p.line;
    PlacedPiece placed{.piece = p.index, .type = ui::ControlType::String, .at = {}, .text = {}, .tooltip = {},
                       .font = std::nullopt, .foreground = -1};
    const std::string tooltip = settings.Value(p.name, kSettingTooltip);
    if (SamePieceType(p.type, kPieceString)) {
      placed.text = std::string(text::TrimRight(p.text));
      ui::Font font = base;
      if (const std::string value = settings.Value(p.name, kSettingFont); !value.empty()) {
        font = FontOf(value, base, placed.foreground);
        placed.font = font;
      }
      placed.at = {x, y, TextWidth(placed.text, font), TextHeight(font)};
      x += placed.at.w;
    } else if (SamePieceType(p.type, kPieceLine)) {
      placed.type = ui::ControlType::Line;
      // x and width stay 0 until the window's width is known, so a rule does not widen the tip.
      placed.at = {0, y + 2, 0, 2};
      // Kept as an index, since the vector may move its elements as it grows.
      rules.push_back(out.placed.size());
      x = kLeft;
      y += kRuleStep;
      afterRule = true;
    } else if (SamePieceType(p.type, kPieceBullet)) {
      placed.text = kBulletCharacter;
      placed.at = {x, y, TextWidth(placed.text, base) + 2, TextHeight(base)};
      x += placed.at.w + 3;
    } else if (SamePieceType(p.type, kPieceButton)) {
      placed.type = ui::ControlType::Button;
      placed.at = {x + 2, y, kButtonSize, kButtonSize};
      placed.tooltip = tooltip.empty() ? kDefaultPieceTooltip : tooltip;
      x += kButtonSize + 4;
    } else if (SamePieceType(p.type, kPieceWebLink) || SamePieceType(p.type, kPieceTipLink)) {
      x += 2;
      placed.type = ui::ControlType::Prompt;
      placed.text = std::string(text::TrimRight(p.text));
      ui::Font font = base;
      font.underline = true;
      placed.font = font;
      placed.foreground = kLinkColour;
      // x stays at the link's start; the region that follows covers the same rectangle and moves x
      // past it.
      placed.at = {x, y, TextWidth(placed.text, font), 10};
    } else if (SamePieceType(p.type, kPieceRegion)) {
      placed.type = ui::ControlType::Region;
      // Without a link directly before it the region keeps an empty rectangle. Piece numbers count
      // from 1, so region 5 takes its tooltip from element 3, the fourth piece.
      if (lastLink) placed.at = *lastLink;
      // The region's tooltip is stored under the link's name.
      const std::string linkTip =
          p.index >= 2 ? settings.Value(pieces[static_cast<std::size_t>(p.index) - 2].name, kSettingTooltip) : "";
      placed.tooltip = linkTip.empty() ? kDefaultPieceTooltip : linkTip;
      x += placed.at.w;
    }
    right = std::max(right, placed.at.x + placed.at.w);
    out.placed.push_back(std::move(placed));
    if (out.placed.back().type == ui::ControlType::Prompt)
      lastLink = out.placed.back().at;
    else
      lastLink.reset();
  }
  y += kRuleStep;
  // The full height of the content is reported separately, because the window's height stops
  // growing for long tips.
  out.contentHeight = y;
  out.width = std::max(kMinWidth, right + kLeft);
  out.height = y < kMaxHeight + 1 ? y + 10 : kMaxHeight;
  for (std::size_t r : rules) {
    // Half the window's width, centred: at the minimum of 169 a rule starts at 42 and is 84 wide.
    out.placed[r].at.x = out.width / 4;
    out.placed[r].at.w = out.width / 2;
  }
  return out;
}

}  // namespace lrd
