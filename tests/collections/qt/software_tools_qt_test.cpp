// The software and tools collections in the running program, through Qt's own input on
// the real widgets: each browse opened from the frame's toolbar, a series of three
// packages entered in one run of the form, a tool's warranty stepped on its spin, and a
// name typed on each list to find it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "core/store/address_files.h"
#include "platform/qt/list_view.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Runs the program once per test and works the software and tools browses, their forms and the
// address select list by real mouse and key events. Windows are found by label and controls by
// their "?" names, and after an input the tests pump Qt's event loop until a window, a text or a
// closing shows up. Each test starts from the toolbar, and what a form saves is judged by the
// browse's columns, total and selected row, not by reading the store.
QString Title(qt::Renderer& r, const char* label) {
  return qobject_cast<QMdiSubWindow*>(r.WidgetOf(label))->windowTitle();
}

// Type names no widget, so the focus has to be on the wanted control first; the mouse reason makes
// the focus change look like a click.
void TypeInto(qt::Renderer& r, qt::WindowView& view, std::string_view use, const QString& text) {
  ControlWidget(r, view, use)->setFocus(Qt::MouseFocusReason);
  Type(text);
}

// The first and third label are browses, the second and fourth the forms that their Insert buttons
// open.
constexpr char kSoftware[] = "SOFTWARE$QUICKWINDOW";
constexpr char kPackage[] = "UPDATESOFTWARE$QUICKWINDOW";
constexpr char kTools[] = "WERKZEUG$QUICKWINDOW";
constexpr char kTool[] = "UPDATEWERKZEUG$QUICKWINDOW";

TEST(SoftwareInTheProgram, TheMouseOverTheListShowsItsStatusText) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    ToolbarButton(frame, "Software")->trigger();
    qt::WindowView* browse = WaitForWindow(r, kSoftware);
    ASSERT_TRUE(browse);
    QWidget* list = ControlWidget(r, *browse, "?Browse:1");
    ASSERT_TRUE(list);
    QTest::mouseMove(list, list->rect().center());
    // The status text arrives through the event loop, so it is polled for instead of being
    // compared right after the move.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return frame.statusBar()->currentMessage() == "Browsing Records"; }))
        << frame.statusBar()->currentMessage().toStdString();
  });
  EXPECT_EQ(code, 0);
}

