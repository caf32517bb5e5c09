/*
 * Supplies the collection engine with the settings for carriers: browse, item form, categories and
 * report. Each builder returns one part as plain data, and MusicCollection joins the parts into a
 * single table on its first call. The parts refer to fields, keys and windows by text, so a
 * misspelt name still compiles and shows up only at run time. The registration hands over
 * MusicCollection together with the musician's form, which the table names but does not hold as a
 * function.
 */
#include "collections/music/music.h"

#include "collections/engine/collection_registration.h"
#include "core/store/address_files.h"
#include "core/store/music_files.h"

namespace lrd {
namespace {

using namespace collections;

// defaultTab counts from 1: 3 is Interpret, the tab whose tip calls it the Voreinstellung, and
// initialTitle names the same order, so moving that tab means looking at both. The control names
// ?Tab:8 and ?Tab8 belong to two different tabs, Bewertung and Verliehen, and differ only in the
// colon.
CollectionBrowse Browse() {
  // columns runs parallel to listFormat: twelve column descriptions and twelve fields, matched by
  // position, so a column added or moved in one must be added or moved in the other. The asterisk
  // in the format marks Kategorie, Interpret and Titel as coloured. On the text tabs with a
  // locator, stopsLength equals the length in the locator's picture, 50 for @s50 and 4 for @s4.
  return {
      .procedure = "Musik",
      .label = "MUSIK$QUICKWINDOW",
      .caption = "Tonträger",
      .icon = "MUSIC14.ICO",
      .width = 560,
      .height = 250,
      .files = {&db::Adressen, &db::MusikKategorie, &db::Titel},
      .tabs = {{.caption = "AlbumNr", .use = "?Tab:2", .tip = "Sortieren nach Album-Nr", .key = "MTIT:KEYALBUMNR",
                .locator = TabLocator::Number, .locatorField = "MTIT:AlbumNr", .locatorPicture = "@n-13",
                .locatorTip = "Suchbegriff [AlbumNr]", .stops = TabStops::Number,
                .suffix = "[Alle-Sortiert nach Album-Nr.]"},
               {.caption = "Kategorie", .use = "?Tab:7", .tip = "Kategoriefilter ermöglichen", .key = "MTIT:KEYKATEGORIE",
                .kind = TabKind::Category, .stops = TabStops::Text, .stopsLength = 10},
               {.caption = "Interpret", .use = "?Tab:3", .tip = "Sortieren nach Musiker/Komponist (Voreinstellung)",
                .key = "MTIT:KEYNAME", .locator = TabLocator::Text, .locatorField = "MTIT:Name",
                .locatorPicture = "@s50", .locatorTip = "Suchbegriff [Musiker/Komponist]", .stops = TabStops::Text,
                .stopsLength = 50, .suffix = "[Alle-Sortiert nach Musiker/Komponist]"},
               {.caption = "Titel", .use = "?Tab:5", .tip = "Sortieren nach Titel", .key = "MTIT:KEYTITEL",
                .locator = TabLocator::Text, .locatorField = "MTIT:Titel", .locatorPicture = "@s50",
                .locatorTip = "Suchbegriff [Titel]", .stops = TabStops::Text, .stopsLength = 50,
                .suffix = "[Alle-Sortiert nach Titel]"},
               {.caption = "Label", .use = "?Tab:4", .tip = "Sortieren nach Label /Plattenfirma", .key = "MTIT:KEYLABEL",
                .locator = TabLocator::Text, .locatorField = "MTIT:Label", .locatorPicture = "@s20",
                .locatorTip = "Suchbegriff [Label/Plattenfirma]", .stops = TabStops::Text, .stopsLength = 20,
                .suffix = "[Alle-Sortiert nach Label]"},
               {.caption = "Veröffentlichung", .use = "?Tab:6", .tip = "Sortieren nach Veröffentlichung",
                .key = "MTIT:KEYVERÖFFENTLICHUNG", .locator = TabLocator::Text, .locatorField = "MTIT:Veröffentlichung",
                .locatorPicture = "@s4", .locatorTip = "Suchbegriff [Veröffentlichung]", .stops = TabStops::Text,
                .stopsLength = 4, .suffix = "[Alle-Sortiert nach Veröffentlichung]"},
               {.caption = "Bewertung", .use = "?Tab:8", .tip = "Sortieren nach Bewertung", .key = "MTIT:KEYBEWERTUNG",
                .locator = TabLocator::Number, .locatorField = "MTIT:Bewertung", .locatorPicture = "@n3",
                .locatorTip = "Suchbegriff [Bewertung 1- 6]", .stops = TabStops::Number,
                .suffix = "[Alle-Sortiert nach Bewertung]"},
               {.caption = "Verliehen", .use = "?Tab8", .tip = "Filtert alle verliehenen Tonträger",
                .key = "MTIT:KEYVERLIEHENAN", .kind = TabKind::Lent, .suffix = "[Filter auf verliehene Tonträger]"}},
      .defaultTab = 3,
      .initialTitle = "Tonträger [Alle -Sortiert nach Musiker/Komponist]",
      .titlePrefix = "Tonträger ",
      .categoryTitlePrefix = "Tonträger ",
      .listFormat = "34R(2)|M~Album Nr~C(0)@n-13@44L(2)|M*~Kategorie~@s10@69L(2)|M*~Interpret~@s50@"
                    "77L(2)|M*~Titel~@s50@33L(2)|M~Preis~@N-7.`2B@80L(2)|M~Label~@s20@"
                    "59L(2)|M~Veröffentlichung~@s4@47L(2)|M~Bewertung~@n3@64L(2)|M~Aufnahmetechnik~@s5@"
                    "40L(2)|M~Tonträger~@s2@36D(12)|M~Laufzeit~C(0)@N5.2@52D(12)|M~Verliehen An~C(0)@n-13@",
      .columns = {"MTIT:AlbumNr", "MTIT:Kategorie", "MTIT:Name", "MTIT:Titel", "MTIT:Preis", "MTIT:Label",
                  "MTIT:Veröffentlichung", "MTIT:Bewertung", "MTIT:Aufnahmetechnik", "MTIT:Tonträger",
                  "MTIT:Laufzeit", "MTIT:VerliehenAn"},
      .lentEmptyText = "Keine Tonträger verliehen !",
      .priceField = "MTIT:Preis",
      .reportButton = "?ButtonReport",
      .reportProcedure = "MUSIKREPORT",
  };
}

// The fields fill the general tab in this order, one row each. Twelve rows of 13 from 22 reach
// down to 178, and the lending box with its date row takes 182 to 222 of the 262 units. Each
// further field pushes the box down by 13, so the height has to be checked when one is added.
CollectionForm Form() {
  // The choices of Tonträger are stored as spelled here, so renaming one leaves older records with
  // a text that matches no radio. For each combo, lookupKey and lookupField must belong to
  // lookupFile. The address lookup names no display, so the borrower shows through Adressen, and
  // its date gets the button ?DateLookup.
  return {
      .procedure = "UpdateMusikTitel",
      .label = "UPDATEMUSIKTITEL$QUICKWINDOW",
      .caption = "Tonträger",
      .width = 340,
      .height = 262,
      .files = {&db::Adressen, &db::MusikKategorie, &db::Musiker, &db::Titel},
      .numberField = "MTIT:AlbumNr",
      .numberKey = "MTIT:KEYALBUMNR",
      .numberLabel = "AlbumNr",
      .defaults =
          [] {
            // Has to be spelled like one of the choices of the Tonträger field. CD is the third of
            // LP|MC|CD, so a new carrier opens with the third radio chosen.
            MTIT.Tonträger = "CD";
            // The lowest rating within the spin's 1 to 6; a rating of 0 would lie outside it.
            MTIT.Bewertung = 1;
          },
      .titleRule = FormTitle::CaptionSuffix,
      .titleField = "MTIT:Name",
      .fields = {{.prompt = "Album Nr:", .field = "MTIT:AlbumNr", .kind = FieldKind::Number, .picture = "@n-13", .width = 50},
                 {.prompt = "Tonträger", .field = "MTIT:Tonträger", .kind = FieldKind::Choice, .width = 100,
                  .choices = "LP|MC|CD"},
                 {.prompt = "Kategorie", .field = "MTIT:Kategorie", .kind = FieldKind::Combo, .picture = "@s10",
                  .width = 70, .lookupFile = &db::MusikKategorie, .lookupKey = "MUS1:KEYKATEGORIE",
                  .lookupField = "MUS1:Kategorie", .lookupForm = "UpdateMusikkategorie",
                  .lookupFormat = "40L~Kategorie~@s10@"},
                 {.prompt = "Interpret", .field = "MTIT:Name", .kind = FieldKind::Combo, .picture = "@s50",
                  .width = 200, .lookupFile = &db::Musiker, .lookupKey = "MUS:KEYMUSIKER", .lookupField = "MUS:Musiker",
                  .lookupForm = "UpdateMusiker", .lookupFormat = "200L~Musiker~@s50@"},
                 {.prompt = "Titel:", .field = "MTIT:Titel", .picture = "@s50", .width = 200},
                 {.prompt = "Aufnahmetechnik:", .field = "MTIT:Aufnahmetechnik", .picture = "@s5", .width = 30},
                 {.prompt = "Laufzeit:", .field = "MTIT:Laufzeit", .picture = "@N_6.2B", .width = 40},
                 {.prompt = "Label:", .field = "MTIT:Label", .picture = "@s20", .width = 100},
                 {.prompt = "Produzent:", .field = "MTIT:Produzent", .picture = "@s20", .width = 100},
                 {.prompt = "Veröffentlichung:", .field = "MTIT:Veröffentlichung", .picture = "@s4", .width = 30},
                 {.prompt = "Bewertung:", .field = "MTIT:Bewertung", .kind = FieldKind::Spin, .picture = "@n3",
                  .width = 30, .tip = "Persönliche Bewertung (1-6)", .low = 1, .high = 6},
                 {.prompt = "Preis:", .field = "MTIT:Preis", .picture = "@N-7.`2B", .width = 50}},
      .firstField = "?MTIT:AlbumNr",
      .addressLookups = {{.numberField = "MTIT:VerliehenAn", .dateField = "MTIT:VerliehenAm"}},
      .memoField = "MTIT:Notizen",
      .memoChars = 500,
      .memoTab = "?Tab:4",
  };
}

// File, key, field and form name repeat those of the Kategorie combo in Form, so the browse's
// category list and the combo reach the same records and the same window. A change to one belongs
// in the other as well.
CollectionCategory Category() {
  // The length of 10 agrees with the @s10 pictures and with stopsLength on the category tab.
  // itemField is the carrier's own field holding the category's text.
  return {.file = &db::MusikKategorie,
          .field = "MUS1:Kategorie",
          .key = "MUS1:KEYKATEGORIE",
          .length = 10,
          .itemField = "MTIT:Kategorie",
          .boundName = "BRW1::Sort1:Reset:MUS1:Kategorie",
          .selectProcedure = "SelectMusikKategorie",
          .selectCaption = "Kategorie [Auswahl]",
          .selectFormat = "44L(2)|M~Kategorie~C@s10@",
          .formProcedure = "UpdateMusikkategorie",
          .formInsertTitle = "Kategorie erfassen",
          .formChangeTitle = "Kategorie bearbeiten",
          .formKeyLabel = "Kategorie"};
}

// Each column is heading, field and picture, told apart only by position: three texts in a row, so
// a swapped pair would still compile.
CollectionReport Report() {
  // The order decides the place on the page. In rows of five, the fifteen columns make three full
  // rows: Album Nr to Tonträger, Aufnahmetechnik to Produzent, Bewertung to Summe Preis. One more
  // column near the front would move the later ones along and start a fourth row.
  return {.title = "Report der Tonträger-Tabelle",
          .viewerTitle = "Vorschau CD-MC-LP Report",
          .columns = {{"Album Nr", "MTIT:AlbumNr", "@n-13"},
                      {"Name", "MTIT:Name", "@s50"},
                      {"Titel", "MTIT:Titel", "@s50"},
                      {"Kategorie", "MTIT:Kategorie", "@s10"},
                      {"Tonträger", "MTIT:Tonträger", "@s2"},
                      {"Aufnahmetechnik", "MTIT:Aufnahmetechnik", "@s5"},
                      {"Laufzeit", "MTIT:Laufzeit", "@N6."},
                      {"Label", "MTIT:Label", "@s20"},
                      {"Veröffentlichung", "MTIT:Veröffentlichung", "@s4"},
                      {"Produzent", "MTIT:Produzent", "@s20"},
                      {"Bewertung", "MTIT:Bewertung", "@n3"},
                      {"Preis", "MTIT:Preis", "@N-7.`2B"},
                      {"Verliehen Am", "MTIT:VerliehenAm", "@D6.B"},
                      {"Verliehen An", "MTIT:VerliehenAn", "@N6_B"},
                      {"Summe Preis", "MTIT:SUMMEPREIS", "@n-10.2"}}};
}

// Passes the function itself, not a finished table. The name UpdateMusiker must match the
// lookupForm of the Interpret combo, which refers to the window by that text only.
const CollectionRegistration registration{MusicCollection,
                                          {{"UpdateMusiker", UpdateMusiker}}};

}  // namespace

// A local static is built once, even when several threads ask for it at the same moment, and lasts
// until the program ends. The item form depends on that, since it keeps references and pointers
// into the table; being const, the table can be read from several threads.
const Collection& MusicCollection() {
  static const Collection music{.file = &db::Titel,
                                .browse = Browse(),
                                .form = Form(),
                                .category = Category(),
                                .report = Report()};
  return music;
}

}  // namespace lrd
