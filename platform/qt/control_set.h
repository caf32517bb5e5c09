// The controls of one window's client area as widgets, positioned from dialog units.
// Apply mirrors a snapshot; user input goes back to the model through the link: the
// control's new text or value first, then its event.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/qt/dialog_units.h"
#include "platform/qt/model_link.h"
#include "platform/qt/snapshot.h"

namespace lrd::qt {

class ControlSet : public QObject {
 public:
  ControlSet(QWidget* client, WindowId id, ModelLink& link);

  // active: the window is the active one, so a focus move of the program happens now;
  // in an inactive window it waits for Activated (moving it would activate the window).
  void Apply(const WindowSnapshot& s, const DialogUnits& units, bool active);
  void Activated();
  // The widget showing a control; null for none (menus, tabs, hidden kinds).
  QWidget* WidgetOf(int number) const;
  // Makes a widget report right clicks and alerted keys as the control's AlertKey.
  void WatchInput(QWidget* widget, int number);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct View {
    QPointer<QWidget> widget;
    ui::Control last;  // as last applied, to tell the program's changes from the user's
    bool applied = false;
    QString accepted;  // an editable combo's text as the model last had it
    int handedOnAt = 0;  // the window's input count once it took this control's last input
  };
  QWidget* Create(const ui::Control& c);
  void Update(View& view, const ui::Control& c, const WindowSnapshot& s, const DialogUnits& units);
  // A sheet's tabs leave its pages' first controls free.
  void FitSheets(const std::vector<ui::Control>& controls);
  void StackBoxes(const std::vector<ui::Control>& controls);
  // Gives each prompt the control after it as its buddy, so "&x" works as Qt's mnemonic.
  void LinkPrompts(const std::vector<ui::Control>& controls);
  // Sets the model control's text or value, then posts the event.
  void Send(int number, const std::function<void(ui::Control&)>& change, int event);
  // A field's new text or value from the user, then Accepted; it survives the program's
  // refreshes until the program takes it (Window::PostInput).
  void SendInput(int number, std::function<void(ui::Control&)> change);
  // The control whose widget holds w; 0 for none of this window's.
  int NumberAt(const QWidget* w) const;
  // Qt's focus moved: the user's move reaches the model, a combo left with new text is
  // accepted as Return would.
  void FocusChanged(QWidget* old, QWidget* now);
  void AcceptComboText(int number);
  // What the user typed into an entry, memo or editable combo and the program has not
  // had yet goes to it with Accepted.
  void HandOnTyping(int number);
  // The combo's row (from 0) chosen: its first cell is the control's text.
  void ChooseComboRow(int number, int index);
  void MoveFocus();
  // Return that no one alerted: true when it was used up.
  bool PressedReturn(const ui::Control& c);
  // Clicks the window's default button once the key that asked for it is through.
  void PressDefaultButton();
  // Alt and a letter that one of the window's captions marks acts on that control, ahead
  // of the frame's menus; true when the key was used.
  bool MnemonicKey(QEvent* event);
  const ui::Control* MnemonicControl(QChar letter) const;
  bool UseMnemonic(const ui::Control& c);
  // An arrow key on a radio: the option box's previous (-1) or next (1) radio, round its
  // end, takes the focus and the choice.
  bool ChooseNextRadio(const ui::Control& radio, int step);

  QWidget* client_;
  WindowId id_;
  ModelLink& link_;
  std::map<int, View> views_;
  std::vector<ui::Control> current_;
  int focus_ = 0;
  int focusMoves_ = -1;  // the program's focus moves as last applied
  bool focusPending_ = false;
  bool movingFocus_ = false;
  bool handedOn_ = false;  // a field handed on typing since the last focus change
  Qt::FocusReason focusInReason_ = Qt::OtherFocusReason;  // of the last focus-in seen
  bool applying_ = false;
};

}  // namespace lrd::qt
