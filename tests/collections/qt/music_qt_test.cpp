// The music collection in the real window: opened from the toolbar, an album entered by
// keyboard and mouse with a new musician on the way, found by typing on the list, opened
// by a double click and deleted by its key; a row replaced elsewhere opens no form.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "core/store/music_files.h"
#include "platform/qt/list_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/text.h"
#include "platform/ui/feedback.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

using lrd::testing::OpenOrCreate;

constexpr char kBrowse[] = "MUSIK$QUICKWINDOW";
constexpr char kForm[] = "UPDATEMUSIKTITEL$QUICKWINDOW";
constexpr char kMusician[] = "UPDATEMUSIKER$QUICKWINDOW";

void AddAlbum(int number, const char* name, const char* category = "") {
  store::Clear(db::Titel);
  MTIT.AlbumNr = number;
  MTIT.Name = name;
  MTIT.Kategorie = category;
  MTIT.Tonträger = "CD";  // what the form's OK asks of every album
  MTIT.Bewertung = 1;
  ASSERT_TRUE(store::Add(db::Titel));
}

// One field of every stored album, in record order.
std::vector<std::string> Stored(std::string_view field = "MTIT:Name") {
  runtime::LockScope lock;
  std::vector<std::string> out;
  OpenOrCreate(db::Titel);
  store::SetRecordOrder(db::Titel);
  while (store::Next(db::Titel))
    out.push_back(std::string(text::TrimRight(text::ToText(store::GetField(db::Titel, field)))));
  store::Close(db::Titel);
  return out;
}

QString TextOf(qt::Renderer& r, qt::WindowView& view, const char* use) {
  QWidget* w = ControlWidget(r, view, use);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().trimmed();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().trimmed();
  return "<none>";
}

qt::ListView* ListOf(qt::Renderer& r, qt::WindowView& view) {
  return dynamic_cast<qt::ListView*>(ControlWidget(r, view, "?Browse:1"));
}

// One album in a file of its own, before the program starts.
void StoreAlbum(int number, const char* name, const char* category = "") {
  runtime::LockScope lock;
  OpenOrCreate(db::Titel);
  AddAlbum(number, name, category);
  store::Close(db::Titel);
}

// The browse from the menu, and the form of its first album by the mouse on "Bearbeiten".
qt::WindowView* ChangeFirstAlbum(qt::Renderer& r, qt::FrameView& frame) {
  qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Musik", kBrowse);
  if (!browse) return nullptr;
  Click(ControlWidget(r, *browse, "?Change"));
  return WaitForWindow(r, kForm);
}

TEST(MusicQt, AnAlbumTypedWithANewMusicianIsFoundByTypingOpenedByDoubleClickAndDeletedByItsKey) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = ToolbarButton(frame, "Musik CD MC LP");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    Click(frame.Tools()->widgetForAction(button));
    qt::WindowView* browse = WaitForWindow(r, kBrowse);
    ASSERT_TRUE(browse);
    qt::ListView* list = ListOf(r, *browse);
    ASSERT_TRUE(list);
    QTableWidget& table = *list->Table();
    EXPECT_EQ(table.rowCount(), 0);

    Click(ControlWidget(r, *browse, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    EXPECT_EQ(TextOf(r, *form, "?MTIT:AlbumNr"), "1");
    auto* performer = qobject_cast<QComboBox*>(ControlWidget(r, *form, "?MTIT:Name"));
    ASSERT_TRUE(performer && performer->lineEdit());
    performer->lineEdit()->setFocus(Qt::MouseFocusReason);
    Type("Abba");
    Press(Qt::Key_Tab);  // an unknown musician opens the musician form
    qt::WindowView* musician = WaitForWindow(r, kMusician);
    ASSERT_TRUE(musician);
    EXPECT_EQ(TextOf(r, *musician, "?MUS:Musiker"), "Abba");
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitForClose(r, kMusician));
    ControlWidget(r, *form, "?MTIT:Titel")->setFocus(Qt::MouseFocusReason);
    Type("Gold");
    Press(Qt::Key_Tab);
    ControlWidget(r, *form, "?MTIT:Preis")->setFocus(Qt::MouseFocusReason);
    Type("12,34");
    Press(Qt::Key_Return);  // the default button
    ASSERT_TRUE(WaitForClose(r, kForm));
    EXPECT_EQ(ColumnTexts(table, "Interpret"), QStringList({"Abba"}));
    EXPECT_EQ(ColumnTexts(table, "Titel"), QStringList({"Gold"}));
    EXPECT_EQ(TextOf(r, *browse, "?SummePreis"), "12,34");
    EXPECT_EQ(Stored(), std::vector<std::string>{"Abba"});

    // Typed on the list, the text goes into the locator, a quote and a percent sign too.
    table.setFocus(Qt::MouseFocusReason);
    Type("ab'%");
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(TextOf(r, *browse, "?MTIT:Name"), "ab'%");
    EXPECT_EQ(table.rowCount(), 1);

    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualItemRect(table.item(0, 0)).center());
    form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Widget()->windowTitle(), "Tonträger  (Abba)");
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, kForm));

    table.setFocus(Qt::MouseFocusReason);
    Press(Qt::Key_Delete);
    form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    EXPECT_TRUE(ControlWidget(r, *form, "?Trash")->isVisible());
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_TRUE(Stored().empty());
  });
  EXPECT_EQ(code, 0);
}

