/*
 * Looks up a control type's word in a table and tells which types count as fields. A new
 * ControlType needs a row in the table, or its word is empty, and a case in IsField if it is a
 * field, since the default there is false.
 */
#include "platform/ui/control_type.h"

#include <utility>

namespace lrd::ui {
namespace {

// List and DropList share "LIST", so a word cannot always be mapped back to one type.
constexpr std::pair<ControlType, std::string_view> kWords[] = {
    {ControlType::Button, "BUTTON"},   {ControlType::Entry, "ENTRY"},
    {ControlType::List, "LIST"},       {ControlType::Sheet, "SHEET"},
    {ControlType::Tab, "TAB"},         {ControlType::Combo, "COMBO"},
    {ControlType::DropList, "LIST"},   {ControlType::Text, "TEXT"},
    {ControlType::Prompt, "PROMPT"},   {ControlType::String, "STRING"},
    {ControlType::Image, "IMAGE"},     {ControlType::Check, "CHECK"},
    {ControlType::Option, "OPTION"},   {ControlType::Radio, "RADIO"},
    {ControlType::Spin, "SPIN"},       {ControlType::Panel, "PANEL"},
    {ControlType::Progress, "PROGRESS"}, {ControlType::Box, "BOX"},
    {ControlType::Group, "GROUP"},     {ControlType::Region, "REGION"},
    {ControlType::Line, "LINE"},       {ControlType::Menu, "MENU"},
    {ControlType::Item, "ITEM"},
};

}  // namespace

std::string_view TypeWord(ControlType type) {
  for (const auto& [t, word] : kWords)
    if (t == type) return word;
  return {};
}

bool IsField(ControlType type) {
  switch (type) {
    // Radio falls to the default because the choice is held by its Option, which is listed. List
    // falls there too, although it has a selected row.
    case ControlType::Entry:
    case ControlType::Combo:
    case ControlType::DropList:
    case ControlType::Text:
    case ControlType::Spin:
    case ControlType::Check:
    case ControlType::Option:
      return true;
    default:
      return false;
  }
}

}  // namespace lrd::ui
