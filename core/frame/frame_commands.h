// What each menu entry and toolbar button of the frame does, as a table.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/frame/frame_services.h"

namespace lrd {

enum class FrameAction { Start, PrinterSetup, CloseFrame, Service, None };

struct FrameCommand {
  std::string_view menu;     // top-level menu caption; empty for a toolbar button
  std::string_view caption;  // menu entry; "-" separator; a toolbar button's USE name
  std::string_view status;   // status-bar text of a menu entry
  FrameAction action = FrameAction::None;
  std::string_view procedure = {};  // for Start
  FrameService service = FrameService::Tile;
  // Toolbar only.
  std::string_view tip = {};
  std::string_view icon = {};
};

struct FrameMenu {
  std::string_view caption;
  std::string_view use;
  std::string_view status;
};

std::span<const FrameMenu> FrameMenus();
std::span<const FrameCommand> FrameMenuEntries();
std::span<const FrameCommand> FrameToolbar();

// The entry that stays disabled for the whole run.
inline constexpr std::string_view kDisabledEntry = "&Verschenkdisketten erstellen";

}  // namespace lrd
