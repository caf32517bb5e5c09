/*
 * Lists one month's bookings under two tabs and starts the booking form, the category list, the
 * calculator and the report from that window. CashBookWindow and CashBookList are plain
 * descriptions; CashBook hands both to ListProcedure and adds the month choice. The chosen month
 * is the state they share: the list conditions read it through the bound name SelectedMonth, the
 * title and combo show it, and the report receives it in ReportCashMonth. Totals travel the other
 * way, from the list through a callback into two read-only entries.
 */
#include "household/cashbook/kassenbuch.h"

#include "household/cashbook/cash_book_list.h"

#include <optional>
#include <cstdint>
#include <string>

#include "core/browse/browse_buttons.h"
#include "core/browse/list_procedure.h"
#include "core/calculator/calculator_window.h"
#include "core/report/report_handover.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_categories.h"
#include "household/cashbook/cash_months.h"
#include "household/cashbook/update_kasse.h"
#include "platform/runtime/procedures.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

constexpr int kReportStack = 25000;
// Used both to look the report up when the window opens and to start it, so it must equal the name
// the report registers under.
constexpr const char* kReportProcedure = "KASSENBUCHREPORT";

}  // namespace

// The control names tie this layout to the rest: CashBook turns them into numbers with
// ControlNumber, and CashBookList refers to the sheet and the buttons by name. The seven columns
// in the list's format stand in the same order as the columns in CashBookList; reorder both
// together.
ui::WindowDef CashBookWindow() {
  ui::ControlDef month{.type = ControlType::Combo, .use = "?SelectedMonth", .at = {4, 4, 80, 10}, .picture = "@n3",
                       .format = "12L|M~Nr~L(1)@n3@40L|M~Monat~L(1)@s10@"};
  // Template for the two totals, which differ only in name and position; they are read-only
  // because ShowTotals writes their text.
  ui::ControlDef entry{.type = ControlType::Entry, .picture = "@N-10.2", .readOnly = true};
  ui::ControlDef income = entry, expense = entry;
  income.use = "?EinnahmeTotal";
  income.at = {230, 210, 60, 10};
  expense.use = "?AusgabeTotal";
  expense.at = {296, 210, 60, 10};
  ui::WindowDef w{.label = "KASSENBUCH$KASSEWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Browse the Kasse File",
          .icon = "MONEY.ICO",
          .at = {0, 0, 390, 230},
          .resizable = true,
          .controls = {
              month,
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 34, 382, 160},
               .format = "47R(2)|M~Datum~C(0)@D05.@83L(2)|M~Kategorie~@s20@48D(18)|M~Betrag~C(0)@n-10.2@"
                         "87L(1)|M~Kurztext~C(0)@s20@24R(2)|M~Jahr~C(0)@N4@24R(2)|M~Monat~C(0)@n3@"
                         "16R(2)|M~Typ~C(0)@n3@"},
              {.type = ControlType::String, .caption = "Augaben Total", .at = {296, 200, 60, 10}},
              {.type = ControlType::String, .caption = "Einnahmen Total", .at = {230, 200, 60, 10}},
              {.type = ControlType::Sheet,
               .use = "?CurrentTab",
               .at = {90, 2, 296, 30},
               .value = 1,
               .children = {{.type = ControlType::Tab, .use = "?Tab:2", .caption = "Datum"},
                            {.type = ControlType::Tab,
                             .use = "?Tab:3",
                             .caption = "Kategorie",
                             .children = {{.type = ControlType::Image, .use = "?Image1", .at = {96, 16, 12, 12},
                                           .icon = "FIND.ICO"},
                                          {.type = ControlType::Button, .use = "?Categorie",
                                           .caption = "Kategorie Filter", .at = {112, 16, 70, 12}}}}}},
              {.type = ControlType::Button, .use = "?Close", .at = {362, 212, 24, 14}, .tip = "Fenster schließen",
               .icon = "EXIT.ICO"},
              {.type = ControlType::Button, .use = "?Button7", .at = {170, 212, 24, 14}, .tip = "Kassenbuch-Report",
               .icon = "PRINT1.ICO"},
              {.type = ControlType::Button, .use = "?Calc", .at = {198, 212, 24, 14}, .tip = "Taschenrechner",
               .icon = "CALC5.ICO"},
              income,
              expense,
          }};
  // The standard buttons go in at the same height, 212, as the close, report and calculator
  // buttons above.
  const std::vector<ui::ControlDef> buttons = BrowseButtonRow({.y = 212});
  w.controls.insert(w.controls.end(), buttons.begin(), buttons.end());
  return w;
}

