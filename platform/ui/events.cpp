/*
 * Translates event numbers to names and back through one table. Both directions fall back to
 * decimal digits, so a number without a row still survives the round trip: CentreAgain becomes
 * "1360" and reads back as 1360.
 */
#include "platform/ui/events.h"

#include <charconv>
#include <utility>

namespace lrd::ui {
namespace {

// The first match wins in both directions, so numbers and names must each stay unique.
constexpr std::pair<int, std::string_view> kNames[] = {
    {ev::Accepted, "Accepted"},       {ev::NewSelection, "NewSelection"},
    {ev::ScrollUp, "ScrollUp"},       {ev::ScrollDown, "ScrollDown"},
    {ev::PageUp, "PageUp"},           {ev::PageDown, "PageDown"},
    {ev::ScrollTop, "ScrollTop"},     {ev::ScrollBottom, "ScrollBottom"},
    {ev::ScrollDrag, "ScrollDrag"},   {ev::MouseUp, "MouseUp"},
    {ev::MouseDown, "MouseDown"},     {ev::MouseMove, "MouseMove"},
    {ev::Selected, "Selected"},       {ev::AlertKey, "AlertKey"},
    {ev::Rejected, "Rejected"},       {ev::TabChanging, "TabChanging"},
    {ev::CloseWindow, "CloseWindow"}, {ev::CloseDown, "CloseDown"},
    {ev::OpenWindow, "OpenWindow"},   {ev::GainFocus, "GainFocus"},
    {ev::LoseFocus, "LoseFocus"},     {ev::Sized, "Sized"},
    {ev::Completed, "Completed"},     {ev::Timer, "Timer"},
    {ev::StoreChanged, "StoreChanged"},
    {ev::TipAddedEvent, "TipAddedEvent"}, {ev::AlertedMessageEvent, "AlertedMessageEvent"},
};

}  // namespace

std::string EventName(int event) {
  for (const auto& [number, name] : kNames)
    if (number == event) return std::string(name);
  return std::to_string(event);
}

std::optional<int> EventByName(std::string_view name) {
  // Names must match exactly, including case: "accepted" finds nothing and, being no number
  // either, gives nullopt.
  for (const auto& [number, n] : kNames)
    if (n == name) return number;
  int number = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The test on p refuses trailing characters, as in "13x", and ec refuses numbers too large for
  // an int. Whether an event with that number exists is not checked.
  if (ec == std::errc{} && p == name.data() + name.size() && !name.empty()) return number;
  return std::nullopt;
}

}  // namespace lrd::ui
