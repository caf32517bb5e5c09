/*
 * Shows a pocket calculator in its own window and returns the number left in its display. One
 * button table drives the layout, the keyboard and the event handling: a button's place in it is
 * at once its control number and its CalcKey value, so table, enum and control order must change
 * together. A click or an alert key becomes a button number, which goes to the Calculator as a key
 * press, and both fields are then rewritten from the Calculator's state. The window keeps no
 * numbers of its own.
 */
#include "core/calculator/calculator_window.h"

#include <string>
#include <utility>
#include <vector>

#include "core/calculator/calculator.h"
#include "core/calculator/calculator_number.h"
#include "core/window/window_procedure.h"
#include "platform/text/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;
namespace key = ui::key;

// Control numbers follow the order in which CalculatorWindow appends controls: the 32 buttons come
// first, then the display and the memory field. A button added to the table moves both numbers up
// by one.
constexpr int kDisplay = 33;
constexpr int kMemory = 34;

struct KeyButton {
  const char* use;
  const char* caption;
  const char* tip;
  const char* icon;
  // With 0 here KeysOf can still give the button a main-row key, if kMainRow lists one.
  int key;  // 0: none
  int column, row;
};

// Control n is kButtons[n - 1]; its place on the keypad by column and row.
constexpr KeyButton kButtons[] = {
    {"", "&0", "", "", key::Keypad0, 0, 5},
    {"", "&1", "", "", key::Keypad0 + 1, 0, 4},
    {"", "&2", "", "", key::Keypad0 + 2, 1, 4},
    {"", "&3", "", "", key::Keypad0 + 3, 2, 4},
    {"", "&4", "", "", key::Keypad0 + 4, 0, 3},
    {"", "&5", "", "", key::Keypad0 + 5, 1, 3},
    {"", "&6", "", "", key::Keypad0 + 6, 2, 3},
    {"", "&7", "", "", key::Keypad0 + 7, 0, 2},
    {"", "&8", "", "", key::Keypad0 + 8, 1, 2},
    {"", "&9", "", "", key::Keypad0 + 9, 2, 2},
    {"", ".", "", "", key::KeypadPoint, 1, 5},
    {"", "CE", "", "", 0, 4, 1},
    {"", "π", "Pi", "", 0, 0, 1},
    {"", "+/-", "Change Sign", "", 0, 2, 5},
    {"", " x²", "Value Squared", "", 0, 5, 2},
    {"", "√", "Square Root", "", 0, 5, 3},
    {"", "1/x", "Reciprocal", "", 0, 5, 4},
    {"", "10X", "Multiply by 10", "", 0, 5, 5},
    {"", "%", "", "", 0, 5, 1},
    {"", " lg", "Base 10 Logarithm", "", 0, 1, 1},
    {"", " ln", "Natural Logarithm", "", 0, 2, 1},
    {"", "MR", "", "", 0, 1, 0},
    {"", "M", "", "", 0, 2, 0},
    {"", " M+", "", "", 0, 3, 0},
    {"", "+", "", "", key::KeypadPlus, 3, 5},
    {"", "-", "", "", key::KeypadMinus, 3, 4},
    {"", "x", "", "", key::KeypadMultiply, 3, 3},
    {"", "/", "", "", key::KeypadDivide, 3, 2},
    {"", " exp", "Exponent", "", 0, 3, 1},
    {"", "=", "", "", key::Enter, 4, 5},
    {"?Close", "", "", "EXIT.ICO", key::Alt + key::F1 + 3, 4, 0},
    {"?Copy", "", "Clipboard Kopie", "COPY.ICO", key::Alt + 'C', 5, 0},
};
constexpr int kButtonCount = static_cast<int>(std::size(kButtons));

// The characters of the main row that press the keypad's other keys: a keyboard without
// a keypad (and a German one, whose "+" and "," are main-row keys) still calculates.
constexpr std::pair<CalcKey, char32_t> kMainRow[] = {
    {CalcKey::Point, U'.'},    {CalcKey::Point, U','},    {CalcKey::Add, U'+'}, {CalcKey::Subtract, U'-'},
    {CalcKey::Multiply, U'*'}, {CalcKey::Divide, U'/'},   {CalcKey::Equals, U'='},
};

// The keys that press button n: its own key and, for a digit or an operator, its key of
// the main row too, as its mnemonic does in a desktop dialog.
std::vector<int> KeysOf(int n) {
  // For n = 1 this gives the keypad's 0 and '0'; for n = 11 the keypad's point, '.' and ','. A
  // button without any key gives an empty list.
  std::vector<int> keys;
  if (kButtons[n - 1].key) keys.push_back(kButtons[n - 1].key);
  if (n < static_cast<int>(CalcKey::Point)) keys.push_back('0' + n - 1);
  for (const auto& [button, c] : kMainRow)
    if (static_cast<int>(button) == n) keys.push_back(ui::KeyCodeOfChar(c));
  return keys;
}

