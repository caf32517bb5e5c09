#pragma once
// One collection (music, videos, books, software, tools) as a table of settings. The
// collection engine builds every window of a collection from it: the browse with its
// sort tabs, locators, category filter, lent tab and price total (collection_browse.h),
// the item form with its numbering, drop lists, lending and range checks (item_form.h),
// the category select list and category form (category_windows.h) and the list report
// (collection_report.h). A collection adds only such a table, registered with its
// windows' procedure names (collection_registration.h):
//
//   const Collection& MusicCollection();   // collections/music/music_collection.cpp
//   const CollectionRegistration registration{MusicCollection};
//
// Field names are the store's ("MTIT:Name"); controls are named by their USE names
// ("?MTIT:Name"), which the engine derives from the field where a setting says so.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::collections {

// What typing does on a sort tab.
enum class TabLocator {
  None,
  Text,       // incremental text locator with its entry on the tab
  Number,     // incremental number locator with its entry on the tab
  FirstChar,  // each typed character locates the first record beginning with it, no entry
};

// The thumb stops of a sort tab.
enum class TabStops { None, Text, Number };

// What a tab is besides a sort order.
enum class TabKind {
  Plain,
  Category,  // filtered by the category chosen through the category button
  Lent,      // the lent items, with the borrower's text
};

struct CollectionTab {
  std::string caption;  // "Interpret"
  std::string use;      // "?Tab:3"
  std::string tip;
  std::string key;      // "MTIT:KEYNAME"
  TabKind kind = TabKind::Plain;
  TabLocator locator = TabLocator::None;
  std::string locatorField;    // Text/Number: the field the entry "?" + field shows ("MTIT:Name")
  std::string locatorPicture;  // "@s50"
  std::string locatorTip;      // "Suchbegriff [Musiker/Komponist]"
  TabStops stops = TabStops::None;
  int stopsLength = 0;  // Text stops: characters of the key field
  std::string suffix;   // "[Alle-Sortiert nach Musiker/Komponist]"; the category tab builds its own
};

// The category filter: the category file, its field, the select list and the button.
struct CollectionCategory {
  const store::Declaration* file = nullptr;  // MusikKategorie
  std::string field;          // "MUS1:Kategorie"
  std::string key;            // "MUS1:KEYKATEGORIE"
  int length = 0;             // characters of the category field
  std::string itemField;      // "MTIT:Kategorie"
  std::string boundName;      // "BRW1::Sort1:Reset:MUS1:Kategorie"
  std::string buttonCaption = "Kategorie-Filter";
  std::string buttonTip;
  // The category select list ("SelectMusikKategorie") and its window.
  std::string selectProcedure;
  std::string selectCaption;  // "Kategorie [Auswahl]"
  std::string selectFormat;   // "44L(2)|M~Kategorie~C@s10@"
  std::string selectListTip, selectListStatus;
  int selectWidth = 140, selectHeight = 150;
  bool selectResizer = true;
  std::string selectTab;  // the list on the one tab of a sheet with this caption; empty: no sheet
  // The category form ("UpdateMusikkategorie").
  std::string formProcedure;
  std::string formInsertTitle, formChangeTitle;  // "Kategorie erfassen", "Kategorie bearbeiten"
  std::string formKeyLabel;                      // "Kategorie" for message 24
  std::string formCancelCaption;                 // empty: the icon alone
};

// The browse window of a collection.
struct CollectionBrowse {
  std::string procedure;  // "Musik": INI section and tip procedure
  std::string label;      // "MUSIK$QUICKWINDOW"
  std::string caption;    // "Tonträger"
  std::string icon;       // "MUSIC14.ICO"
  int width = 520, height = 240;
  std::vector<const store::Declaration*> files;  // opened in this order
  std::vector<CollectionTab> tabs;               // in sheet order; tab n is tabs[n - 1]
  int defaultTab = 1;
  // The title when the browse opens; empty: titlePrefix and the default tab's suffix.
  std::string initialTitle;
  std::string titlePrefix;          // before a tab's suffix: "Tonträger "
  std::string categoryTitlePrefix;  // before "[Kategorie -...]": "Tonträger "
  // The list's format text holds the columns' look and pictures; `columns` names their
  // fields in the same order (list_columns.h).
  std::string listFormat;
  std::vector<std::string> columns;  // "MTIT:AlbumNr", ...
  std::vector<std::string> hiddenFields;  // copied with the row, not shown
  std::string lentEmptyText;              // "Keine Tonträger verliehen !"
  std::string lentInfoTip = "Verliehen an...";
  std::string listTip, listStatus;              // of the list
  std::string deleteTip = "Daten löschen";
  std::string priceField;                 // "MTIT:Preis", summed exactly over the view
  std::string reportButton;               // "?ButtonReport"
  std::string reportTip = "Listendruck";
  std::string reportProcedure;            // "MUSIKREPORT", started when it is registered
  // Further buttons shown but never enabled.
  struct DisabledButton {
    std::string use;  // "?Button7"
    std::string tip;
    std::string icon;
  };
  std::vector<DisabledButton> disabledButtons;
};

