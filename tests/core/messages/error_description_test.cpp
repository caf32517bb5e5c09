/*
 * Checks how the last file error is turned into a code and one line of text for messages. An error
 * can be put aside with SaveFileError, and DescribeError then prefers it to the current one until
 * ClearSavedError is called.
 */
#include "core/messages/error_description.h"

#include <gtest/gtest.h>

#include "core/messages/saved_error.h"
#include "platform/store/error.h"

using namespace lrd;

namespace {

// Both errors outlive a test, so they are cleared before and after each one.
class ErrorDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSavedError();
    store::ClearError();
  }
  void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(ErrorDescription, SavedErrorWinsOverTheCurrentOne) {
  store::SetError(40);
  SaveFileError();
  store::SetError(33);  // what a rollback might leave behind
  EXPECT_EQ(SavedErrorCode, 40);
  EXPECT_EQ(SavedErrorText, "Creates Duplicate Key");
  const MessageError e = DescribeError();
  EXPECT_EQ(e.code, 40);
  EXPECT_EQ(e.description, "Creates Duplicate Key (40)");

  ClearSavedError();
  EXPECT_EQ(DescribeError().description, "Record Not Available (33)");
}

TEST_F(ErrorDescription, FileSystemErrorShowsTheDriversOwnTextAndCode) {
  // The code stays 90, but the text shows the driver's 522 and loses its trailing blanks.
  store::SetError(90, "", "522", "disk I/O error   ");
  EXPECT_EQ(DescribeError().description, "disk I/O error (522)");
  EXPECT_EQ(DescribeError().code, 90);
  SaveFileError();
  store::ClearError();
  EXPECT_EQ(SavedFileErrorCode, 522);
  EXPECT_EQ(DescribeError().description, "disk I/O error (522)");
}

TEST_F(ErrorDescription, NoErrorAndLongTextsAreDescribedAsTheRulesSay) {
  // An empty text followed by the code.
  EXPECT_EQ(DescribeError().description, " (0)");
  EXPECT_EQ(DescribeError().code, 0);

  store::SetError(35, std::string(200, 'x') + "   ");
  // The limit applies to the finished line, so the " (35)" at its end is cut off too.
  EXPECT_EQ(DescribeError().description, std::string(150, 'x'));
  // Cut by characters: 149 ASCII then an umlaut of two bytes fits exactly.
  store::SetError(35, std::string(149, 'x') + "\xC3\xA4zzz");
  EXPECT_EQ(DescribeError().description, std::string(149, 'x') + "\xC3\xA4");

  store::SetError(35, std::string(300, 'y'));
  // Saving applies a limit of its own, kSavedErrorTextMax.
  SaveFileError();
  EXPECT_EQ(SavedErrorText.size(), kSavedErrorTextMax);
}
