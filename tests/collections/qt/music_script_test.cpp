// The music collection's driver script in docs/ still passes, headless (its screenshots aside).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/testing/script.h"

namespace lrd {
namespace {

TEST(MusicScript, AddsLendsFiltersFindsAndDeletesAlbumsWithTheirTracks) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  std::ifstream script(LARIDO_SOURCE "/docs/images/music.drive");
  ASSERT_TRUE(script);
  std::ostringstream out, err;
  const auto screenshots = [](const std::vector<std::string>& words, std::ostream&) {
    return !words.empty() && words[0] == "screenshot";
  };
  EXPECT_EQ(testing::RunScript(script, out, err, screenshots), 0) << err.str() << out.str();
}

}  // namespace
}  // namespace lrd
