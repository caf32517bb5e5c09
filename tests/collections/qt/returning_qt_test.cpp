// Returning a lent item in the real window: the borrower's number cleared in the item's
// form, whose borrower display follows at once, and the browse's lent tab and its
// borrower line after the save.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <ostream>

#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"
#include "tests/collections/stored_records.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Stores one address and one item lent to it, runs the program over that store, and checks the
// return in the widgets while the program runs and in the item's file after it has ended. One test
// body serves each collection; a Lending row supplies the menu entry, window labels, field names
// and texts in which they differ. The lambda given to RunProgram drives browse and form, and the
// list and line widgets fetched before the form opens are read again after it closes.
struct Lending {
  const char* name;
  const char* menuEntry;
  const char* browse;
  const char* form;
  const store::Declaration* file;
  const char* number;    // the item's number field
  const char* borrower;  // its lending field, with its entry "?" + field
  const char* borrowerName;  // the entry that shows the borrower's name
  const char* nobodyText;
  // Rows that omit this get an empty value by aggregate initialization, so their item is stored
  // with number and borrower alone.
  lrd::testing::FieldValues asTheFormSavesIt;  // fields the form checks at OK
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Lending's namespace;
// failures then name the collection instead of dumping the struct's bytes.
void PrintTo(const Lending& l, std::ostream* os) { *os << l.name; }

class ReturningQtTest : public ::testing::TestWithParam<Lending> {};

TEST_P(ReturningQtTest, TheLastLentItemReturnedLeavesTheLentTabEmptyAndItsLineNamingNobody) {
  const Lending& l = GetParam();
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Name = "Berg";
    ADR.Vorname = "Ida";
  });
  {
    runtime::LockScope lock;
    lrd::testing::FieldValues item = l.asTheFormSavesIt;
    // Borrower 1 is the AdressNr stored above; that link is what lets the browse's line begin with
    // "Berg,Ida".
    item.insert(item.end(), {{l.number, 1}, {l.borrower, 1}});
    lrd::testing::StoreRecords(*l.file, {item});
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", l.menuEntry, l.browse);
    // A failed ASSERT returns from the lambda alone, so the checks after RunProgram still run.
    ASSERT_TRUE(browse);
    ChooseTab(r, *browse, "Verliehen");
    QTableWidget* list = ListTable(r, *browse);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rowCount(), 1);
    auto* line = Control<QPlainTextEdit>(r, *browse, "?VerleihInfo");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_TRUE(line->toPlainText().startsWith("Berg,Ida")) << line->toPlainText().toStdString();

    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, l.form);
    ASSERT_TRUE(form);
    auto* entry = Control<QLineEdit>(r, *form, std::string("?") + l.borrower);
    ASSERT_TRUE(entry);
    Click(entry);
    ASSERT_TRUE(qt::testing::Settle());
    // Selects the "1" already in the entry so that the typed 0 replaces it; otherwise the digits
    // would stand side by side, as in "10".
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    auto* name = Control<QLineEdit>(r, *form, l.borrowerName);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Berg");
    Type("0");
    // Tab leaves the entry before OK is clicked, so the emptied name cannot come from the save.
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(name->text(), "") << "the form shows nobody as the borrower";
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, l.form));

    EXPECT_EQ(list->rowCount(), 0) << "nothing is lent";
    EXPECT_EQ(line->toPlainText().toStdString(), l.nobodyText);
  });
  EXPECT_EQ(code, 0);
  runtime::LockScope lock;
  // A single "1|0" shows that the item was changed in place: number 1 kept, borrower 0, no second
  // record.
  EXPECT_EQ(lrd::testing::StoredRecords(*l.file, {l.number, l.borrower}), std::vector<std::string>{"1|0"});
}

const Lending kLendings[] = {
    {"Music", "&Musik", "MUSIK$QUICKWINDOW", "UPDATEMUSIKTITEL$QUICKWINDOW", &db::Titel, "MTIT:AlbumNr",
     "MTIT:VerliehenAn", "?ADR:Name", "Keine Tonträger verliehen !", {{"MTIT:Tonträger", "CD"}, {"MTIT:Bewertung", 1}}},
    {"Videos", "&Videos", "BROWSEVIDEOS$QUICKWINDOW", "UPDATEVIDEO$QUICKWINDOW", &db::Video, "VID:VideoNr",
     "VID:VerliehenAn", "?ADR:Name", "Keine Videos verliehen !", {{"VID:FreigegebenAb", 6}, {"VID:Bewertung", 1}}},
    {"Books", "&Bücher", "BROWSEBUECHER$QUICKWINDOW", "UPDATEBUECHER$QUICKWINDOW", &db::Buecher, "BUCH:BuchNr",
     "BUCH:VerliehenAn", "?ADR:Name", "Keine Bücher verliehen !"},
    {"Software", "&Software", "SOFTWARE$QUICKWINDOW", "UPDATESOFTWARE$QUICKWINDOW", &db::Software, "SW:SoftwareNr",
     "SW:VerliehenAn", "?VER1:Name", "Keine Software verliehen !"},
    {"Tools", "&Werkzeuge / Maschinen", "WERKZEUG$QUICKWINDOW", "UPDATEWERKZEUG$QUICKWINDOW", &db::Werkzeuge,
     "WER:WerkzeugNr", "WER:VerliehenAn", "?ADR:Name", "Keine Werkzeuge verliehen !"},
};

// The suffix becomes part of the test's name, so each row's name must be unique and made of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Collections, ReturningQtTest, ::testing::ValuesIn(kLendings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
