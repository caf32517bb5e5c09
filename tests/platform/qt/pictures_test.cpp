#include "platform/qt/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/dialog_units.h"
#include "tests/platform/qt/qt_environment.h"

namespace lrd::qt {
namespace {

TEST(Pictures, EveryFrameIconAndTheSplashHaveTheProgramsOwnDrawing) {
  testing::TestApplication();
  for (const char* name : {"BUTTFLY4.ICO", "FAMILY1.ICO", "PHONE3.ICO", "CALENDR1.ICO", "MUSIC14.ICO",
                           "MOVIE4.ICO", "BOOKS1.ICO", "SOFTWARE.ICO", "TOOLCASE.ICO", "MONEY.ICO",
                           "CATEGORY.ICO", "EXIT2.ICO"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(OwnIconOf(name).isNull());
    EXPECT_FALSE(IconOf(name).pixmap(QSize(24, 24)).isNull());
  }
  const QSize splash = PictureSize("SPLASH.GIF");
  ASSERT_FALSE(splash.isEmpty());
  const QImage image = PictureOf("SPLASH.GIF", splash).toImage();
  EXPECT_NE(image.pixelColor(5, 5).alpha(), 0) << "the picture is drawn, not blank";
}

TEST(Pictures, NamesResolveByBaseNameWhateverTheFolderExtensionOrCase) {
  EXPECT_EQ(ResourceBaseName("C:\\ICONS\\movie4.ico"), "MOVIE4");
  EXPECT_EQ(ResourceBaseName("SPLASH.GIF"), "SPLASH");
  EXPECT_EQ(ResourceBaseName("pictures/Check2"), "CHECK2");
  EXPECT_TRUE(OwnIconOf("NOSUCHICON.ICO").isNull());
  EXPECT_TRUE(PictureOf("NOSUCHPICTURE.GIF", QSize(10, 10)).isNull());
}

TEST(DialogUnits, FollowTheFontAndRoundTrip) {
  testing::TestApplication();
  const DialogUnits small(QtFont({}));
  ui::Font big;
  big.size = 16;
  const DialogUnits large(QtFont(big));
  EXPECT_GT(large.X(100), small.X(100));
  EXPECT_GT(large.Y(100), small.Y(100));
  EXPECT_EQ(small.X(4), static_cast<int>(small.CharWidth() + 0.5));
  EXPECT_EQ(small.Y(8), small.CharHeight());
  for (int u : {0, 1, 7, 18, 250, 999}) {
    EXPECT_EQ(small.UnitsX(small.X(u)), u);
    EXPECT_EQ(small.UnitsY(small.Y(u)), u);
  }
}

}  // namespace
}  // namespace lrd::qt
