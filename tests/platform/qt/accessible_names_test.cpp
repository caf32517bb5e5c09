#include "platform/qt/accessible_names.h"

#include <gtest/gtest.h>

namespace lrd::qt {
namespace {

using ui::ControlType;

ui::Control Make(int number, ControlType type, ui::Rect at, std::string caption = {}, std::string tip = {}, int parent = 0) {
  ui::Control c;
  c.number = number;
  c.type = type;
  c.at = at;
  c.caption = std::move(caption);
  c.tip = std::move(tip);
  c.parent = parent;
  return c;
}

TEST(AccessibleNames, EachControlIsNamedByItsPromptItsCaptionOrItsTooltip) {
  // An address form's start: the number before its prompt, then a prompt and its combo;
  // a second tab's field at the same place; buttons and boxes with and without text.
  const std::vector<ui::Control> controls = {
      Make(1, ControlType::Entry, {64, 22, 50, 10}),
      Make(2, ControlType::Prompt, {10, 22, 50, 10}, "Adress Nr:"),
      Make(3, ControlType::Prompt, {10, 36, 50, 10}, "&Kategorie:"),
      Make(4, ControlType::Combo, {64, 36, 90, 10}),
      Make(5, ControlType::Button, {160, 36, 12, 10}, "", "Kategorie wählen"),
      Make(6, ControlType::Button, {10, 60, 40, 14}, "&OK", "Speichern"),
      Make(7, ControlType::Check, {10, 80, 12, 10}, "", "Geimpft gegen Mumps"),
      Make(8, ControlType::Radio, {10, 94, 50, 10}, "Einnahme"),
      Make(9, ControlType::Tab, {}, "Notizen"),
      Make(10, ControlType::Entry, {64, 22, 90, 10}, "", "", 9),
      Make(11, ControlType::Prompt, {10, 110, 50, 10}, "Bemerkung:"),
      Make(12, ControlType::Text, {10, 122, 150, 40}),
      Make(13, ControlType::String, {10, 170, 40, 10}, "Datum"),
      Make(14, ControlType::Entry, {54, 170, 40, 10}),
  };
  struct Case {
    int number;
    const char* name;
  } cases[] = {
      {1, "Adress Nr:"},  {4, "Kategorie:"}, {5, "Kategorie wählen"}, {6, "OK"}, {7, "Geimpft gegen Mumps"},
      {8, "Einnahme"},    {10, ""},          {12, "Bemerkung:"},        {14, "Datum"},
      {2, ""},  // a prompt is read as its own text
  };
  for (const Case& c : cases) EXPECT_EQ(AccessibleNameOf(controls, controls[c.number - 1]), c.name) << c.number;
}

// A field with no prompt on its line goes by the caption right over it, else by the group
// box it lies in; a tooltip it has still comes first.
TEST(AccessibleNames, AFieldWithoutAPromptBesideItGoesByTheCaptionOverItOrItsGroup) {
  const std::vector<ui::Control> controls = {
      Make(1, ControlType::String, {230, 200, 60, 10}, "Einnahmen Total"),
      Make(2, ControlType::Entry, {230, 210, 60, 10}),
      Make(3, ControlType::String, {296, 200, 60, 10}, "Augaben Total"),
      Make(4, ControlType::Entry, {296, 210, 60, 10}, "", "Summe der Ausgaben"),
      Make(5, ControlType::String, {10, 100, 60, 10}, "Weit oben"),
      Make(6, ControlType::Entry, {10, 130, 60, 10}),  // two lines below: not its caption
      Make(7, ControlType::Group, {6, 20, 200, 60}, "&Verleihdaten"),
      Make(8, ControlType::Group, {6, 20, 100, 30}, ""),  // an uncaptioned frame inside it
      Make(9, ControlType::Entry, {10, 30, 50, 10}),
      Make(10, ControlType::Entry, {210, 30, 50, 10}),  // beside the group, not in it
      Make(11, ControlType::Tab, {}, "Notizen"),
      Make(12, ControlType::Entry, {10, 30, 50, 10}, "", "", 11),  // the same place on another tab
  };
  struct Case {
    int number;
    const char* name;
  } cases[] = {{2, "Einnahmen Total"}, {4, "Summe der Ausgaben"}, {6, ""}, {9, "Verleihdaten"}, {10, ""}, {12, ""}};
  for (const Case& c : cases) EXPECT_EQ(AccessibleNameOf(controls, controls[c.number - 1]), c.name) << c.number;
}

}  // namespace
}  // namespace lrd::qt
