#pragma once
// The settings of a tip's pieces (tooltips, fonts, button actions, link targets) and
// their memo: groups "[name]" of entries "key;value«", one group per piece name.
#include <string>
#include <string_view>
#include <vector>

#include "tips/markup/tip_markup.h"

namespace lrd {

inline constexpr std::string_view kSettingTooltip = "TOOLTIP";
inline constexpr std::string_view kSettingFont = "FONT";
inline constexpr std::string_view kSettingCall = "CALL";
inline constexpr std::string_view kSettingLinkProcedure = "LINKTIPPROC";
inline constexpr std::string_view kSettingLinkControl = "LINKTIPCTL";
inline constexpr std::string_view kSettingSeparator = "\u00AB";

struct TipSetting {
  std::string group;      // the piece's name, up to 20 characters
  std::string key;        // up to 20
  std::string value;      // up to 60
  std::string pieceText;  // the text of the piece when the setting was bound, up to 80
};

// Kept in (group, key) order, at most one entry per (group, key).
class TipSettings {
 public:
  // Replaces an entry of the same group and key; a blank value stores nothing.
  void Store(TipSetting setting);
  // The value, empty when there is none.
  std::string Value(std::string_view group, std::string_view key) const;
  bool Has(std::string_view group, std::string_view key) const;
  const std::vector<TipSetting>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  // Every entry whose group names a piece records that piece's text.
  void RecordPieceTexts(const std::vector<TipPiece>& pieces);
  // Keeps entries with their pieces after the text changed and pieces were renumbered.
  void Rebind(const std::vector<TipPiece>& pieces);

 private:
  std::vector<TipSetting> entries_;
};

// Entries with blank values, and those under the reserved keys LINKPROC and LINKCTL,
// are left out; the later of two equal (group, key) entries wins.
TipSettings ReadTipSettings(std::string_view memo);
// At most `limit` characters: an entry that does not fit whole is left out.
std::string WriteTipSettings(const TipSettings& settings, std::size_t limit);

}  // namespace lrd
