// A sheet's tabs give up height only to pages whose first controls sit just below them.
#include "platform/qt/sheet_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "tests/platform/qt/qt_environment.h"

namespace lrd::qt {
namespace {

// A room between the text's height and the style's becomes the tabs' height; any other room leaves
// the style's height.
TEST(SheetBar, TabsShrinkToTheRoomAboveThePagesButNeverBelowTheirText) {
  testing::TestApplication();
  QWidget top;
  QTabBar plain(&top);
  plain.addTab("Allgemein");
  const int style = plain.sizeHint().height();
  // The least height the tabs may shrink to: the font's height plus 6 pixels.
  const int text = plain.fontMetrics().height() + 6;
  // The margin of one keeps style - 1 above text, so the shrinking case differs from the one at
  // the limit.
  ASSERT_GT(style, text + 1) << "the style's tabs leave room to give";
  struct Case {
    const char* what;
    int room;
    int height;
  };
  const Case cases[] = {
      {"room to spare keeps the style's height", style + 10, style},
      {"a little less room shrinks the tabs to it", style - 1, style - 1},
      {"just the text's room", text, text},
      {"pages laid out over the tabs leave them as they are", text - 1, style},
      {"and so does a page above the bar's top", -4, style},
  };
  for (const Case& c : cases) {
    // A new bar for each case, so none starts from a height an earlier FitAbove left.
    SheetBar bar(&top);
    bar.addTab("Allgemein");
    bar.addTab("Notizen");
    bar.resize(200, bar.sizeHint().height());  // as the window placed it
    bar.FitAbove(c.room);
    EXPECT_EQ(bar.sizeHint().height(), c.height) << c.what;
    EXPECT_EQ(bar.height(), c.height) << c.what;
    EXPECT_LE(bar.tabRect(0).bottom(), bar.height() - 1) << c.what << ": the tab drawn whole";
  }
}

}  // namespace
}  // namespace lrd::qt
