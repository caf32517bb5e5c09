/*
 * Carries model windows over to Qt widgets and the user's input back. Observer calls take a
 * snapshot or an id on the program's thread and queue a closure through OnGui; on the GUI thread
 * those closures create, update and drop the entries of views_. Each such change ends in
 * UpdateInert, which works out anew which windows accept input. The way back is Edit, which takes
 * the global lock and checks live_ before it touches a window.
 */
#include "platform/qt/renderer.h"

#include <QApplication>
#include <QTimer>

#include "platform/qt/gui_hand_over.h"
#include "platform/qt/modal_dialogs.h"
#include "platform/qt/tip_view.h"
#include "platform/qt/window_stacking.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/ui/window.h"

namespace lrd::qt {

// options_ is declared before attached_, so it is already filled when attached_ reads it.
// Registration comes last, once the members can take calls.
Renderer::Renderer(RendererOptions options)
    : options_(std::move(options)), attached_(!options_.holdUntilAttached) {
  ui::AddObserver(this);
}

Renderer::~Renderer() {
  // Unregistered first, so that the model makes no new calls while the views go.
  ui::RemoveObserver(this);
  // Children's widgets belong to the frame's MDI area: drop their views before the frame's.
  std::erase_if(views_, [](const auto& entry) { return dynamic_cast<ChildView*>(entry.second.get()) != nullptr; });
  views_.clear();
}

void Renderer::Attach() {
  // Held until attached_ is set: a call from another thread either lands in held_ before the
  // hand-over or queues behind it, so a window's closing cannot overtake its opening.
  std::lock_guard lock(heldMutex_);
  for (std::function<void()>& f : held_) RunOnGui(this, std::move(f));
  held_.clear();
  attached_ = true;
}

void Renderer::OnGui(std::function<void()> f) {
  std::lock_guard lock(heldMutex_);
  if (attached_) RunOnGui(this, std::move(f));
  else held_.push_back(std::move(f));
}

void Renderer::Opened(const ui::Window& w) {
  live_.insert(&w);
  // The frame shows once its open step has restored its placement: shown first at its
  // definition's size, the window manager's late answer to that would be taken for the
  // user's resize and stored.
  if (w.Kind() == ui::WindowKind::Frame) return;
  OnGui([this, s = Snapshot(w)] { Show(s); });
}

// Also the first showing of a frame, which Opened leaves out; Show makes the view if there is none
// yet.
void Renderer::Settle(const ui::Window& w) {
  OnGui([this, s = Snapshot(w)] { Show(s); });
}

void Renderer::Closed(const ui::Window& w) {
  // Erased at once, while the view goes later: input the user gives in between finds no live
  // window in Edit and is dropped. The queued id serves only as a key, as the window may be gone
  // by then.
  live_.erase(&w);
  OnGui([this, id = WindowId(&w)] { Remove(id); });
}

void Renderer::ModalRequested(const ui::PendingModal& pending) {
  if (!options_.showModals) return;
  OnGui([this, pending] { ShowModal(pending); });
}

void Renderer::Beeped() {
  OnGui([] { QApplication::beep(); });
}

void Renderer::WaitCursor(bool on) {
  // Waits may nest: on, on, off, off sets the cursor once and restores it once, and an off without
  // an on is ignored. Qt stacks override cursors, so each set needs exactly one restore.
  OnGui([this, on] {
    if (on && waitCursors_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!on && waitCursors_ > 0 && --waitCursors_ == 0) QApplication::restoreOverrideCursor();
  });
}

void Renderer::Edit(WindowId id, const std::function<void(ui::Window&)>& edit) {
  runtime::LockScope lock;
  if (live_.contains(id)) edit(*const_cast<ui::Window*>(id));
}

// The thread must match because a window opened on another thread does not hold up its owner; a
// hidden one does not count either.
WindowView* Renderer::CalledFrom(WindowId id) const {
  auto caller = views_.find(id);
  if (caller == views_.end()) return nullptr;
  for (const auto& [calledId, view] : views_)
    if (view->Last().owner == id && view->Last().thread == caller->second->Last().thread && !view->Last().hidden)
      return view.get();
  return nullptr;
}

// The widget is the timer's context, so nothing runs if it is destroyed first.
void Renderer::Activated(WindowId id) {
  // A window whose thread waits in a window it opened takes no input: that one comes
  // to the front instead, after the activation under way.
  if (WindowView* called = CalledFrom(id))
    QTimer::singleShot(0, called->Widget(), [w = called->Widget()] { BringToFront(w); });
}

FrameView* Renderer::Frame() const {
  for (const auto& [id, view] : views_)
    if (auto* frame = dynamic_cast<FrameView*>(view.get())) return frame;
  return nullptr;
}

void Renderer::Show(const WindowSnapshot& s) {
  auto it = views_.find(s.id);
  if (it == views_.end()) {
    std::unique_ptr<WindowView> view;
    FrameView* frame = Frame();
    if (s.kind == ui::WindowKind::Frame) {
      view = std::make_unique<FrameView>(s, *this, options_.windowListMenu);
    } else if (s.kind == ui::WindowKind::MdiChild && frame && frame->Id() == s.frame) {
      // A child needs the MDI area of its own frame, so it gets here only when that frame already
      // has a view; otherwise the branches below take it.
      view = std::make_unique<ChildView>(s, *this, frame->Area());
    } else if (s.label == kTipViewLabel) {
      view = std::make_unique<TipView>(s, *this);
    } else {
      view = std::make_unique<StandAloneView>(s, *this);
    }
    // A window opened on a thread of its own (the alarm, a report) opens over the frame.
    if (auto owner = views_.find(s.owner); s.owner && owner != views_.end())
      view->SetCaller(owner->second->Widget(), owner->second->ControlWidget(s.ownerControl));
    else if (s.kind == ui::WindowKind::StandAlone && frame)
      view->SetCaller(frame->Widget(), nullptr);
    it = views_.emplace(s.id, std::move(view)).first;
  }
  it->second->Apply(s);
  // Reads the views' last snapshots, so it must follow Apply.
  UpdateInert();
}

void Renderer::Remove(WindowId id) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  // Taken out of the map before it is destroyed, so that lookups made meanwhile cannot find a
  // half-destroyed view.
  std::unique_ptr<WindowView> view = std::move(it->second);
  views_.erase(it);
  // A frame takes its children's widgets with it; forget their views first.
  if (dynamic_cast<FrameView*>(view.get()))
    std::erase_if(views_, [id](const auto& entry) { return entry.second->FrameId() == id && dynamic_cast<ChildView*>(entry.second.get()); });
  view.reset();
  UpdateInert();
}

