/*
 * Turns a collection's table of settings into a running item form: a window of two tabs, the
 * settings for the form machinery, and the handling of ranges, addresses and dates. RunItemForm
 * builds an ItemForm, whose spec comes from ItemFormSpec and whose window is laid out by
 * ItemWindow and GeneralTab. The layout and the ItemForm constructor are tied together by control
 * names alone, which each works out for itself, so they must number the buttons in the same order.
 * The values live in the store's record buffers: event handlers check or replace them there, and a
 * refresh brings the address displays back in line with the numbers.
 */
#include "collections/engine/item_form.h"

#include <memory>
#include <string>
#include <vector>

#include "address/select_adress.h"
#include "collections/engine/field_binding.h"
#include "collections/engine/list_columns.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/engine.h"
#include "core/messages/standard_message.h"
#include "core/store/address_files.h"
#include "household/calendar/calendar.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd::collections {
namespace {

using ui::ControlType;

// The distance from row to row. Controls are 10 high, so 3 units stay free between them.
constexpr int kRow = 13;
constexpr int kTop = 22;
constexpr int kPromptX = 10;
// Prompts end 2 units before the fields, which leaves them 84 - 10 - 2 = 72 units.
constexpr int kFieldX = 84;

// MTIT:Name becomes ?MTIT:Name. The layout, the event tables and the history fields use this
// spelling, and a collection's firstField has to follow it too.
std::string ControlOf(const std::string& field) { return "?" + field; }

// The address display of a lookup: the fields read from its address file.
constexpr const char* kDisplayFields[] = {"Anrede", "Vorname", "Name", "Firma"};
// Runs parallel to kDisplayFields: the layout loop counts that array and indexes this one, so a
// field added there needs a width here.
constexpr int kDisplayWidths[] = {24, 60, 60, 70};

// The first button carries no number and the second carries 2: n = 0 gives ?DateLookup, n = 1
// gives ?DateLookup:2.
std::string DateButton(std::size_t n) { return n == 0 ? "?DateLookup" : "?DateLookup:" + std::to_string(n + 1); }
std::string LookupButton(std::size_t n) { return n == 0 ? "?CallLookup" : "?CallLookup:" + std::to_string(n + 1); }

// A setting without a display of its own shows through Adressen. Two lookups on one form need
// different declarations, because both would otherwise be read into the same buffer and the later
// read would replace the earlier one.
const store::Declaration& DisplayFile(const AddressLookup& a) { return a.display ? *a.display : db::Adressen; }

// Stacks the controls downwards, y being the next free row: first the fields, then one box for
// each address lookup. Bindings are made on the way, so this has to run on the thread that shows
// the window.
std::vector<ui::ControlDef> GeneralTab(const Collection& c) {
  const CollectionForm& f = c.form;
  const store::Declaration& file = *c.file;
  std::vector<ui::ControlDef> out;
  int y = kTop;
  // Number 0 is kept for the first lookup's date, although its row comes after the fields, so
  // calendar buttons of date fields then start at 1. The ItemForm constructor counts the same way;
  // changing only one of the two would tie buttons to the wrong dates.
  std::size_t dates = f.addressLookups.empty() || f.addressLookups.front().dateField.empty() ? 0 : 1;
  for (const FormField& field : f.fields) {
    out.push_back({.type = ControlType::Prompt, .caption = field.prompt, .at = {kPromptX, y, kFieldX - kPromptX - 2, 10}});
    ui::ControlDef d{.use = ControlOf(field.field), .at = {kFieldX, y, field.width, 10}, .picture = field.picture,
                     .tip = field.tip, .bound = BindField(file, field.field)};
    switch (field.kind) {
      case FieldKind::Entry: d.type = ControlType::Entry; break;
      case FieldKind::Number: d.type = ControlType::Entry; d.readOnly = true; d.background = 0xC0C0C0; break;
      case FieldKind::Combo: d.type = ControlType::Combo; d.format = field.lookupFormat; break;
      case FieldKind::Spin:
        d.type = ControlType::Spin;
        d.step = field.step;
        // With rangeMessage set, the spin gets no limits of its own and CheckRange does the
        // checking.
        if (!field.rangeMessage) {
          d.low = field.low;
          d.high = field.high;
        }
        break;
      case FieldKind::Date: d.type = ControlType::Entry; break;
      case FieldKind::Choice: {
        d.type = ControlType::Option;
        // Replaces the plain binding made above, because the option box works with a position
        // while the record holds the text.
        d.bound = BindChoice(file, field.field, field.choices);
        int x = kFieldX + 4, n = 0;
        std::string_view rest = field.choices;
        // For LP|MC|CD the radios land at x 88, 120 and 152. The last part has no bar, so it is
        // taken whole and rest becomes empty, which ends the loop; an empty choices text gives no
        // radios.
        while (!rest.empty()) {
          const std::size_t bar = rest.find('|');
          d.children.push_back({.type = ControlType::Radio, .use = ControlOf(field.field) + ":Radio" + std::to_string(++n),
                                .caption = std::string(rest.substr(0, bar)), .at = {x, y, 30, 10}});
          x += 32;
          rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        }
        break;
      }
    }
    out.push_back(std::move(d));
    if (field.kind == FieldKind::Date)
      out.push_back({.type = ControlType::Button, .use = DateButton(dates++), .at = {kFieldX + field.width + 2, y, 12, 10},
                     .tip = "Kalender", .icon = "CALENDR1.ICO"});
    y += kRow;
  }
  for (std::size_t n = 0; n < f.addressLookups.size(); ++n) {
    const AddressLookup& a = f.addressLookups[n];
    const store::Declaration& display = DisplayFile(a);
    y += 4;
    // One row of fields, and the date's row below it where there is a date: a box as tall
    // as two would reach into the next one.
    const int rows = a.dateField.empty() ? 1 : 2;
    out.push_back({.type = ControlType::Group, .caption = a.groupCaption, .at = {kPromptX - 4, y, f.width - 20, rows * kRow + 14}});
    y += 10;
    out.push_back({.type = ControlType::Entry, .use = ControlOf(a.numberField), .at = {kPromptX, y, 50, 10},
                   .picture = "@n-13", .tip = a.numberTip, .status = a.numberStatus,
                   .bound = BindField(file, a.numberField)});
    out.push_back({.type = ControlType::Button, .use = LookupButton(n), .at = {kPromptX + 52, y, 12, 10},
                   .tip = "Adresstabelle/Übersicht", .icon = "PHONE3.ICO"});
    int x = kPromptX + 68;
    for (std::size_t i = 0; i < std::size(kDisplayFields); ++i) {
      // These controls are bound to the display file and not to the item, so they show the address
      // without adding anything to the item's record.
      const std::string name = display.prefix() + ":" + kDisplayFields[i];
      out.push_back({.type = ControlType::Entry, .use = ControlOf(name), .at = {x, y, kDisplayWidths[i], 10},
                     .readOnly = true, .background = 0xC0C0C0, .bound = BindField(display, name)});
      x += kDisplayWidths[i] + 2;
    }
    if (!a.dateField.empty()) {
      y += kRow;
      out.push_back({.type = ControlType::Prompt, .caption = "Am:", .at = {kPromptX, y, 20, 10}});
      out.push_back({.type = ControlType::Entry, .use = ControlOf(a.dateField), .at = {kPromptX + 22, y, 50, 10},
                     .picture = "@D6.B", .bound = BindField(file, a.dateField)});
      // The first lookup uses its reserved 0. Where the first lookup has no date nothing was
      // reserved, and without date fields the second lookup's date gets 0 from the counter.
      out.push_back({.type = ControlType::Button, .use = DateButton(n == 0 ? 0 : dates++), .at = {kPromptX + 74, y, 12, 10},
                     .tip = "Kalender", .icon = "CALENDR1.ICO"});
    }
    // Moves to the lower edge of the box, whose top lies 10 above its first row: 10 + 17 = 27 for
    // one row, 10 + 13 + 17 = 40 for two. The 4 added at the top of the loop is then the gap to
    // the next box.
    y += kRow + 4;
  }
  return out;
}

// The memo has a tab to itself and grows with the window: it starts at x 30 and ends 14 units
// short of the form's width.
ui::WindowDef ItemWindow(const Collection& c) {
  const CollectionForm& f = c.form;
  std::vector<ui::ControlDef> tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein",
                                       .children = GeneralTab(c)}};
  tabs.push_back({.type = ControlType::Tab, .use = f.memoTab, .caption = "Notizen",
                  .children = {{.type = ControlType::Image, .use = "?Image2", .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
                               {.type = ControlType::Text, .use = ControlOf(f.memoField), .at = {30, 22, f.width - 44, f.height - 60},
                                .bound = BindField(*c.file, f.memoField)}}});
  return FormWindow({.label = f.label, .caption = f.caption, .width = f.width, .height = f.height, .tabs = std::move(tabs),
                     .cancelTip = f.cancelTip});
}

