/*
 * Runs the address book window, a list whose sort order follows the selected tab of a sheet. The
 * table kTabs feeds both the sheet and the list's sort orders, so tab n and order n come from the
 * same row. AddressBrowse lets ListProcedure do the general list work and adds the window title,
 * the category filter, dialling, the further numbers and the start of the two reports. The tab
 * number goes into ReportTab, from which the reports take their order. Dialling works on the
 * thread's ADR buffer, so the selected row is read again first.
 */
#include "address/adressen.h"

#include <array>
#include <string>

#include "address/browse_rufnummern.h"
#include "address/dialling.h"
#include "address/select_adress_kategorie.h"
#include "address/update_adressen.h"
#include "core/browse/browse_buttons.h"
#include "core/browse/list_procedure.h"
#include "core/report/report_handover.h"
#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

constexpr const char* kList = "?Browse:1";
constexpr const char* kSheet = "?CurrentTab";
// Zero-based index into the columns of AddressList: AdressNr is 0, Firma 4, Tel 5. Inserting or
// moving a column before Tel means changing this number too, or the dial button would be enabled
// by another field.
constexpr int kTelColumn = 5;  // ADR:Tel in a list row
constexpr int kReportStack = 25000;
// Tabs count from 1, so this is the row kTabs[1], the one without a locator.
constexpr int kCategoryTab = 2;

// These two names are looked up at run time and must match the strings the report files register
// under. A mismatch shows up as a disabled button, not as a build error.
constexpr const char* kLabelProcedure = "PRINTADRESSLABEL";
constexpr const char* kReportProcedure = "ADRESSREPORT";

// The title text by tab; empty: the tab keeps the title it found.
constexpr std::array<const char*, 9> kTabTitles = {
    "[Alle-Sortiert nach Adr-Nr.]", "", "[Alle-Sortiert nach Namen]", "[Alle-Sortiert nach Vornamen]",
    "[Alle-Sortiert nach Firmenbezeichnung]", "", "", "", ""};

// One sort tab, with what its control and its list order need. The position in kTabs gives the tab
// number, and kTabTitles and the key list in AddressReportKey use the same numbering, so
// reordering rows means reordering those as well.
struct SortTab {
  const char* caption;
  const char* tip;
  const char* key;
  const char* locatorUse;  // nullptr: no locator entry
  const char* picture;
  StopsKind stops;
  int stopsLength;
  bool focusBackToList;
};

// A nullptr locatorUse has two effects: Tabs() puts the category button on the tab, and
// AddressList() gives the order a filter in place of a locator.
constexpr SortTab kTabs[] = {
    {"AdressNr", "Sortieren nach Adressnummern", "ADR:KEYADRESSNR", "?ADR:AdressNr", "@n-13", StopsKind::Number, 0, true},
    {"Kategorie", "Kategoriefilter ermöglichen", "ADR:KEYKATEGORIE", nullptr, "", StopsKind::Text, 20, false},
    {"Name", "Sortieren nach Namen (Voreinstellung)", "ADR:KEYNAME", "?ADR:Name", "@s20", StopsKind::Text, 20, true},
    {"Vorname", "Sortieren nach Vornamen", "ADR:KEYVORNAME", "?ADR:Vorname", "@s20", StopsKind::Text, 20, true},
    {"Firma", "Sortieren nach Firmenbezeichnung", "ADR:KEYFIRMA", "?ADR:Firma", "@s30", StopsKind::Text, 30, false},
    {"PLZ", "Sortieren nach Postleitzahl", "ADR:KEYPLZ", "?ADR:PLZ", "@s5", StopsKind::None, 0, false},
    {"Ort", "Sortieren nach Ort", "ADR:KEYORT", "?ADR:Ort", "@s30", StopsKind::None, 0, false},
    {"Tel", "Sortiren nach Telefon Nr.", "ADR:KEYTEL", "?ADR:Tel", "@s20", StopsKind::None, 0, false},
    {"Fax", "Sortieren nach Fax Nr.", "ADR:KEYFAX", "?ADR:Fax", "@s20", StopsKind::None, 0, false},
};

