/*
 * Packs plain arguments into one of the modal request types, blocks in AskModal until someone
 * answers, and reduces the answer to a number, a bool or a changed font. Popup sends its item text
 * unparsed; ParsePopup reads that same notation into items and touches no shared state.
 */
#include "platform/ui/message_box.h"

namespace lrd::ui {
namespace {

// The first `limit` characters of UTF-8 text.
std::string CutCharacters(std::string_view text, int limit) {
  size_t i = 0;
  for (int n = 0; i < text.size() && n < limit; ++n) {
    // Steps over the lead byte first, then over its continuation bytes (10xxxxxx), so the cut
    // falls between characters: "aäb" with limit 2 keeps 3 bytes.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return std::string(text.substr(0, i));
}

}  // namespace

int Message(std::string_view text, std::string_view caption, Icon icon, int buttons, int defaultButton) {
  MessageBoxRequest request{CutCharacters(text, kMessageTextLimit), CutCharacters(caption, kMessageCaptionLimit),
                            icon, buttons, defaultButton};
  return AskModal(std::move(request)).value;
}

std::vector<PopupItem> ParsePopup(std::string_view items) {
  std::vector<PopupItem> out;
  int number = 0;
  while (true) {
    const size_t bar = items.find('|');
    std::string_view raw = items.substr(0, bar);
    PopupItem item;
    // A separator keeps number 0 and leaves the counter alone: "A|-|B" gives 1, 0, 2. An empty
    // part counts as an item only if a bar follows it, so "A|" has one item and "" none.
    if (raw == "-") {
      out.push_back(item);
    } else if (!raw.empty() || bar != std::string_view::npos) {
      // Must come before the check mark: "~+Grid" is a greyed, checked item, while "+~Grid" keeps
      // the tilde in its text.
      if (raw.starts_with('~')) {
        item.enabled = false;
        raw.remove_prefix(1);
      }
      if (raw.size() > 1 && (raw.front() == '-' || raw.front() == '+')) {
        item.checkable = true;
        item.checked = raw.front() == '+';
        raw.remove_prefix(1);
      }
      // "&Save && E&xit" becomes "Save & Exit" with accelerator S, since the first mark wins. An
      // "&" at the very end stays as text.
      for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) {
          if (raw[i + 1] != '&' && !item.accelerator) item.accelerator = static_cast<unsigned char>(raw[i + 1]);
          if (raw[i + 1] == '&') item.text += '&';
          ++i;
          if (raw[i] != '&') item.text += raw[i];
        } else {
          item.text += raw[i];
        }
      }
      item.number = ++number;
      out.push_back(item);
    }
    if (bar == std::string_view::npos) break;
    items.remove_prefix(bar + 1);
  }
  return out;
}

int Popup(std::string_view items) { return AskModal(PopupRequest{std::string(items)}).value; }

bool PrinterSetup() { return AskModal(PrinterSetupRequest{}).value != 0; }

bool ChooseFont(std::string_view title, Font& font, int& colour) {
  const ModalAnswer answer = AskModal(FontRequest{std::string(title), font, colour});
  // Dismissed: the caller's font and colour stay as they were.
  if (answer.value == 0) return false;
  font = answer.font;
  colour = answer.colour;
  return true;
}

}  // namespace lrd::ui
