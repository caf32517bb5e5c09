/*
 * Edits one booking directly in the KAS buffer: the controls are bound to its fields, and Spec
 * tells the general Form how to number, prime, check, save and delete it. BookingForm adds what
 * depends on the booking: a category list that follows the chosen type, a calendar for the date
 * and a calculator for the amount. CurrType links the two, since the lookup's filter reads it by
 * name and the form keeps it in step with KAS.Typ. It must therefore be set before the drop list
 * is filled.
 */
#include "household/cashbook/update_kasse.h"

#include <cstdint>

#include "core/calculator/calculator_window.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/messages/standard_message.h"
#include "core/store/cash_files.h"
#include "household/calendar/calendar.h"
#include "household/cashbook/cash_categories.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using ui::ControlType;

// The type whose categories the drop list offers, by the name "CurrType".
thread_local std::uint8_t CurrType = 0;

// Captions are prompts unless the caller asks for another control type.
ui::ControlDef Label(const char* caption, ui::Rect at, ControlType type = ControlType::Prompt) {
  return {.type = type, .caption = caption, .at = at};
}

// The general tab with the booking's fields, and the notes.
std::vector<ui::ControlDef> Tabs() {
  return {
    {.type = ControlType::Tab,
     .use = "?Tab:1",
     .caption = "Allgemein",
     .children = {
         {.type = ControlType::Option,
          .use = "?KAS:Typ",
          .at = {10, 20, 140, 14},
          .bound = ui::Bind(KAS.Typ),
          .children = {{.type = ControlType::Radio, .use = "?KAS:Typ:Radio1", .caption = "Einnahme",
                        .at = {14, 22, 50, 10}, .value = 1},
                       {.type = ControlType::Radio, .use = "?KAS:Typ:Radio2", .caption = "Ausgabe",
                        .at = {70, 22, 50, 10}, .value = 2}}},
         // Listed in the order Tab walks them: down the rows, each field before its button.
         Label("Datum", {10, 38, 72, 10}, ControlType::String),
         {.type = ControlType::Entry, .use = "?KAS:Datum", .at = {84, 38, 50, 10}, .picture = "@D6.",
          .bound = ui::Bind(KAS.Datum)},
         {.type = ControlType::Button, .use = "?DateLookup", .at = {138, 38, 12, 10}, .tip = "Kalender",
          .icon = "CALENDR1.ICO"},
         Label("Betrag:", {10, 52, 72, 10}),
         {.type = ControlType::Entry, .use = "?KAS:Betrag", .at = {84, 52, 50, 10}, .picture = "@N-10.`2B",
          .bound = ui::Bind(KAS.Betrag)},
         {.type = ControlType::Button, .use = "?PopCalculator", .at = {138, 52, 12, 10},
          .tip = "Taschenrechner", .icon = "CALC5.ICO"},
         Label("Buchungskategorie", {10, 66, 72, 10}, ControlType::String),
         {.type = ControlType::Combo, .use = "?KAS:Kategorie", .at = {84, 66, 110, 10}, .picture = "@s20",
          .format = "80L(1)|M~Kategorie~L(0)@s20@", .bound = ui::Bind(KAS.Kategorie)},
         Label("Kurztext:", {10, 80, 72, 10}),
         {.type = ControlType::Entry, .use = "?KAS:Kurztext", .at = {84, 80, 110, 10}, .picture = "@s20",
          .bound = ui::Bind(KAS.Kurztext)},
     }},
    {.type = ControlType::Tab,
     .use = "?Tab:2",
     .caption = "Notizen",
     .children = {
         {.type = ControlType::Image, .use = "?Image1", .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
         {.type = ControlType::Text, .use = "?KAS:Notizen", .at = {30, 22, 180, 70},
          .bound = ui::Bind(KAS.Notizen)},
     }}
  };
}

ui::WindowDef Window() {
  ui::WindowDef w = FormWindow(
      {.label = "UPDATEKASSE$QUICKWINDOW", .caption = "Buchung", .width = 220, .height = 126, .tabs = Tabs()});
  // FormWindow supplies the OK button, so it is found by name in the finished window to receive
  // its tip.
  for (ui::ControlDef& c : w.controls)
    if (c.use == "?OK") c.tip = "Daten apeichern";
  return w;
}

// Built once and shared by every form opened. Its lambdas capture nothing and read KAS and
// CurrType when called; CurrType is thread-local, so each thread gets its own type.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateKasse",
      .file = &db::Kasse,
      .files = {&db::Kasse, &db::KassenKategorie},
      .window = Window,
      .insertTitle = "Buchung erfassen",
      .changeTitle = "Buchung ändern",
      .deleteTitle = "Buchung löschen",
      .titleSuffix = false,
      .numbering = AutoNumbering{.key = "KAS:KEYKASSENR", .field = "KAS:KASSENR"},
      // A category the caller put into the buffer stays.
      .prime =
          [] {
            // Type 2 is also what the BookingForm constructor assumes for an insert, so the first
            // drop list matches the radio button; change both together.
            KAS.Datum = static_cast<std::int32_t>(text::Today());
            KAS.Typ = 2;
          },
      .uniqueKeyLabel = "KasseNr",
      .otherDuplicate = OtherDuplicate::InsertError,
      .firstField = "?KAS:Typ",
      .historyFields = {"?KAS:Typ", "?KAS:Datum", "?KAS:Kurztext", "?KAS:Betrag", "?KAS:Kategorie", "?KAS:Notizen"},
      // A booking without a date falls out of every month; one without a category out
      // of every category.
      .requiredFields = {"?KAS:Datum", "?KAS:Kategorie"},
      .beforeSave =
          [] {
            // The cash book selects by these two stored fields, so they are derived again from the
            // date before saving. A booking dated 15 March 2024 gets month 3 and year 2024, and
            // moving its date moves it to another month's list.
            const auto day = static_cast<text::Day>(KAS.Datum);
            KAS.Monat = static_cast<std::uint8_t>(text::Month(day));
            KAS.Jahr = text::Year(day);
          },
      .lookups = {{.control = "?KAS:Kategorie",
                   .file = &db::KassenKategorie,
                   .key = "KAS1:KEYKATEGORIE",
                   .field = "KAS1:Kategorie",
                   .form = "UpdateKassenKategorie",
                   .filter = "KAS1:Typ = CurrType",
                   .primeForm = [] { KAS1.Typ = CurrType; }}},
      .snapshot = IntegritySnapshotKasse,
      .update = IntegrityUpdateKasse,
      .remove = IntegrityDeleteKasse,
  };
  return spec;
}

