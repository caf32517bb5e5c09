/*
 * Describes the tools collection as data: one Collection value that names the store file, the
 * windows, the fields and keys, and the report columns. Four builder functions fill one part each;
 * ToolsCollection() joins them on its first call and returns the same object from then on. A
 * registration object at namespace scope passes that function to the engine. The parts refer to
 * one another by text, such as window and key names, which the compiler doesn't check, so a name
 * changed in one part has to change in the others.
 */
#include "collections/tools/tools.h"

#include "collections/engine/collection_registration.h"
#include "core/store/address_files.h"
#include "core/store/tool_files.h"

namespace lrd {
namespace {

using namespace collections;

// Addresses and categories are listed beside the tools because lending points into the address
// book and the category tab draws on the category file. The initialisers must follow the order in
// which CollectionBrowse declares its members; a member left out keeps its default, as the
// category tab's suffix does.
CollectionBrowse Browse() {
  // Tabs count from one, so defaultTab 3 means Bezeichnung, although that tab's control is named
  // ?Tab:4. The nine headings in listFormat and the nine names in columns pair up by position: the
  // fourth heading, Preis, goes with WER:Preis. A column added or moved in one needs the same
  // change in the other.
  return {
      .procedure = "Werkzeug",
      .label = "WERKZEUG$QUICKWINDOW",
      .caption = "Werkzeuge",
      .icon = "TOOLCASE.ICO",
      .width = 470,
      .height = 240,
      .files = {&db::Adressen, &db::WerkzeugKategorie, &db::Werkzeuge},
      .tabs = {{.caption = "WerkzeugNr", .use = "?Tab:2", .tip = "Sortieren nach Werkzeug-Nr.",
                .key = "WER:KEYWERKZEUGNR", .locator = TabLocator::Number, .locatorField = "WER:WerkzeugNr",
                .locatorPicture = "@n-13", .stops = TabStops::Number, .suffix = "[Alle-Sortiert nach Werkzeug-Nr.]"},
               {.caption = "Kategorie", .use = "?Tab:3", .tip = "Kategorie-Filter ermöglichen",
                .key = "WER:KEYWERKZEUGKATEGORIE", .kind = TabKind::Category, .stops = TabStops::Text,
                .stopsLength = 30},
               {.caption = "Bezeichnung", .use = "?Tab:4", .tip = "Sortieren nach Bezeichnung",
                .key = "WER:KEYBEZEICHNUNG", .locator = TabLocator::Text, .locatorField = "WER:Bezeichnung",
                .locatorPicture = "@s25", .stops = TabStops::Text, .stopsLength = 25,
                .suffix = "[Alle-Sortiert nach Bezeichnung]"},
               {.caption = " Hersteller", .use = "?Tab:5", .tip = "Sortieren nach Hersteller",
                .key = "WER:KEYHERSTELLER", .locator = TabLocator::Text, .locatorField = "WER:Hersteller",
                .locatorPicture = "@s20", .stops = TabStops::Text, .stopsLength = 20,
                .suffix = "[Alle-Sortiert nach Hersteller]"},
               // Here the lent tab is a full number order: a thumb over the borrowers'
               // numbers and a locator on their first digit.
               {.caption = "Verliehen", .use = "?Tab:6", .tip = "Filtert alle verliehenen Werkzeuge",
                .key = "WER:KEYVERLIEHENAN", .kind = TabKind::Lent, .locator = TabLocator::FirstChar,
                .stops = TabStops::Number, .suffix = "[Filter auf verliehene Werkzeuge]"}},
      .defaultTab = 3,
      .titlePrefix = "Werkzeuge -",
      .categoryTitlePrefix = "Werkzeuge ",
      .listFormat = "42L(2)|M~WZ.Nr.~L(0)@n-13@80L(2)|M*~Kategorie~@s30@80L(2)|M*~Bezeichnung~@s25@"
                    "40L(2)|M~Preis~@N-10.`2B@80L(2)|M~Hersteller~@s20@42R(2)|M~Kaufdatum~C(0)@D5.@"
                    "34R(2)|M~Garantie~C(0)@n3@52R(2)|M~Verliehen An~C(0)@n-13@80R(2)|M~Verliehen Am~C(0)@D5.@",
      .columns = {"WER:WerkzeugNr", "WER:Kategorie", "WER:Bezeichnung", "WER:Preis", "WER:Hersteller",
                  "WER:Kaufdatum", "WER:Garantie", "WER:VerliehenAn", "WER:VerliehenAm"},
      .lentEmptyText = "Keine Werkzeuge verliehen !",
      .priceField = "WER:Preis",
      .reportButton = "?Button6",
      .reportProcedure = "WERKZEUGREPORT",
  };
}

// The borrower's number and the lending date are not among the plain fields: they stand as a pair
// in addressLookups. The notes have a place of their own too, with a limit of 400 characters.
CollectionForm Form() {
  // The defaults function writes straight into the global record WER when it is called, not while
  // this table is built. Its 6 months fit the spin, which runs from 0 to 144 in steps of 3. The
  // category lookup repeats the key, field and form name given in Category().
  return {
      .procedure = "UpdateWerkzeug",
      .label = "UPDATEWERKZEUG$QUICKWINDOW",
      .caption = "Werkzeuge",
      .width = 370,
      .height = 205,
      .files = {&db::Adressen, &db::WerkzeugKategorie, &db::Werkzeuge},
      .numberField = "WER:WerkzeugNr",
      .numberKey = "WER:KEYWERKZEUGNR",
      .numberLabel = "WerkzeugNr",
      .defaults = [] { WER.Garantie = 6; },
      .titleRule = FormTitle::ActionOnly,
      .insertTitle = "Werkzeug-Daten erfassen",
      .changeTitle = "Werkzeug-Daten bearbeiten",
      .deleteTitle = "Werkzeug-Daten löschen?",
      .fields = {{.prompt = "Werkzeug Nr:", .field = "WER:WerkzeugNr", .kind = FieldKind::Number, .picture = "@n-13",
                  .width = 50},
                 {.prompt = "Kategorie:", .field = "WER:Kategorie", .kind = FieldKind::Combo, .picture = "@s30",
                  .width = 130, .lookupFile = &db::WerkzeugKategorie, .lookupKey = "WEK:KEYWERKZEUGKATEGORIE",
                  .lookupField = "WEK:Kategorie", .lookupForm = "UpdateWerkzeugKategorie",
                  .lookupFormat = "120L~Kategorie~@s30@"},
                 {.prompt = "Bezeichnung:", .field = "WER:Bezeichnung", .picture = "@s25", .width = 110},
                 {.prompt = "Hersteller:", .field = "WER:Hersteller", .picture = "@s20", .width = 100},
                 {.prompt = "Kaufdatum:", .field = "WER:Kaufdatum", .kind = FieldKind::Date, .picture = "@D6.",
                  .width = 50},
                 {.prompt = "Garantie:", .field = "WER:Garantie", .kind = FieldKind::Spin, .picture = "@n3",
                  .width = 30, .tip = "Garantie in Monaten", .low = 0, .high = 144, .step = 3,
                  .rangeMessage = false},
                 {.prompt = "Preis:", .field = "WER:Preis", .picture = "@N-10.`2B", .width = 50}},
      .firstField = "?WER:WerkzeugNr",
      .addressLookups = {{.numberField = "WER:VerliehenAn", .dateField = "WER:VerliehenAm"}},
      .memoField = "WER:Notizen",
      .memoChars = 400,
  };
}

// WEK:Kategorie belongs to the category file and WER:Kategorie to the tool, which carries the
// category as text. The length of 30 agrees with the @s30 pictures in the form, the list and the
// picker, so a wider category means changing all of them.
CollectionCategory Category() {
  return {.file = &db::WerkzeugKategorie,
          .field = "WEK:Kategorie",
          .key = "WEK:KEYWERKZEUGKATEGORIE",
          .length = 30,
          .itemField = "WER:Kategorie",
          .boundName = "BRW1::Sort1:Reset:WEK:Kategorie",
          .buttonTip = "Kategorie-Fenster öffnen",
          .selectProcedure = "SelectWerkzeugKategorie",
          .selectCaption = "Auswahl WerkzeugKategorie ",
          .selectFormat = "80L(2)|M~Kategorie~C@s30@",
          .selectListStatus = "Browsing Records",
          .selectWidth = 147,
          .selectHeight = 155,
          .formProcedure = "UpdateWerkzeugKategorie",
          .formInsertTitle = "Werkzeugkategorie erfassen",
          .formChangeTitle = "Werkzeugkategorie bearbeiten",
          .formKeyLabel = "Kategorie",
          .formCancelCaption = "Abbrechen"};
}

// Each column is a heading, a field and a picture. The fields are the same nine as in the browse
// but in another order: the price is seventh here and fourth there. A new field therefore has to
// be added to both.
CollectionReport Report() {
  return {.title = "Report der Werkzeuge-Tabelle",
          .viewerTitle = "Vorschau Werkzeug-Report",
          .columns = {{"Werkzeug Nr", "WER:WerkzeugNr", "@n-13"},
                      {"Kategorie", "WER:Kategorie", "@s30"},
                      {"Bezeichnung", "WER:Bezeichnung", "@s25"},
                      {"Hersteller", "WER:Hersteller", "@s20"},
                      {"Kaufdatum", "WER:Kaufdatum", "@D5."},
                      {"Garantie", "WER:Garantie", "@n3"},
                      {"Preis", "WER:Preis", "@N-10.`2B"},
                      {"Verliehen An", "WER:VerliehenAn", "@n-13"},
                      {"Verliehen Am", "WER:VerliehenAm", "@D6.B"}}};
}

// Takes the function itself, not a finished table, so ToolsCollection() need not have run yet.
// Nothing here refers to this object again; it exists for what its constructor does.
const CollectionRegistration registration{ToolsCollection};

}  // namespace

const Collection& ToolsCollection() {
  // A local static is built on the first call, so a caller during static initialisation still gets
  // a complete table. The builders must not call ToolsCollection() themselves, as entering this
  // initialisation again is undefined.
  static const Collection tools{.file = &db::Werkzeuge,
                                .browse = Browse(),
                                .form = Form(),
                                .category = Category(),
                                .report = Report()};
  return tools;
}

}  // namespace lrd