// A base class and not a member, because bases are built in the order they are listed and before
// members. The spec therefore exists when Form's constructor is handed it; with Form listed first
// it would not.
struct SpecHolder {
  explicit SpecHolder(const Collection& c) : spec(ItemFormSpec(c)) {}
  FormSpec spec;
};

// The form machinery with what every item form adds: range checks, the address
// lookups with their displays, and the calendar buttons.
class ItemForm : private SpecHolder, public Form {
 public:
  // Resolves the control names to numbers once, so that OnEvent only compares integers. The tables
  // keep pointers into the collection's settings, so the collection must outlive the form.
  explicit ItemForm(const Collection& c) : SpecHolder(c), Form(spec), c_(c) {
    const CollectionForm& f = c.form;
    // Counts as GeneralTab does: the first lookup's date, then the date fields, then the dates of
    // later lookups.
    std::size_t dates = 0;
    if (!f.addressLookups.empty() && !f.addressLookups.front().dateField.empty())
      dateButtons_.push_back({ControlNumber(DateButton(dates++)), f.addressLookups.front().dateField});
    for (const FormField& field : f.fields) {
      if (field.kind == FieldKind::Spin && field.rangeMessage) spins_.push_back({ControlNumber(ControlOf(field.field)), &field});
      if (field.kind == FieldKind::Date) dateButtons_.push_back({ControlNumber(DateButton(dates++)), field.field});
    }
    for (std::size_t n = 0; n < f.addressLookups.size(); ++n) {
      const AddressLookup& a = f.addressLookups[n];
      lookups_.push_back({ControlNumber(ControlOf(a.numberField)), ControlNumber(LookupButton(n)), &a});
      if (n > 0 && !a.dateField.empty()) dateButtons_.push_back({ControlNumber(DateButton(dates++)), a.dateField});
    }
  }

