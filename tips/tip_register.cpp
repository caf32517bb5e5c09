/*
 * Prepares the current window for tip requests and takes the alerts off again. Registering reports
 * context help where the flags ask for it, gives the right mouse button to the controls not
 * excluded, and makes sure the popup has a text. TipRequestedControl later answers the events this
 * produces.
 */
#include <string>

#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "tips/alerts/native_message.h"
#include "tips/alerts/win_alert.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"

namespace lrd {

namespace {
constexpr std::size_t kTestStringMax = 255;
constexpr const char* kDefaultPopupText = "What's This";
}  // namespace

void RegisterTipWindow(std::uint8_t allControls, std::int32_t flags, std::uint8_t plain,
                       std::string_view excludeList) {
  ui::Window* w = ui::CurrentWindow();
  if (!w) return;
  // plain clears both bits, so help is reported and the step for -1 and -2 is left out.
  const std::int32_t effective = plain != 0 ? 0 : flags;
  if ((effective & 1) == 0) {
    JustTiplex();
    WinAlert(+NativeMessage::Help, 0, +NativeMessage::Help, 1, 0,
             alert_action::AnswerOne + alert_action::PostUserEvent);
  }
  // "|n|" inside the test string leaves control n out; "|9|" never matches "|29|".
  const std::string test =
      text::CutTo(allControls != 0 ? std::string("|") : "|" + std::string(excludeList) + "|", kTestStringMax);
  // "29|1||" becomes "|29|1|||", which leaves out 29 and 1 but not 9. With allControls the string
  // is a lone "|" and excludes nothing.
  for (int n = w->FirstNumber(); n <= w->LastNumber(); ++n) {
    ui::Control* c = w->Find(n);
    if (c && test.find("|" + std::to_string(n) + "|") == std::string::npos) c->alertKeys.insert(ui::key::MouseRight);
  }
  if (effective & 2)
    for (int n : {-1, -2})
      if (ui::Control* c = w->Find(n)) c->alertKeys.insert(ui::key::MouseRight);
  // A text set earlier is kept.
  if (TipPopupText.blank()) TipPopupText = kDefaultPopupText;
}

void RemoveTipAlerts() { WinAlert(0, 1, 0, 1, 1, 0); }

void RemoveTipAlerts(const ui::Window& window) { WinAlert(window, 0, 1, 0, 1, 1, 0); }

}  // namespace lrd
