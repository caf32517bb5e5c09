// Control kinds, with the type words the tips and the resizer use.
#pragma once

#include <string_view>

namespace lrd::ui {

enum class ControlType {
  Button, Entry, List, Sheet, Tab, Combo, DropList, Text, Prompt, String, Image,
  Check, Option, Radio, Spin, Panel, Progress, Box, Group, Region, Line, Menu, Item,
};

// "BUTTON", "ENTRY", "LIST", ... ; a drop list reports "LIST" as the platform's LIST
// with a drop part does.
std::string_view TypeWord(ControlType type);

// Controls that hold a value the user edits and that the accept-all pass validates.
bool IsField(ControlType type);

}  // namespace lrd::ui
