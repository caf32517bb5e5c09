// An item's form in the real window while another station writes the same file: a change
// or a lending made there meanwhile is never written over, a save while the store is
// locked keeps what was typed, and every way out of a new item's form leaves nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/store_lock.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"
#include "tests/collections/stored_records.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

struct Item {
  const char* name;
  const char* menuEntry;
  const char* browse;
  const char* form;
  const store::Declaration* file;
  const char* number;    // the item's number field
  const char* title;     // a text field with its entry "?" + field
  const char* column;    // its column's header in the browse
  const char* borrower;  // its lending field
  lrd::testing::FieldValues asTheFormSavesIt;  // fields the form checks at OK, and the list sorts by
};

void PrintTo(const Item& i, std::ostream* os) { *os << i.name; }

class OtherStationQtTest : public ::testing::TestWithParam<Item> {
 protected:
  void SetUp() override {
    lrd::testing::StoreRecord(db::Adressen, [] {
      ADR.AdressNr = 1;
      ADR.Name = "Berg";
    });
  }
  void StoreItem(const char* title) {
    const Item& i = GetParam();
    runtime::LockScope lock;
    lrd::testing::FieldValues item = i.asTheFormSavesIt;
    item.insert(item.end(), {{i.number, 1}, {i.title, title}});
    lrd::testing::StoreRecords(*i.file, {item});
  }
  std::vector<std::string> Stored() {
    const Item& i = GetParam();
    runtime::LockScope lock;
    return lrd::testing::StoredRecords(*i.file, {i.number, i.title, i.borrower});
  }
  // Another station lends the only item and retitles it; no window hears of it.
  void LendElsewhere(const char* title) {
    const Item& i = GetParam();
    runtime::LockScope lock;
    const store::Declaration& file = *i.file;
    ASSERT_TRUE(store::Open(file));
    store::SetRecordOrder(file);
    ASSERT_TRUE(store::Next(file));
    store::SetField(file, i.title, title);
    store::SetField(file, i.borrower, 1);
    ASSERT_TRUE(store::Put(file));
    store::Close(file);
  }
  QLineEdit* TitleEntry(qt::Renderer& r, qt::WindowView& form) {
    return Control<QLineEdit>(r, form, std::string("?") + GetParam().title);
  }
};

TEST_P(OtherStationQtTest, ALendingMadeElsewhereWhileTheFormWaitsIsShownNotWrittenOver) {
  const Item& i = GetParam();
  StoreItem("Alt");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", i.menuEntry, i.browse);
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, i.form);
    ASSERT_TRUE(form);
    Retype(TitleEntry(r, *form), "Neu");
    LendElsewhere("Fremd");

    Click(ControlWidget(r, *form, "?OK"));
    QMessageBox* box = WaitForMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Record Was Not Updated");
    Answer(*box, QMessageBox::Ok);
    ASSERT_EQ(r.ViewOf(i.form), form) << "the form stays open";
    EXPECT_EQ(TitleEntry(r, *form)->text().trimmed(), "Fremd") << "it shows the store as it is";
    EXPECT_EQ(Stored(), std::vector<std::string>{"1|Fremd|1"});

    // OK now saves what is shown, lending and all.
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, i.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"1|Fremd|1"});
}

TEST_P(OtherStationQtTest, ASaveWhileTheStoreIsLockedKeepsTheFormAndWhatWasTyped) {
  const Item& i = GetParam();
  StoreItem("Alt");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", i.menuEntry, i.browse);
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, i.form);
    ASSERT_TRUE(form);
    Retype(TitleEntry(r, *form), "Neu");
    {
      lrd::testing::StoreLock held;
      ASSERT_TRUE(held.held());
      lrd::testing::LockClock clock;
      Click(ControlWidget(r, *form, "?OK"));
      // The failure is told, and the try-again question is answered by staying.
      EXPECT_EQ(AnswerEveryMessage(QMessageBox::Cancel),
                QStringList({"Transaction Framing Error", "Record Update Error"}));
      ASSERT_EQ(r.ViewOf(i.form), form) << "the form stays open";
      EXPECT_EQ(TitleEntry(r, *form)->text().trimmed(), "Neu") << "what was typed is kept";
    }
    EXPECT_EQ(Stored(), std::vector<std::string>{"1|Alt|0"});
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, i.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"1|Neu|0"});
}

