#pragma once
// The plain lists of the family data (members, insurances): Insert, Change and Delete
// above the list, the sort tabs, Close; each tab's whole title becomes the window title,
// typed characters go to the order's step locator, no filter, total or report.
#include <string>
#include <vector>

#include "core/browse/list_settings.h"
#include "platform/store/declaration.h"
#include "platform/ui/definition.h"

namespace lrd::family {

struct FamilyListLayout {
  std::string procedure;  // "BrowseMitglieder"
  std::string label;      // "BROWSEMITGLIEDER$QUICKWINDOW"
  std::string icon;
  int width = 0;
  std::string format;  // the list's columns
  std::vector<ui::ControlDef> tabs;
  std::vector<const store::Declaration*> files;
  std::string deleteTip = "Daten löschen";
};

// The list's settings with the buttons, sheet, alerted keys and title rule of the plain
// family lists; `list` brings the file, columns, orders and form.
ListSettings PlainList(ListSettings list);

// Runs the list window on this thread; its designed caption is the first tab's title.
void RunFamilyList(const FamilyListLayout& layout, ListSettings list);

}  // namespace lrd::family
