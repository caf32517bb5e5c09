/*
 * Runs ShowStandardMessage and SaveFileError on a driver's program thread and checks them from the
 * test thread through the box on screen, the halt state and the values the thread leaves behind.
 * The saved error links the two calls: SaveFileError keeps the current code in SavedErrorCode and
 * rolls back, and the next ShowStandardMessage uses that code up. A box blocks the program until
 * the driver answers it, so what follows a box can be checked only after the answer.
 */
#include "core/messages/standard_message.h"

#include <gtest/gtest.h>

#include "core/messages/saved_error.h"
#include "core/messages/standard_message_table.h"
#include "core/store/address_files.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

using namespace lrd;
using lrd::testing::Driver;

namespace {

// Shows one message on a program thread and keeps its answer.
struct Shown {
  Driver driver;
  int answer = -1;
  bool returned = false;

  // Returns while the box is still waiting, so the caller can inspect it before answering. After a
  // halt, returned stays false and answer stays -1.
  Shown(int number, std::string text1, std::string text2) {
    driver.Start([this, number, text1, text2] {
      // The same code as the MessageError of the table test below, so both sides fill in the same
      // error text.
      store::SetError(35);
      answer = ShowStandardMessage(number, text1, text2);
      returned = true;
    });
  }
};

}  // namespace

TEST(ShowStandardMessage, EveryMessageShowsItsBoxAndEndsAsItsRowSays) {
  const MessageError error{35, "Record Not Found (35)"};
  for (int n = 1; n <= kStandardMessageCount; ++n) {
    SCOPED_TRACE(n);
    // The expectation comes from the table builder, so this checks how a row is shown and ended,
    // not its wording.
    const StandardMessage expected = *BuildStandardMessage(n, "Adressen", "Werkzeuge", error);
    Shown shown(n, "Adressen", "Werkzeuge");
    const auto pending = shown.driver.PendingModal();
    ASSERT_TRUE(pending);
    const auto& box = std::get<ui::MessageBoxRequest>(pending->request);
    EXPECT_EQ(box.caption, expected.caption);
    EXPECT_EQ(box.text, expected.text);
    EXPECT_EQ(box.icon, expected.icon);
    EXPECT_EQ(box.buttons, expected.buttons);
    EXPECT_EQ(box.defaultButton, expected.defaultButton);

    // The default button answers; the halting rows end the program instead of returning.
    shown.driver.AnswerMessage(ui::ButtonName(expected.defaultButton));
    const bool halts = expected.after == AfterBox::Halt;
    EXPECT_EQ(shown.driver.Halted(), halts);
    EXPECT_EQ(shown.returned, !halts);
    if (halts) EXPECT_EQ(shown.driver.HaltText(), expected.haltText);
    else EXPECT_EQ(shown.answer, expected.defaultButton);
  }
}

TEST(ShowStandardMessage, InvalidKeyAnsweredNoEndsTheProgram) {
  {
    // The inner scope destroys the first driver before the second program starts.
    Shown no(2, "Adressen", "");
    no.driver.AnswerMessage("No");
    EXPECT_TRUE(no.driver.Halted());
    EXPECT_EQ(no.driver.HaltText(), "Invalid Key!");
    EXPECT_FALSE(no.returned);
  }
  Shown yes(2, "Adressen", "");
  yes.driver.AnswerMessage("Yes");
  EXPECT_FALSE(yes.driver.Halted());
  EXPECT_EQ(yes.answer, ui::button::Yes);
}

TEST(ShowStandardMessage, TheSavedErrorIsReportedOnceThenTheCurrentOneAgain) {
  Driver driver;
  std::vector<std::string> texts;
  driver.Start([&] {
    store::SetError(40);
    SaveFileError();  // its rollback clears the current error
    store::SetError(33);
    ShowStandardMessage(14);
    ShowStandardMessage(14);
  });
  // The first answer lets the first call return, and only then does the second box open.
  driver.AnswerMessage("OK");
  driver.AnswerMessage("OK");
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages()[0].box.text,
            "An error was experienced during the update of record.  Error: Creates Duplicate Key (40).");
  EXPECT_EQ(driver.Messages()[1].box.text,
            "An error was experienced during the update of record.  Error: Record Not Available (33).");
  EXPECT_EQ(SavedErrorCode, 0);
}

TEST(ShowStandardMessage, UnknownNumbersShowNothingButStillForgetTheSavedError) {
  Driver driver;
  int answer = -1;
  driver.Start([&] {
    store::SetError(40);
    SaveFileError();
    answer = ShowStandardMessage(39);
  });
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_EQ(SavedErrorCode, 0);
}

TEST(SaveFileError, RollsTheCurrentTransactionBack) {
  Driver driver;
  // An ASSERT inside the lambda leaves only the lambda, so these start values make the checks
  // after Start fail if the program stops early.
  std::int64_t records = -1;
  bool inTransaction = true;
  driver.Start([&] {
    ASSERT_TRUE(store::Open(db::AdressKategorie) || store::ErrorCode() == 2);
    if (!store::IsOpen(db::AdressKategorie)) {
      ASSERT_TRUE(store::Create(db::AdressKategorie));
      ASSERT_TRUE(store::Open(db::AdressKategorie));
    }
    // The record is added inside the transaction, so the rollback in SaveFileError takes it out
    // again and the count is back at 0. Added before Logout, it would stay in the file.
    ASSERT_TRUE(store::Logout(1, {&db::AdressKategorie}));
    ADR1.Kategorie = "Freunde";
    ASSERT_TRUE(store::Add(db::AdressKategorie));
    store::SetError(40);  // as a failed cascade step would leave it
    SaveFileError();
    inTransaction = store::InTransaction();
    records = store::Records(db::AdressKategorie);
    store::Close(db::AdressKategorie);
  });
  EXPECT_FALSE(inTransaction);
  EXPECT_EQ(records, 0);
  EXPECT_EQ(SavedErrorCode, 40);
  // No message was shown here to use up the saved 40, so it is cleared by hand before it can reach
  // a later test.
  ClearSavedError();
}
