/*
 * Runs the entry window of one record for insert, change and delete, steered by a FormSpec. Before
 * the window opens the record is copied to saved_ and, with numbering, an insert reserves its
 * record in the file; the window then edits the file's shared buffer. OK leads to the Completed
 * event, whose handler checks the fields and passes on to Insert, Change or Delete. These finish
 * the form, close it or leave it open with the focus on a field. OnClose settles the rest: the
 * reserved record of a cancelled insert is removed, and a series answers with its last saved
 * record.
 */
#include "core/form/form.h"

#include "core/window/first_focus.h"

#include <algorithm>

#include "core/form/control_field.h"
#include "core/form/duplicate_key.h"
#include "core/form/history_record.h"
#include "core/integrity/engine.h"
#include "core/messages/saved_error.h"
#include "core/messages/standard_message.h"
#include "core/window/first_focus.h"
#include "core/window/wait_cursor.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/reservations.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using request::kChange;
using request::kDelete;
using request::kInsert;

// What the delete loop ends with besides the answer to message 18.
constexpr int kDeleted = 0;
constexpr int kShownAgain = -1;  // changed by another station: its version is shown

WindowSettings SettingsOf(const FormSpec& spec) {
  return WindowSettings{
      .procedure = spec.procedure,
      .window = spec.window(),
      .files = spec.files,
      .tipExclusions = spec.tipExclusions,
      .resizer = ResizerMode::ByKind,
      .firstFocus = spec.firstField,
  };
}

}  // namespace

Form::Form(const FormSpec& spec) : WindowProcedure(SettingsOf(spec)), spec_(spec), file_(*spec.file) {
  ui::Window& w = Window();
  // Control numbers are looked up once; sheet and trash are optional, and 0 stands for one the
  // window lacks.
  c_ = {.ok = ControlNumber(spec_.okControl),
        .cancel = ControlNumber(spec_.cancelControl),
        .sheet = w.NumberOf(spec_.sheetControl),
        .trash = w.NumberOf(spec_.trashControl)};
  // Kept in the order of spec_.lookups, because OnEvent pairs the two by index.
  for (const DropLookup& lookup : spec_.lookups) c_.lookups.push_back(ControlNumber(lookup.control));
  for (const ListSettings& list : spec.childLists) children_.push_back(std::make_unique<BrowseList>(list, *this));
}

Form::~Form() = default;

void Form::BeforeWindowOpens() {
  if (spec_.snapshot) spec_.snapshot();
  HistoryRecord(spec_.procedure, file_);
  // The state the form opened with: Change compares the buffer with it, and OpenedText reads a
  // drop field's first value from it.
  saved_ = TakeCopy(file_);
  if (CurrentRequest == kInsert) {
    // Taken before any defaults are set, so each record of a series starts from the same values.
    prepared_ = saved_;
    if (!PrimeInsert()) ReturnNow();
  }
  if (CurrentRequest == kDelete && spec_.deleteAtOpen) {
    // A No, a Cancel and a record changed elsewhere all answer cancelled here.
    PendingResponse = DeleteLoop() == kDeleted ? response::kDone : response::kCancelled;
    ReturnNow();
  }
}

bool Form::PrimeInsert() {
  // The defaults are part of the reserved record, as other windows see it at once.
  RestoreCopy(file_, prepared_);
  if (spec_.prime) spec_.prime();
  // ReserveNumber starts each attempt from saved_, so the defaults must be in it before the call.
  saved_ = TakeCopy(file_);
  if (!spec_.numbering) return true;
  const store::KeyDef* key = file_.key(spec_.numbering->key);
  reservation_ = ReserveNumber(file_, *key, file_.fieldIndex(spec_.numbering->field), saved_);
  return reservation_.reserved;
}

void Form::NextOfSeries() {
  // The position is taken before PrimeInsert, which moves the file on to the next reserved record.
  lastSaved_ = store::Position(file_);
  reservation_.reserved = false;
  // Nothing is pending when the next number cannot be reserved: the form ends with the
  // record saved last.
  if (!PrimeInsert()) {
    Finish(response::kDone);
    return;
  }
  // Each list selects the entry equal to the record's field, so a new record needs them filled
  // again.
  FillDropLists();
  RunRefresh();
  Window().Select(Window().NumberOf(spec_.firstField));
}

