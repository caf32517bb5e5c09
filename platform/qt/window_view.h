// The widgets of one model window: the frame (QMainWindow with a QMdiArea, menu bar,
// toolbar and status bar), an MDI child (QMdiSubWindow) or a stand-alone window. A view
// mirrors snapshots; the user's moves, sizes, state changes and closes go back to the
// model (the close as CloseWindow: the program decides).
//
// Positions: a frame or stand-alone window's at is its screen position, a child's its
// position inside the frame's MDI area; width and height are those of the client area.
// A menu item whose caption is "-" is a separator.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
#include <map>
#include <memory>
#include <optional>

#include "platform/qt/control_set.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/model_link.h"
#include "platform/qt/snapshot.h"
#include "platform/qt/window_cycling.h"

class QAction;
class QMenu;

namespace lrd::qt {

class WindowView {
 public:
  WindowView(const WindowSnapshot& s, ModelLink& link);
  virtual ~WindowView() = default;
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  virtual QWidget* Widget() = 0;
  void Apply(const WindowSnapshot& s);
  WindowId Id() const { return id_; }
  WindowId FrameId() const { return frameId_; }
  const WindowSnapshot& Last() const { return last_; }
  ControlSet& Controls() { return *controls_; }
  // The widget a person sees for the control (a toolbar button's too); null when none.
  virtual QWidget* ControlWidget(int number) { return controls_ ? controls_->WidgetOf(number) : nullptr; }
  const DialogUnits& Units() const { return units_; }
  // The window it opens over and the control that asked for it (a popup's), before the
  // first Apply.
  void SetCaller(QWidget* caller, QWidget* asker);
  // While its thread waits in a window opened from it, an MDI window's controls take no
  // click (it would wait in its queue and act once that window closed) and its pointer
  // says so; a click on it brings that window to the front.
  virtual void SetWaiting(bool) {}

 protected:
  virtual void ApplyWindow(const WindowSnapshot& s, bool first) = 0;
  // After the controls took the snapshot (a view of one window kind refines them).
  virtual void ControlsApplied(const WindowSnapshot&) {}
  // The client area's widget, where the controls live.
  virtual QWidget* Client() = 0;
  // The window's normal rectangle (position and client size) in pixels, as the user
  // left it; reported to the model when it differs from what the model holds.
  void Report(const QRect& normal, bool maximized, bool minimized, bool sized);
  // Report for a top-level widget, whose geometry is its client area's.
  void ReportTopLevel(const QWidget* w, bool sized);
  void ApplyState(QWidget* w, const WindowSnapshot& s);
  // Places a top-level window, kept on the screen: a popup beside the control that asked
  // for it, a window the program placed where the model says, any other centred over its
  // caller (else the screen).
  void PlaceTopLevel(QWidget* w, const WindowSnapshot& s, QSize fallback);
  // Where the window was shown instead of the model's place, to keep that out of the model.
  void NotePlaced(const QRect& wanted, const QRect& shown);
  void Close();
  // The window became the active one or stopped being it: GainFocus or LoseFocus.
  void Activated(bool active);
  // Escape anywhere in the window acts as its close box.
  void CloseOnEscape(QWidget* w);

  ModelLink& link_;
  WindowId id_;
  WindowId frameId_;
  DialogUnits units_;
  ControlSet* controls_ = nullptr;
  WindowSnapshot last_;
  std::optional<QRect> placed_;  // pixels
  QPointer<QWidget> caller_;
  QPointer<QWidget> asker_;
  bool applying_ = false;
  bool applied_ = false;
  bool active_ = false;
};

class FrameView : public QMainWindow, public WindowView {
 public:
  FrameView(const WindowSnapshot& s, ModelLink& link, std::string windowListMenu);
  QWidget* Widget() override { return this; }
  QMdiArea* Area() const { return area_; }
  // Menu bar and toolbar refuse input while a modal dialog or window is open.
  void SetInert(bool inert);
  QAction* ActionOf(int number) const;
  QWidget* ControlWidget(int number) override;
  QToolBar* Tools() const { return tools_; }
  void ArrangeIcons();
  // Tile and cascade the windows a person works in; the background picture stays put.
  void Tile();
  void Cascade();

 protected:
  void ApplyWindow(const WindowSnapshot& s, bool first) override;
  QWidget* Client() override { return area_; }
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus(const WindowSnapshot& s);
  void BuildToolbar(const WindowSnapshot& s);
  void FillWindowList(QMenu* menu);
  // The shown windows that are not iconised and not the background picture, bottom first.
  QList<QMdiSubWindow*> ArrangedWindows() const;
  // The MDI area's size goes into the model (children centre in it) with Sized.
  void ReportClient();

  QMdiArea* area_;
  WindowCycling* cycling_;
  QSize client_;
  QToolBar* tools_ = nullptr;
  std::string windowListMenu_;
  std::map<int, QAction*> actions_;
  std::vector<QWidget*> statusZones_;
};

class ChildView : public QMdiSubWindow, public WindowView {
 public:
  ChildView(const WindowSnapshot& s, ModelLink& link, QMdiArea* area);
  // The sub-window reports its last state change while it is taken down, after the
  // view part has gone: nothing may hear it.
  ~ChildView() override { QObject::disconnect(this, nullptr, this, nullptr); }
  QWidget* Widget() override { return this; }
  void SetWaiting(bool waiting) override;

 protected:
  void ApplyWindow(const WindowSnapshot& s, bool first) override;
  QWidget* Client() override { return client_; }
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QMargins Chrome() const;
  // Where the window it cascades from stands: its caller, else the active window.
  std::optional<QPoint> CallerPlace() const;
  void ReportGeometry(bool sized);
  QWidget* client_;
};

class StandAloneView : public QWidget, public WindowView {
 public:
  StandAloneView(const WindowSnapshot& s, ModelLink& link);
  // Closing while it has the keyboard hands it back to the window it came from.
  ~StandAloneView() override;
  QWidget* Widget() override { return this; }

 protected:
  void ApplyWindow(const WindowSnapshot& s, bool first) override;
  QWidget* Client() override { return this; }
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPointer<QWidget> opener_;  // the window active when it opened
  QPointer<QWidget> typing_;  // the field typed in when it opened, until its first activation
};

}  // namespace lrd::qt
