/*
 * Shows the model's windows as Qt widgets in three forms: the main frame, a child in its MDI area
 * and a stand-alone top-level window. Apply carries a snapshot from the model to the widget; Qt's
 * move, resize, state, activation and close events go the other way, as edits and posted events
 * through the link. Both directions share applying_, last_ and placed_, which keep a view from
 * reporting its own changes as the user's. A close event is ignored and posted as a request, so
 * the widget stays until it is taken down from elsewhere.
 */
#include "platform/qt/window_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <utility>
#include <QWindowStateChangeEvent>
#include <cmath>

#include "platform/qt/on_screen.h"
#include "platform/qt/pictures.h"
#include "platform/qt/window_stacking.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace lrd::qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Its own icon, else the program's: never the toolkit's.
QIcon WindowIcon(const std::string& name) { return name.empty() ? QApplication::windowIcon() : IconOf(name); }

// The definition's size, or a usable one when it gives none.
QSize SizeOr(const QRect& r, QSize fallback) { return r.width() > 0 && r.height() > 0 ? r.size() : fallback; }

}  // namespace

// ---- common ----

WindowView::WindowView(const WindowSnapshot& s, ModelLink& link)
    : link_(link), id_(s.id), frameId_(s.frame), units_(QtFont(s.font)) {}

// The order matters. ApplyWindow and ApplyStacking compare the new snapshot with last_, so last_
// is replaced only after them. While applying_ is set, Report returns at once, so the moves and
// resizes made here do not go back to the model as edits.
void WindowView::Apply(const WindowSnapshot& s) {
  applying_ = true;
  const bool first = !applied_;
  // Made here because the base constructor runs before ChildView has its client_, and before
  // ApplyWindow because the frame's toolbar registers its buttons with the set.
  if (!controls_) controls_ = new ControlSet(Client(), id_, link_);
  Client()->setFont(QtFont(s.font));
  ApplyWindow(s, first);
  ApplyStacking(Widget(), s, first ? nullptr : &last_);
  controls_->Apply(s, units_, active_);
  ControlsApplied(s);
  last_ = s;
  applied_ = true;
  applying_ = false;
}

void WindowView::ApplyState(QWidget* w, const WindowSnapshot& s) {
  w->setWindowTitle(Q(s.title));
  w->setWindowIcon(WindowIcon(s.icon));
  // Disabled at the system level: shown as it is, but it takes no click and no focus.
  w->setAttribute(Qt::WA_TransparentForMouseEvents, s.osDisabled);
  // Read back wherever sub-windows are listed, arranged or used as a place to cascade from, to
  // leave this one out.
  w->setProperty("lrdOsDisabled", s.osDisabled);
  if (s.minWidth > 0 || s.minHeight > 0) Client()->setMinimumSize(units_.X(s.minWidth), units_.Y(s.minHeight));
  // The other state bits, such as the active one, are carried over, so the comparison below sees
  // only a change of maximized or minimized.
  Qt::WindowStates state = w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
  if (s.maximized) state |= Qt::WindowMaximized;
  if (s.minimized) state |= Qt::WindowMinimized;
  if (state != w->windowState()) w->setWindowState(state);
}

// Sends a place or state seen on the widget to the model, with normal being the place the window
// has when neither maximized nor minimized. last_ is updated along with the model, so a later
// snapshot holding the same place does not move the window again.
void WindowView::Report(const QRect& normal, bool maximized, bool minimized, bool sized) {
  if (applying_ || !applied_) return;
  const ui::Rect at = units_.Units(normal);
  // A window that was shifted to fit the screen sits at placed_, not at the model's place. Without
  // that test the shift would count as a move by the user and overwrite what the model asked for.
  const bool moved = !maximized && !minimized && at != last_.at && !(placed_ && SamePlacement(*placed_, normal));
  const bool stateChanged = maximized != last_.maximized || minimized != last_.minimized;
  if (!moved && !stateChanged) return;
  if (moved) last_.at = at;
  last_.maximized = maximized;
  last_.minimized = minimized;
  link_.Edit(id_, [&](ui::Window& w) {
    if (moved) w.at = at;
    w.maximized = maximized;
    w.minimized = minimized;
    // A plain move stores the new place but posts no event.
    if (sized || stateChanged) w.Post(ui::ev::Sized);
  });
}