void Form::AfterWindowOpens() {
  ui::Window& w = Window();
  if (CurrentRequest == kDelete) {
    w[c_.ok].tip = "Datensatz löschen !";
    if (c_.trash) w[c_.trash].hidden = false;
    if (c_.sheet) w[c_.sheet].enabled = false;
  }
  for (ui::Control& c : w.Controls()) {
    // A control that is unbound or shows no field of this file gets -1 and stays as it is.
    const int field = c.bound ? file_.fieldIndex(FieldOfControl(c.use)) : -1;
    if (field >= 0 && Protected(field)) c.readOnly = true;
  }
  for (const std::string& use : spec_.historyFields) {
    ui::Control* c = w.Find(use);
    if (c && !Protected(file_.fieldIndex(FieldOfControl(use)))) c->alertKeys.insert(ui::key::CtrlQuote);
  }
  for (auto& child : children_) child->Attach();
  Title();
}

void Form::Refresh() {
  for (auto& child : children_) child->Refresh();
}

void Form::OnReturn() {
  for (auto& child : children_) child->Close();
}

void Form::RereadChildren() {
  for (auto& child : children_) child->RereadSelected();
}

// With titleSuffix set, an insertTitle of "Adresse" becomes "Adresse  (New)", while change and
// delete add the text from titleText in brackets if there is one.
void Form::Title() {
  std::string& title = Window().title;
  if (!spec_.titleSuffix) {
    title = CurrentRequest == kInsert ? spec_.insertTitle : CurrentRequest == kChange ? spec_.changeTitle : spec_.deleteTitle;
    return;
  }
  switch (CurrentRequest) {
    case kInsert: title = spec_.insertTitle + "  (New)"; return;
    case kChange: title = spec_.changeTitle; break;
    default: title = spec_.deleteTitle; break;
  }
  if (spec_.titleText) title += "  (" + std::string(text::TrimRight(spec_.titleText())) + ")";
}

void Form::OnWindowEvent(const ui::Event& e) {
  switch (e.code) {
    case ui::ev::OpenWindow: FillDropLists(); break;
    case ui::ev::Completed: Completed(); break;
    case ui::ev::Rejected: RangeMessage(e.control); break;
    default: break;
  }
}

// A range-checked spin refuses a typed value with the range message; the frame has
// already beeped and given it the focus again.
void Form::RangeMessage(int control) {
  const ui::Control* c = Window().Find(control);
  if (!c || std::find(spec_.rangeMessages.begin(), spec_.rangeMessages.end(), c->use) == spec_.rangeMessages.end())
    return;
  // Bounds are cut to whole numbers for the message: 1 and 99.5 read "1 and 99".
  auto number = [](double v) { return text::ToText(text::Value{static_cast<std::int64_t>(v)}); };
  ShowStandardMessage(10, std::string(FieldOfControl(c->use)), number(c->low) + " and " + number(c->high));
}

void Form::OnClose(bool) {
  if (reservation_.reserved && EntryRequest() == kInsert && PendingResponse == response::kCancelled) {
    // The reserved record goes with its children, but only while it still is the record
    // this form added: another window may have deleted it and given its number anew.
    reservation_.reserved = false;
    store::Watch(file_);
    // The reservation mark comes off only after the removal succeeded; when Reget or remove fails,
    // it stays on.
    if (store::Reget(file_, reservation_.identity) && spec_.remove && spec_.remove() == integrity::kDone)
      store::Unreserve(file_, reservation_.identity);
  }
  // Must follow the branch above, which tests for a cancelled response: set to done any earlier,
  // the abandoned reserved record of a series would stay in the file.
  if (!lastSaved_.empty()) {
    // A series answers with the record it saved last.
    PendingResponse = response::kDone;
    // Brings the saved record back, as the buffer held the next one of the series until now.
    store::Reget(file_, lastSaved_);
  }
}

void Form::OnEvent(const ui::Event& e) {
  // Child lists see an event first, and one they handle goes no further.
  for (auto& child : children_)
    if (child->Handle(e) != ListResult::NotMine) return;
  ui::Window& w = Window();
  const int sheet = c_.sheet;
  switch (e.code) {
    case ui::ev::AlertKey:
      if (e.keyCode == ui::key::CtrlQuote && w.Find(e.control) && w[e.control].Alerted(e.keyCode))
        RestoreFromHistory(e.control);
      return;
    case ui::ev::NewSelection:
    case ui::ev::TabChanging:
    case ui::ev::Selected:
      if (!sheet || e.control != sheet) return;
      RunRefresh();
      // A page chosen by the user: typing goes on in its first field, never in a
      // button or a field of the page that went out of sight.
      if (e.code == ui::ev::NewSelection)
        if (const int first = FirstFieldOnChosenTab(w, sheet)) w.Select(first);
      return;
    case ui::ev::Accepted: break;
    default: return;
  }
  if (e.control == c_.ok) {
    RereadChildren();
    Ok();
  } else if (e.control == c_.cancel) {
    RereadChildren();
    Finish(response::kCancelled);
  } else if (sheet && e.control == sheet) {
    RunRefresh();
  } else {
    for (std::size_t i = 0; i < spec_.lookups.size(); ++i)
      if (e.control == c_.lookups[i]) AcceptDropField(w, file_, spec_.lookups[i], OpenedText(spec_.lookups[i]));
  }
}

