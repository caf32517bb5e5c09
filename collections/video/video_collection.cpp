/*
 * Describes the video collection as a table of settings: which store files it uses, how its list,
 * form, category windows and report look, and which fields and keys they work on. Each part comes
 * from its own builder function, and VideoCollection() assembles them once and returns that one
 * object to every caller. The registration object hands this function to the engine. The builders
 * sit in an unnamed namespace, which lets another collection in lrd use the same function names
 * without a clash at link time.
 */
#include "collections/video/video.h"

#include "collections/engine/collection_registration.h"
#include "core/store/address_files.h"
#include "core/store/video_files.h"

namespace lrd {
namespace {

using namespace collections;

// Beside the videos the window needs the address file for lending and the category file for its
// category tab. Keys, fields and controls are given as text, so a misspelt name still compiles.
// The VideoNr and Regisseur tabs set no stops and keep the default of that member, while the other
// tabs choose number or text stops.
CollectionBrowse Browse() {
  // The numbers in the tabs' control names don't give their positions: defaultTab 4 is the fourth
  // entry, Titel, whose control is ?Tab:3. The colon counts as well, since ?Tab6 is the Regisseur
  // tab and ?Tab:6 the lent one. initialTitle spells out the sort order of that default tab, so
  // the two have to change together. The eleven headings in listFormat match the eleven names in
  // columns by position; the fifth, Titel, takes VID:Titel.
  return {
      .procedure = "BrowseVideos",
      .label = "BROWSEVIDEOS$QUICKWINDOW",
      .caption = "Videos",
      .icon = "MOVIE4.ICO",
      .width = 580,
      .height = 250,
      .files = {&db::Adressen, &db::Video, &db::Videokategorie},
      .tabs = {{.caption = "KassetteNr", .use = "?Tab7", .tip = "Sortieren nach Kassette-Nr",
                .key = "VID:KEYKASSETTENR", .locator = TabLocator::Number, .locatorField = "VID:KassetteNr",
                .locatorPicture = "@n-6", .locatorTip = "Suchbegriff [Kassette-Nr.]", .stops = TabStops::Number,
                .suffix = "[Alle-Sortiert nach Kassette-Nr.]"},
               {.caption = "VideoNr", .use = "?Tab:2", .tip = "Sortieren nach Video-Nr", .key = "VID:KEYVIDEONR",
                .locator = TabLocator::Number, .locatorField = "VID:VideoNr", .locatorPicture = "@n-13",
                .locatorTip = "Suchbegriff [VideoNr]", .suffix = "[Alle-Sortiert nach Video-Nr.]"},
               {.caption = "Kategorie", .use = "?Tab:4", .tip = "Kategoriefilter ermöglichen",
                .key = "VID:KEYKATEGORIE", .kind = TabKind::Category, .stops = TabStops::Text, .stopsLength = 15},
               {.caption = "Titel", .use = "?Tab:3", .tip = "Sortieren nach Titel", .key = "VID:KEYTITEL",
                .locator = TabLocator::Text, .locatorField = "VID:Titel", .locatorPicture = "@s50",
                .locatorTip = "Suchbegriff [Titel]", .stops = TabStops::Text, .stopsLength = 50,
                .suffix = "[Alle-Sortiert nach Titel]"},
               {.caption = "Regisseur", .use = "?Tab6", .tip = "Sortieren nach Regisseur", .key = "VID:KEYREGISSEUR",
                .locator = TabLocator::Text, .locatorField = "VID:Regisseur", .locatorPicture = "@s20",
                .locatorTip = "Suchbegriff [Regisseur]", .suffix = "[Alle-Sortiert nach Regisseur]"},
               {.caption = "Veröffentlichung", .use = "?Tab:5", .tip = "Sortieren nach Veröffentlichungsdatum",
                .key = "VID:KEYVERÖFFENTLICHUNG", .locator = TabLocator::Text, .locatorField = "VID:Veröffentlichung",
                .locatorPicture = "@n4", .locatorTip = "Suchbegriff [Veröffentlichung]", .stops = TabStops::Text,
                .stopsLength = 4, .suffix = "[Alle-Sortiert nach Veröffentlichung]"},
               {.caption = "Verliehen", .use = "?Tab:6", .tip = "Filtert alle verliehenen Videos/Filme",
                .key = "VID:KEYVERLIEHENAN", .kind = TabKind::Lent, .stops = TabStops::Number,
                .suffix = "[Filter auf verliehene Videos]"}},
      .defaultTab = 4,
      .initialTitle = "Videos [Alle-Sortiert nach Titel]",
      .titlePrefix = "Video ",
      .categoryTitlePrefix = "Videos ",
      .listFormat = "30L|M~Kass.Nr.~@n-6@37L|M~Video Nr~C@n-13@56L|M*~Kategorie~@s15@35L|M~Preis~@N-10.`2B@"
                    "142L|M*~Titel~@s50@80L|M~Regisseur~@s20@34L|M~Laufzeit~C@N6B@40L|M~Bewertung~C@n1@"
                    "68L|M~Veröffentlichung~C@n4@60L|M~Verliehen An~C@n-13@80L|M~Verliehen Am~C@D5.B@",
      .columns = {"VID:KassetteNr", "VID:VideoNr", "VID:Kategorie", "VID:Preis", "VID:Titel", "VID:Regisseur",
                  "VID:Laufzeit", "VID:Bewertung", "VID:Veröffentlichung", "VID:VerliehenAn", "VID:VerliehenAm"},
      // The row carries the notes too: a selected row fills the whole buffer but for the
      // cassette's running time and the age release, which the re-read brings.
      .hiddenFields = {"VID:Notizen"},
      .lentEmptyText = "Keine Videos verliehen !",
      .listTip = "Browsing Records",
      .priceField = "VID:Preis",
      .reportButton = "?Button6",
      .reportProcedure = "VIDEOREPORT",
      .disabledButtons = {{.use = "?Button7", .tip = "Etikettendruck", .icon = "LABELS.ICO"}},
  };
}

// A video has two numbers: VID:VideoNr is the record's number with its own key, while
// VID:KassetteNr is a plain entry and the first field of the form. The two running times differ as
// well, one for the whole cassette and one for the film, both in minutes.
CollectionForm Form() {
  // The title rule works with the field VID:Titel, so no separate insert, change and delete titles
  // are given here. The category entry names the same key, field and form as Category(), and its
  // @s15 picture agrees with the length set there.
  return {
      .procedure = "UpdateVideo",
      .label = "UPDATEVIDEO$QUICKWINDOW",
      .caption = "Videos",
      .width = 320,
      .height = 250,
      .files = {&db::Adressen, &db::Video, &db::Videokategorie},
      .numberField = "VID:VideoNr",
      .numberKey = "VID:KEYVIDEONR",
      .numberLabel = "VideoNr",
      .defaults =
          [] {
            // This runs when the function is called and writes into the global record VID. Both
            // start values lie within their spins' limits: 6 within 3 to 18 here, and 1 within 1
            // to 6 for the rating. If a spin's limits change, its start value has to be checked
            // too.
            VID.FreigegebenAb = 6;
            // As 1 is also a rating the user can pick, a record left at this value looks the same
            // as one rated 1 on purpose.
            VID.Bewertung = 1;
          },
      .titleRule = FormTitle::CaptionSuffix,
      .titleField = "VID:Titel",
      .fields = {{.prompt = "Kassette Nr:", .field = "VID:KassetteNr", .picture = "@n-6", .width = 40},
                 {.prompt = "Kassetten Laufzeit:", .field = "VID:KassettenLaufzeit", .picture = "@N6B", .width = 40,
                  .tip = "Gesamtlaufzeit der Kassette in Minuten"},
                 {.prompt = "Preis:", .field = "VID:Preis", .picture = "@N-10.`2B", .width = 50,
                  .tip = "Preis ( kommerzielles Video)"},
                 {.prompt = "Video Nr:", .field = "VID:VideoNr", .kind = FieldKind::Number, .picture = "@n-13", .width = 50},
                 {.prompt = "Kategorie", .field = "VID:Kategorie", .kind = FieldKind::Combo, .picture = "@s15",
                  .width = 80, .lookupFile = &db::Videokategorie, .lookupKey = "VIDK:KEYMUSIKKATEGORIE",
                  .lookupField = "VIDK:Kategorie", .lookupForm = "UpdateVideokategorie",
                  .lookupFormat = "60L~Kategorie~@s15@"},
                 {.prompt = "Laufzeit:", .field = "VID:Laufzeit", .picture = "@N6.B", .width = 40,
                  .tip = "Laufzeit des Films in Minuten"},
                 {.prompt = "Titel:", .field = "VID:Titel", .picture = "@s50", .width = 200},
                 {.prompt = "Freigegeben Ab:", .field = "VID:FreigegebenAb", .kind = FieldKind::Spin, .picture = "@n2",
                  .width = 30, .low = 3, .high = 18},
                 {.prompt = "Regisseur:", .field = "VID:Regisseur", .picture = "@s20", .width = 100},
                 {.prompt = "Bewertung:", .field = "VID:Bewertung", .kind = FieldKind::Spin, .picture = "@n1",
                  .width = 30, .tip = "Persönliche Bewertung (1-6)", .low = 1, .high = 6},
                 {.prompt = "Veröffentlichung:", .field = "VID:Veröffentlichung", .picture = "@n4", .width = 30}},
      .firstField = "?VID:KassetteNr",
      .addressLookups = {{.numberField = "VID:VerliehenAn", .dateField = "VID:VerliehenAm"}},
      .memoField = "VID:Notizen",
      .memoChars = 500,
  };
}

// The category is held as text in the video's own field VID:Kategorie, while VIDK:Kategorie is the
// entry in the category file. The length of 15 recurs in the category tab's stopsLength and in the
// @s15 pictures of the list, form, picker and report.
CollectionCategory Category() {
  // The key's text has to stay exactly as it is in Form(), where the category entry looks up
  // through the same key. The form name UpdateVideokategorie is shared with that entry in the same
  // way.
  return {.file = &db::Videokategorie,
          .field = "VIDK:Kategorie",
          .key = "VIDK:KEYMUSIKKATEGORIE",
          .length = 15,
          .itemField = "VID:Kategorie",
          .boundName = "BRW1::Sort2:Reset:VIDK:Kategorie",
          .buttonTip = "Kategorie-Auswahl einblenden",
          .selectProcedure = "SelectVideokategorie",
          .selectCaption = "Videkategorie wählen",
          .selectFormat = "64L|M~Kategorie~L(2)@s15@",
          .selectListTip = "Browsing Records",
          .selectResizer = false,
          .selectTab = "Musikkategorie",
          .formProcedure = "UpdateVideokategorie",
          .formInsertTitle = "Videokategorie erfassen",
          .formChangeTitle = "Videokategorie bearbeiten",
          .formKeyLabel = "Musikkategorie"};
}

// The report picks its fields separately from the browse. It prints the cassette's running time,
// which the list doesn't show, and leaves out the rating, which the list does. The order differs
// too, with the title ahead of the category.
CollectionReport Report() {
  return {.title = "Report der Video-Tabelle",
          .viewerTitle = "Vorschau Video-Report ",
          .columns = {{"Kassette Nr", "VID:KassetteNr", "@n-6"},
                      {"Kassetten Laufzeit", "VID:KassettenLaufzeit", "@n6"},
                      {"Video Nr", "VID:VideoNr", "@n-13"},
                      {"Titel", "VID:Titel", "@s50"},
                      {"Kategorie", "VID:Kategorie", "@s15"},
                      {"Regisseur", "VID:Regisseur", "@s20"},
                      {"Veröffentlichung", "VID:Veröffentlichung", "@n4"},
                      {"Laufzeit", "VID:Laufzeit", "@n6"},
                      {"Preis", "VID:Preis", "@N-10.`2B"},
                      {"Verliehen An", "VID:VerliehenAn", "@n-13"},
                      {"Verliehen Am", "VID:VerliehenAm", "@D6.B"}}};
}

// The function is declared in the header, so it can be named here ahead of its definition. Passing
// it uncalled leaves the building of the table to the first call.
const CollectionRegistration registration{VideoCollection};

}  // namespace

// Collection needs no prefix here, because the using directive inside the unnamed namespace also
// takes effect in the lrd namespace around it.
const Collection& VideoCollection() {
  // The four builders run once, in the order written, and the finished table is const. Callers may
  // keep the reference, as the object lives until the program ends.
  static const Collection videos{.file = &db::Video,
                                 .browse = Browse(),
                                 .form = Form(),
                                 .category = Category(),
                                 .report = Report()};
  return videos;
}

}  // namespace lrd
