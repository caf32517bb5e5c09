/*
 * Works the calculator on its display text: digits and the point edit the text, other keys read it
 * as a number and write a result back. Press first completes the waiting operation and then
 * carries out the new key, which may leave an operation waiting with the display as its left
 * operand. newEntry_ decides whether the next digit starts a number or extends the one shown.
 */
#include "core/calculator/calculator.h"

#include <cmath>

#include "core/calculator/calculator_number.h"
#include "platform/text/decimal.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

constexpr const char* kPi = "3.141592654";

std::string Cut(std::string s) {
  if (s.size() > kCalculatorDisplayChars) s.resize(kCalculatorDisplayChars);
  return s;
}

}  // namespace

Calculator::Calculator(double value, bool blankStart) {
  if (blankStart || value == 0) return;
  if (auto shown = FormatReal(value)) {
    display_ = *shown;
    // Digits typed now extend the value: 12 and then 5 gives 125.
    newEntry_ = false;
  }
}

double Calculator::Value() const { return DisplayValue(display_); }

void Calculator::Digit(int digit) {
  const char c = static_cast<char>('0' + digit);
  if (newEntry_) {
    display_ = std::string(1, c);
    newEntry_ = false;
    pointTyped_ = false;
    return;
  }
  std::string now(text::TrimRight(display_));
  if (!pointTyped_) {
    now += c;
    // The point is not shown until a digit follows: 3, point, 5 goes from "3" to "3.5", and a
    // further 7 gives "3.57".
    pointToShow_ = true;
  } else if (pointToShow_) {
    now += '.';
    now += c;
    pointToShow_ = false;
  } else {
    now += c;
  }
  display_ = Cut(std::move(now));
}

void Calculator::Point() {
  if (newEntry_) {
    display_ = "0";
    // The text is searched as well as the flag, since a starting value such as 1.5 holds a point
    // that was not typed.
    newEntry_ = false;
  } else if (display_.find('.') != std::string::npos || pointTyped_) {
    return;  // one number holds one point
  }
  pointTyped_ = true;
  pointToShow_ = true;
}

void Calculator::ShowReal(double value) {
  if (auto shown = FormatReal(value)) display_ = *shown;
}

void Calculator::CompletePending(bool percent) {
  if (pending_ == Op::None) return;
  // Percent is taken of the left operand: 200 + 10 % turns 10 into 20 and then adds, giving 220.
  // With Power the share itself is the result.
  if (percent) {
    ShowReal(Value() * accumulator_ / 100);
    if (pending_ == Op::Power) {
      pending_ = Op::None;
      return;
    }
  }
  // Read again here, as the percent step may have changed the display.
  const double d = Value();
  switch (pending_) {
    case Op::Add: ShowReal(accumulator_ + d); break;
    case Op::Subtract: ShowReal(accumulator_ - d); break;
    case Op::Multiply: ShowReal(d * accumulator_); break;
    case Op::Divide:
      if (d != 0) ShowReal(accumulator_ / d);
      break;
    case Op::Power: ShowReal(std::pow(accumulator_, d)); break;
    case Op::None: break;
  }
  pending_ = Op::None;
}

void Calculator::ShowExact(CalcKey key) {
  if (const std::optional<text::Decimal> d = DisplayDecimal(display_)) {
    text::Decimal result;
    switch (key) {
      case CalcKey::ChangeSign: result = -*d; break;
      case CalcKey::Square: result = *d * *d; break;
      case CalcKey::Times10: result = *d * text::Decimal(10); break;
      default:
        if (d->IsZero()) return;
        result = text::Decimal(1).Divide(*d, text::Decimal::MaxDigits - std::max(1, d->IntegerDigits()) - 1);
        break;
    }
    // No text comes back when the exact result overflows; the REAL calculation below then takes
    // over.
    if (auto shown = FormatDecimal(result)) {
      display_ = *shown;
      return;
    }
  }
  // Beyond the exact digits (or in scientific form) the REAL result stands in.
  const double v = Value();
  switch (key) {
    case CalcKey::ChangeSign: ShowReal(-v); break;
    case CalcKey::Square: ShowReal(v * v); break;
    case CalcKey::Times10: ShowReal(v * 10); break;
    default:
      if (v != 0) ShowReal(1 / v);
      break;
  }
}

void Calculator::SecondStep(CalcKey key) {
  const double d = Value();
  switch (key) {
    case CalcKey::ChangeSign:
    case CalcKey::Square:
    case CalcKey::Reciprocal:
    case CalcKey::Times10: ShowExact(key); break;
    // The root of -4 or the logarithm of 0 is not finite, so ShowReal leaves the display as it
    // was.
    case CalcKey::Root: ShowReal(std::sqrt(d)); break;
    case CalcKey::Log10: ShowReal(std::log10(d)); break;
    case CalcKey::Ln: ShowReal(std::log(d)); break;
    case CalcKey::MemoryStore: memory_ = d; break;
    case CalcKey::MemoryAdd:
      if (std::isfinite(memory_ + d)) memory_ += d;
      break;
    case CalcKey::Add: pending_ = Op::Add; break;
    case CalcKey::Subtract: pending_ = Op::Subtract; break;
    case CalcKey::Multiply: pending_ = Op::Multiply; break;
    case CalcKey::Divide: pending_ = Op::Divide; break;
    case CalcKey::Power: pending_ = Op::Power; break;
    default: return;
  }
  // CompletePending has emptied pending_ before this runs, so an operation found here was set by
  // this very key.
  if (pending_ != Op::None) accumulator_ = d;
}

void Calculator::Press(CalcKey key, const std::function<void(const std::string&)>& copy) {
  const int n = static_cast<int>(key);
  // Key 1 types 0 and key 10 types 9. Digits, like point, Pi and memory recall, return early and
  // leave the waiting operation for its second operand.
  if (n >= static_cast<int>(CalcKey::Digit0) && n < static_cast<int>(CalcKey::Point)) return Digit(n - 1);
  switch (key) {
    case CalcKey::Point: return Point();
    case CalcKey::Pi:
      display_ = kPi;
      newEntry_ = true;
      return;
    case CalcKey::MemoryRecall: ShowReal(memory_); return;
    case CalcKey::Close: return;
    case CalcKey::ClearEntry:
      // Pressed right after an operator, CE also drops that operation.
      if (newEntry_) pending_ = Op::None;
      display_ = "0";
      break;
    case CalcKey::Copy:
      if (copy) copy(std::string(text::TrimRight(display_)));
      break;
    default: break;
  }
  // Completing first makes the work run left to right: in 2 + 3 x 4 =, the x shows 5 and keeps it
  // as left operand, and = gives 20.
  CompletePending(key == CalcKey::Percent);
  SecondStep(key);
  newEntry_ = true;
  pointToShow_ = true;
}

}  // namespace lrd
