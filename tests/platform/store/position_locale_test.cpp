// A position string holds its real key values with a point whatever the C library's
// locale, so one written in one run finds its record in any other.
#include <gtest/gtest.h>

#include "platform/store/position.h"
#include "tests/german_locale.h"

namespace lrd::store::detail {
namespace {

TEST(PositionLocale, RealKeyValuesAreWrittenAndReadTheSameUnderAGermanLocale) {
  const std::vector<Cell> values = {Cell{12.99}, Cell{-0.01}, Cell{1234.56}, Cell{std::int64_t{7}}, Cell{std::string("a|b")}};
  lrd::testing::GermanLocale german;
  const std::string position = EncodePosition(17, values);
  EXPECT_EQ(position, "17|r12.99|r-0.01|r1234.5599999999999|i7|sa\\|b");
  PositionData read;
  ASSERT_TRUE(DecodePosition(position, &read));
  EXPECT_EQ(read.rowid, 17);
  EXPECT_EQ(read.vals, values);
}

}  // namespace
}  // namespace lrd::store::detail
