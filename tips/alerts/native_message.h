#pragma once
// Native window messages as the window alerts know them. They are numbers of the
// operating system's message space, not platform events: the two never mix.
#include <cstdint>

namespace lrd {

enum class NativeMessage : std::int32_t {
  Close = 16,
  EndSession = 22,
  Help = 83,
  NcMouseMove = 160,
  NcLButtonDown = 161,
  NcLButtonUp = 162,
  NcRButtonDown = 164,
  NcRButtonUp = 165,
  NcMButtonDown = 167,
  NcMButtonUp = 168,
  Timer = 275,
  MouseMove = 512,
  LButtonDown = 513,
  LButtonUp = 514,
  RButtonDown = 516,
  RButtonUp = 517,
  MButtonDown = 519,
  MButtonUp = 520,
};

constexpr std::int32_t operator+(NativeMessage m) { return static_cast<std::int32_t>(m); }

// What the alert procedure does with an alerted message (the values add up).
namespace alert_action {
inline constexpr std::int32_t AnswerOne = 1;
inline constexpr std::int32_t PassOn = 2;
inline constexpr std::int32_t PostUserEvent = 4;
inline constexpr std::int32_t PostMappedEvent = 8;
}  // namespace alert_action

}  // namespace lrd