// Every way out of a new item's form but OK leaves the store as it was.
TEST_P(OtherStationQtTest, EveryWayOutOfANewItemButOkLeavesNothingBehind) {
  const Item& i = GetParam();
  StoreItem("Alt");
  enum class Out { Cancel, Escape, CloseBox };
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", i.menuEntry, i.browse);
    ASSERT_TRUE(browse);
    for (const Out out : {Out::Cancel, Out::Escape, Out::CloseBox}) {
      SCOPED_TRACE(static_cast<int>(out));
      Click(ControlWidget(r, *browse, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, i.form);
      ASSERT_TRUE(form);
      Retype(TitleEntry(r, *form), "Neu");
      if (out == Out::Cancel) Click(ControlWidget(r, *form, "?Cancel"));
      if (out == Out::Escape) Press(Qt::Key_Escape);
      if (out == Out::CloseBox) r.WidgetOf(i.form)->close();
      ASSERT_TRUE(WaitForClose(r, i.form));
      EXPECT_EQ(Stored(), std::vector<std::string>{"1|Alt|0"});
    }
  });
  EXPECT_EQ(code, 0);
}

// Two browses of one collection: the item lent through one is acted on in the other
// only as it is stored now.
TEST_P(OtherStationQtTest, AnItemLentThroughOneBrowseIsDeletedInTheOtherOnlyAsItIsNow) {
  const Item& i = GetParam();
  StoreItem("Alt");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "Lar&ido", i.menuEntry);
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_TRUE(WaitForWindow(r, i.browse));
    entry->trigger();
    std::vector<qt::ChildView*> browses;
    ASSERT_TRUE(qt::testing::PumpUntil([&] {
      browses = ChildWindows(frame, i.browse);
      return browses.size() == 2;
    }));
    ASSERT_TRUE(qt::testing::Settle());
    qt::ChildView& stale = *browses[0];
    qt::ChildView& lending = *browses[1];
    QTableWidget& staleList = *ListTable(r, stale);
    ASSERT_EQ(staleList.rowCount(), 1);

    Click(ControlWidget(r, lending, "?Change"));
    qt::WindowView* form = WaitForWindow(r, i.form);
    ASSERT_TRUE(form);
    Retype(TitleEntry(r, *form), "Verliehen");
    // Into the borrower number while it names nobody: the address list, whose one
    // address is chosen.
    Click(ControlWidget(r, *form, std::string("?") + i.borrower));
    qt::WindowView* addresses = WaitForWindow(r, "SELECTADRESS$QUICKWINDOW");
    ASSERT_TRUE(addresses);
    Click(ControlWidget(r, *addresses, "?Select"));
    ASSERT_TRUE(WaitForClose(r, "SELECTADRESS$QUICKWINDOW"));
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, i.form));
    ASSERT_EQ(Stored(), std::vector<std::string>{"1|Verliehen|1"});

    // The other browse, brought to the front by its row, shows and deletes the item as
    // it is now.
    QTest::mouseClick(staleList.viewport(), Qt::LeftButton, Qt::NoModifier,
                      staleList.visualItemRect(staleList.item(0, 0)).center());
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(frame.Area()->activeSubWindow(), &stale);
    EXPECT_EQ(ColumnTexts(staleList, i.column), QStringList({"Verliehen"}));
    Click(ControlWidget(r, stale, "?Delete"));
    qt::WindowView* asked = WaitForWindow(r, i.form);
    ASSERT_TRUE(asked);
    EXPECT_EQ(TitleEntry(r, *asked)->text().trimmed(), "Verliehen") << "the item as it is now";
    Click(ControlWidget(r, *asked, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, i.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"1|Verliehen|1"});
}

const Item kItems[] = {
    {"Music", "&Musik", "MUSIK$QUICKWINDOW", "UPDATEMUSIKTITEL$QUICKWINDOW", &db::Titel, "MTIT:AlbumNr", "MTIT:Titel", "Titel",
     "MTIT:VerliehenAn", {{"MTIT:Name", "Abba"}, {"MTIT:Tonträger", "CD"}, {"MTIT:Bewertung", 1}}},
    {"Videos", "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "UPDATEVIDEO$QUICKWINDOW", &db::Video, "VID:VideoNr", "VID:Titel", "Titel",
     "VID:VerliehenAn", {{"VID:FreigegebenAb", 6}, {"VID:Bewertung", 1}}},
    {"Books", "&Bücher", "BROWSEBUECHER$QUICKWINDOW", "UPDATEBUECHER$QUICKWINDOW", &db::Buecher, "BUCH:BuchNr",
     "BUCH:Titel1", "Titel 1", "BUCH:VerliehenAn", {{"BUCH:Autor1", "Ende"}}},
    {"Software", "&Software", "SOFTWARE$QUICKWINDOW", "UPDATESOFTWARE$QUICKWINDOW", &db::Software, "SW:SoftwareNr",
     "SW:Bezeichnung", "Bezeichnung", "SW:VerliehenAn"},
    {"Tools", "&Werkzeuge / Maschinen", "WERKZEUG$QUICKWINDOW", "UPDATEWERKZEUG$QUICKWINDOW", &db::Werkzeuge,
     "WER:WerkzeugNr", "WER:Bezeichnung", "Bezeichnung", "WER:VerliehenAn"},
};

INSTANTIATE_TEST_SUITE_P(Collections, OtherStationQtTest, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
