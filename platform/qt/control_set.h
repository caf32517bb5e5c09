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

  void Apply(const WindowSnapshot& s, const DialogUnits& units);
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
  };
  QWidget* Create(const ui::Control& c);
  void Update(View& view, const ui::Control& c, const WindowSnapshot& s, const DialogUnits& units);
  // Sets the model control's text or value, then posts the event.
  void Send(int number, const std::function<void(ui::Control&)>& change, int event);

  QWidget* client_;
  WindowId id_;
  ModelLink& link_;
  std::map<int, View> views_;
  std::vector<ui::Control> current_;
  bool applying_ = false;
};

}  // namespace lrd::qt
