// What one list of records is made of: its file, columns, sort orders and buttons.
// Every browse, select list and child list of the program is the one list engine
// (browse_list.h) run with a table of these settings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/value.h"

namespace lrd {

enum class LocatorKind {
  None,
  Incremental,  // typed text grows; the list locates on it
  FirstLetter,  // each letter steps through the records beginning with it
};

enum class StopsKind { None, Text, Number };

// A shown column: a field of the list's file, formatted through the picture. Its colours
// and icon may read only the list's columns and hidden fields of the record in the
// buffer: a page reads no other field.
struct ListColumnSetting {
  std::string field;
  std::string picture;  // "@s20"; empty: the value as plain text
  // Colour columns ("*" in the list format): foreground, background, selected
  // foreground, selected background for the record in the buffer; -1 = default.
  std::function<std::array<std::int32_t, 4>()> colours;
  // Icon columns ("I"): the number of the record's icon in the list's icon list, 0 none.
  std::function<int()> icon;
};

// A second file read with each record: the record whose key `key` holds the list
// file's field `link` (an appointment's contact). Without one its buffer is cleared, so
// its columns show blanks; its fields are copied back into its buffer with the row.
struct ListJoinSetting {
  const store::Declaration* file = nullptr;
  std::string key;   // "ADR:KEYADRESSNR"
  std::string link;  // "TER:MitWem"
};

// A filtered sort order: the page shows only records whose key field equals a filter
// value that lives elsewhere (a category chosen in a select list, a form's record).
struct ListFilterSetting {
  std::string expression;  // over bound names: "UPPER(ADR:Kategorie) = UPPER(BRW1::Sort1:Reset:ADR1:Kategorie)"
  std::string resetName;   // the name the reset copy is bound under in the expression
  std::string keyField;    // field of the list's file that holds the filter value
  // The live filter variable: a field of some file's record buffer.
  const store::Declaration* liveFile = nullptr;
  std::string liveField;
};

struct SortOrderSetting {
  std::string key;  // key of the list's file ("ADR:KEYNAME")
  std::optional<ListFilterSetting> filter;
  // Without a filter: a fixed condition over bound names, read at each rebuild
  // ("(KAS:Monat = SelectedMonth AND KAS:Jahr = YEAR(TODAY()))").
  std::string condition;
  LocatorKind locator = LocatorKind::None;
  std::string locatorField;  // the field the locator fills; empty: the key's first component
  std::string locatorEntry;  // USE name of the entry that shows the locator field; empty: none
  bool focusBackToList = false;  // the entry gives the focus back to the list
  StopsKind stops = StopsKind::None;
  int stopsLength = 0;  // characters of a text key field
  // Orders that read the first and last record without building stops.
  bool stopReadsOnly = false;
  int tab = 0;            // position of the tab (from 1) that selects this order, 0 none
  std::string title;      // the tab's title for the window title
};

enum class TotalsKind {
  None,
  Sum,        // one sum of a money field over the view
  SumByType,  // one sum per value of a type field
};

// Sums in exact cents: `sum` over every record of the view, `byType` per type value.
struct ListTotals {
  text::Decimal sum;
  std::map<std::int64_t, text::Decimal> byType;
};

struct TotalsSetting {
  TotalsKind kind = TotalsKind::None;
  std::string field;      // DECIMAL money field
  std::string typeField;  // SumByType only
  std::function<void(const ListTotals&)> show;  // puts the sums into the window
  // Summed on an event of its own once the page is shown: a sum over a whole table
  // never holds the first page back.
  bool afterPage = false;
};

// The tab of lent items: a text about the borrower of the selected item.
struct LentTabSetting {
  int order = 0;            // the sort order of the lent tab (from 1)
  std::string lendingField; // the item's field holding the borrower's number
  std::function<std::string(std::int64_t borrower)> borrowerText;  // the text for that number
  std::string textControl;  // USE name of the control that shows the text
  std::string emptyText;    // shown when nothing is lent
  bool everySelection = false;  // rebuilt on every new selection, not only on the tab pick
};

enum class TitleRule {
  None,
  WordPlusSuffix,  // the window word followed by the tab's title
  Whole,           // the tab's title alone
};

// A child list inside a form: new records get the parent's key in their link field.
struct ChildListSetting {
  std::string linkField;
  std::function<text::Value()> parentKey;
};

struct ListSettings {
  const store::Declaration* file = nullptr;
  std::string fileLabel;  // named in message 35 ("AdressKategorie")
  std::vector<ListColumnSetting> columns;
  std::vector<std::string> hiddenFields;  // copied into the row and back, not shown
  // Columns and hidden fields may name fields of the joined file too.
  std::optional<ListJoinSetting> join;
  std::vector<std::string> icons;  // the list's icon list ("MARK3.ICO"), for icon columns
  std::vector<SortOrderSetting> orders;   // sort order n is orders[n - 1]

  // Controls of the window by their USE names (empty: the list has none), found once
  // when the engine is built on its window.
  std::string list = "?Browse:1";
  std::string sheet;
  std::string insertButton;
  std::string changeButton;
  std::string deleteButton;
  std::string selectButton;
  std::string closeButton;
  bool hideSelectOutsideSelectMode = false;
  // The list's popup ends with the help item.
  bool popupHelp = true;

  // Keys the list alerts; typed characters, Space and BackSpace reach the list whether
  // alerted or not, the right button as a NewSelection with its key code.
  std::set<int> alertKeys;

  TotalsSetting totals;
  std::optional<LentTabSetting> lentTab;
  TitleRule titleRule = TitleRule::None;
  std::string titleWord;
  bool focusListOnTabPick = true;
  std::optional<ChildListSetting> childList;

  // The form of the list's records, called with RequestCode 1, 2 or 3.
  std::function<void()> form;
};

}  // namespace lrd
