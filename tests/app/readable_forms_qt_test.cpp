// Forms a person can read: a delete request's fields, group boxes whose title and frame
// leave their first row free, list columns as wide as their headings and amounts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "core/store/address_files.h"
#include "platform/qt/list_view.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Perceived lightness, 0 to 255.
int Lightness(const QColor& c) { return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000; }

TEST(ReadableForms, ADeleteRequestShowsTheRecordItAsksAboutInReadableText) {
  // Stored before the program starts, so that the browse already has a row for its Delete button
  // to act on.
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Name = "Meier";
    ADR.Ort = "Köln";
  });
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Delete"));
    qt::WindowView* form = WaitForWindow(r, "UPDATEADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(form);
    for (const char* use : {"?ADR:Name", "?ADR:Ort"}) {
      auto* field = Control<QLineEdit>(r, *form, use);
      ASSERT_TRUE(field) << use;
      // Either way of refusing input will do: the check fails only for a field that is enabled and
      // not read-only.
      EXPECT_FALSE(field->isEnabled() && !field->isReadOnly()) << use << " takes nothing";
      // A disabled field is drawn from another colour group of its palette. Reading the wrong
      // group would measure colours that nobody sees.
      const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
      // Black on white gives 255 and passes. Grey (160, 160, 160) has lightness 160, so on white
      // it gives 95 and fails.
      const int contrast = std::abs(Lightness(field->palette().color(group, QPalette::Text)) -
                                    Lightness(field->palette().color(group, QPalette::Base)));
      EXPECT_GE(contrast, 120) << use << " " << field->text().toStdString();
    }
    // Trimmed, so padding around the stored name does not matter here.
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?ADR:Name")->text().trimmed(), "Meier");
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATEADRESSEN$QUICKWINDOW"));
  });
  EXPECT_EQ(code, 0);
}

// The row of the box's top frame line as it shows, in its parent's coordinates: the first
// row whose right half is darker than the box's inside all along.
int TopLineOf(QGroupBox* box) {
  // Grabbing draws the box as the style paints it, in device pixels, which on a scaled screen are
  // more than the widget's own units.
  const QImage shot = box->grab().toImage();
  // The pixel at the centre serves as the background that the frame line must stand out from, by
  // more than 24 grey levels.
  const int inside = qGray(shot.pixel(shot.width() / 2, shot.height() / 2));
  for (int y = 0; y < shot.height() / 2; ++y) {
    int dark = 0;
    // Only the right half counts, since a title at the left interrupts the line, and the last 8
    // pixels are left out for the corner. In a shot 200 wide, x runs from 100 to 191, which is 92
    // pixels, and the row needs 200 / 2 - 8 = 92 dark ones: all of them.
    for (int x = shot.width() / 2; x < shot.width() - 8; ++x) dark += qGray(shot.pixel(x, y)) < inside - 24;
    // Back from device pixels to widget units, then into the parent's coordinates: row 30 at a
    // ratio of 1.5 is 20, and with the box at y 40 the result is 60.
    if (dark >= shot.width() / 2 - 8) return box->y() + static_cast<int>(y / shot.devicePixelRatio());
  }
  // No line in the upper half; callers must check for this before they compare positions.
  return -1;
}

TEST(ReadableForms, TheFirstRowOfAGroupBoxSitsBelowItsTitleAndFrameLine) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Software", "SOFTWARE$QUICKWINDOW", "UPDATESOFTWARE$QUICKWINDOW");
    ASSERT_TRUE(form);
    // Each box's first row: the distributor's and the borrower's number.
    for (const char* use : {"?SW:VertriebNr", "?SW:VerliehenAn"}) {
      QWidget* field = ControlWidget(r, *form, use);
      ASSERT_TRUE(field) << use;
      QGroupBox* box = nullptr;
      // The box is the field's sibling, not its parent, so it is found by geometry: the direct
      // child of the same parent that encloses the field. Sharing a parent also puts the box, its
      // line and the field in the same coordinates, which the comparisons below need. If boxes are
      // nested, the last match is taken.
      for (QGroupBox* b : field->parentWidget()->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->geometry().contains(field->geometry())) box = b;
      ASSERT_TRUE(box) << use;
      const int line = TopLineOf(box);
      ASSERT_GE(line, 0) << use;
      // The line must end up more than 4 units above the field: for a field at y 60 it may lie at
      // 55 at the lowest.
      EXPECT_LT(line, field->y() - 4) << use << ": on the frame line";
      // The line belongs within the height of the title's text, measured from the top of the box.
      // With a font 16 high it may lie at most 15 below the box's top.
      EXPECT_LT(line - box->y(), box->fontMetrics().height()) << "the line runs through the title, not below it";
    }
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATESOFTWARE$QUICKWINDOW"));
  });
  EXPECT_EQ(code, 0);
}

