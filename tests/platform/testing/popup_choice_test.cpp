#include <gtest/gtest.h>

#include "platform/runtime/global_lock.h"
#include "platform/testing/driver.h"
#include "platform/ui/message_box.h"

namespace lrd::testing {
namespace {

// A popup of items without text, as a list whose buttons have no captions shows it.
TEST(PopupChoice, ItemsWithoutTextAreChosenByNumberAndGreyedOnesRefused) {
  const struct {
    const char* choice;
    int answer;
  } cases[] = {{"1", 1}, {"4", 4}, {"Hilfe!", 4}, {"&Hilfe!", 4}, {"0", 0}};
  for (const auto& c : cases) {
    Driver driver;
    int answer = -1;
    driver.Start([&] {
      const int chosen = ui::Popup("|~|~|-|&Hilfe!");
      runtime::LockScope lock;
      answer = chosen;
    });
    EXPECT_THROW(driver.ChoosePopup("2"), DriverError) << "greyed";
    EXPECT_THROW(driver.ChoosePopup("5"), DriverError) << "no such item";
    driver.ChoosePopup(c.choice);
    runtime::LockScope lock;
    EXPECT_EQ(answer, c.answer) << c.choice;
  }
}

}  // namespace
}  // namespace lrd::testing
