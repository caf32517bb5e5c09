// A category select list: the categories of one file in the order of one key, the
// first letter stepping through them. Called with RequestCode 4 it answers 1 after
// Select or a double click and 2 otherwise; the highlighted category stays in the
// file's buffer either way.
#pragma once

#include <string>
#include <vector>

#include "core/browse/list_settings.h"

namespace lrd {

struct CategorySelectSetting {
  std::string procedure;  // "SelectAdressKategorie": the window's label and the tips' procedure
  std::string caption;    // "Adresskategorien"
  const store::Declaration* file = nullptr;
  std::string fileLabel;  // named in message 35 ("AdressKategorie")
  std::string field;      // "ADR1:Kategorie"
  std::string key;        // "ADR1:KEYKATEGORIE"
  int length = 20;        // characters of the category field
  std::string format;     // the list format
  std::string listTip, listStatus;
  std::vector<ListColumnSetting> moreColumns;  // shown after the category
  int width = 140, height = 150;
  std::string tab;  // the list on the one tab of a sheet with this caption; empty: no sheet
  std::string selectCaption = "&Selektieren";  // empty: the icon alone, on a narrow button
  bool icons = true;  // Select shows its icon beside its caption; without, Close is narrower
  bool hideSelectOutsideSelectMode = false;
  bool resizer = true;
};

void RunCategorySelectList(const CategorySelectSetting& setting);

}  // namespace lrd
