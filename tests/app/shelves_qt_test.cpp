// The video and book collections in the real window: opened from the frame's menu, a
// locator typed on the list, and a new item typed into its form and saved with Return.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

#include "platform/qt/list_view.h"
#include "platform/runtime/global_lock.h"
#include "tests/app/program_harness.h"
#include "tests/collections/shelf_store.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

using lrd::testing::StoredBooks;
using lrd::testing::StoredVideos;

// One row of the table at the end of the file, holding what differs between the two collections so
// that one test body serves both. The menu entry, window names and control names are looked up in
// the running program, so they must match it exactly.
struct Shelf {
  const char* name;
  const char* menuEntry;
  const char* browse;
  const char* locator;  // the locator entry of the default tab
  const char* typed;    // what locates the second row there
  const char* form;
  const char* titleField;
  std::function<void()> store;
  // Reads the collection back as one line of text per record, which the test compares with
  // storedAfter as a whole. A changed, missing or additional record therefore fails it too.
  std::function<std::vector<std::string>()> stored;
  std::vector<std::string> storedAfter;
};

class ShelfQtTest : public ::testing::TestWithParam<Shelf> {};

TEST_P(ShelfQtTest, OpensFromTheMenuLocatesWhatIsTypedAndSavesANewItemWithReturn) {
  const Shelf& s = GetParam();
  {
    // The lock covers the filling of the store alone. The block ends before RunProgram, so the
    // test does not hold it while the program runs.
    runtime::LockScope lock;
    s.store();
  }
  // An ASSERT inside the lambda leaves only the lambda, so the checks after RunProgram still run.
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "Lar&ido", s.menuEntry);
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    qt::WindowView* browse = WaitForWindow(r, s.browse);
    ASSERT_TRUE(browse);
    auto* list = dynamic_cast<qt::ListView*>(ControlWidget(r, *browse, "?Browse:1"));
    ASSERT_TRUE(list);
    // Type below is given no widget, so where the keys land depends on the focus checked here.
    ASSERT_EQ(QApplication::focusWidget(), list->Table()) << "the browse starts on its list";
    ASSERT_EQ(list->Table()->currentRow(), 0);
    Type(s.typed);
    ASSERT_TRUE(qt::testing::Settle());
    // Rows count from 0 here. "br" finds Brazil after Alphaville; "ka" finds Kafka after Grass in
    // author order, although Kafka was stored first.
    EXPECT_EQ(list->Table()->currentRow(), 1) << "the second row begins with the typed text";
    auto* locator = qobject_cast<QLineEdit*>(ControlWidget(r, *browse, s.locator));
    ASSERT_TRUE(locator);
    EXPECT_EQ(locator->text().toStdString(), s.typed);

    Click(ControlWidget(r, *browse, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, s.form);
    ASSERT_TRUE(form);
    Click(ControlWidget(r, *form, s.titleField));
    Type("Casablanca");
    Press(Qt::Key_Return);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(s.form), nullptr) << "the form saved and closed";
  });
  EXPECT_EQ(code, 0);
  runtime::LockScope lock;
  // The new record carries number 3, which the test never typed, and only its title is filled. The
  // book list locates by author but the form is given a title, so the expected author stays empty.
  EXPECT_EQ(s.stored(), s.storedAfter);
}

const Shelf kShelves[] = {
    {"Videos", "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "?VID:Titel", "br", "UPDATEVIDEO$QUICKWINDOW", "?VID:Titel",
     [] { lrd::testing::StoreVideos({{.number = 1, .titel = "Alphaville"}, {.number = 2, .titel = "Brazil"}}); },
     StoredVideos, {"1|0|Alphaville||6|1|0", "2|0|Brazil||6|1|0", "3|0|Casablanca||6|1|0"}},
    {"Buecher", "&Bücher", "BROWSEBUECHER$QUICKWINDOW", "?BUCH:Autor1", "ka", "UPDATEBUECHER$QUICKWINDOW", "?BUCH:Titel1",
     [] {
       lrd::testing::StoreBooks({{.number = 1, .titel1 = "Der Process", .autor1 = "Kafka"},
                                 {.number = 2, .titel1 = "Die Blechtrommel", .autor1 = "Grass"}});
     },
     StoredBooks, {"1|Der Process||Kafka||||0", "2|Die Blechtrommel||Grass||||0", "3|Casablanca||||||0"}},
};

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, hence "Buecher" without its umlaut.
INSTANTIATE_TEST_SUITE_P(Collections, ShelfQtTest, ::testing::ValuesIn(kShelves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
