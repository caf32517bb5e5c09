/*
 * Splits bar-separated popup strings into items and compares the text, enabled state and number of
 * whole lists at once.
 */
#include <gtest/gtest.h>

#include "platform/ui/message_box.h"

namespace lrd::ui {
namespace {

struct Seen {
  std::string text;
  bool enabled;
  int number;
};

std::vector<Seen> Items(std::string_view text) {
  std::vector<Seen> out;
  for (const PopupItem& i : ParsePopup(text)) out.push_back({i.text, i.enabled, i.number});
  return out;
}

bool operator==(const Seen& a, const Seen& b) {
  return a.text == b.text && a.enabled == b.enabled && a.number == b.number;
}

TEST(PopupItems, ItemsWithoutTextAreNumberedAndGreyedLikeOthers) {
  // A lone ~ gives an empty greyed item that still takes a number, while - gets 0 and uses none
  // up, so Hilfe! after three empty items is 4.
  EXPECT_EQ(Items("|~|~|-|&Hilfe!"),
            (std::vector<Seen>{{"", true, 1}, {"", false, 2}, {"", false, 3}, {"", true, 0}, {"Hilfe!", true, 4}}));
  EXPECT_EQ(Items("|||-|&Hilfe!").back(), (Seen{"Hilfe!", true, 4}));
}

TEST(PopupItems, AcceleratorsGreyingAndSeparators) {
  const std::vector<PopupItem> items = ParsePopup("&Erfassen|~&Bearbeiten|-|Fish && &Chips");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].accelerator, U'E');
  EXPECT_FALSE(items[1].enabled);
  EXPECT_EQ(items[1].text, "Bearbeiten");
  EXPECT_EQ(items[2].number, 0);
  // The doubled && becomes one literal ampersand and sets no accelerator; the later single & does,
  // hence C.
  EXPECT_EQ(items[3].text, "Fish & Chips");
  EXPECT_EQ(items[3].accelerator, U'C');
  EXPECT_EQ(items[3].number, 3);
  EXPECT_TRUE(ParsePopup("").empty());
}

}  // namespace
}  // namespace lrd::ui
