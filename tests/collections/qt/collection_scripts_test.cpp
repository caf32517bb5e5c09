// The collections' driver scripts in docs/ still pass, headless (their screenshots aside).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/testing/script.h"

namespace lrd {
namespace {

// Runs each listed driver script as a test case of its own, which passes when the script returns 0
// and otherwise prints what it wrote to both streams.
class CollectionScript : public ::testing::TestWithParam<const char*> {};

TEST_P(CollectionScript, AddsLendsFindsAndDeletesItems) {
  // copy_file throws when DATETIME already exists, so each case has to start in a working
  // directory without one.
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  const std::string script = std::string(LARIDO_SOURCE "/docs/images/") + GetParam();
  std::ostringstream out, err;
  EXPECT_EQ(testing::RunScriptWithoutScreenshots(script, out, err), 0) << err.str() << out.str();
}

INSTANTIATE_TEST_SUITE_P(Collections, CollectionScript,
                         ::testing::Values("music.drive", "videos.drive", "books.drive", "software.drive",
                                           "tools.drive", "categories.drive"));

}  // namespace
}  // namespace lrd