// Keeps the shown place only when it differs from the wanted one; when they agree, comparing with
// last_.at in Report is enough.
void WindowView::NotePlaced(const QRect& wanted, const QRect& shown) {
  placed_ = shown == wanted ? std::nullopt : std::optional(shown);
}

// Both are read while a window is being placed, so they have an effect on the opening place only
// when set before the first Apply.
void WindowView::SetCaller(QWidget* caller, QWidget* asker) {
  caller_ = caller;
  asker_ = asker;
}

// The first rule that applies decides: beside the visible asking control, at the place the model
// fixed, centred over the visible caller, or centred on the screen. Whatever comes out is then
// brought inside the usable screen area.
void WindowView::PlaceTopLevel(QWidget* w, const WindowSnapshot& s, QSize fallback) {
  const QRect wanted(units_.Pixels(s.at).topLeft(), SizeOr(units_.Pixels(s.at), fallback));
  const auto onScreen = [](QWidget* v) { return QRect(v->mapToGlobal(QPoint()), v->size()); };
  QRect shown;
  if (asker_ && asker_->isVisible()) {
    const QMargins frame = w->windowFlags() & Qt::FramelessWindowHint ? QMargins() : WindowFrameRoom();
    shown = BesideControl(wanted.size(), onScreen(asker_), UsableScreenArea(onScreen(asker_)), frame);
  } else if (s.placed) {
    shown = wanted;
  } else if (caller_ && caller_->isVisible()) {
    // Shifts by the distance between the centres: a caller centred at (500, 400) and a wanted
    // centre of (200, 150) move the window by (300, 250).
    shown = wanted.translated(onScreen(caller_).center() - wanted.center());
  } else {
    shown = CentredIn(wanted, UsableScreenArea(wanted));
  }
  shown = KeptInside(shown, UsableScreenArea(shown));
  NotePlaced(wanted, shown);
  w->setGeometry(shown);
}

void WindowView::ReportTopLevel(const QWidget* w, bool sized) {
  const bool maximized = w->isMaximized(), minimized = w->isMinimized();
  // A maximized or minimized window's current geometry is not its own place; the normal one is
  // what it returns to.
  Report(maximized || minimized ? w->normalGeometry() : w->geometry(), maximized, minimized, sized);
}

void WindowView::Close() { link_.Post(id_, ui::ev::CloseWindow); }

void WindowView::CloseOnEscape(QWidget* w) {
  // This shortcut context answers only while the focus is in w or a widget inside it, so Escape in
  // one window does not close another.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), w, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, w, [this] { Close(); });
}

void WindowView::Activated(bool active) {
  // Qt can tell of the same activation more than once; only a real change goes on, so the focus
  // events posted below alternate.
  if (active == active_) return;
  active_ = active;
  if (active && controls_) controls_->Activated();
  if (active) link_.Activated(id_);
  // A window's first activation comes with its opening, not as GainFocus.
  if (applied_) link_.Post(id_, active ? ui::ev::GainFocus : ui::ev::LoseFocus);
}

// ---- frame ----

FrameView::FrameView(const WindowSnapshot& s, ModelLink& link, std::string windowListMenu)
    : WindowView(s, link),
      area_(new QMdiArea(this)),
      cycling_(new WindowCycling(area_)),
      windowListMenu_(std::move(windowListMenu)) {
  setCentralWidget(area_);
  // A closing window hands the activation back to the one used before it (the browse
  // that called a form), not to the next one opened.
  area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // An MDI area has its scroll bars off by default; they are needed to reach a child that is
  // larger than the area or lies beyond its edge.
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The first call creates the status bar.
  statusBar();
  area_->viewport()->installEventFilter(this);
}

QAction* FrameView::ActionOf(int number) const {
  auto it = actions_.find(number);
  return it == actions_.end() ? nullptr : it->second;
}

QWidget* FrameView::ControlWidget(int number) {
  // Negative numbers belong to toolbar buttons, whose widgets the toolbar makes itself; other
  // numbers are left to the base class.
  QAction* a = number < 0 && tools_ ? ActionOf(number) : nullptr;
  return a ? tools_->widgetForAction(a) : WindowView::ControlWidget(number);
}

void FrameView::SetInert(bool inert) {
  menuBar()->setEnabled(!inert);
  if (tools_) tools_->setEnabled(!inert);
}

