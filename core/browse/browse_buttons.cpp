/*
 * Turns a fixed table of captions, tips and icons into the record buttons of a browse, laid out
 * from one starting place.
 */
#include "core/browse/browse_buttons.h"

namespace lrd {
namespace {

constexpr int kHeight = 14;

struct Button {
  const char* use;
  const char* caption;
  const char* tip;
  const char* icon;
};

constexpr Button kButtons[] = {
    {"?Insert", "&Erfassen", "Daten erfassen", "INSERT.ICO"},
    {"?Change", "&Bearbeiten", "Daten bearbeiten", "EDIT.ICO"},
    {"?Delete", "&Löschen", "Daten löschen", "DELETE.ICO"},
};

}  // namespace

std::vector<ui::ControlDef> BrowseButtonRow(const BrowseButtonPlace& place) {
  std::vector<ui::ControlDef> row;
  int x = place.x;
  for (const Button& b : kButtons) {
    row.push_back({.type = ui::ControlType::Button,
                   .use = b.use + place.suffix,
                   .caption = b.caption,
                   .at = {x, place.y, place.width, kHeight},
                   .tip = b.tip,
                   .icon = b.icon,
                   .disabled = place.disabled});
    // Moves by the button's width plus the gap: with the default place the buttons start at 4, 58
    // and 112. The step is the same whatever the caption's length.
    x += place.width + place.gap;
  }
  return row;
}

}  // namespace lrd