// Another station deleted the highlighted album and a new one took its number: the
// mouse on "Bearbeiten" opens no form for the newcomer.
TEST(MusicQt, ChangeOnAnAlbumReplacedElsewhereBeepsAndShowsTheStoreInstead) {
  {
    runtime::LockScope lock;
    OpenOrCreate(db::Titel);
    AddAlbum(1, "Abba");
    AddAlbum(2, "Queen");
    store::Close(db::Titel);
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Musik", kBrowse);
    ASSERT_TRUE(browse);
    QTableWidget& table = *ListOf(r, *browse)->Table();
    ASSERT_EQ(ColumnTexts(table, "Interpret"), QStringList({"Abba", "Queen"}));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualItemRect(table.item(1, 0)).center());
    ASSERT_TRUE(qt::testing::Settle());
    {
      runtime::LockScope lock;
      ASSERT_TRUE(store::Open(db::Titel));
      MTIT.AlbumNr = 2;
      ASSERT_TRUE(store::Get(db::Titel, *db::Titel.key("KEYALBUMNR")));
      ASSERT_TRUE(store::Delete(db::Titel));
      AddAlbum(2, "Reamonn");
      store::Close(db::Titel);
    }
    const int beeps = ui::BeepCount();
    Click(ControlWidget(r, *browse, "?Change"));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(kForm), nullptr) << "no form for an album the user did not see";
    EXPECT_EQ(ui::BeepCount(), beeps + 1);
    EXPECT_EQ(ColumnTexts(table, "Interpret"), QStringList({"Abba", "Reamonn"}));
  });
  EXPECT_EQ(code, 0);
}

// Clicking into the borrower number of an album that is not lent opens the address
// list once; leaving it with Escape comes back to the form, and nothing opens again.
TEST(MusicQt, ClickingIntoTheBorrowerNumberOpensTheAddressListOnce) {
  StoreAlbum(1, "Abba");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeFirstAlbum(r, frame);
    ASSERT_TRUE(form);
    Click(ControlWidget(r, *form, "?MTIT:VerliehenAn"));
    qt::WindowView* addresses = WaitForWindow(r, "SELECTADRESS$QUICKWINDOW");
    ASSERT_TRUE(addresses);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "SELECTADRESS$QUICKWINDOW"));
    EXPECT_EQ(r.ViewOf("SELECTADRESS$QUICKWINDOW"), nullptr) << "the list does not open again";
    EXPECT_EQ(TextOf(r, *form, "?MTIT:VerliehenAn"), "0");
    Click(ControlWidget(r, *form, "?Cancel"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kForm) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

// An album stored without a carrier (its box has no radio chosen) is refused at OK with
// the focus where a person sees it: on the carrier box's first radio, which the space bar
// then chooses.
TEST(MusicQt, AnAlbumWithoutACarrierIsRefusedWithTheFocusOnTheCarrierBox) {
  {
    runtime::LockScope lock;
    OpenOrCreate(db::Titel);
    AddAlbum(1, "Abba");
    MTIT.Tonträger = "";
    ASSERT_TRUE(store::Put(db::Titel));
    store::Close(db::Titel);
    OpenOrCreate(db::Musiker);  // the performer OK finds in the musicians' list
    MUS.Musiker = "Abba";
    ASSERT_TRUE(store::Add(db::Musiker));
    store::Close(db::Musiker);
  }
  ASSERT_EQ(Stored("MTIT:Tonträger"), std::vector<std::string>{""});
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeFirstAlbum(r, frame);
    ASSERT_TRUE(form);
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(r.ViewOf(kForm), form) << "refused";
    auto* lp = qobject_cast<QRadioButton*>(ControlWidget(r, *form, "?MTIT:Tonträger:Radio1"));
    ASSERT_TRUE(lp);
    EXPECT_EQ(QApplication::focusWidget(), lp);
    Press(Qt::Key_Space);
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kForm) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored("MTIT:Tonträger"), std::vector<std::string>{"LP"});
}

// With an empty musician and category file, an album opened by the mouse shows the
// performer and category it was stored with; OK passes each through its lookup, so
// both end up in their lists.
TEST(MusicQt, AnAlbumWhosePerformerAndCategoryAreNotListedShowsThemAndOkAddsThemToTheirLists) {
  StoreAlbum(1, "Queen", "Rock");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = ChangeFirstAlbum(r, frame);
    ASSERT_TRUE(form);
    for (const char* use : {"?MTIT:Name", "?MTIT:Kategorie"}) {
      auto* box = qobject_cast<QComboBox*>(ControlWidget(r, *form, use));
      ASSERT_TRUE(box) << use;
      EXPECT_EQ(box->count(), 0) << use;
    }
    EXPECT_EQ(TextOf(r, *form, "?MTIT:Name"), "Queen");
    EXPECT_EQ(TextOf(r, *form, "?MTIT:Kategorie"), "Rock");
    ControlWidget(r, *form, "?MTIT:Titel")->setFocus(Qt::MouseFocusReason);
    Type("Innuendo");
    Click(ControlWidget(r, *form, "?OK"));
    for (const char* lookup : {"UPDATEMUSIKKATEGORIE$QUICKWINDOW", kMusician}) {
      qt::WindowView* added = WaitForWindow(r, lookup);
      ASSERT_TRUE(added) << lookup;
      Click(ControlWidget(r, *added, "?OK"));
    }
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kForm) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Stored(), std::vector<std::string>{"Queen"});
  EXPECT_EQ(Stored("MTIT:Kategorie"), std::vector<std::string>{"Rock"});
  EXPECT_EQ(Stored("MTIT:Titel"), std::vector<std::string>{"Innuendo"});
  runtime::LockScope lock;
  OpenOrCreate(db::Musiker);
  store::SetRecordOrder(db::Musiker);
  ASSERT_TRUE(store::Next(db::Musiker));
  EXPECT_EQ(text::TrimRight(MUS.Musiker.view()), "Queen");
  store::Close(db::Musiker);
}

}  // namespace
}  // namespace lrd::app::testing