TEST(SoftwareInTheProgram, ThreePackagesEnteredInOneRunOfTheFormAreListedAndFoundByName) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = ToolbarButton(frame, "Software");
    ASSERT_TRUE(button && button->isEnabled());
    button->trigger();
    qt::WindowView* browse = WaitForWindow(r, kSoftware);
    ASSERT_TRUE(browse);
    EXPECT_EQ(Title(r, kSoftware), "Software -[Alle-Sortiert nach Bezeichnung]");

    Click(ControlWidget(r, *browse, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kPackage);
    ASSERT_TRUE(form);
    // Fetched once and read again after three saves, which works because the form's window stays
    // the same throughout.
    auto* number = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?SW:SoftwareNr"));
    // Entered out of alphabetical order so that sorting shows: Spiel gets 1, Atlas 2 and Zeichnen
    // 3, and the browse lists the numbers as 2, 1, 3.
    for (const QString name : {"Spiel", "Atlas", "Zeichnen"}) {
      TypeInto(r, *form, "?SW:Bezeichnung", name);
      TypeInto(r, *form, "?SW:Preis", "10");
      Click(ControlWidget(r, *form, "?OK"));
      ASSERT_TRUE(qt::testing::Settle());
      // Compares the view itself, not just its presence, so a missing or different form view fails
      // here.
      ASSERT_EQ(r.ViewOf(kPackage), form) << "the form stays open for the next package";
    }
    // Numbers 1 to 3 are used up, so the form offers 4; Cancel then drops this blank package and
    // the list stays at three rows.
    EXPECT_EQ(number->text(), "4");
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?SW:Bezeichnung"))->text(), "");
    Click(ControlWidget(r, *form, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, kPackage));

    QTableWidget* table = ListTable(r, *browse);
    ASSERT_TRUE(table);
    EXPECT_EQ(ColumnTexts(*table, "Bezeichnung"), QStringList({"Atlas", "Spiel", "Zeichnen"}));
    EXPECT_EQ(ColumnTexts(*table, "SW. Nr"), QStringList({"2", "1", "3"}));
    // Rows count from 0 here: Zeichnen, saved last, also sorts last.
    EXPECT_EQ(table->currentRow(), 2) << "on the package saved last";
    // Three packages at 10 each.
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlWidget(r, *browse, "?SummePreis"))->text(), "30,00");

    table->setFocus(Qt::MouseFocusReason);
    // The selection stands on row 2, so reaching Spiel on row 1 takes a real move; the lower-case
    // "sp" also shows that case is ignored.
    Type("sp");
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlWidget(r, *browse, "?SW:Bezeichnung"))->text(), "sp");
    Click(ControlWidget(r, *browse, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kSoftware) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

TEST(SoftwareInTheProgram, ADistributorsFirmTooWideForItsFieldShowsFromItsStart) {
  // Stored before the program starts and the only address this test stores, so Select can be
  // clicked without choosing a row first.
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Name = "Softline";
    ADR.Firma = "Softline Vertrieb GmbH";
  });
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    ToolbarButton(frame, "Software")->trigger();
    qt::WindowView* browse = WaitForWindow(r, kSoftware);
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kPackage);
    ASSERT_TRUE(form);
    Click(ControlWidget(r, *form, "?CallLookup"));
    qt::WindowView* select = WaitForWindow(r, "SELECTADRESS$QUICKWINDOW");
    ASSERT_TRUE(select);
    Click(ControlWidget(r, *select, "?Select"));
    ASSERT_TRUE(WaitForClose(r, "SELECTADRESS$QUICKWINDOW"));

    auto* firm = Control<QLineEdit>(r, *form, "?ADR:Firma");
    ASSERT_TRUE(firm);
    ASSERT_EQ(firm->text(), "Softline Vertrieb GmbH");
    // If the whole text fitted, the checks below would pass whatever the scroll position, so a
    // wider field or smaller font must fail here.
    ASSERT_GT(firm->fontMetrics().horizontalAdvance(firm->text()), firm->width()) << "the case needs a narrow field";
    EXPECT_EQ(firm->cursorPosition(), 0);
    // The rectangle is in the widget's own coordinates, so position 0 drawn in the left quarter
    // means the text is not scrolled to its end.
    EXPECT_LT(firm->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), firm->width() / 4) << "the firm's first letters are the ones in view";
    Click(ControlWidget(r, *form, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, kPackage));
    Click(ControlWidget(r, *browse, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kSoftware) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

TEST(ToolsInTheProgram, AToolsWarrantyStepsByThreeMonthsOnItsSpinAndTheToolIsFoundByName) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = ToolbarButton(frame, "Werkzeuge & Maschinen");
    ASSERT_TRUE(button && button->isEnabled());
    button->trigger();
    qt::WindowView* browse = WaitForWindow(r, kTools);
    ASSERT_TRUE(browse);
    EXPECT_EQ(Title(r, kTools), "Werkzeuge -[Alle-Sortiert nach Bezeichnung]");

    // Each literal is converted to QString as UTF-8, which keeps the umlaut intact. The names are
    // entered in reverse order so that the sorted list differs from the order of entry.
    for (const QString name : {"Säge", "Bohrer"}) {
      Click(ControlWidget(r, *browse, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, kTool);
      ASSERT_TRUE(form);
      auto* spin = qobject_cast<QSpinBox*>(ControlWidget(r, *form, "?WER:Garantie"));
      ASSERT_TRUE(spin);
      // One press of Up takes the preset 6 to 9, a step of three; both tools are saved with 9,
      // which the Garantie column repeats below.
      EXPECT_EQ(spin->value(), 6);
      EXPECT_EQ(spin->maximum(), 144);
      spin->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(spin, Qt::Key_Up);
      EXPECT_EQ(spin->value(), 9);
      TypeInto(r, *form, "?WER:Bezeichnung", name);
      Click(ControlWidget(r, *form, "?OK"));
      // Unlike the package form, this one closes after OK, so the loop clicks Insert anew for each
      // tool.
      ASSERT_TRUE(WaitForClose(r, kTool));
    }
    QTableWidget* table = ListTable(r, *browse);
    ASSERT_TRUE(table);
    EXPECT_EQ(ColumnTexts(*table, "Bezeichnung"), QStringList({"Bohrer", "Säge"}));
    EXPECT_EQ(ColumnTexts(*table, "Garantie"), QStringList({"9", "9"}));

    table->setFocus(Qt::MouseFocusReason);
    Type("s");
    ASSERT_TRUE(qt::testing::Settle());
    // Bohrer is row 0 and Säge row 1, so a lower-case "s" has to land on row 1.
    EXPECT_EQ(table->currentRow(), 1);
    Click(ControlWidget(r, *browse, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kTools) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