void Renderer::ShowModal(const ui::PendingModal& pending) {
  // Balanced by ModalDone in the answer callback; an answer that never came would leave the frame
  // inert.
  ++openModals_;
  UpdateInert();
  QWidget* parent = Frame();
  ShowModalDialog(pending, parent, [this](int id, ui::ModalAnswer answer) {
    ui::AnswerModal(id, std::move(answer));
    ModalDone();
  });
}

void Renderer::ModalDone() {
  --openModals_;
  UpdateInert();
}

void Renderer::UpdateInert() {
  FrameView* frame = Frame();
  if (!frame) return;
  bool inert = openModals_ > 0;
  for (const auto& [id, view] : views_) inert = inert || view->Last().modal;
  frame->SetInert(inert);
  // When A opens B on its own thread, A is set waiting and B is not, until B is removed or hidden.
  for (const auto& [id, view] : views_) view->SetWaiting(CalledFrom(id) != nullptr);
}

void Renderer::Tile() {
  OnGui([this] {
    if (FrameView* frame = Frame()) frame->Tile();
  });
}

void Renderer::Cascade() {
  OnGui([this] {
    if (FrameView* frame = Frame()) frame->Cascade();
  });
}

void Renderer::ArrangeIcons() {
  OnGui([this] {
    if (FrameView* frame = Frame()) frame->ArrangeIcons();
  });
}

WindowView* Renderer::ViewOf(std::string_view name) const {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // The map is ordered by window address, so with two matches the one returned does not depend on
  // which opened first.
  for (const auto& [id, view] : views_)
    if (QString::fromStdString(view->Last().title) == wanted || QString::fromStdString(view->Last().label) == wanted)
      return view.get();
  return nullptr;
}

QWidget* Renderer::WidgetOf(std::string_view name) const {
  WindowView* view = ViewOf(name);
  return view ? view->Widget() : nullptr;
}

QImage Renderer::Grab(std::string_view name) const {
  QWidget* w = WidgetOf(name);
  return w ? w->grab().toImage() : QImage();
}

}  // namespace lrd::qt