// Each order belongs to a tab. With month 3 chosen, tab 1 lists March of this year, while tab 2
// lists the March bookings of one category without testing the year. Both rely on the month stored
// in the booking, which UpdateKasse derives from the date when saving. The category is compared in
// upper case on both sides, and the long reset name inside the expression must stay identical to
// resetName.
ListSettings CashBookList(std::function<void(const ListTotals&)> showTotals) {
  return {.file = &db::Kasse,
          .fileLabel = "Kasse",
          .columns = {{.field = "KAS:Datum", .picture = "@D05."},
                      {.field = "KAS:Kategorie", .picture = "@s20"},
                      {.field = "KAS:Betrag", .picture = "@n-10.2"},
                      {.field = "KAS:Kurztext", .picture = "@s20"},
                      {.field = "KAS:Jahr", .picture = "@N4"},
                      {.field = "KAS:Monat", .picture = "@n3"},
                      {.field = "KAS:Typ", .picture = "@n3"}},
          .hiddenFields = {"KAS:KASSENR"},
          .orders = {{.key = "KAS:KEYDATUM",
                      .condition = "(KAS:Monat = SelectedMonth AND KAS:Jahr = YEAR(TODAY()))",
                      .locator = LocatorKind::FirstLetter,
                      .stops = StopsKind::Number,
                      .tab = 1},
                     {.key = "KAS:KEYKATEGORIE",
                      .filter = ListFilterSetting{.expression = "UPPER(KAS:Kategorie) = "
                                                                "UPPER(BRW1::Sort1:Reset:KAS1:Kategorie) AND "
                                                                "(KAS:Monat = SelectedMonth)",
                                                  .resetName = "BRW1::Sort1:Reset:KAS1:Kategorie",
                                                  .keyField = "KAS:Kategorie",
                                                  .liveFile = &db::KassenKategorie,
                                                  .liveField = "KAS1:Kategorie"},
                      .stops = StopsKind::Text,
                      .stopsLength = 20,
                      .tab = 2}},
          .sheet = "?CurrentTab",
          .insertButton = "?Insert",
          .changeButton = "?Change",
          .deleteButton = "?Delete",
          .closeButton = "?Close",
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .totals = {.kind = TotalsKind::SumByType,
                     .field = "KAS:Betrag",
                     .typeField = "KAS:Typ",
                     .show = std::move(showTotals)},
          .focusListOnTabPick = false,
          .form = UpdateKasse};
}

namespace {

// A total too wide for its picture ("N-10.2") widens, it is never cut.
std::string TotalText(const text::Decimal& sum) {
  // A sum such as 12345678.90 needs at least eleven characters, one more than the entry's picture
  // has, so it is formatted to twenty and the padding is trimmed off.
  return std::string(text::Trim(text::Format(sum, "@n-20.2")));
}

// Adds to the general list only what depends on the month: choosing it, showing it, and passing it
// on to the filter and the report.
class CashBook : public ListProcedure {
 public:
  CashBook();

 protected:
  void AfterWindowOpens() override {
    // The list binds its filter names and the month list is there before the first refresh.
    Bindings().Bind("SelectedMonth", &selectedMonth_);
    ListProcedure::AfterWindowOpens();
    ui::Control& month = Window()[month_];
    // Two texts per row for the combo's two columns, number then name; the array counts from 0 and
    // months from 1, so index 0 becomes "1", "Januar".
    for (std::size_t i = 0; i < kCashMonthNames.size(); ++i) month.rows.push_back({std::to_string(i + 1), kCashMonthNames[i]});
    ShowMonth();
    Title();
    // The report is found by name at run time; when nothing is registered under that name, its
    // button is disabled.
    Window()[report_].enabled = static_cast<bool>(runtime::FindProcedure(kReportProcedure));
  }

