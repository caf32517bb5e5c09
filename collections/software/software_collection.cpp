/*
 * Supplies the collection engine with the settings for software packages, built as plain data by
 * one function for each part and joined by SoftwareCollection on its first call. Unlike a carrier,
 * a package refers to two addresses, its distributor and its borrower, so the form reads the
 * address table through two declarations. Fields, keys and windows are named by text and must
 * agree between the parts, which the compiler does not check. The registration makes the table
 * known to the engine.
 */
#include "collections/software/software.h"

#include "collections/engine/collection_registration.h"
#include "core/store/address_files.h"
#include "core/store/software_files.h"

namespace lrd {
namespace {

using namespace collections;

// defaultTab counts from 1, so the browse starts on Bezeichnung. The control names ?Tab:5 and
// ?Tab5 belong to Hersteller and Verliehen and differ only in the colon.
CollectionBrowse Browse() {
  // listFormat describes nine columns and columns lists nine fields, matched by position; a change
  // to one needs the same change in the other. The asterisk marks Kategorie, Bezeichnung and
  // Version as coloured.
  return {
      .procedure = "Software",
      .label = "SOFTWARE$QUICKWINDOW",
      .caption = "Software",
      .icon = "SOFTWARE.ICO",
      .width = 470,
      .height = 240,
      .files = {&db::Adressen, &db::Software, &db::SoftwareKategorie},
      .tabs = {{.caption = "SoftwareNr", .use = "?Tab:2", .tip = "Sortieren nach Software-Nr.",
                .key = "SW:KEYSOFTWARENR", .locator = TabLocator::Number, .locatorField = "SW:SoftwareNr",
                .locatorPicture = "@n-13", .locatorTip = "Suchbegriff [Software-Nr.]", .stops = TabStops::Number,
                .suffix = "[Alle-Sortiert nach Software-Nr.]"},
               {.caption = "Kategorie", .use = "?Tab:3", .tip = "Kategorie-Filter ermöglichen",
                .key = "SW:KEYSOFTWAREKATEGORIE", .kind = TabKind::Category, .stops = TabStops::Text,
                .stopsLength = 20},
               {.caption = "Bezeichnung", .use = "?Tab:4", .tip = "Sortieren nach Bezeichnung",
                .key = "SW:KEYBEZEICHNUNG", .locator = TabLocator::Text, .locatorField = "SW:Bezeichnung",
                .locatorPicture = "@s25", .locatorTip = "Suchbegriff [Bezeichnung]", .stops = TabStops::Text,
                .stopsLength = 25, .suffix = "[Alle-Sortiert nach Bezeichnung]"},
               {.caption = "Hersteller", .use = "?Tab:5", .tip = "Sortieren nach Hersteller",
                .key = "SW:KEYHERSTELLER", .locator = TabLocator::Text, .locatorField = "SW:Hersteller",
                .locatorPicture = "@s20", .locatorTip = "Suchbegriff [Hersteller]", .stops = TabStops::Text,
                .stopsLength = 20, .suffix = "[Alle-Sortiert nach Hersteller]"},
               {.caption = "Verliehen", .use = "?Tab5", .tip = "Filtert verliehene Software",
                .key = "SW:KEYVERLIEHENAN", .kind = TabKind::Lent, .suffix = "[Filter auf verliehene Software]"}},
      .defaultTab = 3,
      .titlePrefix = "Software -",
      .categoryTitlePrefix = "Software ",
      .listFormat = "28R(2)|M~SW. Nr~L(1)@n-13@35L(2)|M~Ser. Nr~@s25@83L(2)|M*~Kategorie~@s20@"
                    "91L(2)|M*~Bezeichnung~@s25@32L(2)|M*~Version~@s7@40L(2)|M~Preis~@N-10.`2B@"
                    "80L(2)|M~Hersteller~@s20@80L(2)|M~Vertrieb~@s20@60R(2)|M~Verliehen An~C(0)@n-13@",
      .columns = {"SW:SoftwareNr", "SW:SerienNr", "SW:Kategorie", "SW:Bezeichnung", "SW:Version", "SW:Preis",
                  "SW:Hersteller", "SW:Vertrieb", "SW:VerliehenAn"},
      .lentEmptyText = "Keine Software verliehen !",
      .listStatus = "Browsing Records",
      .priceField = "SW:Preis",
      .reportButton = "?Button6",
      .reportProcedure = "SOFTWAREREPORT",
  };
}

// Seven rows of fields from 22 end at 113. The distributor's box takes 117 to 144, and the
// borrower's, taller by its date row, 148 to 188 of the 230 units. A further field moves both
// boxes down by 13.
CollectionForm Form() {
  // The order of the address lookups decides the button names: ?CallLookup opens the list for the
  // distributor, ?CallLookup:2 for the borrower. As the distributor has no date, the borrower's
  // calendar button is ?DateLookup. VerleihAdressen stands among the files because the borrower's
  // display reads from it. With ActionOnly the three titles are used as written, and the caption
  // goes only to the window's definition.
  return {
      .procedure = "UpdateSoftware",
      .label = "UPDATESOFTWARE$QUICKWINDOW",
      .caption = "Update the Software File",
      .width = 370,
      .height = 230,
      .files = {&db::Adressen, &db::Software, &db::SoftwareKategorie, &db::VerleihAdressen},
      .numberField = "SW:SoftwareNr",
      .numberKey = "SW:KEYSOFTWARENR",
      .numberLabel = "SoftwareNr",
      .titleRule = FormTitle::ActionOnly,
      .insertTitle = "Software-daten erfassen",
      .changeTitle = "Software-daten bearbeiten",
      .deleteTitle = "Software-daten löschen?",
      .fields = {{.prompt = "Software Nr:", .field = "SW:SoftwareNr", .kind = FieldKind::Number, .picture = "@n-13",
                  .width = 50},
                 {.prompt = "Serien Nr:/Lizenz Nr:", .field = "SW:SerienNr", .picture = "@s25", .width = 110},
                 {.prompt = "Kategorie", .field = "SW:Kategorie", .kind = FieldKind::Combo, .picture = "@s20",
                  .width = 100, .lookupFile = &db::SoftwareKategorie, .lookupKey = "SWKAT:KEYSOFTWAREKATEGORIE",
                  .lookupField = "SWKAT:Kategorie", .lookupForm = "UpdateSWKategorie",
                  .lookupFormat = "80L~Kategorie~@s20@"},
                 {.prompt = "Hersteller:", .field = "SW:Hersteller", .picture = "@s20", .width = 100},
                 {.prompt = "Bezeichnung:", .field = "SW:Bezeichnung", .picture = "@s25", .width = 110},
                 {.prompt = "Version:", .field = "SW:Version", .picture = "@s7", .width = 40},
                 {.prompt = "Preis:", .field = "SW:Preis", .picture = "@N-10.`2B", .width = 50}},
      .firstField = "?SW:SoftwareNr",
      // The distributor shows through Adressen, so the borrower shows through the
      // address table's second declaration; only the distributor is looked up on OK.
      .addressLookups = {{.numberField = "SW:VertriebNr", .display = &db::Adressen, .groupCaption = "Vertrieb",
                          .inAcceptAll = true, .numberTip = "AdressNr", .numberStatus = "wg. Ankoppelung an Adress DB"},
                         {.numberField = "SW:VerliehenAn", .dateField = "SW:VerliehenAm",
                          .display = &db::VerleihAdressen}},
      .insertSeries = true,
      .memoField = "SW:Notizen",
      .memoChars = 500,
  };
}

// The same file, key, field and form name stand in the Kategorie combo of Form, so the filter and
// the combo work on the same records; keep the two in step.
CollectionCategory Category() {
  // The length of 20 agrees with the @s20 pictures and with stopsLength on the category tab.
  return {.file = &db::SoftwareKategorie,
          .field = "SWKAT:Kategorie",
          .key = "SWKAT:KEYSOFTWAREKATEGORIE",
          .length = 20,
          .itemField = "SW:Kategorie",
          .boundName = "BRW1::Sort1:Reset:SWKAT:Kategorie",
          .buttonCaption = "Kategorie Filter",
          .buttonTip = "Kategorieauswahl öffnen",
          .selectProcedure = "SelectSoftwareKategorie",
          .selectCaption = "Softwarekategorie wählen",
          .selectFormat = "80L(2)|M~Kategorie~C@s20@",
          .selectListStatus = "Browsing Records",
          .selectWidth = 149,
          .selectHeight = 155,
          .formProcedure = "UpdateSWKategorie",
          .formInsertTitle = "Software-Kategorie erfassen",
          .formChangeTitle = "Software-Kategorie bearbeiten",
          .formKeyLabel = "SoftwareKategorie"};
}

// Heading, field and picture go by position. In rows of five, the ten columns fill two rows,
// Software Nr to Version and Hersteller to Verliehen Am, so an eleventh would start a third.
CollectionReport Report() {
  return {.title = "Report der Software-Tabelle",
          .viewerTitle = "Vorschau Software-Report",
          .columns = {{"Software Nr", "SW:SoftwareNr", "@n-13"},
                      {"Serien Nr", "SW:SerienNr", "@s25"},
                      {"Kategorie", "SW:Kategorie", "@s20"},
                      {"Bezeichnung", "SW:Bezeichnung", "@s25"},
                      {"Version", "SW:Version", "@s7"},
                      {"Hersteller", "SW:Hersteller", "@s20"},
                      {"Vertrieb", "SW:Vertrieb", "@s30"},
                      {"Preis", "SW:Preis", "@N-10.`2B"},
                      {"Verliehen An", "SW:VerliehenAn", "@n-13"},
                      {"Verliehen Am", "SW:VerliehenAm", "@D6."}}};
}

// Needs no further window beside the table: the form's only combo opens UpdateSWKategorie, which
// Category already names as its form.
const CollectionRegistration registration{SoftwareCollection};

}  // namespace

// Built on the first call and kept until the program ends, so the references and pointers that an
// item form holds into it stay valid. Callers share this one table and cannot change it.
const Collection& SoftwareCollection() {
  static const Collection software{.file = &db::Software,
                                   .browse = Browse(),
                                   .form = Form(),
                                   .category = Category(),
                                   .report = Report()};
  return software;
}

}  // namespace lrd
