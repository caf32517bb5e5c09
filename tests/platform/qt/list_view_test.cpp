/*
 * Feeds synthesized Qt key, mouse and scroll bar input to a list widget and compares what it
 * reports with expected strings. The fixture hands the list callbacks that append one line each to
 * a shared log, and each test changes the control description, applies it, sends input and then
 * takes the log. Applying clears the log, so what a test takes was caused by the input that
 * followed. The fixture never answers a report: a selection or thumb the program would set appears
 * only when a test writes it into the control and applies again. The later tests read the table,
 * its header and a grabbed image instead of the log.
 */
#include "platform/qt/list_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include "platform/qt/list_cells.h"
#include "platform/qt/list_header.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "tests/platform/qt/qt_environment.h"

namespace lrd::qt {
namespace {

namespace ev = ui::ev;
namespace key = ui::key;

// What the list reported, in order: "post EVENT CODE CHARACTER", "select ROW", "drag THUMB".
class ListViewTest : public ::testing::Test {
 protected:
  // The list gets a fixed size and is shown because the tests rely on real geometry: cell
  // rectangles for clicks, the thumb's trough and arrows, and the viewport's width.
  void SetUp() override {
    testing::TestApplication();
    ListView::Input input;
    input.post = [this](int event, int code, const std::string& character) {
      log_.push_back("post " + std::to_string(event) + " " + std::to_string(code) + " " + character);
    };
    input.select = [this](int row) { log_.push_back("select " + std::to_string(row)); };
    input.drag = [this](int thumb) { log_.push_back("drag " + std::to_string(thumb)); };
    // Calls to this one go unrecorded, so the exact comparisons of the log do not depend on them.
    input.visibleRows = [](int) {};
    list_ = new ListView(&top_, std::move(input));
    list_->setGeometry(0, 0, 300, 200);
    top_.resize(300, 200);
    top_.show();
    control_.format = "60L~Name~@s20@40R~Ort~@s10@";
    control_.rows = {{"Abel", "Bonn"}, {"Braun", "Köln"}, {"Koch", "Ulm"}};
    // Rows count from 1 here and from 0 in the table: value 1 is the table's row 0, and a click on
    // table row 1 is logged as "select 2".
    control_.value = 1;
    control_.thumb = 30;
    // Insert, Delete, Ctrl+Enter and the double click are reported only while they stand in this
    // set; letters, digits, Space, Backspace and the scrolling keys are reported without being in
    // it.
    control_.alertKeys = {key::MouseLeft2, key::Insert, key::Delete, key::CtrlEnter};
    Apply();
  }
  // Plays the program's part by handing the list its current state. Whatever the list reports
  // while it is being filled is dropped, so call this before the input under test, not between the
  // input and Taken().
  void Apply() {
    list_->Apply(control_, units_);
    log_.clear();
  }
  // Returns the log and leaves it empty, so each check sees just the reports since the last one.
  std::vector<std::string> Taken() { return std::exchange(log_, {}); }
  // Builds the same text as the post callback, including the blank that stays at the end when
  // there is no character.
  static std::string Post(int event, int code = 0, const std::string& character = {}) {
    return "post " + std::to_string(event) + " " + std::to_string(code) + " " + character;
  }
  // Sends a single event to the middle of the row's first cell, with row counted from 0. It goes
  // to the viewport because an item view takes its mouse input there and visualRect() answers in
  // the viewport's coordinates.
  void Mouse(QEvent::Type type, Qt::MouseButton button, int row) {
    const QRect cell = list_->Table()->visualRect(list_->Table()->model()->index(row, 0));
    QWidget* viewport = list_->Table()->viewport();
    QMouseEvent e(type, cell.center(), viewport->mapToGlobal(cell.center()), button, button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  }

  // A QWidget needs an existing QApplication, and fixture members are built before SetUp runs. The
  // global environment in qt_environment.cpp has created the application by then.
  QWidget top_;
  ListView* list_ = nullptr;
  ui::Control control_;
  DialogUnits units_{QApplication::font()};
  std::vector<std::string> log_;
};

TEST_F(ListViewTest, KeysBecomeTheListsKeyAndScrollEventsAndNeverMoveTheRows) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::string expected;  // empty: the list takes no event
  };
  // The code of m is the capital's 'M' with or without Shift, and the typed case survives only in
  // the character. Beyond ASCII the code is CharBase plus the character's own code point, so ä
  // gives 0xE4 although Qt's key for it is that of the capital. Backspace carries no character,
  // even though Qt supplies one as its text.
  const Case cases[] = {
      {Qt::Key_M, Qt::NoModifier, "m", Post(ev::AlertKey, 'M', "m")},
      {Qt::Key_M, Qt::ShiftModifier, "M", Post(ev::AlertKey, 'M', "M")},
      {Qt::Key_Adiaeresis, Qt::NoModifier, "ä", Post(ev::AlertKey, key::CharBase + 0xE4, "ä")},
      {Qt::Key_7, Qt::NoModifier, "7", Post(ev::AlertKey, '7', "7")},
      {Qt::Key_Space, Qt::NoModifier, " ", Post(ev::AlertKey, key::Space, " ")},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", Post(ev::AlertKey, key::BackSpace)},
      {Qt::Key_Insert, Qt::NoModifier, "", Post(ev::AlertKey, key::Insert)},
      {Qt::Key_Delete, Qt::NoModifier, "", Post(ev::AlertKey, key::Delete)},
      {Qt::Key_Return, Qt::ControlModifier, "", Post(ev::AlertKey, key::CtrlEnter)},
      {Qt::Key_Up, Qt::NoModifier, "", Post(ev::ScrollUp)},
      {Qt::Key_Down, Qt::NoModifier, "", Post(ev::ScrollDown)},
      {Qt::Key_PageUp, Qt::NoModifier, "", Post(ev::PageUp)},
      {Qt::Key_PageDown, Qt::NoModifier, "", Post(ev::PageDown)},
      {Qt::Key_Home, Qt::NoModifier, "", Post(ev::ScrollTop)},
      {Qt::Key_End, Qt::ControlModifier, "", Post(ev::ScrollBottom)},
      {Qt::Key_Return, Qt::NoModifier, "\r", ""},  // not alerted
      {Qt::Key_F1, Qt::NoModifier, "", ""},
      {Qt::Key_Right, Qt::NoModifier, "", ""},  // another column of the same row
      {Qt::Key_Tab, Qt::NoModifier, "\t", ""},
      {Qt::Key_H, Qt::AltModifier, "h", ""},  // a menu's accelerator, no locator key
  };
  for (const Case& c : cases) {
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QApplication::sendEvent(list_->Table(), &press);
    // No event means an empty log, not a log holding one empty string.
    const std::vector<std::string> expected = c.expected.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.expected};
    EXPECT_EQ(Taken(), expected) << c.text.toStdString() << " " << c.key;
    // Checked after each key, as the cases share one list: an arrow key that moved the row itself
    // would show here even if its event were right.
    EXPECT_EQ(list_->Table()->currentRow(), 0) << "only the program moves the selection";
    EXPECT_EQ(list_->Table()->verticalScrollBar()->value(), 0);
  }
  control_.alertKeys.clear();
  Apply();
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QApplication::sendEvent(list_->Table(), &insert);
  EXPECT_TRUE(Taken().empty()) << "Insert only where alerted";
}

