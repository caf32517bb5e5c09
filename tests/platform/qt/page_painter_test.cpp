#include "platform/qt/page_painter.h"

#include <gtest/gtest.h>

#include <QImage>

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

}  // namespace
}  // namespace lrd::qt
