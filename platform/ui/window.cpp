/*
 * Builds a window's controls from its definition and hands its thread one event at a time. User
 * input waits in the queue together with the change it makes; Accept makes that change again,
 * takes bound text into variables through Update and turns a failed field into Rejected. A close
 * takes two calls: one Accept delivers the close event, and the next one closes the window unless
 * CancelClose came between. Lookup depends on controls_ holding the positive numbers in ascending
 * order, followed by the toolbar.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/window_registry.h"

namespace lrd::ui {

void SetCurrentEvent(const Event& event);

namespace {

// Folds only A to Z, whatever the locale: ?ok equals ?OK, but the bytes of an umlaut must match
// exactly.
bool SameUse(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Window::Window(const WindowDef& def)
    : title(def.caption),
      icon(def.icon),
      at(def.at),
      font(def.font),
      maximized(def.maximized),
      resizable(def.resizable),
      label_(def.label),
      kind_(def.kind),
      modal_(def.modal),
      popup_(def.popup),
      definedAt_(def.at),
      timerDefinition_(def.timer),
      closeState_(std::make_shared<CloseState>()) {
  // Menu and controls share one run of numbers from 1 up, while the toolbar counts down from -1
  // and comes last. So positiveCount_ is also the index of the first tool, which Find relies on.
  int next = 1;
  for (const ControlDef& c : def.menu) AddControl(c, 0, next, 1);
  for (const ControlDef& c : def.controls) AddControl(c, 0, next, 1);
  positiveCount_ = static_cast<int>(controls_.size());
  int tool = -1;
  for (const ControlDef& c : def.toolbar) AddControl(c, 0, tool, -1);
}

Window::~Window() { Close(); }

// Adds the control, then its children, depth first. With next at 4, a box with two radios becomes
// 4, 5 and 6, and next ends at 7.
void Window::AddControl(const ControlDef& def, int parent, int& next, int step) {
  Control c;
  c.number = next;
  next += step;
  c.type = def.type;
  c.use = def.use;
  c.parent = parent;
  c.caption = def.caption;
  c.tip = def.tip;
  c.picture = def.picture;
  c.icon = def.icon;
  c.status = def.status;
  c.format = def.format;
  c.at = def.at;
  c.low = def.low;
  c.high = def.high;
  c.step = def.step;
  c.enabled = !def.disabled;
  c.hidden = def.hidden;
  c.readOnly = def.readOnly;
  c.isDefault = def.isDefault;
  c.centred = def.centred;
  c.background = def.background;
  c.bound = def.bound;
  c.value = def.value;
  if (!def.from.empty()) {
    std::string_view from = def.from;
    while (!from.empty()) {
      const size_t bar = from.find('|');
      c.rows.push_back({std::string(from.substr(0, bar))});
      from = bar == std::string_view::npos ? std::string_view{} : from.substr(bar + 1);
    }
  }
  const int number = c.number;
  controls_.push_back(std::move(c));
  int position = 0;
  for (const ControlDef& child : def.children) {
    AddControl(child, number, next, step);
    // A radio's value is its position in its box unless the definition gives one.
    if (def.type == ControlType::Option) {
      // Every child of the box counts, so a radio that follows a text takes position 2.
      ++position;
      Control& radio = controls_.back();
      if (radio.type == ControlType::Radio && radio.value == 0) radio.value = position;
    }
  }
}

void Window::Open() {
  if (open_) return;
  open_ = true;
  closing_ = false;
  userChoseFocus_ = false;
  thread_ = runtime::CurrentThread();
  if (kind_ == WindowKind::MdiChild) {
    auto& all = OpenWindowList();
    auto it = std::find_if(all.begin(), all.end(), [](Window* w) { return w->Kind() == WindowKind::Frame; });
    frame_ = it == all.end() ? nullptr : *it;
  }
  runtime::Change([&] { *closeState_ = CloseState{}; });
  queue_.Attach();
  // Drops whatever was posted before the window opened; it has to run before OpenWindow is posted
  // below.
  queue_.Clear();
  if (timerDefinition_ > 0) queue_.SetTimer(timerDefinition_, ev::Timer);
  // Looked up before this window joins the stack, where back() would then be the window itself.
  if (!owner && !ThreadWindowStack().empty()) owner = ThreadWindowStack().back();
  if (popup_ && owner && !ownerControl) ownerControl = owner->Focus();
  OpenWindowList().push_back(this);
  ThreadWindowStack().push_back(this);
  queue_.Post(Event{ev::OpenWindow});
  NotifyObservers([&](Observer& o) { o.Opened(*this); });
}

void Window::Close() {
  if (!open_) return;
  open_ = false;
  closing_ = false;
  acceptAll_ = false;
  queue_.Detach();
  queue_.Clear();
  std::erase(OpenWindowList(), this);
  std::erase(ThreadWindowStack(), this);
  // Reset so that a later Open looks up its owner afresh.
  owner = nullptr;
  ownerControl = 0;
  runtime::Change([&] { closeState_->closed = true; });
  NotifyObservers([&](Observer& o) { o.Closed(*this); });
}

// Has an effect only between the delivery of a close and the next Accept. Setting refused also
// ends the wait of a frame that asked this window to close.
void Window::CancelClose() {
  if (!closing_) return;
  closing_ = false;
  runtime::Change([&] { closeState_->refused = true; });
}

void Window::Post(int event, int control, int keyCode, std::string keyChar) {
  queue_.Post(Event{event, control, keyCode, std::move(keyChar)});
}

namespace {

// What PostInput attaches to its event.
struct UserInput {
  std::function<void(Control&)> change;
};

}  // namespace

// The change runs here, again while its event is queued, and once more when Accept takes it. It
// must therefore set a state, such as a text, and not toggle or add to one.
void Window::PostInput(int control, std::function<void(Control&)> change) {
  ++inputs_;
  if (Control* c = Find(control)) change(*c);
  Event e{ev::Accepted, control};
  e.attachment = UserInput{std::move(change)};
  queue_.Post(std::move(e));
}

void Window::RepeatInput(const Event& event) {
  const auto* input = std::any_cast<UserInput>(&event.attachment);
  if (!input) return;
  if (Control* c = Find(event.control)) input->change(*c);
}

void Window::RepeatQueuedInput() {
  for (const Event& e : queue_.Pending()) RepeatInput(e);
}

void Window::SetTimer(int hundredths) { queue_.SetTimer(hundredths, ev::Timer); }

void Window::Centre() {
  if (!frame_) return;
  const bool reported = frame_->clientWidth > 0 && frame_->clientHeight > 0;
  // An area 400 wide puts a window 200 wide at 100; a window wider than the area stays at 0.
  at.x = std::max(0, ((reported ? frame_->clientWidth : frame_->at.w) - at.w) / 2);
  at.y = std::max(0, ((reported ? frame_->clientHeight : frame_->at.h) - at.h) / 2);
}

void Window::Mirror() {
  if (!open_) return;
  RepeatQueuedInput();
  NotifyObservers([&](Observer& o) { o.Settle(*this); });
}

std::optional<Event> Window::Accept() {
  if (!open_) return std::nullopt;
  // The close delivered by the previous call was not cancelled, so the caller's loop ends here.
  if (closing_) {
    Close();
    return std::nullopt;
  }
  for (;;) {
    if (acceptAll_ && queue_.Empty()) {
      Event e = NextPassEvent();
      SetCurrentEvent(e);
      return e;
    }
    RepeatQueuedInput();
    NotifyObservers([&](Observer& o) { o.Settle(*this); });
    Event e = queue_.Wait();
    if (!open_) return std::nullopt;
    // The event has left the queue, so RepeatQueuedInput no longer covers it. Its change must come
    // before Translate, because Update reads the control's text.
    RepeatInput(e);
    // When a child refuses, the event is dropped and the frame's program never sees it.
    if (e.code == ev::CloseWindow && kind_ == WindowKind::Frame && !CloseChildren()) continue;
    e = Translate(std::move(e));
    if (e.code == ev::CloseWindow || e.code == ev::CloseDown) closing_ = true;
    SetCurrentEvent(e);
    return e;
  }
}

// With fields 2, 5 and 7, of which 5 is disabled, successive calls give Accepted for 2, Accepted
// for 7, then Completed. A rejection ends the pass without Completed.
Event Window::NextPassEvent() {
  while (passIndex_ < positiveCount_) {
    const Control& c = controls_[passIndex_++];
    if (IsField(c.type) && Usable(c.number)) {
      Event e = Translate(Event{ev::Accepted, c.number});
      if (e.code == ev::Rejected) acceptAll_ = false;
      return e;
    }
  }
  acceptAll_ = false;
  return Event{ev::Completed};
}

Event Window::Translate(Event e) {
  if (e.code != ev::Accepted) return e;
  Control* c = Find(e.control);
  if (c && IsField(c->type) && !Update(e.control)) e.code = ev::Rejected;
  return e;
}

bool Window::CloseChildren() {
  // A copy, because a child that closes takes itself off OpenWindowList while this routine waits.
  std::vector<Window*> children;
  for (Window* w : OpenWindowList())
    if (w->frame_ == this && w->open_) children.push_back(w);
  // The newest first, so a form closes before the list that called it.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Window* child = *it;
    // The child may have closed and been destroyed during an earlier wait, so its pointer is
    // compared before it is used.
    if (std::find(OpenWindowList().begin(), OpenWindowList().end(), child) == OpenWindowList().end())
      continue;
    // This share keeps the result readable after the child is gone. An old refusal must be reset
    // before the post, or it would end the wait at once.
    std::shared_ptr<CloseState> state = child->closeState_;
    runtime::Change([&] { state->refused = false; });
    child->Post(ev::CloseWindow);
    const std::function<bool()> settled = [state] { return state->closed || state->refused; };
    runtime::WaitUntil(settled);
    if (!state->closed) return false;
  }
  return true;
}

// The pointer leads into controls_, so it holds only until Create, Destroy or DestroyFrom changes
// the vector.
Control* Window::Find(int number) {
  if (number > 0) {
    // Numbers are dense up to the first gap a run-time control left; above it, sorted.
    if (number <= positiveCount_ && controls_[number - 1].number == number) return &controls_[number - 1];
    const auto end = controls_.begin() + positiveCount_;
    const auto it = std::lower_bound(controls_.begin(), end, number, [](const Control& c, int n) { return c.number < n; });
    return it != end && it->number == number ? &*it : nullptr;
  }
  // With five positive controls, -1 gives index 5 and -2 gives index 6. Zero would give 4, a
  // positive control, hence the test for number < 0.
  const int tool = positiveCount_ - number - 1;
  if (number < 0 && tool < static_cast<int>(controls_.size())) return &controls_[tool];
  return nullptr;
}

const Control* Window::Find(int number) const { return const_cast<Window*>(this)->Find(number); }

Control& Window::operator[](int number) {
  Control* c = Find(number);
  if (!c) throw std::out_of_range("no control " + std::to_string(number) + " in " + label_);
  return *c;
}

const Control& Window::operator[](int number) const { return const_cast<Window&>(*this)[number]; }

Control* Window::Find(std::string_view use) { return Find(NumberOf(use)); }

int Window::NumberOf(std::string_view use) const {
  for (const Control& c : controls_)
    if (SameUse(c.use, use)) return c.number;
  return 0;
}

int Window::FirstNumber() const {
  const int tools = static_cast<int>(controls_.size()) - positiveCount_;
  return tools > 0 ? -tools : (positiveCount_ > 0 ? 1 : 0);
}

int Window::LastNumber() const { return positiveCount_ > 0 ? controls_[positiveCount_ - 1].number : 0; }

int Window::Create(const ControlDef& def, int parent, int first) {
  if (first <= 0) first = LastNumber() + 1;
  std::vector<Control> made;
  // AddControl appends to controls_, so the new controls are built in an empty vector. Find must
  // not run before the second swap, because positiveCount_ still counts the old vector.
  made.swap(controls_);
  int next = first;
  AddControl(def, parent, next, 1);
  made.swap(controls_);
  // Checked before the insert, so a clash leaves the window's controls as they were. With the
  // whole block of numbers free, a single insertion point keeps the order.
  for (int n = first; n < next; ++n)
    if (Find(n)) throw std::invalid_argument("control " + std::to_string(n) + " exists already in " + label_);
  // Kept in number order, which is also the order they are drawn in.
  const auto end = controls_.begin() + positiveCount_;
  const auto at = std::lower_bound(controls_.begin(), end, first, [](const Control& c, int n) { return c.number < n; });
  controls_.insert(at, made.begin(), made.end());
  positiveCount_ += static_cast<int>(made.size());
  return first;
}

void Window::Destroy(int number) {
  for (int i = 0; i < positiveCount_; ++i)
    if (controls_[static_cast<std::size_t>(i)].number == number) {
      controls_.erase(controls_.begin() + i);
      --positiveCount_;
      if (focus_ == number) focus_ = 0;
      return;
    }
}

void Window::DestroyFrom(int first) {
  // Zero or less would otherwise take away every positive control.
  if (first < 1) return;
  const auto end = controls_.begin() + positiveCount_;
  const auto from = std::lower_bound(controls_.begin(), end, first, [](const Control& c, int n) { return c.number < n; });
  // Counted before the erase, which invalidates both iterators.
  positiveCount_ -= static_cast<int>(end - from);
  controls_.erase(from, end);
  if (focus_ >= first) focus_ = 0;
}

// Walks up through the parents. The selected tab plays no part, so the accept-all pass also
// reaches fields on pages that are not showing.
bool Window::Usable(int number) const {
  for (const Control* c = Find(number); c; c = c->parent ? Find(c->parent) : nullptr)
    if (!c->enabled || c->hidden) return false;
  return Find(number) != nullptr;
}

bool Window::Enabled(int number) const {
  for (const Control* c = Find(number); c; c = c->parent ? Find(c->parent) : nullptr)
    if (!c->enabled) return false;
  return Find(number) != nullptr;
}

bool Window::Visible(int number) const {
  for (const Control* c = Find(number); c; c = c->parent ? Find(c->parent) : nullptr) {
    if (c->hidden) return false;
    // A tab's own header shows; what is on it shows only while it is selected.
    if (c->type == ControlType::Tab && c->parent && c->number != number && TabPosition(c->number) != (*this)[c->parent].value)
      return false;
  }
  return Find(number) != nullptr;
}

// Hidden tabs count too. Of tabs 4, 9 and 12 on one sheet, 12 has position 3, which Visible
// compares with the sheet's value.
int Window::TabPosition(int tab) const {
  const Control* t = Find(tab);
  if (!t || t->type != ControlType::Tab || !t->parent) return 0;
  int position = 0;
  for (const Control& c : controls_)
    if (c.parent == t->parent && c.type == ControlType::Tab) {
      ++position;
      if (c.number == tab) return position;
    }
  return 0;
}

bool Window::TabChoosable(int tab) const {
  const Control* t = Find(tab);
  return t && t->type == ControlType::Tab && t->parent && t->enabled && Visible(tab);
}

void Window::Select(int number) {
  focus_ = number;
  ++focusMoves_;
  acceptAll_ = false;
}

void Window::FocusedByUser(int number, bool byPerson) {
  if (!Find(number)) return;
  // Set before the early return, so choosing the control that already has the focus still counts.
  // focusMoves_ stays unchanged, as the program made no move.
  userChoseFocus_ = userChoseFocus_ || byPerson;
  if (number == focus_) return;
  focus_ = number;
  Post(ev::Selected, number);
}

// Only marks the start; Accept produces the events. A call during a pass begins again at the first
// control.
void Window::AcceptAll() {
  acceptAll_ = true;
  passIndex_ = 0;
}

}  // namespace lrd::ui