// Ties a locator entry to the ADR field it searches, so typing a search term writes into the
// record buffer. A name not compared here ends at ADR.Fax, so a new locator needs a line of its
// own.
std::shared_ptr<ui::Binding> LocatorBinding(std::string_view use) {
  if (use == "?ADR:AdressNr") return ui::Bind(ADR.AdressNr);
  if (use == "?ADR:Name") return ui::Bind(ADR.Name);
  if (use == "?ADR:Vorname") return ui::Bind(ADR.Vorname);
  if (use == "?ADR:Firma") return ui::Bind(ADR.Firma);
  if (use == "?ADR:PLZ") return ui::Bind(ADR.PLZ);
  if (use == "?ADR:Ort") return ui::Bind(ADR.Ort);
  if (use == "?ADR:Tel") return ui::Bind(ADR.Tel);
  return ui::Bind(ADR.Fax);
}

// Each tab holds its locator entry, or the category button.
std::vector<ui::ControlDef> Tabs() {
  std::vector<ui::ControlDef> tabs;
  int n = 0;
  for (const SortTab& t : kTabs) {
    ui::ControlDef tab{.type = ControlType::Tab, .use = "?Tab:" + std::to_string(++n), .caption = t.caption, .tip = t.tip};
    if (t.locatorUse) {
      // The search tip is built for tabs 1, 3, 4 and 5; tab 3 gets "Suchbegriff [Name]", while
      // tabs 6 to 9 get an empty tip.
      tab.children.push_back({.type = ControlType::Entry, .use = t.locatorUse, .at = {8, 18, 100, 10},
                              .picture = t.picture, .tip = n <= 5 && n != 2 ? std::string("Suchbegriff [") + t.caption + "]" : "",
                              .bound = LocatorBinding(t.locatorUse)});
    } else {
      tab.children.push_back({.type = ControlType::Button, .use = "?Categorie", .caption = "Kategorie-Filter",
                              .at = {8, 17, 64, 12}, .tip = "Adresskategorie auswählen"});
    }
    tabs.push_back(std::move(tab));
  }
  // Replaces the tip built in the loop, because the caption "AdressNr" has no hyphen and the tip
  // text does.
  tabs[0].children[0].tip = "Suchbegriff [Adress-Nr]";
  return tabs;
}

// The sheet opens with value 3, the Name tab, which the title set in AfterWindowOpens matches. In
// the list format a group's heading comes after its closing bracket, so "Identifikation" stands
// over Adress Nr and Kategorie.
ui::WindowDef AddressWindow() {
  ui::WindowDef w{.label = "ADRESSEN$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Adressen",
          .icon = "PHONE3.ICO",
          .at = {0, 0, 640, 232},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 36, 632, 170},
               .format = "[42L(2)|M~Adress Nr~@n-13@80L(2)|M*~Kategorie~@s20@](106)|M~Identifikation~"
                         "69L(2)|M*~Name~@s20@47L(2)|M*~Vorname~@s20@80L(2)|M~Firma~@s30@80L(2)|M~Tel~@s20@"
                         "80L(2)|M~Fax~@s20@80L(2)|M~Strasse~@s30@24L(2)|M~PLZ~@s5@120L(2)|M~Ort~@s30@"},
              {.type = ControlType::Sheet, .use = "?CurrentTab", .at = {4, 2, 632, 32}, .value = 3, .children = Tabs()},
              {.type = ControlType::Button, .use = "?Close", .at = {612, 212, 24, 14}, .tip = "Fenster schließen",
               .icon = "EXIT.ICO"},
              {.type = ControlType::Button, .use = "?Button7", .at = {180, 212, 24, 14},
               .tip = "Weitere Tel-Fax-eMail Nummern/Adressen", .icon = "PHONE3.ICO"},
              {.type = ControlType::Button, .use = "?ButtonTAPI", .at = {208, 212, 24, 14},
               .tip = "Aktuellen Adresse anrufen", .icon = "PHONE6.ICO"},
              {.type = ControlType::Button, .use = "?ButtonLabel", .at = {236, 212, 24, 14}, .tip = "Etikettendruck",
               .icon = "LABEL.ICO"},
              {.type = ControlType::Button, .use = "?ButtonReport", .at = {264, 212, 24, 14}, .tip = "Listendruck",
               .icon = "PRINT.ICO"},
              {.type = ControlType::Image, .use = "?Image1", .at = {580, 210, 18, 18}, .icon = "PHONE3.ICO"},
          }};
  // The list's buttons follow the list.
  const std::vector<ui::ControlDef> buttons = BrowseButtonRow({.y = 212});
  // Position 1 is directly behind the list and ahead of the sheet. The list has to stay the first
  // control for this offset to hold.
  w.controls.insert(w.controls.begin() + 1, buttons.begin(), buttons.end());
  return w;
}

