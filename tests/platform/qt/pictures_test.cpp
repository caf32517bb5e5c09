/*
 * Checks that the icon and picture names used in the program's sources have drawings, that icons
 * scale and grey, and that names resolve by their base name. The names come from scanning the
 * source tree at run time, so the first test depends on LARIDO_SOURCE pointing at it. A last test
 * covers the conversion between dialog units and pixels.
 */
#include "platform/qt/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "platform/qt/dialog_units.h"
#include "tests/platform/qt/qt_environment.h"

namespace lrd::qt {
namespace {

// Every icon or picture name the program's windows give, read from the sources, so a
// window that names a new resource fails here until it has a drawing.
std::set<std::string> ResourceNamesInTheSources() {
  // Matches a whole string literal with an upper-case extension; group 1 is the name without its
  // quotes. A literal with a folder or a lower-case extension is not collected.
  static const std::regex name(R"re("([A-Za-z0-9_]+\.(ICO|GIF|BMP))")re");
  std::set<std::string> names;
  for (const char* folder : {"core", "address", "tips", "household", "collections", "platform", "app"}) {
    const std::filesystem::path root = std::filesystem::path(LARIDO_SOURCE) / folder;
    // A folder that does not exist is passed over silently; the test's check for two known names
    // catches a scan that read nothing.
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      // Names that stand in headers are not collected.
      if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) names.insert((*it)[1]);
    }
  }
  return names;
}

TEST(Pictures, EveryResourceTheProgramNamesHasItsOwnDrawing) {
  testing::TestApplication();
  const std::set<std::string> names = ResourceNamesInTheSources();
  ASSERT_TRUE(names.contains("PHONE3.ICO") && names.contains("SPLASH.GIF")) << "the sources were read";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Names with another extension, GIF or BMP, are looked up as pictures.
    if (name.ends_with(".ICO")) {
      EXPECT_FALSE(OwnIconOf(name).isNull());
      EXPECT_FALSE(IconOf(name).pixmap(QSize(24, 24)).isNull());
    } else {
      EXPECT_FALSE(PictureSize(name).isEmpty());
    }
  }
  const QSize splash = PictureSize("SPLASH.GIF");
  ASSERT_FALSE(splash.isEmpty());
  const QImage image = PictureOf("SPLASH.GIF", splash).toImage();
  EXPECT_NE(image.pixelColor(5, 5).alpha(), 0) << "the picture is drawn, not blank";
}

// The program's own icons draw at the size asked for, keeping their proportions, and a
// disabled button's icon is greyed like Qt's own.
TEST(Pictures, OwnIconsDrawAtTheirSizeAndGreyWhenDisabled) {
  testing::TestApplication();
  const QIcon icon = OwnIconOf("PHONE3.ICO");
  const QPixmap normal = icon.pixmap(QSize(24, 24));
  const QPixmap disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled);
  ASSERT_FALSE(normal.isNull());
  EXPECT_EQ(normal.size(), icon.actualSize(QSize(24, 24)));
  EXPECT_LE(normal.width(), 24);
  EXPECT_LE(normal.height(), 24);
  EXPECT_NE(normal.toImage(), disabled.toImage());
  // Twice the box must give twice the width, which an icon held at one fixed bitmap size would not
  // do.
  EXPECT_EQ(icon.pixmap(QSize(48, 48)).width(), normal.width() * 2);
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
  // Four horizontal units make one average character width, rounded to the nearest pixel; eight
  // vertical ones make one character height.
  EXPECT_EQ(small.X(4), static_cast<int>(small.CharWidth() + 0.5));
  EXPECT_EQ(small.Y(8), small.CharHeight());
  // Most of these are no multiple of 4 or 8, so their pixel values may be rounded and must still
  // convert back exactly.
  for (int u : {0, 1, 7, 18, 250, 999}) {
    EXPECT_EQ(small.UnitsX(small.X(u)), u);
    EXPECT_EQ(small.UnitsY(small.Y(u)), u);
  }
}

}  // namespace
}  // namespace lrd::qt
