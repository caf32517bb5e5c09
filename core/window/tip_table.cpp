/*
 * Decides whether a control carries tips and, if so, returns the type word and USE name under
 * which its tip is looked up.
 */
#include "core/window/tip_table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/ui/window.h"

namespace lrd {

namespace {
constexpr std::array<std::string_view, 14> kTipTypes = {
    "BUTTON", "ENTRY", "TAB",  "SHEET", "IMAGE", "LIST",  "CHECK",
    "TEXT",   "COMBO", "RADIO", "OPTION", "SPIN", "PANEL", "PROGRESS"};
}  // namespace

std::optional<TipEntry> TipEntryOf(const ui::Window& window, int control) {
  const ui::Control* c = window.Find(control);
  // Without a USE name there is nothing to look a tip up by.
  if (!c || c->use.empty()) return std::nullopt;
  const std::string_view type = ui::TypeWord(c->type);
  // The comparison is by exact word, so these entries must match what ui::TypeWord returns.
  if (std::find(kTipTypes.begin(), kTipTypes.end(), type) == kTipTypes.end()) return std::nullopt;
  return TipEntry{std::string(type), c->use};
}

}  // namespace lrd
