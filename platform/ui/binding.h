// The variable a control is bound to, seen as a text::Value. display() formats the
// value into the control's text through the picture; an accepted control deformats
// its text and sets the variable. A value the variable cannot hold (text that is no
// number for a number, a number out of the type's range) is refused.
#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "platform/text/decimal.h"
#include "platform/text/str.h"
#include "platform/text/text.h"
#include "platform/text/value.h"

namespace lrd::ui {

class Binding {
 public:
  virtual ~Binding() = default;
  virtual text::Value Get() const = 0;
  // False when the value does not fit; the variable is then unchanged.
  virtual bool Set(const text::Value& value) = 0;
};

namespace detail {

// A DECIMAL(d,p) field value (text::Dec): rounds into its places, refuses what it cannot hold.
template <class T>
concept DecimalField = requires(T t, const text::Decimal& d) {
  { t.Assign(d) } -> std::same_as<bool>;
  { t.value() } -> std::convertible_to<text::Decimal>;
};

bool ToInteger(const text::Value& value, long long low, long long high, long long& out);
bool ToReal(const text::Value& value, double& out);
bool ToDecimal(const text::Value& value, text::Decimal& out);

template <class T>
class VariableBinding final : public Binding {
 public:
  explicit VariableBinding(T& variable) : v_(variable) {}
  text::Value Get() const override {
    if constexpr (std::integral<T>) return static_cast<int64_t>(v_);
    else if constexpr (std::same_as<T, std::string>) return v_;
    else if constexpr (std::same_as<T, double> || std::same_as<T, text::Decimal>) return v_;
    else if constexpr (DecimalField<T>) return v_.value();
    else return std::string(v_.view());
  }
  bool Set(const text::Value& value) override {
    if constexpr (std::integral<T>) {
      long long n = 0;
      if (!ToInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n)) return false;
      v_ = static_cast<T>(n);
    } else if constexpr (std::same_as<T, double>) {
      return ToReal(value, v_);
    } else if constexpr (std::same_as<T, text::Decimal>) {
      return ToDecimal(value, v_);
    } else if constexpr (DecimalField<T>) {
      text::Decimal d;
      return ToDecimal(value, d) && v_.Assign(d);
    } else {
      v_ = text::ToText(value);
    }
    return true;
  }

 private:
  T& v_;
};

// Text of at most `chars` characters (a MEMO): longer text is cut when it is taken.
class LimitedTextBinding final : public Binding {
 public:
  LimitedTextBinding(std::string& variable, std::size_t chars) : v_(variable), chars_(chars) {}
  text::Value Get() const override { return v_; }
  bool Set(const text::Value& value) override {
    v_ = text::CutTo(text::ToText(value), chars_);
    return true;
  }

 private:
  std::string& v_;
  std::size_t chars_;
};

}  // namespace detail

// Binds a LONG/SHORT/BYTE, a REAL, a Decimal, a DECIMAL(d,p) field, a STRING(n) or plain text variable.
template <class T>
std::shared_ptr<Binding> Bind(T& variable) {
  return std::make_shared<detail::VariableBinding<T>>(variable);
}
// Binds a MEMO variable of at most `chars` characters.
inline std::shared_ptr<Binding> Bind(std::string& variable, int chars) {
  return std::make_shared<detail::LimitedTextBinding>(variable, static_cast<std::size_t>(chars));
}

}  // namespace lrd::ui
