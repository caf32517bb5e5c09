// An open window of the model: its properties, its numbered controls, its event
// queue and the accept loop. A window belongs to the program thread that opened it;
// windows opened later on the same thread nest inside it (their loop runs while the
// outer loop waits).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/event_queue.h"
#include "platform/ui/control.h"
#include "platform/ui/definition.h"

namespace lrd::ui {

using runtime::Event;

class Window {
 public:
  // Builds the window from its definition; it is not open yet.
  explicit Window(const WindowDef& def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window on the calling thread; OpenWindow is its first event. An MDI
  // child belongs to the open frame.
  void Open();
  // Closes it now (the return routine); a no-op when not open.
  void Close();
  bool IsOpen() const { return open_; }

  // The accept loop: the next event, or nothing once the window has closed (after a
  // CloseWindow or CloseDown that no handler cancelled). Sets the thread's current
  // event. An accepted field whose text does not fit its variable gives Rejected.
  std::optional<Event> Accept();
  // A handler refuses the close just delivered.
  void CancelClose();
  // Posts an event to this window (from any thread).
  void Post(int event, int control = 0, int keyCode = 0, std::string keyChar = {});
  // The user's new text or value for a field, then Accepted. The change is made now and
  // made again whenever the window shows itself or takes the event, so a refresh the
  // program runs before it gets to the event cannot undo what the user typed.
  void PostInput(int control, std::function<void(Control&)> change);
  // The user's inputs taken so far: a picture of the window tells by it whether it was
  // taken before or after an input.
  int Inputs() const { return inputs_; }

  // Definition data.
  const std::string& Label() const { return label_; }
  WindowKind Kind() const { return kind_; }
  int Thread() const { return thread_; }
  Window* Frame() const { return frame_; }
  // While a modal window is open the frame's menu and toolbar take no input.
  bool Modal() const { return modal_; }

  // Properties.
  std::string title;
  std::string icon;
  Rect at;  // dialog units; the normal geometry while maximized or minimized
  Font font;
  bool maximized = false;
  bool minimized = false;
  bool resizable = false;
  int minWidth = 0;
  int minHeight = 0;
  bool osDisabled = false;  // disabled at the operating-system level
  std::vector<std::string> statusZones;
  // The area its children live in (a frame's MDI client area), in dialog units, as a
  // renderer last showed it; 0 while none has.
  int clientWidth = 0;
  int clientHeight = 0;
  // Its place among the desktop's windows.
  bool onTop = false;        // kept above the other windows
  bool hidden = false;       // open but never shown
  bool toolWindow = false;   // not listed in the taskbar
  int raised = 0;            // each request to bring it to the front counts it up
  // The window it was opened for: the thread's current window when it opened, unless
  // set before. A renderer opens it over that window, or beside the owner's control
  // ownerControl (a popup such as a tip or the date picker).
  const Window* owner = nullptr;
  int ownerControl = 0;
  // The program put it somewhere other than its definition's place (a restored
  // placement, centred, moved by the user): a renderer keeps that place.
  bool Placed() const { return at.x != definedAt_.x || at.y != definedAt_.y; }

  void SetTimer(int hundredths);
  int Timer() const { return queue_.Timer(); }
  // Centres the window inside its frame's client area (the frame's size while no
  // renderer has reported that area); a no-op without a frame.
  void Centre();

  // Controls.
  Control& operator[](int number);
  const Control& operator[](int number) const;
  Control* Find(int number);
  const Control* Find(int number) const;
  Control* Find(std::string_view use);
  // Number of the control with that USE name (case-insensitive), 0 when none.
  int NumberOf(std::string_view use) const;
  // All controls: menus and controls in number order, then the toolbar.
  const std::vector<Control>& Controls() const { return controls_; }
  std::vector<Control>& Controls() { return controls_; }
  int FirstNumber() const;
  int LastNumber() const;
  // Controls made while the window is open, numbered with its children from `first`, or
  // on after the last one when that is 0; numbers may leave gaps, a number in use is an
  // error. Returns the first new number. DestroyFrom takes away those from `first` on.
  int Create(const ControlDef& def, int parent = 0, int first = 0);
  void DestroyFrom(int first);
  // Takes away one made control that has no children.
  void Destroy(int number);
  // Enabled and visible, taking the sheets, tabs and boxes around it into account.
  bool Usable(int number) const;
  bool Enabled(int number) const;
  bool Visible(int number) const;
  // A tab can be chosen while it shows and is itself enabled, even on a disabled sheet:
  // a disabled sheet still shows each page, and what is on it stays disabled.
  bool TabChoosable(int tab) const;
  // A tab's position among its sheet's tabs, from 1; 0 for no tab.
  int TabPosition(int tab) const;

  // Formats bound variables into control texts (0 = every control).
  void Display(int number = 0);
  // Shows the window as it now stands while its thread is busy (a progress bar during
  // long work); otherwise it is shown each time its thread waits.
  void Mirror();
  // Takes a control's text into its variable; false when it does not fit.
  bool Update(int number);

  // Focus. Select is the program's move; the moves are counted, so a renderer moves its
  // own focus only when the program did, never back over where the user put it.
  void Select(int number);
  int Focus() const { return focus_; }
  int FocusMoves() const { return focusMoves_; }
  // The user put the focus on a control: the model follows and the control receives
  // Selected. A control that has the focus already receives nothing (a window that
  // becomes active again gives its old focus back, which selects nothing anew).
  // byPerson is false for the focus a renderer's toolkit gives a window it activates.
  void FocusedByUser(int number, bool byPerson = true);
  // Whether a person has put the focus anywhere since the window opened.
  bool UserChoseFocus() const { return userChoseFocus_; }

  // The accept-all pass: every field control in order receives Accepted (events posted
  // meanwhile first); the pass ends on a rejection or when a handler selects a control,
  // and otherwise the window receives Completed.
  void AcceptAll();
  bool AcceptingAll() const { return acceptAll_; }
  void StopAcceptAll() { acceptAll_ = false; }

 private:
  struct CloseState {
    bool closed = false;
    bool refused = false;
  };
  Event NextPassEvent();
  // Makes the user's changes that travel with queued events again.
  void RepeatQueuedInput();
  void RepeatInput(const Event& event);
  Event Translate(Event event);
  bool CloseChildren();
  void AddControl(const ControlDef& def, int parent, int& next, int step);

  std::string label_;
  WindowKind kind_;
  bool modal_;
  bool popup_;
  bool open_ = false;
  bool closing_ = false;
  int thread_ = 0;
  Window* frame_ = nullptr;
  Rect definedAt_;
  int focus_ = 0;
  int focusMoves_ = 0;
  int inputs_ = 0;
  bool userChoseFocus_ = false;
  bool acceptAll_ = false;
  int passIndex_ = 0;
  int timerDefinition_ = 0;
  int positiveCount_ = 0;
  // Read by a closing frame's wait, so it lives on after the window.
  std::shared_ptr<CloseState> closeState_;
  std::vector<Control> controls_;
  runtime::EventQueue queue_;
};

// The thread's innermost open window (the target of window operations), or nothing.
Window* CurrentWindow();
// Every open window, in opening order.
std::vector<Window*> OpenWindows();

// The current event of the thread: what Accept last returned.
const Event& CurrentEvent();
int KeyCode();
void SetKeyCode(int keyCode);
std::string KeyChar();

}  // namespace lrd::ui
