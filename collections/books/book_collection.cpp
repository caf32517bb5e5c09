/*
 * Describes the book collection to the collection engine purely as data: a browse, a form, a
 * category part and a report. Each part comes from its own builder, and BookCollection puts them
 * together once and returns the same table on each call. Fields, keys, procedures and controls are
 * named by strings, so a misspelt name still compiles. Several names and lengths appear in more
 * than one part, and those have to be changed together.
 */
#include "collections/books/books.h"

#include <string>

#include "collections/engine/collection_registration.h"
#include "core/store/address_files.h"
#include "core/store/book_files.h"

namespace lrd {
namespace {

using namespace collections;

// A tab ordered by a text field, with its locator entry and text stops over the field.
CollectionTab TextTab(const char* caption, const char* use, const char* key, const char* field, int length,
                      const char* locatorTip, const char* suffix) {
  // The length serves twice, as the locator's picture and as the length of the text stops. For
  // Titel1 a length of 40 gives the picture "@s40" and stops over 40 characters. The tab's kind is
  // left at its default, unlike the category and lent tabs.
  return {.caption = caption, .use = use, .key = key, .locator = TabLocator::Text, .locatorField = field,
          .locatorPicture = "@s" + std::to_string(length), .locatorTip = locatorTip, .stops = TabStops::Text,
          .stopsLength = length, .suffix = suffix};
}

// The list format and the columns run in parallel, twelve entries each in the same order. A column
// added, moved or removed in one needs the same change in the other, or values end up under the
// wrong headings. The numbers in the tabs' USE names run one ahead of their places: the first tab
// is "?Tab:2" and the seventh "?Tab:8". The category and lent tabs set no locator, so only the
// other five name a locator field.
CollectionBrowse Browse() {
  return {
      .procedure = "BrowseBuecher",
      .label = "BROWSEBUECHER$QUICKWINDOW",
      .caption = "Bücher",
      .icon = "BOOKS1.ICO",
      .width = 580,
      .height = 250,
      .files = {&db::Adressen, &db::Buchkategorie, &db::Buecher},
      .tabs = {{.caption = "BuchNr", .use = "?Tab:2", .key = "BUCH:KEYBUCHNR", .locator = TabLocator::Number,
                .locatorField = "BUCH:BuchNr", .locatorPicture = "@n-13", .locatorTip = "Suchbegriff [BuchNr]",
                .stops = TabStops::Number, .suffix = "[Alle-Sortiert nach Buch-Nr.]"},
               {.caption = "Kategorie", .use = "?Tab:3", .key = "BUCH:KEYBUCHKATEGORIE", .kind = TabKind::Category,
                .stops = TabStops::Text, .stopsLength = 20},
               TextTab("Titel1", "?Tab:4", "BUCH:KEYTITEL1", "BUCH:Titel1", 40, "Suchbegriff [Titel1]",
                       "[Alle-Sortiert nach Titel 1]"),
               TextTab("Thema", "?Tab:5", "BUCH:KEYTHEMA", "BUCH:Thema", 20, "Suchbegriff [Thema]",
                       "[Alle-Sortiert nach Thema]"),
               TextTab("Autor1", "?Tab:6", "BUCH:KEYAUTOR1", "BUCH:Autor1", 35, "Suchbegriff [Autor]",
                       "[Alle-Sortiert nach Autor]"),
               TextTab("Verlag", "?Tab:7", "BUCH:KEYVERLAG", "BUCH:Verlag", 20, "Suchbegriff [Verlag]",
                       "[Alle-Sortiert nach Verlag]"),
               {.caption = "Verliehen", .use = "?Tab:8", .key = "BUCH:KEYVERLIEHENAN", .kind = TabKind::Lent,
                .stops = TabStops::Number, .suffix = "[Filter auf verliehene Bücher]"}},
      .defaultTab = 5,
      .titlePrefix = "Bücher -",
      .categoryTitlePrefix = "Bücher ",
      .listFormat = "45R(2)|M~Buch Nr~C(0)@n-13@33L(2)|M~ISBN~@s15@39L(2)|M*~Kategorie~@s20@"
                    "57L(2)|M*~Autor 1~@s35@66L(2)|M*~Titel 1~@s40@48L(2)|M~Thema~@s20@40L(2)|M~Preis~@N-10.`2B@"
                    "54L(1)|M~Verlag~C(0)@s20@49R(2)|M~Verliehen An~C(0)@n-13@80L(2)|M~Titel 2~@s40@"
                    "80L(2)|M~Autor 2~@s35@80L(2)|M~Autor 3~@s35@",
      .columns = {"BUCH:BuchNr", "BUCH:ISBN", "BUCH:Kategorie", "BUCH:Autor1", "BUCH:Titel1", "BUCH:Thema",
                  "BUCH:Preis", "BUCH:Verlag", "BUCH:VerliehenAn", "BUCH:Titel2", "BUCH:Autor2", "BUCH:Autor3"},
      .lentEmptyText = "Keine Bücher verliehen !",
      .deleteTip = "Daten  löschen",
      .priceField = "BUCH:Preis",
      .reportButton = "?Button6",
      .reportProcedure = "BUCHREPORT",
  };
}

// A plain text field of the form.
FormField Text(const char* prompt, const char* field, int length, int width) {
  // Length and width are independent: the first limits the text through the picture, the second
  // sizes the box. Titel 1 has the picture "@s40" in a box 170 wide.
  return {.prompt = prompt, .field = field, .picture = "@s" + std::to_string(length), .width = width};
}

// The combo field joins two files: the chosen value belongs to BUCH:Kategorie in the book record,
// while the lookup names the key and field of the category file. Its lookup form has to keep the
// name that Category gives as its form procedure. The borrower, the lending date and the notes are
// not among the plain fields; they are set apart as an address lookup and a memo of 1000
// characters.
CollectionForm Form() {
  return {
      .procedure = "UpdateBuecher",
      .label = "UPDATEBUECHER$QUICKWINDOW",
      .caption = "Update the Buecher File",
      .width = 320,
      .height = 250,
      .files = {&db::Adressen, &db::Buchkategorie, &db::Buecher},
      .numberField = "BUCH:BuchNr",
      .numberKey = "BUCH:KEYBUCHNR",
      // Book numbers may repeat: a failed save is the insert error alone.
      .numberUnique = false,
      .titleRule = FormTitle::ActionSuffix,
      .titleField = "BUCH:Titel1",
      .insertTitle = "Buchdaten erfassen",
      .changeTitle = "Buchdaten bearbeiten",
      .deleteTitle = "Buchdaten löschen?",
      .fields = {{.prompt = "Buch Nr:", .field = "BUCH:BuchNr", .kind = FieldKind::Number, .picture = "@n-13", .width = 50},
                 {.prompt = "ISBN:", .field = "BUCH:ISBN", .picture = "@s15", .width = 70, .tip = "ISBN Nr"},
                 {.prompt = "Kategorie", .field = "BUCH:Kategorie", .kind = FieldKind::Combo, .picture = "@s20",
                  .width = 100, .lookupFile = &db::Buchkategorie, .lookupKey = "BUK:KEYBUCHKATEGORIE",
                  .lookupField = "BUK:Kategorie", .lookupForm = "UpdateBuchkategorie",
                  .lookupFormat = "80L~Kategorie~@s20@"},
                 Text("Titel 1:", "BUCH:Titel1", 40, 170),
                 Text("Titel 2:", "BUCH:Titel2", 40, 170),
                 Text("Thema:", "BUCH:Thema", 20, 100),
                 Text("Autor 1:", "BUCH:Autor1", 35, 150),
                 Text("Autor 2:", "BUCH:Autor2", 35, 150),
                 Text("Autor 3:", "BUCH:Autor3", 35, 150),
                 Text("Verlag:", "BUCH:Verlag", 20, 100),
                 {.prompt = "Preis:", .field = "BUCH:Preis", .picture = "@N-10.`2B", .width = 50}},
      .firstField = "?BUCH:BuchNr",
      .addressLookups = {{.numberField = "BUCH:VerliehenAn", .dateField = "BUCH:VerliehenAm"}},
      .memoField = "BUCH:Notizen",
      .memoChars = 1000,
      .memoTab = "?Tab:3",
      .cancelTip = "Aktion abbrechern",
  };
}

// Here `field` is the text in the category file and `itemField` the copy of it in a book record.
// The length of 20 is repeated in the selection format, in the form's and report's "@s20" pictures
// and in the stops of the browse's category tab, so a new length must reach all of them. The
// shared category window also reads this part: it takes the file's label, so the file may not be
// null, and turns the length into its own column picture.
CollectionCategory Category() {
  return {.file = &db::Buchkategorie,
          .field = "BUK:Kategorie",
          .key = "BUK:KEYBUCHKATEGORIE",
          .length = 20,
          .itemField = "BUCH:Kategorie",
          .boundName = "BRW1::Sort1:Reset:BUK:Kategorie",
          .buttonTip = "Öffnet Kategorie-Auswahl",
          .selectProcedure = "SelectBuchkategorie",
          .selectCaption = "Buchkategorie",
          .selectFormat = "80L(2)|M~Kategorie~C@s20@",
          .formProcedure = "UpdateBuchkategorie",
          .formInsertTitle = "Buchkategorie erfassen",
          .formChangeTitle = "Buchkategorie bearbeiten",
          .formKeyLabel = "Kategorie"};
}

// Each column gives a heading, a field and a picture, in printing order. The list is separate from
// the browse's columns: it puts the titles ahead of the authors and includes the lending date,
// which the browse has no column for. A column added to the browse therefore does not appear here
// by itself.
CollectionReport Report() {
  return {.title = "Report der Buch-Tabelle",
          .viewerTitle = "Vorschau Buch-Report",
          .columns = {{"Buch Nr", "BUCH:BuchNr", "@n-13"},
                      {"ISBN", "BUCH:ISBN", "@s15"},
                      {"Kategorie", "BUCH:Kategorie", "@s20"},
                      {"Titel 1", "BUCH:Titel1", "@s40"},
                      {"Titel 2", "BUCH:Titel2", "@s40"},
                      {"Thema", "BUCH:Thema", "@s20"},
                      {"Autor 1", "BUCH:Autor1", "@s35"},
                      {"Autor 2", "BUCH:Autor2", "@s35"},
                      {"Verlag", "BUCH:Verlag", "@s20"},
                      {"Preis", "BUCH:Preis", "@N-10.`2B"},
                      {"Verliehen An", "BUCH:VerliehenAn", "@n-13"},
                      {"Verliehen Am", "BUCH:VerliehenAm", "@D6.B"}}};
}

// Passes the function itself and not the table it returns, so the table is still built inside
// BookCollection at the first call.
const CollectionRegistration registration{BookCollection};

}  // namespace

const Collection& BookCollection() {
  // Built at the first call, and the language guarantees that this happens once even if threads
  // race for it. It has to stay static: callers receive a reference, and the category window keeps
  // one inside a callback that runs long after the call has returned.
  static const Collection books{.file = &db::Buecher,
                                .browse = Browse(),
                                .form = Form(),
                                .category = Category(),
                                .report = Report()};
  return books;
}

}  // namespace lrd
