#pragma once
// The window in which an author gives one piece of a tip its settings: the tooltip of a
// button or link, the font of a text piece, a button's action, a tip link's target.
#include <string_view>

#include "tips/markup/tip_markup.h"
#include "tips/markup/tip_piece_settings.h"

namespace lrd {

inline constexpr const char* kControlSettingLabel = "UPDCONTROLSETTING";

// On OK the piece's settings go into `settings` and the result is true; Cancel changes
// nothing. A setting that would not fit into the tip's settings is refused whole.
bool UpdateControlSetting(const TipPiece& piece, TipSettings& settings, std::string_view tipFile);

}  // namespace lrd