// Works in a single pass, so a menu has to come before its items and submenus in the control list.
// A menu with parent 0 goes on the menu bar. Each action is kept under its control number, which
// is how ApplyWindow finds it later.
void FrameView::BuildMenus(const WindowSnapshot& s) {
  std::map<int, QMenu*> menus;
  for (const ui::Control& c : s.controls) {
    if (c.type == ui::ControlType::Menu) {
      QMenu* parent = c.parent ? menus[c.parent] : nullptr;
      QMenu* menu = parent ? parent->addMenu(Q(c.caption)) : menuBar()->addMenu(Q(c.caption));
      menu->menuAction()->setStatusTip(Q(c.status));
      menus[c.number] = menu;
      actions_[c.number] = menu->menuAction();
      if (!windowListMenu_.empty() && c.use == windowListMenu_)
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowList(menu); });
    } else if (c.type == ui::ControlType::Item && menus.contains(c.parent)) {
      if (c.caption == "-") {
        // Kept like any item, so that ApplyWindow can hide the line along with its neighbours.
        actions_[c.number] = menus[c.parent]->addSeparator();
        continue;
      }
      QAction* action = menus[c.parent]->addAction(Q(c.caption));
      action->setStatusTip(Q(c.status));
      // Copied, because the lambda outlives the loop's reference to the control.
      const int n = c.number;
      connect(action, &QAction::triggered, this, [this, n] { link_.Post(id_, ui::ev::Accepted, n); });
      actions_[n] = action;
    }
  }
}

// Runs each time the menu is about to open, so titles and the check mark are current. The property
// marks the entries added here; those that come from the definition stay.
void FrameView::FillWindowList(QMenu* menu) {
  for (QAction* a : menu->actions())
    if (a->property("lrdWindowList").toBool()) {
      // Removing takes the entry out at once but does not delete it, hence the second step.
      menu->removeAction(a);
      a->deleteLater();
    }
  bool separated = false;
  int index = 0;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    if (sub->property("lrdOsDisabled").toBool() || sub->isHidden()) continue;  // the background picture is no window to pick
    if (!separated) {
      QAction* separator = menu->addSeparator();
      separator->setProperty("lrdWindowList", true);
      separated = true;
    }
    // The ampersand makes the number the access key, as in "&1 Orders". The title is put in last,
    // so a "%1" inside it is not taken for a placeholder.
    QAction* a = menu->addAction(QString("&%1 %2").arg(++index).arg(sub->windowTitle()));
    a->setProperty("lrdWindowList", true);
    a->setCheckable(true);
    a->setChecked(sub == area_->activeSubWindow());
    // The guarded pointer turns null if the sub-window is deleted before the entry is picked.
    connect(a, &QAction::triggered, area_, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) area_->setActiveSubWindow(sub);
    });
  }
}

void FrameView::BuildToolbar(const WindowSnapshot& s) {
  bool any = false;
  for (const ui::Control& c : s.controls) any = any || c.number < 0;
  if (!any) return;
  tools_ = addToolBar(QString());
  tools_->setMovable(false);
  // Leaves a margin inside the button: if 18 units make 36 pixels, the icon is 28 wide, with 4
  // pixels on either side.
  tools_->setIconSize(QSize(units_.X(18) - 8, units_.Y(18) - 8));
  for (const ui::Control& c : s.controls) {
    if (c.number >= 0) continue;
    QAction* action = tools_->addAction(IconOf(c.icon), Q(c.caption.empty() ? c.tip : c.caption));
    action->setToolTip(Q(c.tip));
    action->setStatusTip(Q(c.status));
    const int n = c.number;
    connect(action, &QAction::triggered, this, [this, n] { link_.Post(id_, ui::ev::Accepted, n); });
    actions_[n] = action;
    if (QWidget* button = tools_->widgetForAction(action)) {
      button->setFixedSize(units_.X(18), units_.Y(18));
      // controls_ is set by now, since Apply creates it before calling ApplyWindow.
      controls_->WatchInput(button, n);
    }
  }
}