TEST(ReadableForms, ListColumnsAreAsWideAsTheirHeadingsAndAmounts) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* calendar = OpenFromMenu(r, frame, "Lar&ido", "&Termine", "TERMINE$WINDOW");
    ASSERT_TRUE(calendar);
    QTableWidget* list = ListTable(r, *calendar, "?List");
    ASSERT_TRUE(list);
    const QHeaderView* header = list->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The last column is left out here; ExpectColumnsInside measures that one too.
    for (int k = 0; k + 1 < list->columnCount(); ++k) {
      const QString heading = list->horizontalHeaderItem(k)->text();
      // The style keeps its header margin on both sides of the text, so a heading 50 wide with a
      // margin of 4 needs a column of at least 58.
      EXPECT_GE(header->sectionSize(k), header->fontMetrics().horizontalAdvance(heading) + 2 * margin)
          << heading.toStdString() << " is cut";
    }
    // The calendar is closed and gone before the second window is opened from the same frame.
    Click(ControlWidget(r, *calendar, "?Close"));
    ASSERT_TRUE(WaitForClose(r, "TERMINE$WINDOW"));

    qt::WindowView* book = OpenFromMenu(r, frame, "Lar&ido", "&Kassenbuch", "KASSENBUCH$KASSEWINDOW");
    ASSERT_TRUE(book);
    QTableWidget* bookings = ListTable(r, *book);
    ASSERT_TRUE(bookings);
    // "-99,999.99" and every other amount of the picture shows whole.
    const int amount = ColumnHeaded(*bookings, "Betrag");
    ASSERT_GE(amount, 0);
    // Ten zeros stand in for the ten characters of "-99,999.99". Seven of those are digits, and
    // the minus, comma and point are usually no wider than a digit.
    EXPECT_GE(bookings->horizontalHeader()->sectionSize(amount), bookings->fontMetrics().horizontalAdvance("0000000000"));
  });
  EXPECT_EQ(code, 0);
}

TEST(ReadableForms, AnOptionBoxTitleLeavesItsRadiosFree) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* categories = OpenFromMenu(r, frame, "Lar&ido", "Kategorien", "BROWSEKATEGORIE$KATEGORIEWINDOW");
    ASSERT_TRUE(categories);
    auto* tabs = qobject_cast<QTabBar*>(ControlWidget(r, *categories, "?Sheet1"));
    // Seven tabs make index 6 the last one. With another count the click below would land on a
    // different tab or on none.
    ASSERT_TRUE(tabs && tabs->count() == 7);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(6).center());
    // The button "?Insert:7" is clicked next, so the tab change has to be finished first.
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *categories, "?Insert:7"));
    qt::WindowView* form = WaitForWindow(r, "UPDATEKASSENKATEGORIE$QUICKWINDOW");
    ASSERT_TRUE(form);
    QWidget* radio = ControlWidget(r, *form, "?KAS1:Typ:Radio1");
    ASSERT_TRUE(radio);
    QGroupBox* box = nullptr;
    // Looked up by its title among the radio's siblings, so both y values below count from the
    // same parent.
    for (QGroupBox* b : radio->parentWidget()->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
      if (b->title() == "Typ") box = b;
    ASSERT_TRUE(box);
    // The radio must start at least one text height below the top of the box: with the box at 30
    // and a font 15 high, at 45 or lower.
    EXPECT_GE(radio->y(), box->y() + box->fontMetrics().height()) << "the title stands above its first radio";
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATEKASSENKATEGORIE$QUICKWINDOW"));
  });
  EXPECT_EQ(code, 0);
}

