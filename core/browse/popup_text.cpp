/*
 * Builds the menu text and the list of actions side by side, so that a chosen item's number leads
 * to its action; separators have no entry there.
 */
#include "core/browse/popup_text.h"

namespace lrd {

ListPopup BuildListPopup(const PopupButtons& b) {
  ListPopup p;
  auto group = [&](const std::string& text) {
    if (!p.items.empty()) p.items += "|-|";
    p.items += text;
  };
  if (b.updateButtons) {
    const std::string grey = b.rows ? "" : "~";
    // With captions A, B, C and no rows this gives "A|~B|~C": only inserting stays open.
    group(b.insert + "|" + grey + b.change + "|" + grey + b.remove);
    p.actions = {PopupAction::Insert, PopupAction::Change, PopupAction::Delete};
  }
  if (b.hasSelect) {
    const std::string select = b.select.empty() ? "&Selektieren" : b.select;
    group(b.selectMode && b.rows ? select : "~" + select);
    p.actions.push_back(PopupAction::Select);
  }
  if (b.help) {
    group("&Hilfe!");
    p.actions.push_back(PopupAction::Help);
  }
  return p;
}

}  // namespace lrd