 protected:
  // The address displays follow the numbers.
  void Refresh() override {
    Form::Refresh();
    // Also repairs the display after PickAddress, which writes into the Adressen buffer that a
    // lookup may be showing.
    for (const Lookup& l : lookups_) ReadAddress(*l.setting, Number(*l.setting));
  }

  void OnEvent(const ui::Event& e) override {
    Form::OnEvent(e);
    if (e.code == ui::ev::Selected) {
      for (const Lookup& l : lookups_)
        if (e.control == l.entry) EnteredNumber(l);
      return;
    }
    if (e.code != ui::ev::Accepted) return;
    for (const Spin& s : spins_)
      if (e.control == s.control) CheckRange(s);
    for (const Lookup& l : lookups_) {
      if (e.control == l.entry) AcceptedNumber(l);
      else if (e.control == l.button) PickAddress(*l.setting, Number(*l.setting));
    }
    for (const auto& [button, field] : dateButtons_)
      if (e.control == button) PickDate(field);
  }

 private:
  struct Spin {
    int control;
    const FormField* field;
  };
  struct Lookup {
    int entry, button;
    const AddressLookup* setting;
  };

  std::int64_t Number(const AddressLookup& a) const { return text::ToInt(store::GetField(*c_.file, a.numberField)); }

  // The address of that number into the display's buffer; none (0 too): a cleared buffer.
  bool ReadAddress(const AddressLookup& a, std::int64_t number) {
    const store::Declaration& display = DisplayFile(a);
    // The number goes into the buffer first, since the record is fetched by what the key field
    // holds.
    store::SetField(display, display.prefix() + ":AdressNr", number);
    if (number != 0 && store::Get(display, *display.key("KEYADRESSNR"))) return true;
    // Otherwise the number just set, with the name of an address read earlier, could stay on show.
    store::Clear(display);
    return false;
  }

  // The address book's select list, opened on the number; a chosen address's number is taken.
  bool PickAddress(const AddressLookup& a, std::int64_t number) {
    // The choice passes through the Adressen buffer whichever declaration displays the address:
    // the number is put in here and the chosen one is taken from the same field.
    ADR.AdressNr = static_cast<std::int32_t>(number);
    const bool chosen = CallNested(request::kSelect, SelectAdress) == response::kDone;
    if (chosen) store::SetField(*c_.file, a.numberField, std::int64_t{ADR.AdressNr});
    // Needed after a cancelled choice too, because the Adressen buffer was changed above.
    RunRefresh();
    return chosen;
  }

  // A number that names no address opens the select list; the lending is not looked up
  // in the accept-all pass of OK but refused there, and 0 means "none" (not lent, no
  // distributor): the display shows nobody.
  void AcceptedNumber(const Lookup& l) {
    const AddressLookup& a = *l.setting;
    const std::int64_t number = Number(a);
    if (Window().AcceptingAll() && !a.inAcceptAll) {
      if (number != 0 && !ReadAddress(a, number)) {
        ShowStandardMessage(11, a.numberField, db::Adressen.label());
        Window().StopAcceptAll();
        Window().Select(l.entry);
      }
      return;
    }
    // The tests stop at the first that settles it: 0 needs no address, a number that is found
    // needs no list, and only a cancelled list sends the user back to the entry. The typed number
    // then stays in the record, as PickAddress stores one only after a choice.
    if (number != 0 && !ReadAddress(a, number) && !PickAddress(a, number)) {
      Window().Select(l.entry);
      return;
    }
    RunRefresh();
  }

