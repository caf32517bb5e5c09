#pragma once
// The resizer's arithmetic: a rule per control chosen when the window opens, and the
// controls' places for a new window size computed from their recorded places and the
// ratio between the new and the initial window size.
#include <cstdint>
#include <vector>

#include "platform/ui/geometry.h"

namespace lrd {

// off: nothing recorded or moved; byKind: rules by control kind (strategy 2); scaleAll:
// every control scaled (strategy 1); once: byKind rules, laid out by the first apply
// only (the one after the placement is restored).
enum class ResizerMode { Off, ByKind, ScaleAll, Once };

// The strategy number of a window procedure: 2 by kind, any other value scale all.
ResizerMode ResizerModeOf(std::int32_t strategy);

// What the resizer needs to know of a control's kind.
enum class ResizeKind {
  NotRecorded,  // menus, menu items and kind 0
  Button,
  Choice,       // check boxes, radio buttons
  Field,        // entry fields, combo boxes, spin boxes (and kind 34)
  String,       // kind 1: keeps the platform's width when recorded with width 1
  Other,        // lists, sheets, tabs, prompts, images, boxes and the rest
};

// Horizontal rules (low byte) and vertical rules (high byte) of a control.
inline constexpr std::uint16_t kRuleScale = 0;
inline constexpr std::uint16_t kRuleKeepX = 1, kRuleRight = 2, kRuleLeft = 4, kRuleCentreX = 8, kRuleNearestX = 16;
inline constexpr std::uint16_t kRuleKeepY = 256, kRuleBottom = 512, kRuleTop = 1024, kRuleCentreY = 2048,
                               kRuleNearestY = 4096;
inline constexpr std::uint16_t kFixedWidth = 1, kFixedHeight = 2;

struct ResizerControlInfo {  // a control as the window reports it
  std::int32_t control = 0;
  ResizeKind kind = ResizeKind::Other;
  ui::Rect rect;
};

struct ResizerEntry {  // a recorded control
  std::int32_t control = 0;
  ResizeKind kind = ResizeKind::Other;
  std::uint16_t rule = 0;
  std::uint16_t fixed = 0;
  ui::Rect rect;
};

struct ResizerState {
  ResizerMode mode = ResizerMode::Off;
  ui::Rect initial;
  ui::Rect last;
  std::vector<ResizerEntry> controls;  // in control-number order
  bool applied = false;                // once mode: the one layout call has been made
};

struct ControlPlace {
  std::int32_t control = 0;
  ui::Rect rect;
  bool keepWidth = false;  // leave the width as the platform has it
  bool operator==(const ControlPlace&) const = default;
};

// Records the window and its controls (lowest control number first).
ResizerState ResizerRecord(const ui::Rect& window, std::vector<ResizerControlInfo> controls, ResizerMode mode);

// The controls' places for the window's current geometry; empty when width and height
// are those last applied (a move of the window) or nothing is to be done. Notes the
// current geometry as the last applied.
std::vector<ControlPlace> ResizerLayout(ResizerState& state, const ui::Rect& current);

}  // namespace lrd
