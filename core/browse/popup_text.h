// The item text of a list's popup menu, built from its buttons.
#pragma once

#include <string>
#include <vector>

namespace lrd {

enum class PopupAction { Insert, Change, Delete, Select, Help };

struct ListPopup {
  std::string items;                 // "&Erfassen|~&Bearbeiten|~&Löschen|-|&Hilfe!"
  std::vector<PopupAction> actions;  // item n (from 1) is actions[n - 1]
};

struct PopupButtons {
  // The list has Insert, Change and Delete buttons, with these captions (buttons
  // without a caption give items without text).
  bool updateButtons = false;
  std::string insert, change, remove;
  bool hasSelect = false;
  bool selectMode = false;
  bool rows = false;
  std::string select;  // the select button's caption; empty: "&Selektieren"
  bool help = true;
};

// Up to three groups separated by "|-|": the update buttons (Change and Delete greyed
// on an empty list), the select item (greyed unless in select mode with rows), help
// (unless left out).
ListPopup BuildListPopup(const PopupButtons& b);

}  // namespace lrd
