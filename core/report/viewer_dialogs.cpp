/*
 * Runs two modal dialogs, each built from a local window description and driven by an Accept loop
 * until no more events come. Numbers travel as text in the spin controls, so both dialogs read
 * them back through one helper that parses the text and limits it to the control's own bounds. The
 * jump dialog takes its result at OK, while the display dialog writes to its caller's variables as
 * soon as a spin is accepted.
 */
#include <algorithm>
#include <string>

#include "core/report/report_viewer.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using ui::ControlType;

// std::stoi throws on text that does not start with a number and on one too large for int; both
// cases give the low bound.
int SpinValue(const ui::Control& c) {
  try {
    return std::stoi(c.text);
  } catch (...) {
    return static_cast<int>(c.low);
  }
}

// With bounds 1 to 10, "25" becomes 10, while "0" and an empty text become 1.
int Clamped(const ui::Control& c) { return std::clamp(SpinValue(c), static_cast<int>(c.low), static_cast<int>(c.high)); }

}  // namespace

std::int32_t PreviewJumpToPage(std::int32_t current, std::int32_t pages) {
  ui::Window w(ui::WindowDef{
      .label = "PREVIEW:JUMPTOPAGE$WINDOW",
      .kind = ui::WindowKind::StandAlone,
      .caption = "Jump to a Report Page",
      .at = {0, 0, 130, 44},
      .modal = true,
      .controls = {
          {.type = ControlType::Prompt, .caption = "&Page:", .at = {8, 8, 30, 10}},
          {.type = ControlType::Spin, .use = "?Page", .at = {40, 7, 50, 12}, .picture = "@n5",
           .tip = "Select a page of the report", .low = 1, .high = static_cast<double>(std::max(1, pages))},
          {.type = ControlType::Button, .use = "?OK", .caption = "OK", .at = {24, 26, 40, 14},
           .tip = "Jump to the selected page", .isDefault = true},
          {.type = ControlType::Button, .use = "?Cancel", .caption = "Cancel", .at = {70, 26, 40, 14},
           .tip = "Cancel this selection"},
      }});
  w.Open();
  const int spin = w.NumberOf("?Page");
  w[spin].text = std::to_string(current);
  // Leaving by any way but OK returns the caller's page unchanged.
  std::int32_t result = current;
  while (const auto e = w.Accept()) {
    if (e->code == ui::ev::OpenWindow) w.Select(spin);
    if (e->code != ui::ev::Accepted) continue;
    if (e->control == spin) w[spin].text = std::to_string(Clamped(w[spin]));
    if (e->control == w.NumberOf("?OK")) {
      // Clamped again because the result comes from whatever text the spin holds at this moment.
      result = Clamped(w[spin]);
      w.Close();
    } else if (e->control == w.NumberOf("?Cancel")) {
      w.Close();
    }
  }
  return result;
}

void PreviewSelectDisplay(std::int32_t& across, std::int32_t& down) {
  ui::Window w(ui::WindowDef{
      .label = "PREVIEW:SELECTDISPLAY$WINDOW",
      .kind = ui::WindowKind::StandAlone,
      .caption = "Change the Report Display",
      .at = {0, 0, 120, 70},
      .modal = true,
      .controls = {
          {.type = ControlType::Group, .caption = "Pages Displayed", .at = {6, 4, 108, 40}},
          {.type = ControlType::Prompt, .caption = "Across", .at = {14, 16, 36, 10}},
          {.type = ControlType::Spin, .use = "?Across", .at = {56, 15, 40, 12}, .picture = "@n2", .low = 1, .high = 10},
          {.type = ControlType::Prompt, .caption = "Down", .at = {14, 30, 36, 10}},
          {.type = ControlType::Spin, .use = "?Down", .at = {56, 29, 40, 12}, .picture = "@n2", .low = 1, .high = 10},
          {.type = ControlType::Button, .use = "?OK", .caption = "OK", .at = {40, 50, 40, 14}, .isDefault = true},
      }});
  w.Open();
  const int a = w.NumberOf("?Across");
  const int d = w.NumberOf("?Down");
  w[a].text = std::to_string(across);
  w[d].text = std::to_string(down);
  while (const auto e = w.Accept()) {
    if (e->code != ui::ev::Accepted) continue;
    if (e->control == a || e->control == d) {
      // The text is rewritten first, so the user sees the number that is stored: 12 becomes 10 in
      // both places.
      w[e->control].text = std::to_string(Clamped(w[e->control]));
      (e->control == a ? across : down) = Clamped(w[e->control]);
    } else if (e->control == w.NumberOf("?OK")) {
      w.Close();
    }
  }
}

}  // namespace lrd