// Builds a column with a fixed text colour: the first of the four colour values is set and the
// other three stay -1. The lambda copies the colour, so it stays valid after this function has
// returned.
ListColumnSetting Coloured(const char* field, const char* picture, std::int32_t foreground) {
  return {.field = field, .picture = picture,
          .colours = [foreground] { return std::array<std::int32_t, 4>{foreground, -1, -1, -1}; }};
}

// The columns stand in the same order as in the format string of "?Browse:1", from AdressNr to
// Ort. Change both together, or values appear under the wrong headings.
ListSettings AddressList() {
  ListSettings s{.file = &db::Adressen,
                 .fileLabel = "Adressen",
                 .columns = {{.field = "ADR:AdressNr", .picture = "@n-13"},
                             Coloured("ADR:Kategorie", "@s20", 0x804000),
                             Coloured("ADR:Name", "@s20", 0x008000),
                             Coloured("ADR:Vorname", "@s20", 0x008000),
                             {.field = "ADR:Firma", .picture = "@s30"},
                             {.field = "ADR:Tel", .picture = "@s20"},
                             {.field = "ADR:Fax", .picture = "@s20"},
                             {.field = "ADR:Strasse", .picture = "@s30"},
                             {.field = "ADR:PLZ", .picture = "@s5"},
                             {.field = "ADR:Ort", .picture = "@s30"}},
                 .list = kList,
                 .sheet = kSheet,
                 .insertButton = "?Insert",
                 .changeButton = "?Change",
                 .deleteButton = "?Delete",
                 .closeButton = "?Close",
                 .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
                 .focusListOnTabPick = true,
                 .form = UpdateAdressen};
  int tab = 0;
  for (const SortTab& t : kTabs) {
    // The counter is raised before use, so the first row of kTabs becomes the order of tab 1 and
    // the last that of tab 9.
    SortOrderSetting o{.key = t.key, .stops = t.stops, .stopsLength = t.stopsLength, .tab = ++tab};
    if (t.locatorUse) {
      o.locator = LocatorKind::Incremental;
      o.locatorEntry = t.locatorUse;
      o.focusBackToList = t.focusBackToList;
    } else {
      // The category order has no locator; its rows are narrowed by the filter that the
      // "?Categorie" button changes through PickFilter.
      o.filter = AddressCategoryFilter();
    }
    s.orders.push_back(std::move(o));
  }
  return s;
}

WindowSettings ProcedureSettings() {
  return {.procedure = "Adressen",
          .window = AddressWindow(),
          .files = {&db::AdressBuffer, &db::AdressKategorie, &db::Adressen, &db::Familie},
          .tipExclusions = {"?Image1", "?Browse:1"},
          .minSizeFromDesign = false};
}

// Reads the category from the thread's ADR1 buffer at the moment of the call, so the buffer must
// already hold the chosen category.
std::string CategoryTitle() { return "[Kategorie -" + std::string(text::TrimRight(ADR1.Kategorie.str())) + "]"; }

// Reacts to the sheet, the list selection and the window's own buttons; what it does not handle
// itself is left to ListProcedure.
class AddressBrowse : public ListProcedure {
 public:
  AddressBrowse() : ListProcedure(ProcedureSettings(), AddressList()) {}