// The row is reported before the event, and the comparison holds that order. The first click does
// not change control_.value, so the test sets it to 2 itself before clicking the same row again.
TEST_F(ListViewTest, RightClickSelectsTheClickedRowThenAsksForThePopup) {
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, 1);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"select 2", Post(ev::NewSelection, key::MouseRight)}));
  control_.value = 2;
  Apply();
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, 1);
  EXPECT_EQ(Taken(), std::vector<std::string>{Post(ev::NewSelection, key::MouseRight)}) << "already selected";

  // An alerted right button is posted as an alert key and replaces the new-selection event; the
  // row is already selected, so no "select" comes either.
  control_.alertKeys.insert(key::MouseRight);  // a tip library's alert
  Apply();
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, 1);
  EXPECT_EQ(Taken(), std::vector<std::string>{Post(ev::AlertKey, key::MouseRight)});

  Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, 1);
  EXPECT_EQ(Taken(), std::vector<std::string>{Post(ev::AlertKey, key::MouseLeft2)});
  control_.alertKeys.clear();
  Apply();
  Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, 1);
  EXPECT_TRUE(Taken().empty()) << "a double click only where alerted";
}

TEST_F(ListViewTest, ThumbActionsAreScrollEventsAndADropIsAThumbDrag) {
  QScrollBar* thumb = list_->Thumb();
  EXPECT_EQ(thumb->value(), 30);
  const std::pair<QAbstractSlider::SliderAction, int> actions[] = {
      {QAbstractSlider::SliderSingleStepSub, ev::ScrollUp},
      {QAbstractSlider::SliderSingleStepAdd, ev::ScrollDown},
      {QAbstractSlider::SliderPageStepSub, ev::PageUp},
      {QAbstractSlider::SliderPageStepAdd, ev::PageDown},
  };
  // Each action must yield exactly one event; a second report, such as a drag, would fail the
  // comparison.
  for (const auto& [action, event] : actions) {
    thumb->triggerAction(action);
    EXPECT_EQ(Taken(), std::vector<std::string>{Post(event)}) << action;
  }
  // A real click in the trough below the thumb, then on the arrow above it.
  auto click = [&](QPoint at) {
    // The release ends the press, which would otherwise leave the scroll bar's control held and
    // repeating. Qt's buttons() no longer contains the released button, hence NoButton there.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, thumb->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(thumb, &e);
    }
  };
  // An arrow is taken to be about as high as the bar is wide, so this point lies some five pixels
  // above the lower arrow, in the trough below a thumb at 30.
  click(QPoint(thumb->width() / 2, thumb->height() - thumb->width() - 5));
  EXPECT_EQ(Taken(), std::vector<std::string>{Post(ev::PageDown)});
  click(QPoint(thumb->width() / 2, 2));
  EXPECT_EQ(Taken(), std::vector<std::string>{Post(ev::ScrollUp)});

  // Stands in for the user holding the thumb. Apply clears the log, so "drag 70" can come only
  // from letting go, and it carries the user's position, not the program's 20.
  thumb->setSliderDown(true);
  thumb->setSliderPosition(70);
  control_.thumb = 20;
  Apply();  // the program's page arrives while the user still drags
  EXPECT_EQ(thumb->sliderPosition(), 70);
  thumb->setSliderDown(false);
  EXPECT_EQ(Taken(), std::vector<std::string>{"drag 70"});
  Apply();
  EXPECT_EQ(thumb->value(), 20) << "the program's thumb once dropped";
}

