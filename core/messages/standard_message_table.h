#pragma once
// The 38 numbered standard messages as data, and the message one number makes with its
// inserted texts and the reported error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/messages/error_description.h"
#include "platform/ui/modal.h"

namespace lrd {

// What follows the box: the answer goes back to the caller, or the program ends.
enum class AfterBox { Return, Halt, HaltOnNo };

struct StandardMessage {
  std::string caption;
  std::string text;
  ui::Icon icon = ui::Icon::Exclamation;
  std::int32_t buttons = ui::button::Ok;  // a sum of button values
  std::int32_t defaultButton = ui::button::Ok;
  AfterBox after = AfterBox::Return;
  std::string haltText;
};

inline constexpr std::int32_t kStandardMessageCount = 38;

// The message `number` (1 to 38) with text1 and text2 cut of trailing blanks inserted;
// nullopt for any other number.
std::optional<StandardMessage> BuildStandardMessage(std::int32_t number, std::string_view text1,
                                                    std::string_view text2, const MessageError& error);

}  // namespace lrd