constexpr int kLeft = 4, kTop = 36, kWidth = 26, kHeight = 16, kGap = 3;

ui::WindowDef CalculatorWindow(std::string caption) {
  std::vector<ui::ControlDef> controls;
  for (const KeyButton& b : kButtons)
    controls.push_back({.type = ControlType::Button,
                        .use = b.use,
                        .caption = b.caption,
                        .at = {kLeft + b.column * (kWidth + kGap), kTop + b.row * (kHeight + kGap), kWidth, kHeight},
                        .tip = b.tip,
                        .icon = b.icon});
  // Six columns, the gaps between them and a margin at each side: 8 + 156 + 15 = 179. The last
  // column starts at 4 + 5 * 29 = 149 and ends at 175, where the display and memory fields end
  // too.
  const int width = 2 * kLeft + 6 * kWidth + 5 * kGap;
  controls.push_back({.type = ControlType::Entry, .use = "?Display", .at = {kLeft, 4, width - 2 * kLeft, 12},
                      .readOnly = true});
  controls.push_back({.type = ControlType::Entry, .use = "?Memory", .at = {kLeft + 50, 20, width - 2 * kLeft - 50, 10},
                      .readOnly = true});
  controls.push_back({.type = ControlType::Prompt, .caption = "Im Speicher", .at = {kLeft, 20, 48, 10}});
  return {.label = "QORCALCULATORSTYLE2$WINDOW",
          .kind = ui::WindowKind::StandAlone,
          .caption = std::move(caption),
          .icon = "CALC5.ICO",
          .at = {0, 0, width, kTop + 6 * (kHeight + kGap) + kLeft},
          .controls = std::move(controls)};
}

class CalculatorProcedure : public WindowProcedure {
 public:
  CalculatorProcedure(std::string caption, double value, bool blankStart)
      : WindowProcedure({.procedure = "QORCALCULATORSTYLE2", .window = CalculatorWindow(std::move(caption))}),
        calculator_(value, blankStart) {}

  double Result() const { return calculator_.Value(); }

 protected:
  // Alert keys go on every control, the read-only fields included, and the first Show puts the
  // starting value on screen before anything is pressed.
  void AfterWindowOpens() override {
    // The keys work wherever the focus is in the window.
    for (ui::Control& c : Window().Controls())
      for (int n = 1; n <= kButtonCount; ++n)
        for (int k : KeysOf(n)) c.alertKeys.insert(k);
    Show();
  }

  void OnEvent(const ui::Event& e) override {
    int button = 0;
    // The upper bound keeps the fields after the buttons from being taken for keys; 0 stays the
    // mark for an event that presses nothing.
    if (e.code == ui::ev::Accepted && e.control >= 1 && e.control <= kButtonCount) button = e.control;
    if (e.code == ui::ev::AlertKey)
      for (int n = 1; n <= kButtonCount; ++n)
        for (int k : KeysOf(n))
          if (k == e.keyCode) button = n;
    if (!button) return;
    const auto pressed = static_cast<CalcKey>(button);
    // Close never reaches the Calculator, so the display stays as it was for Result to read.
    if (pressed == CalcKey::Close) {
      Window().Post(ui::ev::CloseWindow);
      return;
    }
    // The Calculator knows nothing of the clipboard: it gets this callback with each press and
    // hands it the display text on Copy.
    calculator_.Press(pressed, [](const std::string& text) { ui::CopyToClipboard(text); });
    Show();
    // After a function, memory or operator key the focus goes back to the 0 button; digits, the
    // point, Pi and MR leave it where it is.
    if (pressed != CalcKey::MemoryRecall && pressed != CalcKey::Point && pressed != CalcKey::Pi &&
        button > static_cast<int>(CalcKey::Point))
      Window().Select(static_cast<int>(CalcKey::Digit0));
  }

 private:
  void Show() {
    Window()[kDisplay].text = calculator_.Display();
    // FormatReal gives nothing for NaN or infinity; the field then shows 0 while the memory itself
    // is unchanged.
    Window()[kMemory].text = FormatReal(calculator_.Memory()).value_or("0");
  }

  Calculator calculator_;
};

}  // namespace

// The title is used only when captionFlag is 0 and something remains after trailing blanks are
// cut: 0 with "Kasse  " shows "Kasse", 1 with the same title shows "Rechner". The result is read
// after Run returns, however the window was closed, and a blank display returns 0.
double QORCALCULATORSTYLE2(std::uint8_t captionFlag, std::uint8_t blankStart, double value, std::string_view title) {
  const std::string_view clipped = text::TrimRight(title);
  CalculatorProcedure p(captionFlag == 0 && !clipped.empty() ? std::string(clipped) : "Rechner", value, blankStart != 0);
  p.Run();
  return p.Result();
}

}  // namespace lrd