  void OnEvent(const ui::Event& e) override {
    // The base class sees every event first, including those handled below.
    ListProcedure::OnEvent(e);
    // The combo is answered on both events. Should one choice raise both, the second finds the
    // month unchanged and starts no further refresh.
    if (e.control == month_ && (e.code == ui::ev::NewSelection || e.code == ui::ev::Accepted)) {
      MonthChosen();
      return;
    }
    if (e.code != ui::ev::Accepted) return;
    if (e.control == categoryButton_) {
      // The category list leaves its highlighted row in KAS1, and KAS1:Kategorie is the live field
      // the second order's filter takes its value from.
      PickFilter(SelectKassenKategorie);
    } else if (e.control == report_) {
      StartReport();
    } else if (e.control == calculator_) {
      // Starts at zero and its result is dropped here; the booking form is where a result goes
      // into an amount.
      QORCALCULATORSTYLE2(0, 0, 0.0, "Taschenrechner");
      List().RereadSelected();
    }
  }

 private:
  // A chosen row leaves its month number as the text; a typed text that is no month
  // shows the month again.
  void MonthChosen() {
    // Text that cannot be read as a number counts as 0, which the range test below rejects just
    // like 13.
    const std::optional<text::Value> typed = text::Deformat(Window()[month_].text, "@n3");
    const std::int64_t chosen = typed ? text::ToInt(*typed) : 0;
    // The range is tested on the wide integer before narrowing: 257 cast to eight bits first would
    // become 1 and pass for January.
    if (chosen >= 1 && chosen <= 12 && chosen != selectedMonth_) {
      selectedMonth_ = static_cast<std::uint8_t>(chosen);
      Title();
      // A new month changes only the variable behind SelectedMonth, not the text of the condition,
      // so the refresh is forced. The flag has to be set before RunRefresh.
      ForceRefresh = true;
      RunRefresh();
    }
    // Runs after a rejected entry as well as a valid one, so the combo ends up showing the month
    // in force.
    ShowMonth();
  }

  // Sets the text to the bare number, for example "7", the same form MonthChosen reads back.
  void ShowMonth() {
    ui::Control& c = Window()[month_];
    c.value = selectedMonth_;
    c.text = std::to_string(selectedMonth_);
  }

  // Only the twelve months have a title; any other value keeps the old one.
  void Title() {
    // The range test also guards the array index: month 3 reads element 2 and gives "Kassenbuch
    // März".
    if (selectedMonth_ >= 1 && selectedMonth_ <= 12)
      Window().title = std::string("Kassenbuch ") + kCashMonthNames[selectedMonth_ - 1];
  }

  void StartReport() {
    List().RereadSelected();
    // Must be set before the report starts, because the report copies it once at its beginning.
    ReportCashMonth = selectedMonth_;
    StartReportWithHandover(kReportProcedure, kReportStack);
  }

  // Type 1 is income and type 2 expense. A type without bookings has no entry in the map and shows
  // as zero, so an empty month does not keep the previous month's figure.
  void ShowTotals(const ListTotals& sums) {
    const auto of = [&](int type) {
      const auto it = sums.byType.find(type);
      return it == sums.byType.end() ? text::Decimal::FromScaled(0, 2) : it->second;
    };
    Window()[income_].text = TotalText(of(1));
    Window()[expense_].text = TotalText(of(2));
  }

  // Begins with the current month. Its address is bound under SelectedMonth, so it has to live as
  // long as the list uses that name.
  std::uint8_t selectedMonth_ = static_cast<std::uint8_t>(text::Month(text::Today()));
  // These lookups run after the ListProcedure base has been constructed with the window
  // definition, since base classes are initialised before members.
  const int month_ = ControlNumber("?SelectedMonth");
  const int categoryButton_ = ControlNumber("?Categorie");
  const int report_ = ControlNumber("?Button7");
  const int calculator_ = ControlNumber("?Calc");
  const int income_ = ControlNumber("?EinnahmeTotal");
  const int expense_ = ControlNumber("?AusgabeTotal");
};

// The callback captures this while the base is still being built. It must not be called before
// construction ends, because ShowTotals reads income_ and expense_, which are set later.
CashBook::CashBook()
    : ListProcedure({.procedure = "Kassenbuch",
                     .window = CashBookWindow(),
                     .files = {&db::Kasse, &db::KassenKategorie},
                     .tipExclusions = {"?Browse:1"}},
                    CashBookList([this](const ListTotals& sums) { ShowTotals(sums); })) {}

// Makes the procedure available by name as soon as static initialisation has run.
const runtime::ProcedureRegistration registration{"Kassenbuch", Kassenbuch};

}  // namespace

void Kassenbuch() {
  CashBook book;
  book.Run();
}

}  // namespace lrd