// Where the style draws a box's title, in the box's coordinates.
QRect TitleRect(QGroupBox* box) {
  QStyleOptionGroupBox option;
  // Takes the size, font and state from the box. The title, alignment and frame are filled in by
  // hand, because QGroupBox keeps its own initStyleOption protected.
  option.initFrom(box);
  option.text = box->title();
  option.textAlignment = box->alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Every title of the window's shown boxes lies whole inside its box and the box's parent,
// and no other control in front of the box covers it.
void ExpectTitlesShowWhole(QWidget* window, const std::string& where) {
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    // Boxes on a tab page that is not in front are skipped here; OnEveryTab calls this check again
    // once their page shows.
    if (!box->isVisibleTo(window) || box->title().isEmpty()) continue;
    const std::string name = where + " \"" + box->title().toStdString() + "\"";
    const QRect title = TitleRect(box);
    // This ASSERT leaves the function, so the boxes after this one go unchecked, whereas the
    // EXPECTs below let the loop go on.
    ASSERT_FALSE(title.isEmpty()) << name;
    EXPECT_TRUE(box->rect().contains(title)) << name << ": past the box";
    QWidget* parent = box->parentWidget();
    // From the box's coordinates to its parent's, where the siblings are placed: a title at (8, 0)
    // in a box at (20, 40) lies at (28, 40).
    const QRect inParent = title.translated(box->pos());
    EXPECT_TRUE(parent->rect().contains(inParent)) << name << ": past its parent";
    // Siblings after the box stand in front of it; its own controls lie inside it.
    const QObjectList siblings = parent->children();
    // children() is in stacking order, later ones on top, so starting behind the box's own index
    // visits just what can cover it.
    for (qsizetype k = siblings.indexOf(box) + 1; k < siblings.size(); ++k) {
      auto* front = qobject_cast<QWidget*>(siblings[k]);
      // Objects that are not widgets, such as layouts, come out of the cast as null. A sibling
      // that only partly overlaps the box is still tested.
      if (!front || !front->isVisibleTo(window) || box->geometry().contains(front->geometry())) continue;
      EXPECT_FALSE(front->geometry().intersects(inParent))
          << name << ": covered by a " << front->metaObject()->className();
    }
  }
}

// A check of the window's shown controls, then again on each other tab of its sheets.
void OnEveryTab(qt::WindowView& view, const std::string& where, const std::function<void(const std::string&)>& check) {
  // The tab that the window opened on is checked first, without a click.
  check(where);
  // The tab bars are gathered once, before any click, and include those nested deeper in the
  // window.
  for (QTabBar* tabs : view.Widget()->findChildren<QTabBar*>())
    for (int k = 0; k < tabs->count(); ++k) {
      // The current index moves with the clicks. A sheet of three that opens on tab 0 is checked
      // as 0, 1, 2; one that opens on tab 2 as 2, 0, 1, 2, because tab 1 is current by the time
      // the loop gets back to 2.
      if (!tabs->isTabEnabled(k) || !tabs->isTabVisible(k) || k == tabs->currentIndex()) continue;
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(k).center());
      // The new page must be laid out and shown before the check measures it.
      ASSERT_TRUE(qt::testing::Settle());
      check(where + " tab " + tabs->tabText(k).toStdString());
    }
}

struct WindowCase {
  // Only labels the failure messages; which window is really checked is up to open.
  const char* window;
  // Does the whole way from the frame to the window and returns null if a step fails. A
  // std::function, so that lambdas with captures fit as well.
  std::function<qt::WindowView*(qt::Renderer&, qt::FrameView&)> open;
};

// Each window opened in a program of its own, checked on every tab.
template <size_t N>
void CheckEach(const WindowCase (&cases)[N], void (*check)(QWidget*, const std::string&)) {
  for (const WindowCase& c : cases) {
    // The checks are shared by all cases, so without this a wrong exit code would not tell which
    // window it came from.
    SCOPED_TRACE(c.window);
    const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
      qt::WindowView* view = c.open(r, frame);
      // A failure leaves only these steps: RunProgram still closes the frame, and the loop goes on
      // to the next case.
      ASSERT_TRUE(view);
      OnEveryTab(*view, c.window, [&](const std::string& where) { check(view->Widget(), where); });
    });
    EXPECT_EQ(code, 0);
  }
}

// The entry becomes a QString by way of UTF-8, which "&Bücher" relies on to match its menu
// caption.
qt::WindowView* NewFrom(qt::Renderer& r, qt::FrameView& frame, const char* entry, const char* browse, const char* form) {
  return OpenNewFromMenu(r, frame, "Lar&ido", entry, browse, form);
}

// A list of the family window, or the new-record form of that list.
qt::WindowView* FromFamily(qt::Renderer& r, qt::FrameView& frame, const char* button, const char* list,
                           const char* form = nullptr) {
  qt::WindowView* family = OpenFromMenu(r, frame, "Lar&ido", "Meine &Familie", "FAMILIENDATEN$QUICKWINDOW");
  if (!family) return nullptr;
  Click(ControlWidget(r, *family, button));
  qt::WindowView* browse = WaitForWindow(r, list);
  // One return for two cases: null when the list did not open, or the list itself when no form was
  // asked for.
  if (!browse || !form) return browse;
  Click(ControlWidget(r, *browse, "?Insert"));
  return WaitForWindow(r, form);
}

