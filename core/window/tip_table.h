#pragma once
// A window's table of tip-bearing controls: each control with a USE name and a type
// that carries tips gives its type word and USE name; prompts and the like give none.
#include <optional>
#include <string>

namespace lrd::ui {
class Window;
}

namespace lrd {

struct TipEntry {
  std::string type;  // "ENTRY"
  std::string use;   // "?ADR:Name"
};

std::optional<TipEntry> TipEntryOf(const ui::Window& window, int control);

}  // namespace lrd
