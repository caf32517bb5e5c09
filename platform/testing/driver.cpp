/*
 * Acts as the user of a running program for a test: it posts the events that clicks, typing and
 * key presses would cause, answers dialogs and reads back what the windows show. Actions on a
 * window first insist that no dialog is waiting, then find the control, change its state and post
 * the event under one LockScope. The scope ends before Settle waits for the program to become
 * idle, which leaves the lock free for the threads that handle the event. What can't be done, such
 * as pressing a hidden control, throws DriverError with the reason. Timers move only through Pass,
 * as construction swaps in test clocks and destruction restores the real ones.
 */
#include "platform/testing/driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/os/ini.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/thread_globals.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/runtime/timer_clock.h"
#include "platform/text/clock.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"

namespace lrd::testing {
namespace {

using runtime::LockScope;
using ui::Control;
using ui::ControlType;

// An ampersand is dropped and the character after it is kept, whatever it is: "&File" gives "File"
// and "A && B" gives "A & B". One at the very end has nothing to mark and stays.
std::string WithoutAmpersands(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

// The use matches without regard to case, the caption exactly but with ampersands taken out on
// both sides, and the tip exactly as written. The emptiness tests keep an empty name from matching
// a control that merely lacks a caption or a tip.
bool NamesControl(const Control& c, std::string_view name) {
  if (!c.use.empty() && text::CompareNoCase(c.use, name) == 0) return true;
  const std::string plain = WithoutAmpersands(name);
  return (!c.caption.empty() && WithoutAmpersands(c.caption) == plain) || (!c.tip.empty() && c.tip == name);
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

std::string DescribeMessage(const ui::MessageBoxRequest& box) {
  std::string buttons;
  // Walks the button bits from the lowest to the highest, so each button must be a single bit
  // between Ok and Cancel. The names come out in bit order, not in the order the program asked for
  // them.
  for (int b = ui::button::Ok; b <= ui::button::Cancel; b <<= 1)
    if (box.buttons & b) buttons += (buttons.empty() ? "" : ", ") + ui::ButtonName(b);
  return Quoted(box.caption) + ": " + Quoted(box.text) + " [" + ui::IconName(box.icon) + "; " + buttons + "]";
}

// The runtime is reset before the test clocks go in, so every driver starts from the same state:
// 10:00 on 1 January 2025. Beeps are counted by difference, so the count at this moment is kept.
Driver::Driver() {
  runtime::ResetRuntime();
  runtime::UseTestTimerClock();
  text::SetTestClock(text::MakeDate(1, 1, 2025), text::MakeTime(10, 0, 0));
  beepsAtStart_ = ui::BeepCount();
}

// The order matters: the threads are told to end, then waited for, and only then are the runtime
// and the clocks reset beneath them. If a thread outlives the timeout, the process is aborted,
// because going on would reset state that the thread still uses.
Driver::~Driver() {
  runtime::AbortProgram();
  if (!runtime::WaitForAllThreads(timeout)) {
    std::fprintf(stderr, "driver: program threads did not end\n");
    std::abort();
  }
  runtime::ResetRuntime();
  runtime::UseRealTimerClock();
  text::UseSystemClock();
}

// A result of 0 means that no thread was started. On return the procedure has usually not ended:
// it is idle, for instance waiting for input in its window.
void Driver::Start(std::function<void()> procedure, std::string name) {
  if (runtime::Start(std::move(procedure), 0, std::move(name)) == 0) throw DriverError("the procedure could not start");
  Settle();
}

void Driver::StartProcedure(std::string_view name, int request) {
  runtime::Procedure p = runtime::FindProcedure(name);
  if (!p) throw DriverError("no procedure " + Quoted(name));
  // RequestCode is set inside the lambda, so the new thread assigns it itself just before the
  // procedure runs; the calling thread's own value is not touched.
  Start(
      [p = std::move(p), request] {
        RequestCode = request;
        p();
      },
      std::string(name));
}

void Driver::WaitIdle() { Settle(); }

// Throws when the program is still busy after the timeout. Call it without holding a LockScope, as
// the actions here do.
void Driver::Settle() {
  if (!runtime::WaitIdle(timeout))
    throw DriverError("the program did not become idle within " + std::to_string(timeout.count()) + " ms");
}

bool Driver::Running() const { return runtime::RunningThreads() > 0; }
bool Driver::Halted() const { return runtime::Halted(); }
std::string Driver::HaltText() const { return runtime::HaltText(); }

// An empty name goes back to the last open window. Any other name is looked up at once, only for
// the exception, so a wrong name fails here and not at a later action.
void Driver::UseWindow(std::string_view labelOrTitle) {
  target_ = labelOrTitle;
  if (!target_.empty()) {
    LockScope lock;
    Target();
  }
}

// Searches from the back of the open windows, so of two with the same title the later one is
// taken. The label is compared without case, the title exactly. The result is a reference into
// live window state: hold a LockScope for as long as it is used.
ui::Window& Driver::Target() const {
  const std::vector<ui::Window*> open = ui::OpenWindows();
  if (target_.empty()) {
    if (open.empty()) throw DriverError("no window is open");
    return *open.back();
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (text::CompareNoCase((*it)->Label(), target_) == 0 || (*it)->title == target_) return **it;
  throw DriverError("no open window " + Quoted(target_));
}

// The first control in the window's order wins, by whichever of its names matches. An earlier
// control with a matching caption is therefore taken before a later one with a matching use.
Control& Driver::ControlOf(std::string_view name) const {
  ui::Window& w = Target();
  for (Control& c : w.Controls())
    if (NamesControl(c, name)) return c;
  throw DriverError("no control " + Quoted(name) + " in window " + Quoted(w.title));
}

// For actions that a user could only do on a control that is shown and enabled. The reading
// methods use ControlOf instead, so that a test can also inspect disabled and hidden controls.
Control& Driver::UsableControl(std::string_view name) const {
  Control& c = ControlOf(name);
  if (!Target().Usable(c.number) || !Target().Visible(c.number)) throw DriverError("control " + Quoted(name) + " is disabled or hidden");
  return c;
}

// Stops a test from acting on a window while a dialog waits in front of it. The error names the
// dialog, so that an unexpected message box shows its text in the test's failure.
void Driver::RequireNoModal() const {
  if (const auto pending = PendingModal()) {
    if (const auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request))
      throw DriverError("unanswered message box " + DescribeMessage(*box));
    if (const auto* popup = std::get_if<ui::PopupRequest>(&pending->request))
      throw DriverError("unanswered popup menu " + Quoted(popup->items));
    throw DriverError("an unanswered dialog is open");
  }
}

void Driver::PostTo(ui::Window& w, int event, int control, int keyCode, std::string keyChar) {
  w.Post(event, control, keyCode, std::move(keyChar));
}

void Driver::ChooseMenu(std::string_view path) {
  RequireNoModal();
  {
    LockScope lock;
    ui::Window& w = Target();
    // The path splits at its last bar: "File|Open" gives the entry "Open" under the menu "File".
    // Without a bar the menu stays empty and the first entry with that caption is taken, whatever
    // its menu.
    const size_t bar = path.rfind('|');
    const std::string_view item = bar == std::string_view::npos ? path : path.substr(bar + 1);
    const std::string_view menu = bar == std::string_view::npos ? std::string_view{} : path.substr(0, bar);
    const Control* found = nullptr;
    for (const Control& c : w.Controls()) {
      if (c.type != ControlType::Item || WithoutAmpersands(c.caption) != WithoutAmpersands(item)) continue;
      // Only the direct parent's caption is compared; an entry without a parent never matches a
      // path that names a menu.
      if (!menu.empty() && (!c.parent || WithoutAmpersands(w[c.parent].caption) != WithoutAmpersands(menu))) continue;
      found = &c;
      break;
    }
    if (!found) throw DriverError("no menu entry " + Quoted(path));
    if (!w.Usable(found->number)) throw DriverError("menu entry " + Quoted(path) + " is disabled");
    PostTo(w, ui::ev::Accepted, found->number);
  }
  Settle();
}

void Driver::Press(std::string_view control) {
  RequireNoModal();
  {
    LockScope lock;
    PostTo(Target(), ui::ev::Accepted, UsableControl(control).number);
  }
  Settle();
}

void Driver::Type(std::string_view control, std::string_view typed) {
  RequireNoModal();
  {
    LockScope lock;
    Control& c = UsableControl(control);
    if (!ui::IsField(c.type)) throw DriverError("control " + Quoted(control) + " takes no typing");
    if (c.readOnly) throw DriverError("control " + Quoted(control) + " is read-only");
    // The new text replaces the whole content. It is stored before the event is posted, so the
    // handler finds it in the control.
    c.text = text::CleanInput(typed);  // as the renderer hands typed text over
    PostTo(Target(), ui::ev::Accepted, c.number);
  }
  Settle();
}

void Driver::Check(std::string_view control) {
  RequireNoModal();
  {
    LockScope lock;
    Control& c = UsableControl(control);
    if (c.type != ControlType::Check) throw DriverError(Quoted(control) + " is no check box");
    c.value = c.value ? 0 : 1;
    PostTo(Target(), ui::ev::Accepted, c.number);
  }
  Settle();
}

void Driver::ChooseRadio(std::string_view option, std::string_view radio) {
  RequireNoModal();
  {
    LockScope lock;
    ui::Window& w = Target();
    Control& box = UsableControl(option);
    const Control* chosen = nullptr;
    // The radio must be a direct child of the option box. The box takes over the radio's value and
    // receives the event; the radio itself gets none.
    for (const Control& c : w.Controls())
      if (c.parent == box.number && c.type == ControlType::Radio && NamesControl(c, radio)) chosen = &c;
    if (!chosen || !w.Usable(chosen->number)) throw DriverError("no usable radio " + Quoted(radio) + " in " + Quoted(option));
    box.value = chosen->value;
    PostTo(w, ui::ev::Accepted, box.number);
  }
  Settle();
}

void Driver::ChooseTab(std::string_view tab) {
  RequireNoModal();
  {
    LockScope lock;
    ui::Window& w = Target();
    Control& t = ControlOf(tab);
    if (t.type != ControlType::Tab || !t.parent) throw DriverError(Quoted(tab) + " is no tab");
    if (!w.TabChoosable(t.number)) throw DriverError("tab " + Quoted(tab) + " is disabled or hidden");
    Control& sheet = w[t.parent];
    // The sheet that holds the tab gets both events, TabChanging ahead of NewSelection, and its
    // value becomes the position of the tab.
    PostTo(w, ui::ev::TabChanging, sheet.number);
    sheet.value = w.TabPosition(t.number);
    PostTo(w, ui::ev::NewSelection, sheet.number);
  }
  Settle();
}

void Driver::ChooseEntry(std::string_view control, std::string_view entry) {
  RequireNoModal();
  {
    LockScope lock;
    Control& c = UsableControl(control);
    // Compares the first column only, exactly; rows without columns are skipped, as they have no
    // row[0].
    auto it = std::find_if(c.rows.begin(), c.rows.end(), [&](const auto& row) { return !row.empty() && row[0] == entry; });
    if (it == c.rows.end()) throw DriverError("no entry " + Quoted(entry) + " in " + Quoted(control));
    // Rows count from 1 in a control's value: a match at index 2 sets 3.
    c.value = static_cast<int>(it - c.rows.begin()) + 1;
    c.text = entry;
    PostTo(Target(), ui::ev::NewSelection, c.number);
    PostTo(Target(), ui::ev::Accepted, c.number);
  }
  Settle();
}

void Driver::ChooseRow(std::string_view list, int row) {
  RequireNoModal();
  {
    LockScope lock;
    Control& c = UsableControl(list);
    // With five rows, 0 and 6 are both refused. Unlike ChooseEntry, this posts no Accepted: the
    // row is selected, not confirmed.
    if (row < 1 || row > static_cast<int>(c.rows.size()))
      throw DriverError("list " + Quoted(list) + " has no row " + std::to_string(row));
    c.value = row;
    PostTo(Target(), ui::ev::NewSelection, c.number);
  }
  Settle();
}

void Driver::Key(std::string_view control, std::string_view keyName) {
  RequireNoModal();
  const auto key = ui::KeyByName(keyName);
  if (!key) throw DriverError("no key " + Quoted(keyName));
  {
    LockScope lock;
    Control& c = UsableControl(control);
    // A list gets printable keys, space and backspace as AlertKey even when it has not alerted
    // them.
    const bool listKey = (c.type == ControlType::List) &&
                         (ui::IsPrintableKey(key->code) || key->code == ui::key::Space || key->code == ui::key::BackSpace);
    // The alert test comes first, so Enter on a button that alerts Enter posts AlertKey and no
    // Accepted. A key that fits no branch posts nothing.
    if (c.Alerted(key->code) || listKey) {
      PostTo(Target(), ui::ev::AlertKey, c.number, key->code, key->character);
    } else if (c.type == ControlType::List && key->code == ui::key::MouseRight) {
      PostTo(Target(), ui::ev::NewSelection, c.number, key->code);  // the list's popup
    } else if (key->code == ui::key::Enter && c.type == ControlType::Button) {
      PostTo(Target(), ui::ev::Accepted, c.number, key->code);
    }
  }
  Settle();
}

void Driver::Post(std::string_view eventName, std::string_view control) {
  RequireNoModal();
  const auto event = ui::EventByName(eventName);
  if (!event) throw DriverError("no event " + Quoted(eventName));
  {
    LockScope lock;
    // Control 0 addresses the event to the window as a whole. ControlOf lets an event reach a
    // disabled or hidden control as well.
    PostTo(Target(), *event, control.empty() ? 0 : ControlOf(control).number);
  }
  Settle();
}

void Driver::Resize(int w, int h) {
  RequireNoModal();
  {
    LockScope lock;
    ui::Window& win = Target();
    // A size below the window's minimum is raised to it: 200 asked with a minimum of 300 gives
    // 300.
    win.at.w = std::max(w, win.minWidth);
    win.at.h = std::max(h, win.minHeight);
    PostTo(win, ui::ev::Sized, 0);
  }
  Settle();
}

void Driver::CloseWindow() {
  RequireNoModal();
  {
    LockScope lock;
    PostTo(Target(), ui::ev::CloseWindow, 0);
  }
  // Cleared before settling, so that later actions go to the last open window and don't look for
  // the closed one, even if Settle throws.
  target_.clear();
  Settle();
}

// Time moves from one due timer to the next, and the program settles at each stop, so what one
// timer starts is done before the next fires. From 1000, Pass(300) with a timer due at 1100 takes
// a step of 100, then one of 200 if nothing else falls due by 1300.
void Driver::Pass(std::int64_t hundredths) {
  RequireNoModal();
  const std::int64_t end = runtime::TimerNow() + hundredths;
  for (;;) {
    const std::int64_t now = runtime::TimerNow();
    const auto due = runtime::NextTimerDue(now);
    const std::int64_t step = (due && *due <= end ? *due : end) - now;
    // The clock first: a timer fires as soon as its clock moves, and what it starts (the
    // alarm check) reads the time of day at once.
    text::AdvanceTestClock(step);
    runtime::AdvanceTimerClock(step);
    Settle();
    // Leaves before the check below, so a dialog opened by the last step remains for the test to
    // answer, while one opened earlier stops the passing of time with an error.
    if (now + step >= end) break;
    RequireNoModal();
  }
}

// The answer goes to the dialog with this id, so it can't reach another one that has opened since.
void Driver::Answer(const ui::PendingModal& pending, ui::ModalAnswer answer) {
  if (!ui::AnswerModal(pending.id, std::move(answer))) throw DriverError("the dialog was gone before the answer");
  Settle();
}

void Driver::AnswerMessage(std::string_view buttonName) {
  const auto pending = PendingModal();
  const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
  if (!box) throw DriverError("no message box to answer with " + Quoted(buttonName));
  const auto value = ui::ButtonByName(buttonName);
  // The button must exist and also be among those the box offers.
  if (!value || !(box->buttons & *value))
    throw DriverError("no button " + Quoted(buttonName) + " on message box " + DescribeMessage(*box));
  // Recorded before the answer is given, so the message is in the list even if the program then
  // fails to settle.
  messages_.push_back(SeenMessage{*box, *value});
  Answer(*pending, ui::ModalAnswer{*value});
}

void Driver::ChoosePopup(std::string_view item) {
  const auto pending = PendingModal();
  const auto* popup = pending ? std::get_if<ui::PopupRequest>(&pending->request) : nullptr;
  if (!popup) throw DriverError("no popup menu to choose " + Quoted(item) + " from");
  int number = 0;
  // "0" closes the popup without choosing an item, so it is never looked up.
  if (item != "0") {
    const std::vector<ui::PopupItem> items = ui::ParsePopup(popup->items);
    auto chosen = std::find_if(items.begin(), items.end(),
                               [&](const ui::PopupItem& i) { return i.number && i.text == WithoutAmpersands(item); });
    // Items without text (and any other) are chosen by their number.
    if (chosen == items.end() && !item.empty() && std::all_of(item.begin(), item.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
      const std::string digits(item);
      // Reached only when no text matched: "3" picks an item whose text is "3" before the item
      // numbered 3. The numbers are compared as text, so a long run of digits needs no conversion
      // that could overflow.
      chosen = std::find_if(items.begin(), items.end(), [&](const ui::PopupItem& i) { return std::to_string(i.number) == digits; });
    }
    if (chosen == items.end()) throw DriverError("no item " + Quoted(item) + " in popup " + Quoted(popup->items));
    if (!chosen->enabled) throw DriverError("popup item " + Quoted(item) + " is greyed");
    number = chosen->number;
  }
  popups_.push_back(popup->items);
  Answer(*pending, ui::ModalAnswer{number});
}

// Message boxes and popups are refused, as their own methods check the choice against what is
// offered. A font dialog is answered with the font and colour it was opened with, as if the user
// had changed nothing.
void Driver::AnswerDialog(int value) {
  const auto pending = PendingModal();
  if (!pending || std::holds_alternative<ui::MessageBoxRequest>(pending->request) ||
      std::holds_alternative<ui::PopupRequest>(pending->request))
    throw DriverError("no dialog to answer");
  ui::ModalAnswer answer{value};
  if (const auto* font = std::get_if<ui::FontRequest>(&pending->request)) {
    answer.font = font->font;
    answer.colour = font->colour;
  }
  Answer(*pending, answer);
}

std::vector<std::string> Driver::WindowTitles() const {
  LockScope lock;
  std::vector<std::string> out;
  for (const ui::Window* w : ui::OpenWindows()) out.push_back(w->title);
  return out;
}

std::vector<std::string> Driver::WindowLabels() const {
  LockScope lock;
  std::vector<std::string> out;
  for (const ui::Window* w : ui::OpenWindows()) out.push_back(w->Label());
  return out;
}

std::string Driver::Title() const {
  LockScope lock;
  return Target().title;
}

std::string Driver::Text(std::string_view control) const {
  LockScope lock;
  const Control& c = ControlOf(control);
  // The caption stands in only for an unbound control that is no field and has no text. An empty
  // field yields an empty string, not its caption.
  return c.bound || ui::IsField(c.type) || !c.text.empty() ? c.text : c.caption;
}

bool Driver::Enabled(std::string_view control) const {
  LockScope lock;
  const Control& c = ControlOf(control);
  return Target().Enabled(c.number);
}

bool Driver::Hidden(std::string_view control) const {
  LockScope lock;
  return !Target().Visible(ControlOf(control).number);
}

std::string Driver::Tip(std::string_view control) const {
  LockScope lock;
  return ControlOf(control).tip;
}

std::string Driver::StatusText(std::string_view control) const {
  LockScope lock;
  return ControlOf(control).status;
}

int Driver::Value(std::string_view control) const {
  LockScope lock;
  return ControlOf(control).value;
}

std::vector<std::string> Driver::Rows(std::string_view list) const {
  LockScope lock;
  std::vector<std::string> out;
  for (const auto& row : ControlOf(list).rows) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) line += (i ? " | " : "") + row[i];
    out.push_back(line);
  }
  return out;
}

int Driver::SelectedRow(std::string_view list) const { return Value(list); }

int Driver::Focus() const {
  LockScope lock;
  return Target().Focus();
}

// Returns a copy of the first waiting dialog, so pointers that callers take into its request hold
// for as long as their copy does.
std::optional<ui::PendingModal> Driver::PendingModal() const {
  const auto pending = ui::PendingModals();
  if (pending.empty()) return std::nullopt;
  return pending.front();
}

int Driver::Beeps() const { return ui::BeepCount() - beepsAtStart_; }

std::string Driver::Ini(std::string_view file, std::string_view section, std::string_view key) const {
  return os::GetIni(section, key, "", file);
}

std::vector<std::string> Driver::ThreadNames() const {
  std::vector<std::string> out;
  for (const auto& t : runtime::StartedThreads()) out.push_back(t.name);
  return out;
}

std::string Driver::Describe() const {
  LockScope lock;
  const ui::Window& w = Target();
  std::ostringstream out;
  out << "window " << Quoted(w.title) << " (" << w.Label() << ")\n";
  for (const Control& c : w.Controls()) {
    out << "  " << c.number << ' ' << ui::TypeWord(c.type) << ' ' << (c.use.empty() ? "-" : c.use);
    if (!c.caption.empty()) out << " caption " << Quoted(c.caption);
    if (ui::IsField(c.type) || c.bound) out << " text " << Quoted(c.text);
    // Judged by Usable, as the actions judge it, and not by the narrower question that Enabled
    // asks.
    if (!w.Usable(c.number)) out << " disabled";
    if (!w.Visible(c.number)) out << " hidden";
    out << '\n';
  }
  return out.str();
}

// Undoes the joining in Rows. There is one cell more than there are separators, so an empty row
// gives a single empty cell; a cell's own text must not contain the separator.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t at; (at = row.find(" | ", from)) != std::string::npos; from = at + 3)
    cells.push_back(row.substr(from, at - from));
  cells.push_back(row.substr(from));
  return cells;
}

std::vector<std::string> Column(const Driver& driver, std::string_view list, int cell) {
  std::vector<std::string> out;
  for (const std::string& row : driver.Rows(list)) {
    const std::vector<std::string> cells = Cells(row);
    out.push_back(cell < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(cell)] : "<none>");
  }
  return out;
}

}  // namespace lrd::testing