TEST(ReadableForms, EveryBoxTitleShowsWholeAboveItsControls) {
  const WindowCase cases[] = {
      {"UPDATEKASSENKATEGORIE$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) -> qt::WindowView* {
         qt::WindowView* categories = OpenFromMenu(r, frame, "Lar&ido", "Kategorien", "BROWSEKATEGORIE$KATEGORIEWINDOW");
         // The return type is spelled out on this lambda because nullptr and a view pointer would
         // not deduce to one type.
         if (!categories) return nullptr;
         ClickTab(*categories, "Kassenbuch");
         // ClickTab returns right after the click, so the page's own Insert button is used only
         // once the program has settled.
         if (!qt::testing::Settle()) return nullptr;
         Click(ControlWidget(r, *categories, "?Insert:7"));
         return WaitForWindow(r, "UPDATEKASSENKATEGORIE$QUICKWINDOW");
       }},
      {"UPDATEKASSE$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Kassenbuch", "KASSENBUCH$KASSEWINDOW", "UPDATEKASSE$QUICKWINDOW");
       }},
      {"UPDATESOFTWARE$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Software", "SOFTWARE$QUICKWINDOW", "UPDATESOFTWARE$QUICKWINDOW");
       }},
      {"UPDATEMUSIKTITEL$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Musik", "MUSIK$QUICKWINDOW", "UPDATEMUSIKTITEL$QUICKWINDOW");
       }},
      {"UPDATEBUECHER$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Bücher", "BROWSEBUECHER$QUICKWINDOW", "UPDATEBUECHER$QUICKWINDOW");
       }},
      {"UPDATEVIDEO$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "UPDATEVIDEO$QUICKWINDOW");
       }},
      {"UPDATEWERKZEUG$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Werkzeuge / Maschinen", "WERKZEUG$QUICKWINDOW", "UPDATEWERKZEUG$QUICKWINDOW");
       }},
      {"UPDATEADRESSEN$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Adressen", "ADRESSEN$QUICKWINDOW", "UPDATEADRESSEN$QUICKWINDOW");
       }},
      {"UPDATELABELS$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) -> qt::WindowView* {
         // This entry sits in another menu than the one NewFrom is fixed to, so the steps are
         // written out. The entry must exist, since the result is used unchecked.
         MenuEntry(frame, "&Sonstiges", "&Etikettenverwaltung")->trigger();
         qt::WindowView* formats = WaitForWindow(r, "BROWSELABEL$QUICKWINDOW");
         if (!formats) return nullptr;
         Click(ControlWidget(r, *formats, "?Insert"));
         return WaitForWindow(r, "UPDATELABELS$QUICKWINDOW");
       }},
      {"FAMILIENDATEN$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return OpenFromMenu(r, frame, "Lar&ido", "Meine &Familie", "FAMILIENDATEN$QUICKWINDOW");
       }},
      {"TERMINE$WINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return OpenFromMenu(r, frame, "Lar&ido", "&Termine", "TERMINE$WINDOW");
       }},
      {"UPDATEFAMILIENMITGLIEDER$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return FromFamily(r, frame, "?Button4", "BROWSEMITGLIEDER$QUICKWINDOW", "UPDATEFAMILIENMITGLIEDER$QUICKWINDOW");
       }},
      {"UPDATEVERSICHERUNGEN$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return FromFamily(r, frame, "?Button5", "BROWSEVERSICHERUNGEN$QUICKWINDOW", "UPDATEVERSICHERUNGEN$QUICKWINDOW");
       }},
      {"UPDATEADRESSRUFNUMMERN$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) -> qt::WindowView* {
         // Two forms deep: a new address is opened first, and the phone number form is reached
         // from one of its tabs. The address form stays open underneath.
         qt::WindowView* form = NewFrom(r, frame, "&Adressen", "ADRESSEN$QUICKWINDOW", "UPDATEADRESSEN$QUICKWINDOW");
         if (!form) return nullptr;
         ClickTab(*form, "Weitere Rufnummern");
         if (!qt::testing::Settle()) return nullptr;
         Click(ControlWidget(r, *form, "?Insert:3"));
         return WaitForWindow(r, "UPDATEADRESSRUFNUMMERN$QUICKWINDOW");
       }},
  };
  CheckEach(cases, ExpectTitlesShowWhole);
}

