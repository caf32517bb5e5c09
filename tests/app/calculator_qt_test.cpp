// The pocket calculator in the real window, opened from the cash book: keys typed as a
// person types them, on a keyboard with or without a numeric keypad.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kBook[] = "KASSENBUCH$KASSEWINDOW";
constexpr char kCalculator[] = "QORCALCULATORSTYLE2$WINDOW";

struct Stroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// A key sequence and the text the display shows after its last stroke. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct KeyCase {
  const char* name;
  std::vector<Stroke> strokes;
  const char* display;
};

// Qt reports the same key code for a digit on the keypad and on the main row; this modifier alone
// tells them apart.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kRow = Qt::NoModifier;

// Without Return the display still shows the operand being typed: 12 + 3 reads "3", and with
// Return "15". The shifted operators work out as 8 / 2 = 4, 4 * 3 = 12, 12 - 1 = 11. A typed comma
// is shown as a point, so 7,5 reads "7.5".
const KeyCase kKeyCases[] = {
    {"KeypadDigits", {{Qt::Key_1, kPad}, {Qt::Key_2, kPad}, {Qt::Key_Plus, kPad}, {Qt::Key_3, kPad}}, "3"},
    {"MainRowDigits", {{Qt::Key_1, kRow}, {Qt::Key_2, kRow}, {Qt::Key_Plus, kPad}, {Qt::Key_3, kRow}}, "3"},
    {"MainRowDigitsThenReturn",
     {{Qt::Key_4, kRow}, {Qt::Key_0, kRow}, {Qt::Key_Asterisk, kPad}, {Qt::Key_9, kRow}, {Qt::Key_Return, kRow}},
     "360"},
    {"KeypadPointBetweenMainRowDigits",
     {{Qt::Key_7, kRow}, {Qt::Key_Period, kPad}, {Qt::Key_5, kRow}, {Qt::Key_Enter, kPad}}, "7.5"},
    // A German keyboard without a keypad: "+" and "," on the main row, "*" and "/" shifted.
    {"MainRowOperators",
     {{Qt::Key_1, kRow}, {Qt::Key_2, kRow}, {Qt::Key_Plus, kRow}, {Qt::Key_3, kRow}, {Qt::Key_Return, kRow}}, "15"},
    {"MainRowShiftedOperators",
     {{Qt::Key_8, kRow}, {Qt::Key_Slash, Qt::ShiftModifier}, {Qt::Key_2, kRow}, {Qt::Key_Asterisk, Qt::ShiftModifier},
      {Qt::Key_3, kRow}, {Qt::Key_Minus, kRow}, {Qt::Key_1, kRow}, {Qt::Key_Return, kRow}},
     "11"},
    {"MainRowComma", {{Qt::Key_7, kRow}, {Qt::Key_Comma, kRow}, {Qt::Key_5, kRow}, {Qt::Key_Return, kRow}}, "7.5"},
};

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, EveryDigitKeyPressesItsButton) {
  const KeyCase& c = GetParam();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = ToolbarButton(frame, "Kassenbuch");
    ASSERT_TRUE(button);
    button->trigger();
    qt::WindowView* book = WaitForWindow(r, kBook);
    ASSERT_TRUE(book);
    Click(ControlWidget(r, *book, "?Calc"));
    qt::WindowView* calculator = WaitForWindow(r, kCalculator);
    ASSERT_TRUE(calculator);
    for (const Stroke& s : c.strokes) {
      // The focus widget is asked for again at each stroke, because answering a key may move the
      // focus. Settling in between lets one key take effect before the next arrives.
      QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
      ASSERT_TRUE(qt::testing::Settle());
    }
    EXPECT_EQ(Control<QLineEdit>(r, *calculator, "?Display")->text(), c.display);
    // The calculator is closed before the script ends; the display has to be read before that,
    // while its widget exists.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, kCalculator));
  });
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Keyboards, CalculatorKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
