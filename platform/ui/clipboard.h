// The desktop clipboard. The renderer installs the handler that puts text there; the
// last text copied is kept as well, so headless runs and tests can read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lrd::ui {

// Empty text empties the clipboard.
void CopyToClipboard(std::string_view text);
std::string ClipboardText();

void SetClipboardHandler(std::function<void(const std::string&)> handler);

}  // namespace lrd::ui