// A field of the item form's general tab.
enum class FieldKind {
  Entry,
  Number,    // the automatic number: shown, never typed
  Combo,     // a drop list of a lookup file (category, musician)
  Spin,      // a number with a range checked on Accepted (message 10)
  Choice,    // radios storing their own texts in a text field
  Date,      // a date with a calendar button beside it
};

struct FormField {
  std::string prompt;  // "Titel:"; the label before the field
  std::string field;   // "MTIT:Titel"; the control is "?" + field
  FieldKind kind = FieldKind::Entry;
  std::string picture;  // "@s50"
  int width = 60;       // dialog units
  std::string tip;
  // Combo: the lookup file, its key and field, its form and the drop list's format.
  const store::Declaration* lookupFile = nullptr;
  std::string lookupKey, lookupField, lookupForm, lookupFormat;
  // Spin: the allowed range and the texts of message 10 ("MTIT:Bewertung", "1 and 6").
  int low = 0, high = 0;
  int step = 1;  // Spin: what one click of its arrows adds
  // Spin: a value outside the range gives message 10 on Accepted; false: the spin
  // itself refuses it (a beep, the value as it was).
  bool rangeMessage = true;
  // Choice: the radios' texts, each also the value stored ("LP|MC|CD").
  std::string choices;
};

// An address number of the item, picked from the address book (the borrower, a
// distributor): its entry, the lookup button, the address's display and, for the
// lending, the date beside it.
struct AddressLookup {
  std::string numberField;  // "MTIT:VerliehenAn"
  std::string dateField;    // "MTIT:VerliehenAm"; empty: none
  // The address file the display reads (Adressen; a second declaration when one form
  // shows two addresses) and the group's caption.
  const store::Declaration* display = nullptr;
  std::string groupCaption = "Verleihdaten";
  // Also looked up in the accept-all pass of OK (the lending is not).
  bool inAcceptAll = false;
  std::string numberTip, numberStatus;  // of the number entry
};

// Which title a form shows.
enum class FormTitle {
  CaptionSuffix,  // caption + "  (New)" or "  (" + titleField + ")"
  ActionSuffix,   // action text by request + the same suffix
  ActionOnly,     // action text by request alone
};

struct CollectionForm {
  std::string procedure;  // "UpdateMusikTitel"
  std::string label;      // "UPDATEMUSIKTITEL$QUICKWINDOW"
  std::string caption;    // "Tonträger"
  int width = 330, height = 230;
  std::vector<const store::Declaration*> files;  // opened in this order
  std::string numberField;                       // "MTIT:AlbumNr"
  std::string numberKey;                         // "MTIT:KEYALBUMNR"
  bool numberUnique = true;                      // false: a duplicate gives message 14 only
  std::string numberLabel;                       // "AlbumNr" for message 24
  std::function<void()> defaults;                // set when a new item is primed
  FormTitle titleRule = FormTitle::CaptionSuffix;
  std::string titleField;                        // "MTIT:Name"
  std::string insertTitle, changeTitle, deleteTitle;  // ActionSuffix / ActionOnly
  std::vector<FormField> fields;                 // the general tab, in order
  std::string firstField;                        // "?MTIT:AlbumNr"
  // Address numbers picked from the address book: the lending first.
  std::vector<AddressLookup> addressLookups;
  // An insert saves one item after another until the form is closed (FormSpec).
  bool insertSeries = false;
  std::string memoField;    // "MTIT:Notizen"
  int memoChars = 500;
  std::string memoTab = "?Tab:2";  // the notes tab's control
  std::string cancelTip = "Aktion abbrechen";
};

// A column of the list report: its heading over the field, shown through the picture.
struct ReportColumn {
  std::string heading;  // "Album Nr"
  std::string field;    // "MTIT:AlbumNr"
  std::string picture;  // "@n-13"
};

// The list report the browse's print button starts: every item, in the order of the key
// of the browse's sort tab.
struct CollectionReport {
  std::string title;        // "Report der Tonträger-Tabelle"
  std::string viewerTitle;  // "Vorschau CD-MC-LP Report"
  std::vector<ReportColumn> columns;  // in rows of five
};

struct Collection {
  const store::Declaration* file = nullptr;  // the items: Titel
  CollectionBrowse browse;
  CollectionForm form;
  CollectionCategory category;
  CollectionReport report;  // its procedure is browse.reportProcedure
};

}  // namespace lrd::collections