void FrameView::ApplyWindow(const WindowSnapshot& s, bool first) {
  if (first) {
    BuildMenus(s);
    BuildToolbar(s);
  }
  // Placed again only when the model's place changed, so a snapshot that differs in other ways
  // leaves the frame where it is.
  if (first || (s.at != last_.at && !isMaximized())) PlaceTopLevel(this, s, QSize(800, 600));
  for (const ui::Control& c : s.controls)
    if (QAction* a = ActionOf(c.number)) {
      a->setEnabled(EnabledIn(s.controls, c.number));
      a->setVisible(ShownIn(s.controls, c.number));
      // Menu titles, separators and toolbar buttons keep the text they were built with.
      if (c.type != ui::ControlType::Menu && c.caption != "-" && c.number > 0) a->setText(Q(c.caption));
      if (c.number < 0) a->setToolTip(Q(c.tip));
    }
  // Status zones after the first: the first zone is where the menu texts show.
  while (statusZones_.size() > std::max<size_t>(s.statusZones.size(), 1) - 1) {
    // The max keeps the unsigned subtraction from wrapping when there are no zones: zero or one
    // zone leaves no labels, three leave two.
    delete statusZones_.back();
    statusZones_.pop_back();
  }
  // Zone i is shown by label i - 1, since zone 0 has no label.
  for (size_t i = 1; i < s.statusZones.size(); ++i) {
    if (statusZones_.size() < i) {
      statusZones_.push_back(new QLabel(this));
      statusBar()->addPermanentWidget(statusZones_.back());
    }
    static_cast<QLabel*>(statusZones_[i - 1])->setText(Q(s.statusZones[i]));
  }
  // Sent only when it changed: the message shares its space with the status tips, and repeating it
  // at each Apply would wipe out a tip being shown.
  if (!s.statusZones.empty() && (first || s.statusZones[0] != (last_.statusZones.empty() ? "" : last_.statusZones[0])))
    statusBar()->showMessage(Q(s.statusZones[0]));
  ApplyState(this, s);
  if (first) show();
}

void FrameView::ArrangeIcons() {
  int x = 0;
  const int bottom = area_->viewport()->height();
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (sub->isMinimized()) {
      // Lined up from the left along the bottom edge: two title bars 160 wide land at x 0 and 160.
      sub->move(x, bottom - sub->height());
      x += sub->width();
    }
}

QList<QMdiSubWindow*> FrameView::ArrangedWindows() const {
  QList<QMdiSubWindow*> out;
  // Stacking order runs from the bottom window to the top one, which Cascade relies on.
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::StackingOrder))
    if (!sub->property("lrdOsDisabled").toBool() && !sub->isHidden() && !sub->isMinimized()) out.push_back(sub);
  return out;
}

// The area's own tiling would give the background picture a tile of its own.
void FrameView::Tile() {
  const QList<QMdiSubWindow*> windows = ArrangedWindows();
  const int n = static_cast<int>(windows.size());
  if (n == 0) return;
  // Five windows give 3 columns and (5 + 2) / 3 = 2 rows; the last row holds 2 windows, each half
  // the area wide.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  const int rows = (n + columns - 1) / columns;
  const QSize area = area_->viewport()->size();
  for (int k = 0; k < n; ++k) {
    const int row = k / columns;
    const int across = row == rows - 1 ? n - row * columns : columns;  // the last row shares its width
    const int w = area.width() / across, h = area.height() / rows;
    if (windows[k]->isMaximized()) windows[k]->showNormal();
    windows[k]->setGeometry((k - row * columns) * w, row * h, w, h);
  }
}

// Each window keeps its size (the area's own cascade shrinks a window without a minimum
// size to its title bar), one title bar lower and further right than the one below it,
// starting again at the top once a title bar would leave the area.
void FrameView::Cascade() {
  const QSize area = area_->viewport()->size();
  int k = 0;
  for (QMdiSubWindow* sub : ArrangedWindows()) {
    if (sub->isMaximized()) sub->showNormal();
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // With a 20 pixel title bar in an area 200 high, window 8 goes to (160, 160), as 160 + 40 just
    // fits; the next would need 220 and starts again at the corner.
    QPoint at(k * step, k * step);
    if (at.x() + 2 * step > area.width() || at.y() + 2 * step > area.height()) {  // its title bar stays in view
      k = 0;
      at = QPoint();
    }
    sub->move(at);
    // Raising from the bottom window upwards leaves the one that was on top still on top.
    sub->raise();
    ++k;
  }
}

