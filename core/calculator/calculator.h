#pragma once
// The pocket calculator's working: the display, the memory, the pending operation and
// what each of its keys does. It works strictly left to right; an operation waits
// until the next key that completes it. The window (calculator_window.h) only shows it.
#include <functional>
#include <string>
#include <string_view>

namespace lrd {

// The keys by their control numbers in the calculator window.
enum class CalcKey {
  Digit0 = 1,  // to Digit9 = 10
  Point = 11,
  ClearEntry,
  Pi,
  ChangeSign,
  Square,
  Root,
  Reciprocal,
  Times10,
  Percent,
  Log10,
  Ln,
  MemoryRecall,
  MemoryStore,
  MemoryAdd,
  Add,
  Subtract,
  Multiply,
  Divide,
  Power,
  Equals,
  Close,
  Copy,
};

class Calculator {
 public:
  // With blankStart false and a value other than 0 the display starts with the value
  // and digits typed next are appended to it; otherwise it starts blank.
  Calculator(double value, bool blankStart);

  // Copy hands the display (trailing blanks cut) to `copy`.
  void Press(CalcKey key, const std::function<void(const std::string&)>& copy = {});

  const std::string& Display() const { return display_; }
  // What the calculator returns: the display as a number (blank reads as 0).
  double Value() const;
  double Memory() const { return memory_; }

 private:
  enum class Op { None, Add, Subtract, Multiply, Divide, Power };

  void Digit(int digit);
  void Point();
  void CompletePending(bool percent);
  void SecondStep(CalcKey key);
  // A result goes into the display only when it is finite.
  void ShowReal(double value);
  // Sign change, square, reciprocal and times 10 in exact decimals where the display
  // holds one; in REAL otherwise.
  void ShowExact(CalcKey key);

  std::string display_;
  double accumulator_ = 0;
  double memory_ = 0;
  Op pending_ = Op::None;
  bool newEntry_ = true;
  bool pointTyped_ = false;
  bool pointToShow_ = false;
};

}  // namespace lrd
