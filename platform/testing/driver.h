// The scripted driver: runs program procedures headless and acts on their windows as
// a person would, then looks at what they show. Every action waits until the program
// is idle again, so what a test sees afterwards is settled. No wait is unbounded: a
// program that does not settle in time, a missing control or a message box that no
// step answers raises DriverError.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"

namespace lrd::testing {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A message box as the driver saw it, with the answer given (0 while unanswered).
struct SeenMessage {
  ui::MessageBoxRequest box;
  int answer = 0;
};

class Driver {
 public:
  // Resets the runtime, switches the timer and date clocks to test clocks.
  Driver();
  // Ends whatever still runs (bounded).
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  std::chrono::milliseconds timeout{5000};

  // Starting.
  void Start(std::function<void()> procedure, std::string name = "test");
  // Starts a registered procedure as a caller would, with RequestCode set to request
  // (1 insert, 2 change, 3 delete, 4 select; 0 none).
  void StartProcedure(std::string_view name, int request = 0);
  void WaitIdle();
  bool Running() const;
  bool Halted() const;
  std::string HaltText() const;

  // The window later steps act on: by label or title; empty = the newest open window.
  void UseWindow(std::string_view labelOrTitle);

  // Acting.
  void ChooseMenu(std::string_view path);  // "Larido|&Adressen" or just "&Adressen"
  void Press(std::string_view control);    // USE name, caption or tooltip
  void Type(std::string_view control, std::string_view text);
  void Check(std::string_view control);  // toggles a check box
  void ChooseRadio(std::string_view option, std::string_view radio);
  void ChooseTab(std::string_view tab);
  void ChooseEntry(std::string_view control, std::string_view entry);  // drop list, combo
  void ChooseRow(std::string_view list, int row);
  void Key(std::string_view control, std::string_view keyName);
  void Post(std::string_view eventName, std::string_view control = {});
  void Resize(int w, int h);
  void CloseWindow();
  // Lets time pass; timers fire one by one in order.
  void Pass(std::int64_t hundredths);
  void AnswerMessage(std::string_view buttonName);
  void ChoosePopup(std::string_view item);  // item text, else its number; "0" dismisses
  void AnswerDialog(int value);             // printer set-up or font dialog

  // Looking.
  std::vector<std::string> WindowTitles() const;
  std::vector<std::string> WindowLabels() const;
  std::string Title() const;
  std::string Text(std::string_view control) const;
  bool Enabled(std::string_view control) const;
  bool Hidden(std::string_view control) const;
  std::string Tip(std::string_view control) const;         // its tooltip
  std::string StatusText(std::string_view control) const;  // its status-bar text
  int Value(std::string_view control) const;
  std::vector<std::string> Rows(std::string_view list) const;  // cells joined by " | "
  int SelectedRow(std::string_view list) const;
  int Focus() const;
  std::optional<ui::PendingModal> PendingModal() const;
  const std::vector<SeenMessage>& Messages() const { return messages_; }
  std::vector<std::string> Popups() const { return popups_; }
  int Beeps() const;
  std::string Ini(std::string_view file, std::string_view section, std::string_view key) const;
  // Every started thread's name, in start order.
  std::vector<std::string> ThreadNames() const;

  // A one-screen description of the target window (for scripts that show it).
  std::string Describe() const;

 private:
  ui::Window& Target() const;
  ui::Control& ControlOf(std::string_view name) const;
  ui::Control& UsableControl(std::string_view name) const;
  void Settle();
  void RequireNoModal() const;
  void PostTo(ui::Window& w, int event, int control, int keyCode = 0, std::string keyChar = {});
  void Answer(const ui::PendingModal& pending, ui::ModalAnswer answer);

  std::string target_;
  std::vector<SeenMessage> messages_;
  std::vector<std::string> popups_;
  int beepsAtStart_ = 0;
};

// The cells of one of the driver's list rows.
std::vector<std::string> Cells(const std::string& row);
// Cell `cell` (from 0) of every row of the list, in row order; "<none>" where a row has
// fewer cells.
std::vector<std::string> Column(const Driver& driver, std::string_view list, int cell);

// Quoted description of a message box: `"caption": "text" [icon; OK, Cancel]`.
std::string DescribeMessage(const ui::MessageBoxRequest& box);

}  // namespace lrd::testing
