// The category window in the real window: opened from the frame's menu, a tab picked
// with the mouse, a music category added with the Insert key, renamed through a double
// click (the music browse then shows the new text) and deleted by its key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "core/store/music_files.h"
#include "platform/runtime/global_lock.h"
#include "tests/app/program_harness.h"
#include "tests/collections/stored_records.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

using lrd::testing::StoredRecords;
using lrd::testing::StoreRecords;

constexpr char kWindow[] = "BROWSEKATEGORIE$KATEGORIEWINDOW";
constexpr char kForm[] = "UPDATEMUSIKKATEGORIE$QUICKWINDOW";

// Takes the lock itself, so the test body can call it between window steps without holding one.
// With a single field asked for, each string is that field's text alone, one string per record.
std::vector<std::string> Stored(const store::Declaration& file, const char* field) {
  runtime::LockScope lock;
  return StoredRecords(file, {field});
}

TEST(CategoryWindowQt, AMusicCategoryIsAddedRenamedAndDeletedOnItsTabAndTheRenameReachesTheMusicBrowse) {
  {
    // The inner block gives the lock back before RunProgram starts.
    runtime::LockScope lock;
    StoreRecords(db::MusikKategorie, {{{"MUS1:Kategorie", "Jazz"}}});
    // The album holds its category as the text "Jazz", which gives the later rename a record to
    // carry over to.
    StoreRecords(db::Titel, {{{"MTIT:AlbumNr", 1}, {"MTIT:Name", "Miles"}, {"MTIT:Kategorie", "Jazz"}}});
  }
  // A failing ASSERT leaves only this lambda, skipping the remaining steps and the closing of the
  // frame; the exit code is checked outside it.
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "Lar&ido", "Kategorien");
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    qt::WindowView* window = WaitForWindow(r, kWindow);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Widget()->windowTitle(), "Larido Kategorien");

    auto* tabs = qobject_cast<QTabBar*>(ControlWidget(r, *window, "?Sheet1"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 7);
    // QRect::right() is the last pixel inside the tab, hence the - 1: in a bar 300 wide, a tab at
    // x 200 with width 100 ends at 299 and just fits.
    for (int k = 0; k < tabs->count(); ++k)
      EXPECT_LE(tabs->tabRect(k).right(), tabs->width() - 1) << tabs->tabText(k).toStdString() << " is cut off";
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(window->Widget()->windowTitle(), "Kategorie (Musik)");
    QTableWidget* list = ListTable(r, *window, "?List:2");
    ASSERT_TRUE(list && list->isVisible());
    // Used down to the last step, so the category window has to stay open throughout.
    QTableWidget& table = *list;
    EXPECT_EQ(ColumnTexts(table, "Kategorie"), QStringList({"Jazz"}));

    // Insert on the list opens the form; Return saves.
    table.setFocus(Qt::MouseFocusReason);
    // Press names no widget, so the key relies on the focus given to the list just before.
    Press(Qt::Key_Insert);
    ASSERT_TRUE(WaitForWindow(r, kForm));
    Type("Blues");
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitForClose(r, kForm));
    EXPECT_EQ(ColumnTexts(table, "Kategorie"), QStringList({"Blues", "Jazz"}));
    // "Blues" sorts ahead of "Jazz", so the new record is row 0.
    EXPECT_EQ(table.currentRow(), 0) << "the new category selected";

    // Jazz, not the selected row, double-clicked: its own form renames it.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualItemRect(table.item(1, 0)).center());
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    auto* entryField = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?MUS1:Kategorie"));
    ASSERT_TRUE(entryField);
    // Finding "Jazz" here shows that the double click acted on row 1 and not on the selected
    // "Blues".
    EXPECT_EQ(entryField->text().trimmed(), "Jazz");
    entryField->setFocus(Qt::MouseFocusReason);
    // Without the selection, typing would add to the old text instead of replacing it.
    entryField->selectAll();
    Type("Swing");
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitForClose(r, kForm));
    EXPECT_EQ(ColumnTexts(table, "Kategorie"), QStringList({"Blues", "Swing"}));
    // The album itself was never opened; saving the category form changed its stored text.
    EXPECT_EQ(Stored(db::Titel, "MTIT:Kategorie"), std::vector<std::string>{"Swing"});

    QAction* music = MenuEntry(frame, "Lar&ido", "&Musik");
    ASSERT_TRUE(music && music->isEnabled());
    music->trigger();
    qt::WindowView* browse = WaitForWindow(r, "MUSIK$QUICKWINDOW");
    ASSERT_TRUE(browse);
    QTableWidget* items = ListTable(r, *browse);
    ASSERT_TRUE(items);
    EXPECT_EQ(ColumnTexts(*items, "Kategorie"), QStringList({"Swing"}));
    browse->Widget()->close();
    // The music browse must be gone before the category window is activated and given the keys
    // again.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf("MUSIK$QUICKWINDOW") == nullptr; }));

    // The Delete key deletes Blues at once.
    window->Widget()->activateWindow();
    ASSERT_TRUE(qt::testing::Settle());
    table.setFocus(Qt::MouseFocusReason);
    // The last click on this list was on row 1, so row 0, "Blues", is made current explicitly
    // before the key.
    table.setCurrentCell(0, 0);
    ASSERT_TRUE(qt::testing::Settle());
    Press(Qt::Key_Delete);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(ColumnTexts(table, "Kategorie"), QStringList({"Swing"}));
    // Checks the file as well as the list, and that "Swing" is the one category left.
    EXPECT_EQ(Stored(db::MusikKategorie, "MUS1:Kategorie"), std::vector<std::string>{"Swing"});
    frame.close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
