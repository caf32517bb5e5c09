#include "platform/qt/list_format.h"

#include <gtest/gtest.h>

namespace lrd::qt {
namespace {

// A coloured column's four colour values and an icon number follow its value in a
// queue row, so the columns after it read further on; a header group counts no cell.
TEST(QtListFormat, ColumnsFindTheirValuesAfterColourAndIconFields) {
  const auto columns = ParseListFormat("[42L(2)|M~Nr~@n-13@80L(2)|M*~Kategorie~@s20@](106)|M~Identifikation~"
                                       "69L(2)|MI~Name~@s20@47L(2)|M*~Vorname~@s20@80L~Ort~@s30@");
  ASSERT_EQ(columns.size(), 5u);
  const int values[] = {0, 1, 6, 8, 13};
  const int colours[] = {-1, 2, -1, 9, -1};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].valueField, values[i]) << i;
    EXPECT_EQ(columns[i].colourField, colours[i]) << i;
  }
  EXPECT_EQ(columns[1].header, "Kategorie");
}

}  // namespace
}  // namespace lrd::qt
