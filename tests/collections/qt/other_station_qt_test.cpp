// The collections' item forms while another station writes the same file (a change or a
// lending made there meanwhile is shown, never written over), and two browses of one
// collection, where the item lent through one is acted on in the other only as it is now;
// the prices and running times typed into the same forms under a German desktop.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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
#include "tests/app/other_station_cases.h"
#include "tests/app/program_harness.h"
#include "tests/app/typed_numbers_cases.h"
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

// An address to lend to, the musician OK finds in the musicians' list, and the one
// item with that title.
void StoreItem(const Item& i, const char* title) {
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Name = "Berg";
  });
  if (i.file == &db::Titel) lrd::testing::StoreRecords(db::Musiker, {{{"MUS:Musiker", "Abba"}}});
  runtime::LockScope lock;
  lrd::testing::FieldValues item = i.asTheFormSavesIt;
  item.insert(item.end(), {{i.number, 1}, {i.title, title}});
  lrd::testing::StoreRecords(*i.file, {item});
}

// The item's form as a form another station writes under: the other station lends it.
std::vector<StationCase> StationCases() {
  std::vector<StationCase> out;
  for (const Item& i : kItems)
    out.push_back({.name = i.name,
                   .open = [&i](qt::Renderer&, qt::FrameView& frame) { MenuEntry(frame, "Lar&ido", i.menuEntry)->trigger(); },
                   .window = i.browse,
                   .list = "?Browse:1",
                   .form = i.form,
                   .file = i.file,
                   .text = i.title,
                   .required = nullptr,
                   .store = [&i](const char* title) { StoreItem(i, title); },
                   .elsewhere = {{i.borrower, 1}}});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Collections, OtherStationQtTest, ::testing::ValuesIn(StationCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The item forms' numbers, in the order of kItems.
std::vector<TypedNumbersCase> TypedNumbersCases() {
  const std::vector<std::vector<TypedNumber>> numbers = {
      {{"MTIT:Preis", "12,99", "12.99", "12,99"}, {"MTIT:Laufzeit", "9.22", "9.22", "9.22"}},
      {{"VID:Preis", "1.234,56", "1234.56", "1.234,56"},
       {"VID:Laufzeit", "125", "125", "125"},
       {"VID:KassettenLaufzeit", "240", "240", "240"}},
      {{"BUCH:Preis", "99.999,99", "99999.99", "99.999,99"}},
      {{"SW:Preis", "-0,01", "-0.01", "-0,01"}},
      {{"WER:Preis", "0,5", "0.50", "0,50"}},
  };
  const std::vector<StationCase> windows = StationCases();
  std::vector<TypedNumbersCase> out;
  for (std::size_t i = 0; i < windows.size(); ++i) out.push_back({windows[i], numbers.at(i)});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Collections, TypedNumbersQtTest, ::testing::ValuesIn(TypedNumbersCases()), TypedNumbersName);

class TwoBrowsesQtTest : public ::testing::TestWithParam<Item> {
 protected:
  std::vector<std::string> Stored() {
    const Item& i = GetParam();
    runtime::LockScope lock;
    return lrd::testing::StoredRecords(*i.file, {i.number, i.title, i.borrower});
  }
  QLineEdit* TitleEntry(qt::Renderer& r, qt::WindowView& form) {
    return Control<QLineEdit>(r, form, std::string("?") + GetParam().title);
  }
};

TEST_P(TwoBrowsesQtTest, AnItemLentThroughOneBrowseIsDeletedInTheOtherOnlyAsItIsNow) {
  const Item& i = GetParam();
  StoreItem(i, "Alt");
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

// The item lent to address 1 in its form, chosen while the address was there; another
// station deletes the address before OK. OK refuses the lending and keeps the form with
// what was typed; another address's number typed then is saved.
TEST_P(TwoBrowsesQtTest, ALendingToAnAddressDeletedElsewhereIsRefusedAtOk) {
  const Item& i = GetParam();
  StoreItem(i, "Alt");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    MenuEntry(frame, "Lar&ido", i.menuEntry)->trigger();
    qt::WindowView* browse = WaitForWindow(r, i.browse);
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, i.form);
    ASSERT_TRUE(form);
    Retype(TitleEntry(r, *form), "Neu");
    // Into the borrower number: the address list, whose one address is chosen.
    Click(ControlWidget(r, *form, std::string("?") + i.borrower));
    qt::WindowView* addresses = WaitForWindow(r, "SELECTADRESS$QUICKWINDOW");
    ASSERT_TRUE(addresses);
    Click(ControlWidget(r, *addresses, "?Select"));
    ASSERT_TRUE(WaitForClose(r, "SELECTADRESS$QUICKWINDOW"));
    {
      runtime::LockScope lock;
      ASSERT_TRUE(store::Open(db::Adressen));
      ADR.AdressNr = 1;
      ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
      ASSERT_TRUE(store::Delete(db::Adressen));
      store::Close(db::Adressen);
    }
    Click(ControlWidget(r, *form, "?OK"));
    EXPECT_EQ(AnswerEveryMessage(QMessageBox::Ok), QStringList({"Field Contents Error"}));
    ASSERT_EQ(r.ViewOf(i.form), form) << "the form stays";
    EXPECT_EQ(TitleEntry(r, *form)->text().trimmed(), "Neu") << "what was typed is kept";
    EXPECT_EQ(Stored(), std::vector<std::string>{"1|Alt|0"});
    // The focus is on the refused number; another address's number typed there is saved.
    QLineEdit* number = Control<QLineEdit>(r, *form, std::string("?") + i.borrower);
    QWidget* window = r.WidgetOf(i.form)->window();
    window->activateWindow();
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return window->isActiveWindow(); }));
    ASSERT_EQ(QApplication::focusWidget(), number);
    lrd::testing::StoreRecord(db::Adressen, [] {
      ADR.AdressNr = 2;
      ADR.Name = "Kunz";
    });
    Retype(number, "2");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, i.form));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"1|Neu|2"});
}

INSTANTIATE_TEST_SUITE_P(Collections, TwoBrowsesQtTest, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