// Each shown list's columns end inside it and head their columns in full.
void ExpectColumnsInside(QWidget* window, const std::string& where) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    auto* list = dynamic_cast<qt::ListView*>(widget);
    if (!list) continue;
    QTableWidget* table = list->Table();
    const QHeaderView* header = table->horizontalHeader();
    // A list without a visible header or without columns has no headings to measure, and one on a
    // hidden page gets its turn with its own tab.
    if (!list->isVisibleTo(window) || header->isHidden() || table->columnCount() == 0) continue;
    const std::string name = where + " " + list->accessibleName().toStdString();
    // length() is the sum of all column widths, and the viewport is the part of the table that
    // shows cells. Columns of 100, 150 and 60 make 310 and fail in a viewport 300 wide.
    EXPECT_LE(header->length(), table->viewport()->width()) << name << ": the last columns run past the edge";
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int k = 0; k < table->columnCount(); ++k) {
      // A column without a header item counts as one with an empty heading, and both are passed
      // over.
      const QString heading = table->horizontalHeaderItem(k) ? table->horizontalHeaderItem(k)->text() : QString();
      if (heading.isEmpty()) continue;
      EXPECT_GE(header->sectionSize(k), header->fontMetrics().horizontalAdvance(heading) + 2 * margin)
          << name << ": " << heading.toStdString() << " is cut";
    }
  }
}

// The browses' formats are laid out wider than their lists and scroll sideways.
TEST(ReadableForms, EveryListsColumnsEndInsideItAndShowTheirHeadings) {
  const auto from = [](const char* entry, const char* window) {
    // The inner lambda must copy the two pointers, as it runs long after this call has returned.
    // They point to string literals, which outlive it.
    return [=](qt::Renderer& r, qt::FrameView& frame) { return OpenFromMenu(r, frame, "Lar&ido", entry, window); };
  };
  const WindowCase cases[] = {
      {"TERMINE$WINDOW", from("&Termine", "TERMINE$WINDOW")},
      {"KASSENBUCH$KASSEWINDOW", from("&Kassenbuch", "KASSENBUCH$KASSEWINDOW")},
      {"BROWSEKATEGORIE$KATEGORIEWINDOW", from("Kategorien", "BROWSEKATEGORIE$KATEGORIEWINDOW")},
      {"BROWSEVERSICHERUNGEN$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return FromFamily(r, frame, "?Button5", "BROWSEVERSICHERUNGEN$QUICKWINDOW");
       }},
      {"UPDATEADRESSEN$QUICKWINDOW",
       [](qt::Renderer& r, qt::FrameView& frame) {
         return NewFrom(r, frame, "&Adressen", "ADRESSEN$QUICKWINDOW", "UPDATEADRESSEN$QUICKWINDOW");
       }},
  };
  // The check goes in as a plain function pointer and is called once for each tab state of each
  // window.
  CheckEach(cases, ExpectColumnsInside);
}

// The colours down the middle of a scroll bar's groove, between its arrows.
QSet<QRgb> GrooveColours(QScrollBar* bar) {
  const QImage shot = bar->grab().toImage();
  QSet<QRgb> colours;
  // The arrow buttons are taken to be as high as the bar is wide. For a shot of 16 by 200 the rows
  // read are 18 to 181, at x 8.
  const int arrow = shot.width();
  for (int y = arrow + 2; y < shot.height() - arrow - 2; ++y) colours.insert(shot.pixel(shot.width() / 2, y));
  return colours;
}

TEST(ReadableForms, AnEmptyListShowsItsScrollBarWithoutAThumb) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    auto* list = dynamic_cast<qt::ListView*>(ControlWidget(r, *browse, "?Browse:1"));
    // No record is stored in this test, and the check below means something only if the list
    // really is empty.
    ASSERT_TRUE(list && list->Table()->rowCount() == 0);
    QScrollBar* bar = list->Thumb();
    ASSERT_TRUE(bar->isVisible());
    // The bar stays in view but takes no input while there is nothing to scroll.
    EXPECT_FALSE(bar->isEnabled());
    // Two colours are allowed, so a groove that alternates two shades passes; the face and edges
    // of a thumb would normally add more.
    EXPECT_LE(GrooveColours(bar).size(), 2) << "a plain groove, no thumb";
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