// Tells the model the room inside the frame, once for each new size. Unlike Report it is not held
// back during Apply, so the size that results from first showing the frame gets through as well.
void FrameView::ReportClient() {
  const QSize size = area_->viewport()->size();
  if (size == client_) return;
  client_ = size;
  const ui::Rect client = units_.Units(QRect(QPoint(), size));
  link_.Edit(id_, [&](ui::Window& w) {
    w.clientWidth = client.w;
    w.clientHeight = client.h;
    w.Post(ui::ev::Sized);
  });
}

bool FrameView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_->viewport() && event->type() == QEvent::Resize) ReportClient();
  // A new child of the viewport may be a sub-window joining. The event filter installed last runs
  // first, so the claim has to be renewed then.
  if (watched == area_->viewport() && event->type() == QEvent::ChildAdded) cycling_->Claim();
  return QMainWindow::eventFilter(watched, event);
}

void FrameView::closeEvent(QCloseEvent* event) {
  event->ignore();
  Close();
}
void FrameView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ReportTopLevel(this, false);  // Sized comes with the client area's new size
}
void FrameView::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ReportTopLevel(this, false);
}
void FrameView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ReportTopLevel(this, true);
  if (event->type() == QEvent::ActivationChange) Activated(isActiveWindow());
}

// ---- MDI child ----

ChildView::ChildView(const WindowSnapshot& s, ModelLink& link, QMdiArea* area)
    : WindowView(s, link), client_(new QWidget) {
  setWidget(client_);
  // Closing must not delete the view, which stays in use until its owner lets go of it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  CloseOnEscape(client_);
  area->addSubWindow(this);
  connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
    // A child's activation is a bit of its own window state; isActiveWindow() would answer for the
    // frame around it.
    Activated(now & Qt::WindowActive);
  });
}

void ChildView::focusInEvent(QFocusEvent* event) {
  QMdiSubWindow::focusInEvent(event);
  // The sub-window keeps the reason of its last focus-in for its next activation: once
  // a Tab has wrapped round its fields, that activation (a nested window closing) would
  // start again at the first field instead of where the user was.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    QTimer::singleShot(0, this, [this] {
      // Waits for the event loop, so that the Tab's own focus change is finished, then has the
      // base class record a neutral reason. Calling the base handler directly keeps this override
      // from running again.
      QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
      QMdiSubWindow::focusInEvent(&other);
    });
}

QMargins ChildView::Chrome() const {
  if (windowFlags() & Qt::FramelessWindowHint) return {};
  const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  // With a frame of 4 and a title bar of 24 the margins are 4, 28, 4, 4, so a 400 by 300 client
  // needs an outer size of 408 by 332.
  return QMargins(frame, title + frame, frame, frame);
}

void ChildView::ApplyWindow(const WindowSnapshot& s, bool first) {
  // A child without a title has no title bar (the background picture).
  if (first && s.title.empty()) setWindowFlags(Qt::FramelessWindowHint);
  setWindowFlag(Qt::WindowMaximizeButtonHint, s.resizable);
  if (first || s.at != last_.at) {
    const QRect r = units_.Pixels(s.at);
    // Measured after the frameless flag is set, since a frameless child has no margins.
    const QMargins chrome = Chrome();
    const QSize client = SizeOr(r, QSize(400, 300));
    const QSize area = mdiArea() ? mdiArea()->viewport()->size() : QSize();
    QPoint at = r.topLeft();
    if (!first && s.at.x == last_.at.x && s.at.y == last_.at.y) at = pos();  // a new size alone
    else if (!s.placed && !s.title.empty()) {
      // Neither placed by the model nor without a title: the child cascades from its caller.
      const std::optional<QPoint> caller = CallerPlace();
      const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
      at = CascadedFrom(caller ? &*caller : nullptr, step, area);
    }
    const QRect outer(at, client.grownBy(chrome));
    // Moved in from beyond the area's right or bottom edge where it fits; the area
    // scrolls to a larger window.
    const QRect shown = area.isEmpty() ? outer : QRect(KeptInside(outer, QRect(QPoint(), area)).topLeft(), outer.size());
    // Noted as Report will see it, the outer corner with the client size. A cascaded or shifted
    // child is thus recognised as placed by the view and its place is not written to the model.
    NotePlaced(QRect(r.topLeft(), client), QRect(shown.topLeft(), client));
    resize(outer.size());
    move(shown.topLeft());
  }
  ApplyState(this, s);
  if (first) show();
}