// The drop field's value as the record was opened, for AcceptDropField to compare with the typed
// one. The buffer cannot supply it, since it already holds what was typed. An unknown field gives
// an empty text.
std::string Form::OpenedText(const DropLookup& lookup) const {
  const int field = file_.fieldIndex(FieldOfControl(lookup.control));
  return field < 0 || static_cast<std::size_t>(field) >= saved_.cells.size()
             ? std::string{}
             : store::CellText(saved_.cells[static_cast<std::size_t>(field)]);
}

void Form::FillDropLists() {
  for (const DropLookup& lookup : spec_.lookups)
    if (!FillDropList(Window(), file_, lookup)) {
      // The first read error ends the filling, so the remaining lists are not read and add no
      // messages of their own.
      Window().Post(ui::ev::CloseWindow);
      return;
    }
}

void Form::Ok() {
  if (EntryRequest() == kInsert || EntryRequest() == kChange) {
    Window().AcceptAll();
  } else {
    // A delete saves nothing typed, so it goes to Completed without accepting the fields.
    Window().Post(ui::ev::Completed);
  }
}

void Form::Completed() {
  ui::Window& w = Window();
  if (CurrentRequest != kDelete)
    for (const std::string& use : spec_.requiredFields) {
      const int n = w.NumberOf(use);
      if (n && text::IsBlank(w[n].text)) {
        ui::Beep();
        w.Display(n);
        w.Select(n);
        return;
      }
    }
  // Runs ahead of both the history copy and the write, so what it sets in the buffer is remembered
  // as well as saved.
  if (CurrentRequest != kDelete && spec_.beforeSave) spec_.beforeSave();
  // Taken before the outcome is known: the history also keeps a record whose save then fails, or
  // one being deleted.
  HistoryRecord(spec_.procedure, file_) = TakeCopy(file_);
  switch (CurrentRequest) {
    case kInsert: Insert(); break;
    case kChange: Change(); break;
    case kDelete: Delete(); break;
  }
}

void Form::Insert() {
  // A reserved record is already in the file and is named by its identity; an empty identity
  // stands for a record not yet added.
  const int result = integrity::Insert(file_, reservation_.reserved ? reservation_.identity : store::RecordIdentity{});
  if (result == integrity::kDone) {
    if (spec_.insertSeries) NextOfSeries();
    else Finish(response::kDone);
    return;
  }
  if (Gone(result)) return;
  // Other kinds of failure show no message here and only move the focus.
  if (integrity::FailureKind() == integrity::kNotWritten) DuplicateMessage();
  FocusAfterFailure();
}

void Form::DuplicateMessage() {
  const bool duplicate = SavedErrorCode == store::kDuplicateKey;
  // The reserved record holds these key values itself, so its position is passed along to keep it
  // from counting as its own duplicate.
  const store::KeyDef* key = duplicate ? DuplicatedKey(file_, reservation_.reserved ? reservation_.identity.position : "") : nullptr;
  const std::string& ownName = spec_.uniqueKey.empty() && spec_.numbering ? spec_.numbering->key : spec_.uniqueKey;
  const store::KeyDef* own = ownName.empty() ? nullptr : file_.key(ownName);
  // The test of key matters: with no duplicate found and no own key, two null pointers would
  // compare equal and KeyFieldName would be given a null key.
  if (key && key == own) {
    ShowStandardMessage(24, spec_.uniqueKeyLabel.empty() ? KeyFieldName(file_, *key) : spec_.uniqueKeyLabel);
  } else if (key && spec_.otherDuplicate == OtherDuplicate::KeyMessage) {
    ShowStandardMessage(24, KeyFieldName(file_, *key));
  } else {
    // Covers errors other than a duplicate, duplicates no key was found for, and those of another
    // key unless the spec asks for the key message.
    ShowStandardMessage(14);
  }
}

