#include "platform/ui/binding.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace lrd::ui {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

class StringBinding final : public Binding {
 public:
  explicit StringBinding(std::string& v) : v_(v) {}
  std::string Format(std::string_view) const override { return v_; }
  bool Take(std::string_view text, std::string_view) override {
    v_ = text;
    return true;
  }

 private:
  std::string& v_;
};

template <class T>
class IntegerBinding final : public Binding {
 public:
  explicit IntegerBinding(T& v) : v_(v) {}
  std::string Format(std::string_view) const override { return std::to_string(v_); }
  bool Take(std::string_view text, std::string_view) override {
    text = Trimmed(text);
    long long n = 0;
    if (!text.empty()) {
      const char* end = text.data() + text.size();
      auto [p, ec] = std::from_chars(text.data() + (text.front() == '+'), end, n);
      if (ec != std::errc{} || p != end) return false;
    }
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return false;
    v_ = static_cast<T>(n);
    return true;
  }

 private:
  T& v_;
};

class RealBinding final : public Binding {
 public:
  explicit RealBinding(double& v) : v_(v) {}
  std::string Format(std::string_view) const override {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v_);
    return buf;
  }
  bool Take(std::string_view text, std::string_view) override {
    text = Trimmed(text);
    double d = 0;
    if (!text.empty()) {
      const char* end = text.data() + text.size();
      auto [p, ec] = std::from_chars(text.data(), end, d);
      if (ec != std::errc{} || p != end) return false;
    }
    v_ = d;
    return true;
  }

 private:
  double& v_;
};

}  // namespace

std::shared_ptr<Binding> Bind(std::string& variable) { return std::make_shared<StringBinding>(variable); }
std::shared_ptr<Binding> Bind(std::int32_t& variable) { return std::make_shared<IntegerBinding<std::int32_t>>(variable); }
std::shared_ptr<Binding> Bind(std::int16_t& variable) { return std::make_shared<IntegerBinding<std::int16_t>>(variable); }
std::shared_ptr<Binding> Bind(std::uint8_t& variable) { return std::make_shared<IntegerBinding<std::uint8_t>>(variable); }
std::shared_ptr<Binding> Bind(double& variable) { return std::make_shared<RealBinding>(variable); }

}  // namespace lrd::ui
