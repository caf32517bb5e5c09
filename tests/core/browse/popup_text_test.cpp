/*
 * Checks the text and the actions of a list's popup menu against a table of button settings. Each
 * case goes through BuildListPopup once, and both results are compared, since the action list has
 * to follow the order of the items in the text.
 */
#include "core/browse/popup_text.h"

#include <gtest/gtest.h>

namespace lrd {
namespace {

using A = PopupAction;

// In items, "|" separates the entries, "~" greys one and "-" is a dividing line. The line has no
// action but a greyed entry does, so "~&Selektieren|-|&Hilfe!" has three parts and two actions.
struct PopupCase {
  const char* name;
  PopupButtons buttons;
  const char* items;
  std::vector<A> actions;
};

// Fields left out keep their defaults, and rows is then false. Change and delete need rows to be
// active, insert does not, and select needs both rows and selectMode.
const PopupCase kCases[] = {
    {"browse with rows",
     {.updateButtons = true, .insert = "&Erfassen", .change = "&Bearbeiten", .remove = "&Löschen", .rows = true},
     "&Erfassen|&Bearbeiten|&Löschen|-|&Hilfe!",
     {A::Insert, A::Change, A::Delete, A::Help}},
    {"empty browse greys change and delete",
     {.updateButtons = true, .insert = "&Erfassen", .change = "&Bearbeiten", .remove = "&Löschen"},
     "&Erfassen|~&Bearbeiten|~&Löschen|-|&Hilfe!",
     {A::Insert, A::Change, A::Delete, A::Help}},
    {"buttons without captions give items without text", {.updateButtons = true, .rows = true}, "|||-|&Hilfe!",
     {A::Insert, A::Change, A::Delete, A::Help}},
    {"empty list with uncaptioned buttons", {.updateButtons = true}, "|~|~|-|&Hilfe!",
     {A::Insert, A::Change, A::Delete, A::Help}},
    {"select list in select mode", {.hasSelect = true, .selectMode = true, .rows = true}, "&Selektieren|-|&Hilfe!",
     {A::Select, A::Help}},
    {"select list outside select mode", {.hasSelect = true, .rows = true}, "~&Selektieren|-|&Hilfe!",
     {A::Select, A::Help}},
    {"no buttons", {}, "&Hilfe!", {A::Help}},
    {"the select button's own caption and no help item",
     {.updateButtons = true, .insert = "&Erfassen", .change = "&Bearbeiten", .remove = "&Löschen", .hasSelect = true,
      .selectMode = true, .rows = true, .select = "&Select", .help = false},
     "&Erfassen|&Bearbeiten|&Löschen|-|&Select",
     {A::Insert, A::Change, A::Delete, A::Select}},
    {"an empty select list greys the select item",
     {.updateButtons = true, .insert = "&Erfassen", .change = "&Bearbeiten", .remove = "&Löschen", .hasSelect = true,
      .selectMode = true, .select = "&Select", .help = false},
     "&Erfassen|~&Bearbeiten|~&Löschen|-|~&Select",
     {A::Insert, A::Change, A::Delete, A::Select}},
};

TEST(PopupText, GroupsFollowTheListsButtons) {
  for (const PopupCase& c : kCases) {
    const ListPopup p = BuildListPopup(c.buttons);
    EXPECT_EQ(p.items, c.items) << c.name;
    EXPECT_EQ(p.actions, c.actions) << c.name;
  }
}

}  // namespace
}  // namespace lrd