 protected:
  void AfterWindowOpens() override {
    // The base class goes first, so the title and the button states below are set on a window that
    // is already open.
    ListProcedure::AfterWindowOpens();
    SetTitle("[Alle-Sortiert nach Namen]");
    // The label print and the list report work once their procedures exist.
    Window()[labels_].enabled = static_cast<bool>(runtime::FindProcedure(kLabelProcedure));
    Window()[report_].enabled = static_cast<bool>(runtime::FindProcedure(kReportProcedure));
  }

  void OnEvent(const ui::Event& e) override {
    // The title follows the tab before the list rebuilds for it.
    if (e.code == ui::ev::NewSelection && e.control == sheet_) TabChanged();
    // The base handles the event before the button rules run, so they look at the list as it
    // stands after the event.
    ListProcedure::OnEvent(e);
    if (e.code == ui::ev::NewSelection && e.control == list_) {
      // The test reads the list row and not ADR.Tel, because a locator entry shares the ADR buffer
      // and may have changed the field.
      Window()[dial_].enabled = CanDialSelectedRow(List(), kTelColumn);
      // Further numbers belong to an address: none while no address is selected.
      Window()[furtherNumbers_].enabled = !List().Page().empty();
      return;
    }
    if (e.code != ui::ev::Accepted) return;
    if (e.control == categoryButton_) {
      // The title is composed after the selection window returns, when ADR1 can hold the new
      // category.
      PickFilter(SelectAdressKategorie);
      SetTitle(CategoryTitle());
    } else if (e.control == furtherNumbers_) {
      // The page is tested here again, so an empty list never opens the further numbers even if
      // the button is reached.
      if (!List().Page().empty()) CallForSelected(request::kNone, BrowseRufnummern);
    } else if (e.control == dial_) {
      // DialAddress takes the number and names from ADR, so the row is read again first, and a
      // false result means nothing is dialled.
      if (List().RereadOrRebuild()) DialAddress();
    } else if (e.control == labels_ || e.control == report_) {
      StartAReport(e.control == labels_ ? kLabelProcedure : kReportProcedure);
    }
  }

 private:
  // Runs before the list handles the tab change. Coming from tab 3 to tab 6, whose title text is
  // empty, the window still shows "[Alle-Sortiert nach Namen]". The category tab is tested first
  // because its title depends on the category and has no fixed text.
  void TabChanged() {
    const int tab = Window()[sheet_].value;
    ReportTab = tab;
    if (tab == kCategoryTab) SetTitle(CategoryTitle());
    else if (tab >= 1 && tab <= static_cast<int>(kTabTitles.size()) && *kTabTitles[static_cast<std::size_t>(tab - 1)])
      SetTitle(kTabTitles[static_cast<std::size_t>(tab - 1)]);
  }

  // Both report buttons hand the sort tab over; the report runs on its own thread.
  void StartAReport(const char* procedure) {
    List().RereadSelected();
    // Taken from the sheet again, so a report started before the first tab change still gets the
    // opening tab, 3. It must be set before the handover.
    ReportTab = Window()[sheet_].value;
    StartReportWithHandover(procedure, kReportStack);
  }

  void SetTitle(const std::string& text) { Window().title = "Adressen " + text; }

  // The base class is constructed with the window definition before these members are initialised,
  // so the control names can be resolved here. The numbers are looked up once and then compared in
  // OnEvent.
  const int list_ = ControlNumber(kList);
  const int sheet_ = ControlNumber(kSheet);
  const int categoryButton_ = ControlNumber("?Categorie");
  const int furtherNumbers_ = ControlNumber("?Button7");
  const int dial_ = ControlNumber("?ButtonTAPI");
  const int labels_ = ControlNumber("?ButtonLabel");
  const int report_ = ControlNumber("?ButtonReport");
};

// Makes the window startable by name; the registration happens when this static object is
// constructed at program start.
const runtime::ProcedureRegistration registration{"Adressen", Adressen};

}  // namespace

void Adressen() {
  AddressBrowse browse;
  browse.Run();
}

}  // namespace lrd
