/*
 * Shows the requested procedure, control and type in a small window at the position ShowTip worked
 * out, and runs its event loop until it is closed. The hand-over globals must be filled before it
 * starts.
 */
#include "tips/tip_stand_in.h"

#include <string>

#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tips/tip_globals.h"

namespace lrd {

void TipStandIn() {
  using ui::ControlType;
  const TipPoint at = TipPosition;
  ui::Window w(ui::WindowDef{
      .label = "TIPWINDOW$STANDIN",
      .kind = ui::WindowKind::StandAlone,
      .caption = TipWindowTitle.str(),
      .at = {at.x, at.y, 160, 60},
      .controls = {
          {.type = ControlType::Text, .use = "?TipProcedure", .at = {4, 4, 152, 10}},
          {.type = ControlType::Text, .use = "?TipControl", .at = {4, 16, 152, 10}},
          {.type = ControlType::Text, .use = "?TipType", .at = {4, 28, 152, 10}},
          {.type = ControlType::Button, .use = "?Close", .caption = "&Schließen", .at = {112, 42, 44, 14}},
      }});
  w.Open();
  // Controls count from 1 in the order of the definition, so 1 to 3 are the texts and 4 is the
  // button.
  w[1].text = TipProcedureName.str();
  w[2].text = TipControlName.str();
  w[3].text = TipControlType.str();
  while (auto e = w.Accept())
    if (e->code == ui::ev::Accepted && e->control == 4) w.Close();
}

}  // namespace lrd