void ChildView::SetWaiting(bool waiting) {
  // The attribute doubles as the record of the waiting state. It is set on the client alone, so
  // the title bar still takes the mouse.
  if (client_->testAttribute(Qt::WA_TransparentForMouseEvents) == waiting) return;
  client_->setAttribute(Qt::WA_TransparentForMouseEvents, waiting);
  if (waiting) client_->setCursor(Qt::BusyCursor);
  else client_->unsetCursor();
}

std::optional<QPoint> ChildView::CallerPlace() const {
  const auto usable = [this](const QMdiSubWindow* w) {
    return w && w != this && w->mdiArea() == mdiArea() && w->isVisible() && !w->isMinimized() &&
           !w->property("lrdOsDisabled").toBool();
  };
  auto* caller = qobject_cast<QMdiSubWindow*>(caller_.data());
  // Without a usable caller the active sub-window serves; that may be this very window, which the
  // second check rules out.
  if (!usable(caller)) caller = mdiArea() ? mdiArea()->activeSubWindow() : nullptr;
  if (!usable(caller)) return std::nullopt;
  // A maximized caller fills the area, so the cascade starts from the area's corner.
  return caller->isMaximized() ? QPoint() : caller->pos();
}

void ChildView::ReportGeometry(bool sized) {
  const QMargins chrome = Chrome();
  const QRect outer = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  // Takes off what ApplyWindow added, 408 by 332 back to 400 by 300, because the model holds the
  // client's size.
  Report(QRect(outer.topLeft(), outer.size().shrunkBy(chrome)), isMaximized(), isMinimized(), sized);
}

void ChildView::closeEvent(QCloseEvent* event) {
  event->ignore();
  Close();
}
void ChildView::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  ReportGeometry(true);
}
void ChildView::moveEvent(QMoveEvent* event) {
  QMdiSubWindow::moveEvent(event);
  ReportGeometry(false);
}
void ChildView::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ReportGeometry(true);
}

// ---- stand-alone ----

StandAloneView::StandAloneView(const WindowSnapshot& s, ModelLink& link)
    : QWidget(nullptr, Qt::Window), WindowView(s, link), opener_(QApplication::activeWindow()) {
  CloseOnEscape(this);
}

StandAloneView::~StandAloneView() {
  // Otherwise the desktop picks a window, or none, and Tab goes on wherever that is.
  const QWidget* active = QApplication::activeWindow();
  // Only when this window or none is active: if the user has already gone to another window, that
  // one keeps the keyboard.
  if (opener_ && opener_ != this && (!active || active == this)) opener_->activateWindow();
}

void StandAloneView::ApplyWindow(const WindowSnapshot& s, bool first) {
  if (first || s.at != last_.at) PlaceTopLevel(this, s, QSize(400, 300));
  ApplyState(this, s);
  if (first && !s.hidden) {
    // A window that opens by itself (an alarm) leaves the keyboard in the field being
    // typed in; where the desktop activates it all the same, the field gets it back.
    if (TypingElsewhere(this)) typing_ = QApplication::focusWidget();
    // typing_ is set only when a field elsewhere has the keyboard, so otherwise the window opens
    // activated as usual.
    setAttribute(Qt::WA_ShowWithoutActivating, typing_ != nullptr);
    show();
  }
}

void StandAloneView::closeEvent(QCloseEvent* event) {
  event->ignore();
  Close();
}
void StandAloneView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportTopLevel(this, true);
}
void StandAloneView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportTopLevel(this, false);
}
void StandAloneView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  // Taking typing_ out with exchange makes this work once, for the first activation change. A
  // pressed mouse button means the user clicked the window, so it then keeps the focus.
  if (QPointer<QWidget> back = std::exchange(typing_, nullptr);
      back && isActiveWindow() && QGuiApplication::mouseButtons() == Qt::NoButton) {
    back->window()->activateWindow();
    back->setFocus(Qt::ActiveWindowFocusReason);
    // Leaves before Activated, so the model hears nothing of an activation that is being handed
    // back.
    return;
  }
  Activated(isActiveWindow());
}

}  // namespace lrd::qt
