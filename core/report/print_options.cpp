/*
 * Asks which pages to print and applies the answer to the viewer's state. AskPrintOptions fills
 * the window from the state, then handles accepted controls until OK or Cancel closes it. Pages
 * are dropped through ApplyFilter, after FilterKeepsAny has agreed, so Cancel or a refused OK
 * leaves them as they were. The radio values 1 to 4 are cast straight to PrintFilter and must stay
 * in step with it.
 */
#include "core/report/print_options.h"

#include <algorithm>
#include <string>

#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using ui::ControlType;

ui::WindowDef PrintWindow(int pages) {
  // At least 1, since SpinValue clamps between low and high and std::clamp needs low not above
  // high.
  const double high = std::max(1, pages);
  return {.label = "QOR_REPORTVIEWER$PRINTWINDOW",
          .kind = ui::WindowKind::StandAlone,
          .caption = "Druck Optionen",
          .at = {0, 0, 170, 110},
          .modal = true,
          .controls = {
              {.type = ControlType::Option, .use = "?PrintFilter", .caption = "Druck Filter", .at = {6, 4, 158, 62},
               .children = {{.type = ControlType::Radio, .use = "?All", .caption = "Alle Seiten", .at = {14, 16, 140, 10}, .value = 1},
                            {.type = ControlType::Radio, .use = "?Marked", .caption = "Nur markierte Seiten", .at = {14, 28, 140, 10}, .value = 2},
                            {.type = ControlType::Radio, .use = "?Unmarked", .caption = "Nur nicht markierte Seiten", .at = {14, 40, 140, 10}, .value = 3},
                            {.type = ControlType::Radio, .use = "?Range", .caption = "Seite Von / Bis", .at = {14, 52, 140, 10}, .value = 4}}},
              {.type = ControlType::Prompt, .caption = "Von:", .at = {10, 72, 20, 10}},
              {.type = ControlType::Spin, .use = "?From", .at = {32, 71, 40, 12}, .picture = "@n3",
               .tip = "Select Starting Page", .low = 1, .high = high},
              {.type = ControlType::Prompt, .caption = "Bis:", .at = {86, 72, 20, 10}},
              {.type = ControlType::Spin, .use = "?To", .at = {108, 71, 40, 12}, .picture = "@n3",
               .tip = "Select Ending Page", .low = 1, .high = high},
              {.type = ControlType::Button, .use = "?OK", .caption = "OK", .at = {40, 90, 40, 14}, .isDefault = true},
              {.type = ControlType::Button, .use = "?Cancel", .caption = "Abbrechen", .at = {88, 90, 40, 14}},
          }};
}

// Text that std::stoi rejects, empty or too large for an int included, leaves v at 1. A readable
// number is pulled into the control's range, so with 5 pages "12" gives 5.
int SpinValue(const ui::Control& c) {
  int v = 1;
  try {
    v = std::stoi(c.text);
  } catch (...) {
  }
  return std::clamp(v, static_cast<int>(c.low), static_cast<int>(c.high));
}

}  // namespace

bool AskPrintOptions(ViewerState& state) {
  ui::Window w(PrintWindow(state.Pages()));
  w.Open();
  const int option = w.NumberOf("?PrintFilter");
  const int from = w.NumberOf("?From");
  const int to = w.NumberOf("?To");
  w[option].value = 1;
  // A remembered bound beyond the last page is cut to it: 8 becomes 5 when there are 5 pages.
  w[from].text = std::to_string(std::min(state.rangeFrom, state.Pages()));
  w[to].text = std::to_string(std::min(state.rangeTo, state.Pages()));
  // Run once before the loop and again whenever the option is accepted, so the range spins open
  // only for choice 4 and the two mark filters only while some page is marked.
  const auto enable = [&] {
    w[w.NumberOf("?Marked")].enabled = w[w.NumberOf("?Unmarked")].enabled = state.MarkedCount() > 0;
    w[from].enabled = w[to].enabled = w[option].value == 4;
  };
  enable();
  bool confirmed = false;
  while (const auto e = w.Accept()) {
    if (e->code != ui::ev::Accepted) continue;
    if (e->control == option) {
      enable();
    } else if (e->control == from || e->control == to) {
      w[e->control].text = std::to_string(SpinValue(w[e->control]));
    } else if (e->control == w.NumberOf("?OK")) {
      const auto filter = static_cast<PrintFilter>(std::clamp(w[option].value, 1, 4));
      // Stored before the check, so the range survives a refused OK.
      state.rangeFrom = SpinValue(w[from]);
      state.rangeTo = SpinValue(w[to]);
      // A filter that would leave nothing to print keeps the window open.
      if (!state.FilterKeepsAny(filter, state.rangeFrom, state.rangeTo)) {
        ui::Beep();
        continue;
      }
      state.ApplyFilter(filter, state.rangeFrom, state.rangeTo);
      confirmed = true;
      w.Close();
    } else if (e->control == w.NumberOf("?Cancel")) {
      w.Close();
    }
  }
  return confirmed;
}

}  // namespace lrd
