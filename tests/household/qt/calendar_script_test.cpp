// The household's driver scripts in docs/ still pass, headless (their screenshots aside).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/testing/script.h"

namespace lrd {
namespace {

class HouseholdScript : public ::testing::TestWithParam<const char*> {};

// calendar.drive picks a day, week, month and year and a form's date; family.drive fills
// the family record, adds members and a contract, finds and deletes a member.
TEST_P(HouseholdScript, Passes) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  const std::string script = std::string(LARIDO_SOURCE "/docs/images/") + GetParam();
  std::ostringstream out, err;
  EXPECT_EQ(testing::RunScriptWithoutScreenshots(script, out, err), 0) << err.str() << out.str();
}

INSTANTIATE_TEST_SUITE_P(Docs, HouseholdScript, ::testing::Values("calendar.drive", "family.drive"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace lrd
