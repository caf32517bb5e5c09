// The modal message box and the popup menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/modal.h"

namespace lrd::ui {

inline constexpr int kMessageTextLimit = 1024;  // characters
inline constexpr int kMessageCaptionLimit = 256;

// Shows a message box and returns the value of the button chosen. Text and caption
// longer than their limits are cut, never inside a character.
int Message(std::string_view text, std::string_view caption = {}, Icon icon = Icon::None,
            int buttons = button::Ok, int defaultButton = 0);

struct PopupItem {
  std::string text;  // without "&" and "~"
  bool enabled = true;
  bool checkable = false;  // a leading "-" (unchecked) or "+" (checked)
  bool checked = false;
  char32_t accelerator = 0;
  int number = 0;  // from 1; 0 for a separator
};

// Items of a popup text: "|" separates, "-" is a separator not counted, "~" greys an
// item, "&" marks the accelerator ("&&" a plain "&"); a leading "-" or "+" before an
// item's text makes it a check item, "+" checked.
std::vector<PopupItem> ParsePopup(std::string_view items);

// Shows a popup menu; returns the chosen item's number from 1, 0 when dismissed.
int Popup(std::string_view items);

// The printer set-up dialog; true when confirmed.
bool PrinterSetup();

// The font dialog; true when a font was chosen (font and colour then changed).
bool ChooseFont(std::string_view title, Font& font, int& colour);

}  // namespace lrd::ui
