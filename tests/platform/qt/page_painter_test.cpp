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

// A left-aligned text longer than its column stops at the column's right edge, so the
// next column stays readable; a right-aligned amount wider than its place is shown whole.
TEST(PagePainter, ALongTextStopsAtItsColumnsEdgeAWideAmountIsShownWhole) {
  testing::TestApplication();
  const std::string longText(40, 'W');
  struct Case {
    report::Align align;
    int x;
    bool inkOutside;  // beyond the item's own columns
  };
  for (const Case& c : {Case{report::Align::Left, 100, false}, Case{report::Align::Right, 1500, true}}) {
    report::Page page{.width = 2000, .height = 400, .items = {}};
    page.items.push_back({.x = c.x, .y = 100, .width = 400, .height = 167, .text = longText,
                          .font = {.name = "Arial", .size = 8}, .align = c.align});
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, 0.1, {0, 0});
    painter.end();
    const int left = c.x / 10, right = (c.x + 400) / 10;
    EXPECT_TRUE(Inked(image, left, right)) << "the text shows in its place";
    EXPECT_EQ(Inked(image, 0, left) || Inked(image, right + 1, image.width()), c.inkOutside)
        << "align " << static_cast<int>(c.align);
  }
}

}  // namespace
}  // namespace lrd::qt
