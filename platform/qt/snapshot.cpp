/*
 * Copies a model window into a plain value and answers questions about its control list. Controls
 * refer to their parent by number, 0 meaning none, and both visibility and enabling are found by
 * walking up that chain.
 */
#include "platform/qt/snapshot.h"

#include "platform/ui/window.h"

namespace lrd::qt {

WindowSnapshot Snapshot(const ui::Window& w) {
  WindowSnapshot s;
  // The id, frame and owner stay pointers into the model: the GUI thread may compare them but not
  // read through them.
  s.id = &w;
  s.frame = w.Frame();
  s.label = w.Label();
  s.kind = w.Kind();
  s.title = w.title;
  s.icon = w.icon;
  s.at = w.at;
  s.font = w.font;
  s.maximized = w.maximized;
  s.minimized = w.minimized;
  s.resizable = w.resizable;
  s.osDisabled = w.osDisabled;
  s.modal = w.Modal();
  s.minWidth = w.minWidth;
  s.minHeight = w.minHeight;
  s.focus = w.Focus();
  s.focusMoves = w.FocusMoves();
  s.inputs = w.Inputs();
  s.statusZones = w.statusZones;
  s.onTop = w.onTop;
  s.hidden = w.hidden;
  s.toolWindow = w.toolWindow;
  s.raised = w.raised;
  s.thread = w.Thread();
  s.owner = w.owner;
  s.ownerControl = w.ownerControl;
  s.placed = w.Placed();
  s.controls = w.Controls();
  return s;
}

// The result points into the given vector and lasts only as long as that stays unchanged.
const ui::Control* FindControl(const std::vector<ui::Control>& controls, int number) {
  for (const ui::Control& c : controls)
    if (c.number == number) return &c;
  return nullptr;
}

bool ShownIn(const std::vector<ui::Control>& controls, int number) {
  for (const ui::Control* c = FindControl(controls, number); c; c = c->parent ? FindControl(controls, c->parent) : nullptr) {
    if (c->hidden) return false;
    if (c->type != ui::ControlType::Tab || !c->parent) continue;
    const ui::Control* sheet = FindControl(controls, c->parent);
    // Tabs count from 1 in list order, and the sheet's value is the selected position: with tabs
    // 11, 12, 13 and value 2, a control on 13 has position 3 and is not shown.
    int position = 0;
    for (const ui::Control& t : controls)
      if (t.parent == c->parent && t.type == ui::ControlType::Tab && ++position && t.number == c->number)
        if (sheet && position != sheet->value) return false;
  }
  // Reached without a single step when the number is unknown, which counts as not shown.
  return FindControl(controls, number) != nullptr;
}

bool EnabledIn(const std::vector<ui::Control>& controls, int number) {
  for (const ui::Control* c = FindControl(controls, number); c; c = c->parent ? FindControl(controls, c->parent) : nullptr)
    if (!c->enabled) return false;
  return true;
}

}  // namespace lrd::qt