// Emptied, the list's scroll bar has nothing to scroll and takes no clicks; rows back,
// the thumb is the program's again.
TEST_F(ListViewTest, AnEmptyListsThumbFillsItsTrackUntilRowsReturn) {
  QScrollBar* thumb = list_->Thumb();
  const auto rows = control_.rows;
  control_.rows.clear();
  control_.value = 0;
  Apply();
  // With equal ends of its range a Qt scroll bar has nowhere to move and its slider fills the
  // track.
  EXPECT_EQ(thumb->minimum(), thumb->maximum());
  EXPECT_FALSE(thumb->isEnabled());
  control_.rows = rows;
  control_.value = 1;
  control_.thumb = 60;
  Apply();
  EXPECT_TRUE(thumb->isEnabled());
  EXPECT_EQ(thumb->maximum(), 100);
  EXPECT_EQ(thumb->value(), 60);
  thumb->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Taken(), std::vector<std::string>{Post(ev::PageDown)});
}

TEST_F(ListViewTest, CellsAreLaidOutAlignedHeadedAndColouredAsTheFormatSays) {
  // A group over a number and a coloured name, then a centred place; the name's four
  // colours follow its value in the row (red text, default background, blue and green
  // when selected).
  control_.format = "[30L(2)|~Nr~@n-13@40R(3)*~Name~L(1)@s20@](70)~Ident~30C~Ort~@s10@";
  // Entry 0 is the number, 1 the name, 2 to 5 the name's text, background, selected text and
  // selected background colours, and 6 the place. Red is the low byte: 255 is red, 65535
  // (0x00FFFF) yellow, 65280 (0x00FF00) green and 16711680 (0xFF0000) blue.
  control_.rows = {{"          12", "Abel", "255", "-1", "16711680", "65280", "Bonn"},
                   {"13", "Braun", "-1", "65535", "-1", "-1", "Köln"}};
  control_.value = 1;
  Apply();
  QTableWidget* t = list_->Table();
  ASSERT_EQ(t->columnCount(), 3);
  EXPECT_EQ(t->item(0, 0)->text(), "12") << "the column's alignment places it, not the picture's blanks";
  EXPECT_EQ(t->item(0, 1)->text(), "Abel");
  EXPECT_EQ(t->item(0, 2)->text(), "Bonn") << "after the colour entries";
  EXPECT_EQ(t->item(1, 2)->text(), "Köln");
  EXPECT_EQ(t->item(0, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(t->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(t->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The number in brackets after the alignment is an indent in dialog units, so 2 and 3 are
  // compared after conversion to pixels.
  EXPECT_EQ(t->item(0, 0)->data(kIndentRole).toInt(), units_.X(2));
  EXPECT_EQ(t->item(0, 1)->data(kIndentRole).toInt(), units_.X(3));
  EXPECT_EQ(t->columnWidth(0), units_.X(30));
  // The | behind the first column's layout gives it the border; the second column has none.
  EXPECT_TRUE(t->item(0, 0)->data(kRightBorderRole).toBool());
  EXPECT_FALSE(t->item(0, 1)->data(kRightBorderRole).toBool());
  EXPECT_EQ(t->item(0, 1)->foreground().color(), QColor(255, 0, 0));
  EXPECT_FALSE(t->item(0, 1)->data(Qt::BackgroundRole).isValid()) << "-1 is the list's default";
  EXPECT_EQ(t->item(0, 1)->data(kSelectedForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
  EXPECT_EQ(t->item(1, 1)->background().color(), QColor(255, 255, 0)) << "0x00BBGGRR";
  EXPECT_FALSE(t->item(0, 0)->data(Qt::ForegroundRole).isValid()) << "a column without colours";

  ListHeader* header = list_->Header();
  EXPECT_TRUE(header->isVisible());
  ASSERT_EQ(header->Columns().size(), 3u);
  EXPECT_EQ(header->Columns()[1].text, "Name");
  // The L(1) after ~Name~ applies to the heading alone; the cells keep the column's R(3).
  EXPECT_EQ(header->Columns()[1].alignment, Qt::AlignLeft) << "the header's own alignment";
  EXPECT_EQ(header->Columns()[1].indent, units_.X(1));
  EXPECT_EQ(header->Columns()[2].alignment, Qt::AlignHCenter) << "else the column's";
  ASSERT_EQ(header->Groups().size(), 1u);
  EXPECT_EQ(header->Groups()[0].heading.text, "Ident");
  // The group spans the bracketed columns 0 and 1 and takes neither a table column nor a row entry
  // of its own.
  EXPECT_EQ(header->Groups()[0].first, 0);
  EXPECT_EQ(header->Groups()[0].count, 2);

  // What is drawn: the selected row in its own background, the other in its colour.
  QApplication::processEvents();
  const QImage image = t->viewport()->grab().toImage();
  const QRect selectedName = t->visualItemRect(t->item(0, 1));
  const QRect otherName = t->visualItemRect(t->item(1, 1));
  // The names are right-aligned, so two pixels from the left edge lies background, not a letter.
  EXPECT_EQ(image.pixelColor(selectedName.left() + 2, selectedName.center().y()), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(otherName.left() + 2, otherName.center().y()), QColor(255, 255, 0));

  // Only the rows change before the next Apply; the format string stays the same, and with it the
  // width set here.
  t->setColumnWidth(0, 99);  // the user widens a column
  control_.rows.pop_back();
  Apply();
  EXPECT_EQ(t->columnWidth(0), 99) << "a new page keeps the user's widths";
}

// A format laid out within its list stays within it once its columns widen to their
// headings: the roomy text column gives back what the widening took, and takes it again
// when the list grows. A format wider than its list keeps its widths and scrolls.
TEST_F(ListViewTest, WidenedColumnsOfAFormatThatFitsItsListEndInsideIt) {
  // Takes the text column's width in pixels and writes the format in dialog units. Columns of 30,
  // 200 and 20 pixels make about 250, inside the 300 pixel list, until the long first heading
  // widens its column; with 400 they make about 450 and never fit.
  const auto format = [&](int textPixels) {
    return std::to_string(units_.UnitsX(30)) + "L~Eine recht lange Überschrift~@n3@" +
           std::to_string(units_.UnitsX(textPixels)) + "L~Text~@s40@" + std::to_string(units_.UnitsX(20)) + "L~X~@s1@";
  };
  QTableWidget* t = list_->Table();
  QHeaderView* header = t->horizontalHeader();
  const int heading = header->fontMetrics().horizontalAdvance("Eine recht lange Überschrift");
  control_.format = format(200);
  Apply();
  ASSERT_GE(t->columnWidth(0), heading) << "widened to its heading";
  EXPECT_LE(header->length(), t->viewport()->width()) << "the last column inside the list";
  // The expected width goes through UnitsX and X as the format's does, since a plain 200 could
  // differ by the rounding to whole units.
  EXPECT_LT(t->columnWidth(1), units_.X(units_.UnitsX(200))) << "the text column gave back";
  EXPECT_GE(t->columnWidth(1), header->fontMetrics().horizontalAdvance("Text")) << "but kept its heading";

  // No Apply follows: the resize alone must make the list work out its widths again, in both
  // directions.
  list_->resize(700, 200);
  EXPECT_EQ(t->columnWidth(1), units_.X(units_.UnitsX(200))) << "a wider list gives the column its width again";
  list_->resize(300, 200);
  EXPECT_LE(header->length(), t->viewport()->width());

  control_.format = format(400);
  Apply();
  EXPECT_EQ(t->columnWidth(1), units_.X(units_.UnitsX(400))) << "laid out wider than the list: it scrolls";
  EXPECT_GT(header->length(), t->viewport()->width());
}

}  // namespace
}  // namespace lrd::qt
