// A collection list's columns from its format text: the pictures are the format's, a
// coloured column shows the category brown and any other field green, and every table's
// format has a field for each of its columns.
#include "collections/engine/list_columns.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "collections/books/books.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "platform/text/list_format.h"

namespace lrd::collections {
namespace {

// The setting at position i pairs the i-th column of the format text with the i-th name of the
// field list, so both must keep the same order. Only the two columns with an asterisk after their
// M get colours. The category is passed as "x:kategorie" and still matches "X:Kategorie", so the
// comparison ignores case. The column without an @ part ends with an empty picture.
TEST(ListColumns, PicturesComeFromTheFormatAndColouredColumnsShowTheCategoryBrownOthersGreen) {
  const std::vector<ListColumnSetting> columns =
      ListColumns("34R(2)|M~Nr~C(0)@n-13@44L(2)|M*~Kategorie~@s10@69L(2)|M*~Name~@s50@40L~Ohne~",
                  {"X:Nr", "X:Kategorie", "X:Name", "X:Ohne"}, "x:kategorie");
  const struct {
    const char* field;
    const char* picture;
    std::int32_t colour;  // -1: no colours
  } expected[] = {{"X:Nr", "@n-13", -1}, {"X:Kategorie", "@s10", 0x804000}, {"X:Name", "@s50", 0x008000},
                  {"X:Ohne", "", -1}};
  // Stops the test on a different count, because the loop indexes expected by the size of columns.
  ASSERT_EQ(columns.size(), std::size(expected));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    SCOPED_TRACE(expected[i].field);
    EXPECT_EQ(columns[i].field, expected[i].field);
    EXPECT_EQ(columns[i].picture, expected[i].picture);
    ASSERT_EQ(static_cast<bool>(columns[i].colours), expected[i].colour != -1);
    if (columns[i].colours) {
      // Only the first of the four values is set; -1 fills the other three.
      EXPECT_EQ(columns[i].colours(), (std::array<std::int32_t, 4>{expected[i].colour, -1, -1, -1}));
    }
  }
}

TEST(ListColumns, EveryCollectionNamesAFieldForEachColumnOfItsFormats) {
  for (const Collection* c : {&MusicCollection(), &VideoCollection(), &BookCollection(), &SoftwareCollection(),
                              &ToolsCollection()}) {
    SCOPED_TRACE(c->browse.procedure);
    const auto browse = text::ParseListFormat(c->browse.listFormat);
    ASSERT_TRUE(browse);
    EXPECT_EQ(browse->columns.size(), c->browse.columns.size());
  }
}

}  // namespace
}  // namespace lrd::collections
