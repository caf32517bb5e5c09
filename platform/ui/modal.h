// Modal requests: message boxes, popup menus, the printer set-up and the font dialog.
// A program thread asks and waits with the global lock released; the renderer (or the
// scripted driver) sees the pending request and answers it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/geometry.h"

namespace lrd::ui {

enum class Icon { None, Exclamation, Question, Stop, Asterisk };

namespace button {
inline constexpr int Ok = 1;
inline constexpr int Yes = 2;
inline constexpr int No = 4;
inline constexpr int Abort = 8;
inline constexpr int Retry = 16;
inline constexpr int Ignore = 32;
inline constexpr int Cancel = 64;
}  // namespace button

struct MessageBoxRequest {
  std::string text;  // "|" = new line
  std::string caption;
  Icon icon = Icon::None;
  int buttons = button::Ok;  // a sum of button values
  int defaultButton = 0;
};

struct PopupRequest {
  std::string items;  // "&Erfassen|~&Bearbeiten|-|&Hilfe!"
};

struct PrinterSetupRequest {};

struct FontRequest {
  std::string title;
  Font font;
  int colour = 0;
};

using ModalRequest = std::variant<MessageBoxRequest, PopupRequest, PrinterSetupRequest, FontRequest>;

struct ModalAnswer {
  int value = 0;  // button value, popup item number (0 dismissed), 1 = OK for dialogs
  Font font;      // the font dialog's choice
  int colour = 0;
};

struct PendingModal {
  int id = 0;
  int thread = 0;  // the asking program thread
  ModalRequest request;
};

// Asks and waits (lock released) for the answer.
ModalAnswer AskModal(ModalRequest request);
// Requests waiting for an answer, oldest first.
std::vector<PendingModal> PendingModals();
// False when no such request waits.
bool AnswerModal(int id, ModalAnswer answer);

// Button names and values: "OK" 1, "Yes" 2, "No" 4, "Abort" 8, "Retry" 16,
// "Ignore" 32, "Cancel" 64.
std::string ButtonName(int value);
std::optional<int> ButtonByName(std::string_view name);
std::string IconName(Icon icon);

}  // namespace lrd::ui
