// The collections' driver scripts in docs/ still pass, headless (their screenshots aside).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testing/script.h"

namespace lrd {
namespace {

class CollectionScript : public ::testing::TestWithParam<const char*> {};

TEST_P(CollectionScript, AddsLendsFindsAndDeletesItems) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  std::ifstream script(std::string(LARIDO_SOURCE "/docs/images/") + GetParam());
  ASSERT_TRUE(script);
  std::ostringstream out, err;
  const auto screenshots = [](const std::vector<std::string>& words, std::ostream&) {
    return !words.empty() && words[0] == "screenshot";
  };
  EXPECT_EQ(testing::RunScript(script, out, err, screenshots), 0) << err.str() << out.str();
}

INSTANTIATE_TEST_SUITE_P(Collections, CollectionScript,
                         ::testing::Values("music.drive", "videos.drive", "books.drive", "software.drive",
                                           "tools.drive", "categories.drive"));

}  // namespace
}  // namespace lrd
