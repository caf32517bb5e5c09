/*
 * Shows the line settings and timeouts of a port block in a window of its own, as a column of
 * labels with their values beside them. One table of label and value pairs drives it: a loop turns
 * each pair into two controls, and the window then runs until it is closed.
 */
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"
#include "platform/ui/window.h"
#include "tips/utlib/serial_ports.h"

namespace lrd {

void ViewDcb(const PortBlock& block) {
  const os::CommBlock& b = block.dcb;
  // Every value is widened to long, so the character fields show as their numeric codes.
  const std::pair<const char*, long> values[] = {
      {"Id", b.length},          {"Baud Rate", b.baudRate},     {"Byte Size", b.byteSize},
      {"Parity", b.parity},      {"Stop bits", b.stopBits},     {"Rls TO", block.rlsTimeout},
      {"Cts TO", block.ctsTimeout}, {"Dsr TO", block.dsrTimeout}, {"Flags", b.flags},
      {"XOn char", b.xonChar},   {"XOff char", b.xoffChar},     {"XOnLim", b.xonLimit},
      {"XOffLim", b.xoffLimit},  {"PeChar", b.errorChar},       {"EOfChar", b.eofChar},
      {"EvtChar", b.evtChar},    {"TxDelay", b.reserved}};
  std::vector<ui::ControlDef> controls;
  int y = 6;
  for (const auto& [label, value] : values) {
    std::string use = "?";
    // The use name is the label without its blanks: "Baud Rate" gives "?BaudRate".
    for (const char* c = label; *c; ++c)
      if (*c != ' ') use += *c;
    controls.push_back({.type = ui::ControlType::Prompt, .caption = label, .at = {6, y, 50, 9}});
    controls.push_back({.type = ui::ControlType::String, .use = use, .caption = text::CutTo(std::to_string(value), 20),
                        .at = {60, y, 84, 9}, .picture = "@s20"});
    y += 11;
  }
  // After 17 rows of 11 units y is 193, which makes the window 197 high.
  ui::Window w(ui::WindowDef{.label = "VIEWDCB",
                             .kind = ui::WindowKind::StandAlone,
                             .caption = "Caption",
                             .at = {40, 40, 150, y + 4},
                             .controls = std::move(controls)});
  w.Open();
  while (w.Accept()) {
  }
}

}  // namespace lrd
