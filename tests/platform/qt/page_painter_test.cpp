#include "platform/qt/page_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tests/platform/qt/qt_environment.h"

namespace lrd::qt {
namespace {

// A box with a colour is filled; one without is its frame, its inside left white.
TEST(PagePainter, ABoxWithoutAColourIsDrawnAsItsFrame) {
  testing::TestApplication();
  report::Page page{.width = 1000, .height = 1000, .items = {}};
  page.items.push_back({.kind = report::ItemKind::Box, .x = 100, .y = 100, .width = 300, .height = 300});
  page.items.push_back(
      {.kind = report::ItemKind::Box, .x = 600, .y = 100, .width = 300, .height = 300, .fill = 0xC0C0C0});
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, page, 0.1, {0, 0});
  painter.end();
  EXPECT_LT(qGray(image.pixel(10, 25)), 128) << "the frame's left side";
  EXPECT_EQ(image.pixel(25, 25), qRgb(255, 255, 255)) << "its inside";
  EXPECT_EQ(image.pixel(75, 25), qRgb(192, 192, 192)) << "the coloured box";
}

// Whether anything dark stands in the image's columns [left, right).
bool Inked(const QImage& image, int left, int right) {
  for (int x = left; x < right; ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 160) return true;
  return false;
}

// A left-aligned text longer than its column stops before the next column's text, so
// that one stays readable; alone on its line it is drawn whole, and a right-aligned
// amount wider than its place is shown whole.
TEST(PagePainter, ALongTextStopsBeforeTheNextColumnAWideAmountIsShownWhole) {
  testing::TestApplication();
  const std::string longText(40, 'W');
  struct Case {
    const char* what;
    report::Align align;
    int x;
    bool neighbour;  // a text at 1000 on the same line
    int from, to;    // image columns looked at
    bool inked;
  };
  for (const Case& c : {Case{"a column before another", report::Align::Left, 100, true, 96, 200, false},
                        Case{"alone on its line", report::Align::Left, 100, false, 96, 200, true},
                        Case{"a right-aligned amount", report::Align::Right, 500, true, 0, 50, true}}) {
    report::Page page{.width = 2000, .height = 400, .items = {}};
    page.items.push_back({.x = c.x, .y = 100, .width = 400, .height = 167, .text = longText,
                          .font = {.name = "Arial", .size = 8}, .align = c.align});
    if (c.neighbour)
      page.items.push_back({.x = 1000, .y = 150, .width = 400, .height = 167, .text = "",
                            .font = {.name = "Arial", .size = 8}});
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, 0.1, {0, 0});
    painter.end();
    EXPECT_TRUE(Inked(image, c.x / 10, (c.x + 400) / 10)) << c.what << ": the text shows in its place";
    EXPECT_EQ(Inked(image, c.from, c.to), c.inked) << c.what;
  }
}

}  // namespace
}  // namespace lrd::qt
