// The variable a control is bound to: display() formats it into the control's text
// through the picture, and an accepted control takes the text back. A text that does
// not fit (not a number for a number, not the picture's form) is refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lrd::ui {

class Binding {
 public:
  virtual ~Binding() = default;
  virtual std::string Format(std::string_view picture) const = 0;
  // False when the text does not fit; the variable is then unchanged.
  virtual bool Take(std::string_view text, std::string_view picture) = 0;
};

std::shared_ptr<Binding> Bind(std::string& variable);
std::shared_ptr<Binding> Bind(std::int32_t& variable);
std::shared_ptr<Binding> Bind(std::int16_t& variable);
std::shared_ptr<Binding> Bind(std::uint8_t& variable);
std::shared_ptr<Binding> Bind(double& variable);

}  // namespace lrd::ui
