/*
 * Takes the error, clears the saved one, builds the message, shows the box and halts where the row
 * says so.
 */
#include "core/messages/standard_message.h"

#include "core/messages/error_description.h"
#include "core/messages/saved_error.h"
#include "core/messages/standard_message_table.h"
#include "platform/runtime/halt.h"
#include "platform/ui/message_box.h"

namespace lrd {

std::int32_t ShowStandardMessage(std::int32_t number, std::string_view text1, std::string_view text2) {
  const MessageError error = DescribeError();
  // Must follow DescribeError, which reads these globals; an unknown number clears them too.
  ClearSavedError();
  const auto message = BuildStandardMessage(number, text1, text2, error);
  if (!message) return 0;
  const int answer =
      ui::Message(message->text, message->caption, message->icon, message->buttons, message->defaultButton);
  // Only message 2 uses HaltOnNo; Yes returns to the caller.
  if (message->after == AfterBox::Halt || (message->after == AfterBox::HaltOnNo && answer == ui::button::No))
    runtime::Halt(message->haltText);
  return answer;
}

}  // namespace lrd
