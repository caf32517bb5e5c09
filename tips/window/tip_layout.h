#pragma once
// Where the pieces of a tip go in the tip window (dialog units): pieces of one line side
// by side from x 11, lines 9 apart from y 5, rules across the middle half.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control_type.h"
#include "platform/ui/geometry.h"
#include "tips/markup/tip_markup.h"
#include "tips/markup/tip_piece_settings.h"

namespace lrd {

inline constexpr std::int32_t kTipColour = 0xC0F8F8;  // red 248, green 248, blue 192
inline constexpr std::int32_t kLinkColour = 0xFF0000;  // blue
inline constexpr const char* kDefaultPieceTooltip = "Click here..";

struct PlacedPiece {
  int piece = 0;  // index in the piece list, from 1
  ui::ControlType type = ui::ControlType::String;
  ui::Rect at;
  std::string text;
  std::string tooltip;
  std::optional<ui::Font> font;
  std::int32_t foreground = -1;
};

struct TipLayout {
  std::vector<PlacedPiece> placed;
  int width = 0;
  int contentHeight = 0;  // y after the last line
  int height = 0;         // of the window
};

// A FONT value "name,size,colour,style" (empty parts 0; style: weight below 4096, plus
// 4096 italic, 8192 underline) over the window's font.
ui::Font FontOf(std::string_view value, const ui::Font& base, std::int32_t& colour);

TipLayout LayOutTip(const std::vector<TipPiece>& pieces, const TipSettings& settings, const ui::Font& base);

}  // namespace lrd