  // Moving into the number of an item without an address opens the select list at once.
  void EnteredNumber(const Lookup& l) {
    const AddressLookup& a = *l.setting;
    const std::int64_t number = Number(a);
    // ReadAddress is false for 0 as well, so an item lent to nobody opens the list here, and
    // cancelling it leaves the 0.
    if (!ReadAddress(a, number)) PickAddress(a, number);
    else RunRefresh();
  }

  void CheckRange(const Spin& s) {
    const std::int64_t v = text::ToInt(store::GetField(*c_.file, s.field->field));
    // Both limits belong to the range: with 1 and 6, the values 1 and 6 pass, while 0 and 7 bring
    // the message.
    if (v >= s.field->low && v <= s.field->high) return;
    ShowStandardMessage(10, s.field->field, std::to_string(s.field->low) + " and " + std::to_string(s.field->high));
    Window().StopAcceptAll();
    Window().Select(s.control);
  }

  void PickDate(const std::string& field) {
    // The calendar works on a local copy that is stored back without asking whether a day was
    // chosen, so an unchanged date is written as it was.
    std::int32_t date = static_cast<std::int32_t>(text::ToInt(store::GetField(*c_.file, field)));
    Calendar(date);
    store::SetField(*c_.file, field, std::int64_t{date});
    RunRefresh();
  }

  const Collection& c_;
  std::vector<Spin> spins_;
  std::vector<Lookup> lookups_;
  std::vector<std::pair<int, std::string>> dateButtons_;
};

}  // namespace

// The callbacks hold a reference to the collection and run later, so it must outlive the spec. The
// window is a callback for a further reason: its bindings hold the buffer of the thread that
// builds them.
FormSpec ItemFormSpec(const Collection& c) {
  const CollectionForm& f = c.form;
  FormSpec s{.procedure = f.procedure,
             .file = c.file,
             .files = f.files,
             .window = [&c] { return ItemWindow(c); },
             .numbering = AutoNumbering{.key = f.numberKey, .field = f.numberField},
             .prime = f.defaults,
             .uniqueKeyLabel = f.numberUnique ? f.numberLabel : std::string(),
             .otherDuplicate = f.numberUnique ? OtherDuplicate::KeyMessage : OtherDuplicate::InsertError,
             .insertSeries = f.insertSeries,
             .firstField = f.firstField,
             .snapshot = [&c] { integrity::Snapshot(*c.file); },
             .update = [&c](std::uint8_t fromForm) { return integrity::Update(*c.file, fromForm); },
             .remove = [&c] { return integrity::Delete(*c.file); }};
  // CaptionSuffix uses the one caption for insert, change and delete. The other two rules take a
  // text for each and differ only in titleSuffix.
  switch (f.titleRule) {
    case FormTitle::CaptionSuffix: s.insertTitle = s.changeTitle = s.deleteTitle = f.caption; break;
    case FormTitle::ActionSuffix:
    case FormTitle::ActionOnly:
      s.insertTitle = f.insertTitle;
      s.changeTitle = f.changeTitle;
      s.deleteTitle = f.deleteTitle;
      s.titleSuffix = f.titleRule == FormTitle::ActionSuffix;
      break;
  }
  if (!f.titleField.empty())
    s.titleText = [&file = *c.file, field = f.titleField] { return text::ToText(store::GetField(file, field)); };
  for (const FormField& field : f.fields) {
    // A Number field is read-only on the form, so it gets no history.
    if (field.kind != FieldKind::Number) s.historyFields.push_back(ControlOf(field.field));
    if (field.kind == FieldKind::Combo)
      s.lookups.push_back({.control = ControlOf(field.field),
                           .file = field.lookupFile,
                           .key = field.lookupKey,
                           .field = field.lookupField,
                           .form = field.lookupForm});
  }
  // The address numbers and their dates are not among the form's fields and have to be added
  // separately.
  for (const AddressLookup& a : f.addressLookups) {
    s.historyFields.push_back(ControlOf(a.numberField));
    if (!a.dateField.empty()) s.historyFields.push_back(ControlOf(a.dateField));
  }
  s.historyFields.push_back(ControlOf(f.memoField));
  return s;
}

void RunItemForm(const Collection& c) {
  ItemForm form(c);
  form.Run();
}

}  // namespace lrd::collections
