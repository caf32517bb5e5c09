// What an assistive tool (a screen reader) announces for a control: the prompt or text on
// its line to its left (a number's prompt may follow its field in the window's order), else
// the prompt just before it, else its own caption, else its tooltip (icon-only buttons);
// a field with none of these goes by the text just above it or its group box's caption.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace lrd::qt {

// Controls a prompt's mnemonic can move the focus to.
bool TakesInput(ui::ControlType type);
// "&x" marks a mnemonic, "&&" is one "&".
std::string WithoutMnemonics(const std::string& text);
// Empty for controls that are announced by their own text (prompts, strings, boxes).
std::string AccessibleNameOf(const std::vector<ui::Control>& controls, const ui::Control& c);

}  // namespace lrd::qt