// CurrType is what the filter reads, while listedType_ remembers the type the drop list was last
// meant for; comparing them shows whether the categories must be loaded again. For a change or
// delete, both start from the type already in KAS.
class BookingForm : public Form {
 public:
  // The type comes from the request before the entry clears it.
  BookingForm() : Form(Spec()) { CurrType = listedType_ = RequestCode == 1 ? 2 : KAS.Typ; }

 protected:
  void BeforeWindowOpens() override {
    // Bound ahead of the base step so that the lookup filter "KAS1:Typ = CurrType" can be resolved
    // from the first fill of the list.
    Bindings().Bind("CurrType", &CurrType);
    Form::BeforeWindowOpens();
  }

  void AfterWindowOpens() override {
    Form::AfterWindowOpens();
    ui::Window& w = Window();
    // Request 3 is a delete, so the button that confirms it says so.
    if (CurrentRequest == 3) {
      w[ok_].caption = "Löschen";
      w[ok_].tip = "Daten apeichern";
    }
  }

  void OnEvent(const ui::Event& e) override {
    // The base class handles the event first; the steps below then work from the KAS buffer, not
    // from the event.
    Form::OnEvent(e);
    if (e.code != ui::ev::Accepted) return;
    if (e.control == typeOption_) TypeChosen();
    else if (e.control == calculator_) Calculate();
    else if (e.control == dateLookup_) PickDate();
  }

 private:
  // Categories of the other type are never kept.
  void TypeChosen() {
    CurrType = KAS.Typ;
    // Choosing the type already listed keeps the category; without this return it would be
    // cleared.
    if (CurrType == listedType_) return;
    listedType_ = CurrType;
    // Going from type 2 to type 1 empties the category and refills the list with type 1. As the
    // category is a required field, a new one has to be chosen before saving.
    KAS.Kategorie = "";
    // If the list cannot be filled, the form is asked to close, so the user is not left with
    // categories of the wrong type.
    if (!FillDropList(Window(), db::Kasse, Spec().lookups.front())) Window().Post(ui::ev::CloseWindow);
    Window().Display();
  }

  void PickDate() {
    ui::Window& w = Window();
    const ui::Rect& entry = w[ControlNumber("?KAS:Datum")].at;
    // The calendar is given the entry's position and height along with the window's own position,
    // since the entry's coordinates alone are relative to the window.
    Calendar(KAS.Datum, entry.x, entry.y, entry.h, w.at.x, w.at.y, "OneDate");
    w.Display();
  }

  // The calculator starts on the amount; its result must fit the amount's field.
  void Calculate() {
    const double result = QORCALCULATORSTYLE2(0, 0, KAS.Betrag.value().ToDouble(), "Taschenrechner");
    // A result such as 100000 does not fit, so Assign returns false and the message names the
    // field and its limits.
    if (!KAS.Betrag.Assign(text::Decimal::FromDouble(result, 2)))
      ShowStandardMessage(10, "Betrag", "-99999.99 and 99999.99");
    // Only the amount is redrawn, and in both cases, so the entry shows what KAS.Betrag holds.
    Window().Display(amount_);
  }

  // Set in the constructor and updated only by TypeChosen.
  std::uint8_t listedType_ = 0;
  const int typeOption_ = ControlNumber("?KAS:Typ");
  const int dateLookup_ = ControlNumber("?DateLookup");
  const int calculator_ = ControlNumber("?PopCalculator");
  const int amount_ = ControlNumber("?KAS:Betrag");
  const int ok_ = ControlNumber("?OK");
};

// Registers the form by name, next to the direct call the cash book makes through CashBookList.
const runtime::ProcedureRegistration registration{"UpdateKasse", UpdateKasse};

}  // namespace

void UpdateKasse() {
  BookingForm form;
  form.Run();
}

}  // namespace lrd
