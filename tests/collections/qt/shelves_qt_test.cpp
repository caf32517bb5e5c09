// The video and book collections in the real window: opened from the frame's menu, a
// locator typed on the list, and a new item typed into its form and saved with Return.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include "core/store/book_files.h"
#include "core/store/video_files.h"
#include "platform/qt/list_view.h"
#include "platform/runtime/global_lock.h"
#include "tests/app/program_harness.h"
#include "tests/collections/stored_records.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

using lrd::testing::StoredRecords;
using lrd::testing::StoreRecords;

struct Shelf {
  const char* name;
  const char* menuEntry;
  const char* browse;
  const char* form;
  const store::Declaration* file;
  const char* number;  // the item's number field
  const char* sorted;  // the field of the default tab, with its locator entry "?" + field
  const char* first;   // the values of two items in it
  const char* second;
  const char* typed;   // what locates the second one
  const char* titel;   // the field a new item's title is typed into
  std::vector<std::string> storedAfter;  // number and title of each item
};

class ShelfQtTest : public ::testing::TestWithParam<Shelf> {};

TEST_P(ShelfQtTest, OpensFromTheMenuLocatesWhatIsTypedAndSavesANewItemWithReturn) {
  const Shelf& s = GetParam();
  {
    runtime::LockScope lock;
    StoreRecords(*s.file, {{{s.number, 1}, {s.sorted, s.first}}, {{s.number, 2}, {s.sorted, s.second}}});
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "Lar&ido", s.menuEntry);
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    qt::WindowView* browse = WaitForWindow(r, s.browse);
    ASSERT_TRUE(browse);
    auto* list = dynamic_cast<qt::ListView*>(ControlWidget(r, *browse, "?Browse:1"));
    ASSERT_TRUE(list);
    ASSERT_EQ(QApplication::focusWidget(), list->Table()) << "the browse starts on its list";
    ASSERT_EQ(list->Table()->currentRow(), 0);
    Type(s.typed);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(list->Table()->currentRow(), 1) << "the second row begins with the typed text";
    auto* locator = qobject_cast<QLineEdit*>(ControlWidget(r, *browse, std::string("?") + s.sorted));
    ASSERT_TRUE(locator);
    EXPECT_EQ(locator->text().toStdString(), s.typed);

    Click(ControlWidget(r, *browse, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, s.form);
    ASSERT_TRUE(form);
    Click(ControlWidget(r, *form, std::string("?") + s.titel));
    Type("Casablanca");
    Press(Qt::Key_Return);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(s.form), nullptr) << "the form saved and closed";
  });
  EXPECT_EQ(code, 0);
  runtime::LockScope lock;
  EXPECT_EQ(StoredRecords(*s.file, {s.number, s.titel}), s.storedAfter);
}

const Shelf kShelves[] = {
    {"Videos", "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "UPDATEVIDEO$QUICKWINDOW", &db::Video, "VID:VideoNr", "VID:Titel",
     "Alphaville", "Brazil", "br", "VID:Titel", {"1|Alphaville", "2|Brazil", "3|Casablanca"}},
    {"Buecher", "&Bücher", "BROWSEBUECHER$QUICKWINDOW", "UPDATEBUECHER$QUICKWINDOW", &db::Buecher, "BUCH:BuchNr",
     "BUCH:Autor1", "Grass", "Kafka", "ka", "BUCH:Titel1", {"1|", "2|", "3|Casablanca"}},
};

INSTANTIATE_TEST_SUITE_P(Collections, ShelfQtTest, ::testing::ValuesIn(kShelves),
                         [](const auto& info) { return std::string(info.param.name); });

// The running time is whole minutes: "1,5" is refused, as in every other whole-number
// field, and the form saves the minutes typed after it.
TEST(VideoQtTest, ARunningTimeWithAFractionIsRefusedNotRounded) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "UPDATEVIDEO$QUICKWINDOW");
    ASSERT_TRUE(form);
    Click(ControlWidget(r, *form, "?VID:Titel"));
    Type("Casablanca");
    auto* minutes = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?VID:Laufzeit"));
    ASSERT_TRUE(minutes);
    Click(minutes);
    Type("1,5");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_NE(minutes->text(), "2") << "not rounded";
    Click(minutes);
    minutes->selectAll();
    Type("102");
    Press(Qt::Key_Return);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf("UPDATEVIDEO$QUICKWINDOW"), nullptr) << "the form saved and closed";
  });
  EXPECT_EQ(code, 0);
  runtime::LockScope lock;
  EXPECT_EQ(StoredRecords(db::Video, {"VID:Titel", "VID:Laufzeit"}), std::vector<std::string>{"Casablanca|102"});
}

TEST(VideoQtTest, TypingAtOnceIntoANewVideoReplacesTheFirstFieldsPresetNumber) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "UPDATEVIDEO$QUICKWINDOW");
    ASSERT_TRUE(form);
    ASSERT_TRUE(qt::testing::Settle());
    auto* first = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(first) << "the form opens with the focus in an entry";
    ASSERT_EQ(first->text(), "0");
    Type("77");
    EXPECT_EQ(first->text(), "77");
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