// True means the failure is dealt with and the caller must stop; false leaves message and focus to
// the caller.
bool Form::Gone(int result) {
  if (result != integrity::kFailed) return false;
  const int kind = integrity::FailureKind();
  if (kind == integrity::kGone) {
    // Nothing left to save: the form closes, what it showed not written.
    reservation_.reserved = false;
    // With the reservation cleared first, OnClose does not go looking for the record.
    Window().Post(ui::ev::CloseWindow);
    return true;
  }
  // The reservation stands in this case, so OnClose still removes the reserved record of a
  // cancelled insert.
  if (kind == integrity::kParentGone) {
    Window().Post(ui::ev::CloseWindow);
    return true;
  }
  if (kind != integrity::kAddressGone) return false;
  // A borrower gone meanwhile is only named: the form keeps what was typed.
  Window().Display();
  FocusAfterFailure();
  return true;
}

void Form::Change() {
  ui::Window& w = Window();
  for (;;) {
    // Set before each try, so that leaving by any way but Finish does not answer with an earlier
    // response.
    PendingResponse = response::kCancelled;
    int result = integrity::kDone;
    {
      WaitCursor cursor;
      const RecordCopy now = TakeCopy(file_);
      // An untouched record is not written: the result stays kDone and the form finishes as if
      // saved.
      if (!SameFields(file_, now, saved_) || !SameMemos(file_, now, saved_)) result = spec_.update(1);
    }
    if (result == integrity::kDone) {
      Finish(response::kDone);
      return;
    }
    if (Gone(result)) return;
    // No retry is offered for a record changed elsewhere; the window is drawn again and stays
    // open.
    if (result == integrity::kChangedElsewhere) break;
    const int answer = ShowStandardMessage(16);
    // Yes tries the write again, No closes without saving, and any other answer returns to the
    // fields.
    if (answer == ui::button::Yes) continue;
    if (answer == ui::button::No) {
      w.Post(ui::ev::CloseWindow);
      return;
    }
    break;
  }
  w.Display();
  FocusAfterFailure();
}

void Form::Delete() {
  ui::Window& w = Window();
  const int answer = DeleteLoop();
  if (answer == kDeleted) {
    Finish(response::kDone);
  } else if (answer == ui::button::No) {
    w.Post(ui::ev::CloseWindow);
  } else {
    // Reached after kShownAgain and after an answer other than Yes or No; the record is still
    // there and the window stays open.
    w.Display();
    FocusAfterFailure();
  }
}

// Answers kDeleted, kShownAgain or a button of message 18, so the two constants must differ from
// the button numbers. Yes never comes back, as it starts the next try.
int Form::DeleteLoop() {
  for (;;) {
    PendingResponse = response::kCancelled;
    int result = integrity::kDone;
    {
      WaitCursor cursor;
      result = spec_.remove();
    }
    if (result == integrity::kDone) return kDeleted;
    // The other station's version is shown (message 38): the user decides again.
    if (result == integrity::kChangedElsewhere) return kShownAgain;
    const int answer = ShowStandardMessage(18);
    if (answer != ui::button::Yes) return answer;
  }
}

void Form::RestoreFromHistory(int control) {
  const ui::Control* c = Window().Find(control);
  const int field = c ? file_.fieldIndex(FieldOfControl(c->use)) : -1;
  // Refuses the number and link fields, which must not be taken from an earlier record, as well as
  // memos and controls without a field.
  if (field < 0 || Protected(field) || file_.fields()[field].IsMemo()) return;
  RestoreField(file_, HistoryRecord(spec_.procedure, file_), field);
  Window().Display();
}

void Form::FocusAfterFailure() {
  ui::Window& w = Window();
  w.Select(w.NumberOf(spec_.failureFocus.empty() ? spec_.firstField : spec_.failureFocus));
}

bool Form::Protected(int field) const {
  // Must come first: a link name the file does not know would also give -1 and match.
  if (field < 0) return false;
  if (spec_.numbering && file_.fieldIndex(spec_.numbering->field) == field) return true;
  return std::any_of(spec_.linkFields.begin(), spec_.linkFields.end(),
                     [&](const std::string& link) { return file_.fieldIndex(link) == field; });
}

void RunForm(const FormSpec& spec) {
  // The Form lives for this one call, so each run starts without a reservation or a series from
  // the last.
  Form form(spec);
  form.Run();
}

}  // namespace lrd
