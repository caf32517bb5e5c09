// The program in the real window: keyboard and mouse through Qt, focus as Qt sees it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QContextMenuEvent>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>

#include "core/store/address_files.h"
#include "platform/os/program_start.h"
#include "platform/qt/list_cells.h"
#include "platform/qt/list_view.h"
#include "platform/qt/on_screen.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/text.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"
#include "tips/window/tip_calls_of_buttons.h"

namespace lrd::app::testing {
namespace {

// Labels, not captions: the tests look windows up by them through ViewOf, WaitForWindow and
// WaitForClose, and ChildrenLabelled compares them with Last().label. A label names a kind of
// window, so two open address browses share kBrowse and have to be told apart by their view
// pointers.
constexpr char kBrowse[] = "ADRESSEN$QUICKWINDOW";
constexpr char kForm[] = "UPDATEADRESSEN$QUICKWINDOW";
constexpr char kNumberForm[] = "UPDATEADRESSRUFNUMMERN$QUICKWINDOW";

// Every stored address, in record order, as its fields read.
std::vector<AdressenRecord> StoredAddresses() {
  // Held for the whole read, because Next hands its record over in the shared buffer ADR, and the
  // copy into the vector has to happen before anything else refills it. A file that does not open
  // gives an empty vector, the same answer as a file without records.
  runtime::LockScope lock;
  std::vector<AdressenRecord> out;
  if (!store::Open(db::Adressen)) return out;
  // Set before the first Next, so that index 0 in the tests is the first record of the file and
  // not the first by some key.
  store::SetRecordOrder(db::Adressen);
  while (store::Next(db::Adressen)) out.push_back(ADR);
  store::Close(db::Adressen);
  return out;
}

// The open windows with that label, oldest first.
std::vector<qt::ChildView*> ChildrenLabelled(qt::FrameView& frame, std::string_view label) {
  std::vector<qt::ChildView*> out;
  // Creation order does not change when another window is activated, so a caller can keep index 0
  // for the browse opened first and index 1 for the second. The cast yields null for sub-windows
  // of other types, which is tested before the label is read.
  for (QMdiSubWindow* sub : frame.Area()->subWindowList(QMdiArea::CreationOrder))
    if (auto* child = dynamic_cast<qt::ChildView*>(sub); child && child->Last().label == label) out.push_back(child);
  return out;
}

// Chooses the window titled so in the frame's window list, by mouse as a person does.
void ChooseInWindowMenu(qt::FrameView& frame, qt::ChildView& window) {
  // The function returns void because the ASSERT macros need that. A failed one leaves only this
  // helper and the calling test runs on, so callers check afterwards with Settle or the active
  // window that the choice took effect.
  QAction* top = nullptr;
  for (QAction* a : frame.menuBar()->actions())
    if (a->text() == "&Fenster") top = a;
  ASSERT_TRUE(top);
  QMenu* menu = top->menu();
  // The click opens the popup, and the entry is clicked only once the menu is visible, since its
  // position is taken from the menu as laid out on the screen.
  QTest::mouseClick(frame.menuBar(), Qt::LeftButton, Qt::NoModifier, frame.menuBar()->actionGeometry(top).center());
  ASSERT_TRUE(qt::testing::PumpUntil([&] { return menu->isVisible(); }));
  // The list names the windows in the area's order, the background picture left out.
  int place = 0;
  for (QMdiSubWindow* sub : frame.Area()->subWindowList()) {
    if (sub == &window) break;
    // Counts the listed windows in front of the wanted one. With the background picture, browse A
    // and browse B in the area, B gets place 1: the picture carries lrdOsDisabled and adds 0, A
    // adds 1.
    place += !sub->property("lrdOsDisabled").toBool();
  }
  QAction* entry = nullptr;
  // The countdown stands last in the condition, so it runs only for window entries and not for the
  // menu's other commands or separators. With place 1 the first window entry compares 1 and leaves
  // 0, the second matches and leaves -1, and no later entry can match again.
  for (QAction* a : menu->actions())
    if (a->property("lrdWindowList").toBool() && !a->isSeparator() && place-- == 0) entry = a;
  ASSERT_TRUE(entry);
  // Compares only the end of the text, which leaves room for whatever the menu puts in front of
  // the title. It also catches a count that landed on the entry of a window with another title.
  ASSERT_TRUE(entry->text().endsWith(window.windowTitle()));
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
}

// Chooses an entry of one of the frame's menus by mouse.
void ChooseInMenu(qt::FrameView& frame, const QString& menuCaption, const QString& entryCaption) {
  // Captions are matched with their mnemonic ampersand, so callers pass "&Fenster" and not
  // "Fenster". A caption that is not found leaves top null and ends the helper at the ASSERT.
  QAction* top = nullptr;
  for (QAction* a : frame.menuBar()->actions())
    if (a->text() == menuCaption) top = a;
  ASSERT_TRUE(top);
  QMenu* menu = top->menu();
  QTest::mouseClick(frame.menuBar(), Qt::LeftButton, Qt::NoModifier, frame.menuBar()->actionGeometry(top).center());
  ASSERT_TRUE(qt::testing::PumpUntil([&] { return menu->isVisible(); }));
  QAction* entry = MenuEntry(frame, menuCaption, entryCaption);
  ASSERT_TRUE(entry);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
}

// Opens the address browse twice from the menu; true once both show and the program settled.
bool OpenTwoBrowses(qt::Renderer& r, qt::FrameView& frame) {
  QAction* entry = MenuEntry(frame, "Lar&ido", "&Adressen");
  if (!entry) return false;
  entry->trigger();
  if (!WaitForWindow(r, kBrowse)) return false;
  // Triggered again only after the first browse is there. Waiting for the label would now succeed
  // at once because of that first browse, so the second one is awaited by counting two children
  // with the label.
  entry->trigger();
  return qt::testing::PumpUntil([&] { return ChildrenLabelled(frame, kBrowse).size() == 2; }) && qt::testing::Settle();
}

// Opens the form for a new address the way the user gets there, through the browse and its insert
// button. Null when the browse does not appear, so callers assert the result before using it.
qt::WindowView* OpenAddressForm(qt::Renderer& r, qt::FrameView& frame) {
  qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
  if (!browse) return nullptr;
  Click(ControlWidget(r, *browse, "?Insert"));
  return WaitForWindow(r, kForm);
}

TEST(RealWindow, AnAddressAndAFurtherNumberTypedFieldByFieldLandFieldForFieldInTheStore) {
  struct Field {
    const char* use;
    QString typed;
  };
  // Listed in the form's tab order, since the loop below presses Tab after each entry and asserts
  // that the focus is on the next control named here. The values with ö and ß check that such
  // letters survive the way to the store.
  const Field fields[] = {{"?ADR:Name", "Meier"},       {"?ADR:Vorname", "Eva"},
                          {"?ADR:Firma", "Meier & Söhne GmbH"}, {"?ADR:Tel", "0228 123456"},
                          {"?ADR:Fax", "0228 123457"}, {"?ADR:Strasse", "Hauptstraße 12"},
                          {"?ADR:PLZ", "53111"},        {"?ADR:Ort", "Bonn-Bad Godesberg"}};
  // The callback drives the program while it runs, and RunProgram returns the exit code
  // afterwards. An ASSERT that fails inside leaves only the callback, so the checks below still
  // run and may fail as a consequence.
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenAddressForm(r, frame);
    ASSERT_TRUE(form);
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?ADR:AdressNr")) << "the form starts on its first field";
    Press(Qt::Key_Tab);  // the number is the program's
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?ADR:Kategorie"));
    Press(Qt::Key_Tab);  // no category
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?ADR:Anrede"));
    // One letter is enough in the salutation's drop list: it selects the entry starting with it,
    // and the stored record is expected to read "Frau".
    Type("F");
    Press(Qt::Key_Tab);
    // The program catches up after every field: what it shows then must not take the
    // focus back from where the user put it.
    for (const Field& f : fields) {
      ASSERT_TRUE(qt::testing::Settle());
      ASSERT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, f.use)) << f.use;
      Type(f.typed);
      Press(Qt::Key_Tab);
    }
    ASSERT_TRUE(qt::testing::Settle());
    // A further number on the third tab, by mouse and keyboard.
    auto* tabs = qobject_cast<QTabBar*>(ControlWidget(r, *form, "?CurrentTab"));
    ASSERT_TRUE(tabs);
    // tabRect counts from 0, so 2 is the third tab. The tab has to be in front and the program
    // settled before the insert button on it can take a click.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *form, "?Insert:3"));
    qt::WindowView* number = WaitForWindow(r, kNumberForm);
    ASSERT_TRUE(number);
    // The second radio button is what the store later shows as KommTyp 2.
    Click(ControlWidget(r, *number, "?ADR2:KommTyp:Radio2"));
    Click(ControlWidget(r, *number, "?ADR2:Bezeichnung"));
    Type("Büro");
    Press(Qt::Key_Tab);
    Type("0228 99 88 77");
    Press(Qt::Key_Return);  // the default button
    ASSERT_TRUE(qt::testing::Settle());
    // ViewOf gives null once the window is gone. If the number form were still open, the click on
    // the address form's OK below would not test what it is meant to.
    ASSERT_EQ(r.ViewOf(kNumberForm), nullptr) << "the number was saved";
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(kForm), nullptr) << "the form saved and closed";
  });
  EXPECT_EQ(code, 0);
  const std::vector<AdressenRecord> stored = StoredAddresses();
  ASSERT_EQ(stored.size(), 1u);
  const AdressenRecord& a = stored[0];
  EXPECT_EQ(a.AdressNr, 1);
  EXPECT_EQ(a.Anrede.str(), "Frau");
  EXPECT_EQ(a.Kategorie.str(), "");
  // The same order as fields, index for index, because the loop below compares the two by
  // position. A field added to one list has to be added at the same place in the other.
  const std::string got[] = {a.Name.str(), a.Vorname.str(), a.Firma.str(), a.Tel.str(),
                             a.Fax.str(),  a.Strasse.str(), a.PLZ.str(),   a.Ort.str()};
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(got[i], fields[i].typed.toStdString()) << fields[i].use;
  // StoredAddresses released its own lock when it returned. This one covers the direct reads of
  // ADR2, which Next refills just as it does ADR, and lasts to the end of the test.
  runtime::LockScope lock;
  ASSERT_TRUE(store::Open(db::AdressRufnummern));
  store::SetRecordOrder(db::AdressRufnummern);
  ASSERT_TRUE(store::Next(db::AdressRufnummern));
  EXPECT_EQ(ADR2.AdressNr, 1);
  EXPECT_EQ(ADR2.KommTyp, 2) << "Fax";
  EXPECT_EQ(ADR2.Bezeichnung.str(), "Büro");
  EXPECT_EQ(ADR2.Nummer.str(), "0228 99 88 77");
  // The first Next had to succeed and this one has to fail, which together prove that exactly one
  // further number was stored.
  EXPECT_FALSE(store::Next(db::AdressRufnummern));
  store::Close(db::AdressRufnummern);
}

// The address form's notes by mouse: their tab, then the text; null when either is missing.
QWidget* ClickIntoNotes(qt::Renderer& r, qt::WindowView& form) {
  // Both widgets are looked up before anything is clicked, so a missing one leaves the form
  // untouched. The notes' control is returned so that a test can later compare the focus with it.
  auto* tabs = qobject_cast<QTabBar*>(ControlWidget(r, form, "?CurrentTab"));
  QWidget* notes = ControlWidget(r, form, "?ADR:Notizen");
  if (!tabs || !notes) return nullptr;
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
  // Lets the program bring the second tab to the front first; the click into the notes has to meet
  // a control that is already showing.
  if (!qt::testing::Settle()) return nullptr;
  Click(notes);
  return notes;
}

// The notes hold 400 characters: typed beyond them in the real control, the address
// stores 400 and the control shows what was taken.
TEST(RealWindow, NotesTypedBeyondTheirSizeKeepTheirFourHundredCharacters) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenAddressForm(r, frame);
    ASSERT_TRUE(form);
    Type("Meier");
    ASSERT_TRUE(ClickIntoNotes(r, *form));
    // 50 more than the field holds. The exact comparison with 400 characters below fails if the
    // surplus is stored, if the whole entry is refused, or if the text is cut too early.
    Type(QString(450, 'n'));
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(kForm), nullptr) << "the form saved and closed";
  });
  EXPECT_EQ(code, 0);
  const std::vector<AdressenRecord> stored = StoredAddresses();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Notizen, std::string(400, 'n'));
}

// Tab in the notes moves on to the form's buttons as it does from every other field; the
// notes keep what was typed, with no tab character in it.
TEST(RealWindow, TabLeavesTheNotesForTheButtonsAndReturnThereSavesWhatWasTyped) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenAddressForm(r, frame);
    ASSERT_TRUE(form);
    Type("Meier");
    QWidget* notes = ClickIntoNotes(r, *form);
    ASSERT_TRUE(notes);
    Type("Schlüssel beim Nachbarn");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_NE(QApplication::focusWidget(), notes);
    // Asserted rather than expected, because the Return that follows saves the form only if it
    // reaches the OK button.
    ASSERT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?OK"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitForClose(r, kForm));
  });
  EXPECT_EQ(code, 0);
  const std::vector<AdressenRecord> stored = StoredAddresses();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Notizen, "Schlüssel beim Nachbarn");
}

// Addresses numbered from 1 in the store before the program starts.
void StoreAddresses(const std::vector<std::string>& names, const std::string& plz = "", const std::string& ort = "") {
  // Has to run before RunProgram, so that the browses find the records when they open. Numbers
  // follow the position in the list: {"Meier", "Schulz"} become addresses 1 and 2.
  runtime::LockScope lock;
  // Creates the file when there is none yet, which the plain Open in StoredAddresses does not rely
  // on: that one runs after the program.
  lrd::testing::OpenOrCreate(db::Adressen);
  int number = 0;
  for (const std::string& name : names) {
    // ADR is one buffer reused for every record. Clearing it first keeps fields that are not set
    // here from carrying over from the record before.
    store::Clear(db::Adressen);
    ADR.AdressNr = ++number;
    ADR.Name = name;
    ADR.Strasse = "Hauptstraße 12";
    ADR.PLZ = plz;
    ADR.Ort = ort;
    store::Add(db::Adressen);
  }
  store::Close(db::Adressen);
}

// A category the category file lacks and a salutation the drop list does not offer show
// in the form as stored, and OK by the mouse saves them unchanged.
// An unlisted category and salutation show as stored; OK keeps the salutation and
// passes the category through its lookup, which adds it.
TEST(RealWindow, UnlistedCategoryAndSalutationShowAndStayThroughOpenAndOk) {
  {
    // The enclosing block releases the lock before RunProgram is called. Without it the test would
    // hold the lock during the program's whole run.
    runtime::LockScope lock;
    lrd::testing::StoreRecord(db::Adressen, [] {
      ADR.AdressNr = 1;
      ADR.Name = "Abel";
      ADR.Kategorie = "Alt";
      ADR.Anrede = "Dr.";
    });
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    auto* category = qobject_cast<QComboBox*>(ControlWidget(r, *form, "?ADR:Kategorie"));
    auto* salutation = qobject_cast<QComboBox*>(ControlWidget(r, *form, "?ADR:Anrede"));
    ASSERT_TRUE(category && salutation);
    EXPECT_EQ(category->currentText().trimmed(), "Alt");
    // Index -1 means that no entry of the list is selected. Qt then shows the placeholder text,
    // which is how a salutation outside the list stays visible without being added to it.
    EXPECT_EQ(salutation->currentIndex(), -1);
    EXPECT_EQ(salutation->placeholderText().trimmed(), "Dr.");
    // Changes a field that has nothing to do with the two under test, so that the record is really
    // written and their values have to come through the save.
    Click(ControlWidget(r, *form, "?ADR:Vorname"));
    Type("Eva");
    Click(ControlWidget(r, *form, "?OK"));
    // OK does not close the address form at once: "Alt" is missing from the category file, so the
    // category form comes up first and has to be confirmed before the address form goes away.
    qt::WindowView* added = WaitForWindow(r, "UPDATEADRESSKATEGORIE$QUICKWINDOW");
    ASSERT_TRUE(added);
    Click(ControlWidget(r, *added, "?OK"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kForm) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
  const std::vector<AdressenRecord> stored = StoredAddresses();
  ASSERT_EQ(stored.size(), 1u);
  // Stored texts are compared without trailing blanks, so the test does not depend on whether a
  // field comes back padded.
  EXPECT_EQ(text::TrimRight(stored[0].Vorname.str()), "Eva");
  EXPECT_EQ(text::TrimRight(stored[0].Kategorie.str()), "Alt");
  EXPECT_EQ(text::TrimRight(stored[0].Anrede.str()), "Dr.");
}

// A five-digit postcode and a place of the field's full 30 characters show whole in the
// browse's cells, and columns beyond a narrower list's edge can be scrolled to.
TEST(RealWindow, APostcodeAndAFullPlaceShowUnclippedAndColumnsBeyondTheEdgeScrollIntoView) {
  const std::string ort = "Mönchengladbach-Rheydt Giesenk";
  // Counted as a QString, because the field's size is meant in characters. In UTF-8 the ö takes
  // two bytes, so ort.size() would be 31.
  ASSERT_EQ(QString::fromStdString(ort).size(), 30);
  StoreAddresses({"Meier"}, "50667", ort);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    QTableWidget* list = ListTable(r, *browse);
    ASSERT_TRUE(list);
    QTableWidget& table = *list;
    ASSERT_EQ(table.rowCount(), 1);
    for (const QString& header : {QString("PLZ"), QString("Ort")}) {
      const int column = ColumnHeaded(table, header);
      ASSERT_GE(column, 0) << header.toStdString();
      const QTableWidgetItem* cell = table.item(0, column);
      // The part of the cell that is left for text after alignment and indent. Only its width is
      // used below, so the height of 20 has no influence on the result.
      const QRect text = qt::CellTextRect(QRect(0, 0, table.columnWidth(column), 20),
                                          Qt::Alignment(cell->textAlignment()), cell->data(qt::kIndentRole).toInt());
      EXPECT_LE(table.fontMetrics().horizontalAdvance(cell->text()), text.width())
          << cell->text().toStdString() << " in " << header.toStdString();
    }
    EXPECT_EQ(table.item(0, ColumnHeaded(table, "Ort"))->text().toStdString(), ort);

    // Half the width forces the columns past the list's edge. The ASSERT on the scroll bar makes
    // sure of it, since the scrolling checks would prove nothing if all columns still fitted.
    browse->Widget()->resize(browse->Widget()->width() / 2, browse->Widget()->height());
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_TRUE(table.horizontalScrollBar()->isVisible()) << "the columns are wider than the list";
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    const int plz = ColumnHeaded(table, "PLZ");
    // Both rectangles are in viewport coordinates. contains asks for the whole cell, so a postcode
    // column that is only partly scrolled into view fails.
    EXPECT_TRUE(table.viewport()->rect().contains(table.visualRect(table.model()->index(0, plz))));
    EXPECT_EQ(table.rowCount(), 1) << "the row stays above the scroll bar";
    EXPECT_LE(table.visualRect(table.model()->index(0, 0)).bottom(), table.viewport()->height());
  });
  EXPECT_EQ(code, 0);
}

// A browse opened on no addresses shows its scroll bar with nothing to scroll: no thumb
// to drag, no arrow that pretends to move anything.
TEST(RealWindow, AnEmptyListsScrollBarHasNothingToScroll) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    auto* list = dynamic_cast<qt::ListView*>(ControlWidget(r, *browse, "?Browse:1"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Table()->rowCount(), 0);
    QScrollBar* thumb = list->Thumb();
    ASSERT_TRUE(thumb->isVisible());
    // Equal ends leave a range of zero, for which Qt draws the slider over the full groove. The
    // bar is expected to be visible yet disabled, so hiding it for an empty list would fail the
    // test too.
    EXPECT_EQ(thumb->maximum(), thumb->minimum()) << "the thumb fills the track";
    EXPECT_FALSE(thumb->isEnabled());
  });
  EXPECT_EQ(code, 0);
}

// The other browse keeps the address the user highlighted there: its change button
// opens exactly that one.
TEST(RealWindow, AnAddressSavedFromOneBrowseShowsInTheOtherWhileThatStaysInactive) {
  StoreAddresses({"Meier", "Schulz"});
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    ASSERT_TRUE(OpenTwoBrowses(r, frame));
    const std::vector<qt::ChildView*> browses = ChildrenLabelled(frame, kBrowse);
    // The browse opened last does the inserting. The first one is the one watched: it must take up
    // the new address while it is not the active window.
    qt::ChildView& working = *browses[1];
    qt::ChildView& other = *browses[0];
    QTableWidget* list = ListTable(r, other);
    ASSERT_TRUE(list);
    QTableWidget& table = *list;
    const int names = ColumnHeaded(table, "Name");
    ASSERT_EQ(ColumnTexts(table, "Name"), QStringList({"Meier", "Schulz"}));
    ChooseInWindowMenu(frame, other);
    ASSERT_TRUE(qt::testing::Settle());
    // Row 1 is Schulz, on purpose not the first row: a browse that fell back to its first row
    // after the refresh would otherwise pass unnoticed.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualItemRect(table.item(1, names)).center());
    ASSERT_TRUE(qt::testing::Settle());
    ChooseInWindowMenu(frame, working);
    ASSERT_TRUE(qt::testing::Settle());

    Click(ControlWidget(r, working, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    ControlWidget(r, *form, "?ADR:Name")->setFocus(Qt::MouseFocusReason);
    Type("Adler");
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(r.ViewOf(kForm), nullptr);
    EXPECT_EQ(frame.Area()->activeSubWindow(), &working) << "the other browse was not activated";
    EXPECT_EQ(ColumnTexts(table, "Name"), QStringList({"Adler", "Meier", "Schulz"}));
    // Adler sorts in front and pushes Schulz from row 1 to row 2. The highlight has to follow the
    // address and not the row number, which would now point at Meier.
    ASSERT_EQ(table.currentRow(), 2) << "the highlighted address stays";

    ChooseInWindowMenu(frame, other);
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, other, "?Change"));
    qt::WindowView* change = WaitForWindow(r, kForm);
    ASSERT_TRUE(change);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlWidget(r, *change, "?ADR:Name"))->text().trimmed(), "Schulz");
    change->Widget()->close();
  });
  EXPECT_EQ(code, 0);
}

// Works like StoredAddresses, with ADR1 as the buffer that Next fills, and likewise returns
// nothing when the file cannot be opened.
std::vector<std::string> StoredCategories() {
  runtime::LockScope lock;
  std::vector<std::string> out;
  if (!store::Open(db::AdressKategorie)) return out;
  store::SetRecordOrder(db::AdressKategorie);
  while (store::Next(db::AdressKategorie)) out.push_back(ADR1.Kategorie.str());
  store::Close(db::AdressKategorie);
  return out;
}

// A new category left with Tab is offered for entry as Return offers it; Return in the
// category form presses its default button, Escape is the address form's close box.
TEST(RealWindow, ANewCategoryLeftWithTabOpensTheCategoryFormAndReturnAndEscapeActAsItsButtons) {
  constexpr char kCategoryForm[] = "UPDATEADRESSKATEGORIE$QUICKWINDOW";
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenAddressForm(r, frame);
    ASSERT_TRUE(form);
    // The form starts on the address number, so one Tab reaches the category. The second Tab below
    // leaves it with a text the category file does not contain.
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    Type("Verein");
    Press(Qt::Key_Tab);
    qt::WindowView* category = WaitForWindow(r, kCategoryForm);
    ASSERT_TRUE(category) << "the new category is offered for entry";
    EXPECT_EQ(category->Last().title, "Kategorie erfassen  (New)");
    // Windows without an icon of their own carry the program's; desktops match the
    // windows to the program's desktop file.
    EXPECT_EQ(category->Widget()->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), "larido");
    auto* entry = qobject_cast<QLineEdit*>(ControlWidget(r, *category, "?ADR1:Kategorie"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text().trimmed(), "Verein");
    // The category form opens with the typed text already in its entry and the focus there, so
    // Return alone is enough to save it.
    EXPECT_EQ(QApplication::focusWidget(), entry);
    Press(Qt::Key_Return);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(kCategoryForm), nullptr) << "Return pressed the default button";
    auto* box = qobject_cast<QComboBox*>(ControlWidget(r, *form, "?ADR:Kategorie"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentText().trimmed(), "Verein");

    QWidget* name = ControlWidget(r, *form, "?ADR:Name");
    name->setFocus(Qt::MouseFocusReason);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(kForm), nullptr) << "Escape closed the form";
  });
  EXPECT_EQ(code, 0);
  // The category was saved by its own form and stays, although the address form it was typed in is
  // then left with Escape and stores no address.
  EXPECT_EQ(StoredCategories(), std::vector<std::string>{"Verein"});
  EXPECT_TRUE(StoredAddresses().empty()) << "the closed form saved nothing";
}

// LRD_INI_DIR has to be set, because a std::string cannot be built from the null that getenv
// returns otherwise. A file that cannot be opened gives an empty text.
std::string IniText() {
  std::ifstream in(std::string(std::getenv("LRD_INI_DIR")) + "/LRD.INI");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RealWindow, AFrameStoredBeyondTheScreenOpensOnItAndTheStoredPlacementStays) {
  const std::string stored = "[Main]\nMaximize=No\nXPosit=3000\nYPosit=2000\nWidth=700\nHeight=400\n";
  // The stream is a temporary that is destroyed at the end of this statement, so the file is
  // written out and closed before the program starts and reads it.
  std::ofstream(std::string(std::getenv("LRD_INI_DIR")) + "/LRD.INI") << stored;
  const int code = RunProgram([&](qt::Renderer&, qt::FrameView& frame) {
    EXPECT_TRUE(frame.screen()->availableGeometry().contains(frame.frameGeometry())) << "the frame is on the screen";
  });
  EXPECT_EQ(code, 0);
  // The frame was shown at another position than the stored one, and closing the program must not
  // write that position back over the user's.
  EXPECT_NE(IniText().find("XPosit=3000\nYPosit=2000\nWidth=700\nHeight=400"), std::string::npos) << IniText();
}

// The widest window (the address browse) and the tallest (the album form, cascaded from
// its browse) fit the area of a frame started for the first time.
TEST(RealWindow, AFirstStartOpensTheFrameCentredAndLargeEnoughForTheLargestWindows) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    const QRect area = qt::UsableScreenArea(frame.geometry());
    // The two centres may differ by a rounding pixel in each direction, because QRect works in
    // whole pixels; hence 2 and not 0.
    EXPECT_LE((frame.geometry().center() - area.center()).manhattanLength(), 2) << "centred";
    const auto fits = [&](qt::WindowView* window) {
      const QSize room = frame.Area()->viewport()->size();
      // As large as the window needs, unless the screen is smaller still.
      const QRect needed = window->Widget()->geometry();
      // right() is the last pixel inside the window: one at x 0 with width 700 ends at 699 and
      // just fits a room of 700, hence "<". The position counts as well as the size, so a cascaded
      // window needs its offset on top. A frame already as wide as the screen is excused.
      EXPECT_TRUE(needed.right() < room.width() || frame.width() == area.width())
          << window->Last().label << ": " << needed.right() << " of " << room.width();
      EXPECT_TRUE(needed.bottom() < room.height() || frame.height() == area.height())
          << window->Last().label << ": " << needed.bottom() << " of " << room.height();
    };
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    fits(browse);
    qt::WindowView* albums = OpenFromMenu(r, frame, "Lar&ido", "&Musik", "MUSIK$QUICKWINDOW");
    ASSERT_TRUE(albums);
    Click(ControlWidget(r, *albums, "?Insert"));
    qt::WindowView* album = WaitForWindow(r, "UPDATEMUSIKTITEL$QUICKWINDOW");
    ASSERT_TRUE(album);
    fits(album);
    // With room to cascade: it opens one title bar below its browse, not pushed up.
    const int step = album->Widget()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, album->Widget());
    EXPECT_TRUE(album->Widget()->pos() == albums->Widget()->pos() + QPoint(step, step) || frame.height() == area.height())
        << album->Widget()->y() << " below " << albums->Widget()->y();
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATEMUSIKTITEL$QUICKWINDOW"));
  });
  EXPECT_EQ(code, 0);
}

// Every popup menu showing now.
std::vector<QMenu*> ShownPopups() {
  // An open popup menu is a top-level widget of its own, so this finds menus regardless of which
  // control opened them. Menus that exist but are hidden do not count.
  std::vector<QMenu*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) out.push_back(m);
  return out;
}

TEST(RealWindow, ARightClickOnAnEntryShowsOnlyTheProgramsTipPopupAndQtsOwnTextsAreGerman) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenAddressForm(r, frame);
    ASSERT_TRUE(form);
    auto* name = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name"));
    ASSERT_TRUE(name);
    // Qt leaves the ownership of this menu to the caller. It is only built to read its texts and
    // never shown, so ShownPopups does not find it below.
    const std::unique_ptr<QMenu> standard(name->createStandardContextMenu());
    // Qt puts the shortcut behind a tab character in the same text, and section keeps what comes
    // before it.
    EXPECT_EQ(standard->actions().value(0)->text().section('\t', 0, 0).toStdString(), "&Rückgängig")
        << "Qt's German translations are loaded";
    // A right click as the window system delivers it: the press, then the context menu request.
    const QPoint at = name->rect().center();
    QTest::mousePress(name, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, name->mapToGlobal(at));
    QApplication::sendEvent(name, &request);
    QTest::mouseRelease(name, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(qt::testing::PumpUntil([] { return !ShownPopups().empty(); }));
    ASSERT_TRUE(qt::testing::Settle());
    const std::vector<QMenu*> popups = ShownPopups();
    // Exactly one: the entry's standard edit menu must not come up beside or instead of the
    // program's own popup, which has a single entry.
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_EQ(popups[0]->actions().size(), 1);
    EXPECT_EQ(popups[0]->actions()[0]->text(), "&Hilfe!");
    popups[0]->close();
  });
  EXPECT_EQ(code, 0);
}

// Counts the events the program's windows take (each is followed by one mirror step).
class EventCount : public ui::Observer {
 public:
  // Registers for the object's lifetime only, so what is counted runs from the construction to the
  // end of the scope that holds it.
  EventCount() { ui::AddObserver(this); }
  ~EventCount() override { ui::RemoveObserver(this); }
  void Settle(const ui::Window&) override { ++count_; }
  int Count() const { return count_; }

 private:
  // Atomic, so that Settle can raise it on one thread while Count reads it on another.
  std::atomic<int> count_ = 0;
};

TEST(RealWindow, TwoBrowsesOneMadeSmallerSwitchTwentyTimesThroughTheWindowMenuAndTheProgramSettlesEachTime) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    ASSERT_TRUE(OpenTwoBrowses(r, frame));
    std::vector<qt::ChildView*> browses = ChildrenLabelled(frame, kBrowse);
    // Titles tell them apart in the window list.
    browses[1]->resize(browses[1]->width() * 2 / 3, browses[1]->height() * 2 / 3);
    ASSERT_TRUE(qt::testing::Settle());
    // Created after the browses were opened, resized and settled, so that only the events of the
    // twenty switches are counted.
    EventCount events;
    for (int i = 0; i < 20; ++i) {
      // Taken from the area's active window and not from the loop counter, so every round really
      // asks for a change whichever browse was in front at the start.
      qt::ChildView* other = frame.Area()->activeSubWindow() == browses[0] ? browses[1] : browses[0];
      ChooseInWindowMenu(frame, *other);
      ASSERT_TRUE(qt::testing::Settle()) << "switch " << i << " never settled";
      ASSERT_EQ(frame.Area()->activeSubWindow(), other) << "switch " << i;
    }
    // Each switch is a LoseFocus and a GainFocus with the refreshes they cause.
    EXPECT_LT(events.Count(), 20 * 12);
  });
  EXPECT_EQ(code, 0);
}

TEST(RealWindow, TileAndCascadeArrangeTheWindowsAtTheirSizesAndLeaveTheBackgroundPictureWhereItIs) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    ASSERT_TRUE(OpenTwoBrowses(r, frame));
    std::vector<qt::ChildView*> browses = ChildrenLabelled(frame, kBrowse);
    QWidget* background = r.WidgetOf("APPFRAME:BACKGROUND$BACKWINDOW");
    ASSERT_TRUE(background);
    // The picture stays centred in the area (whose scroll bars come and go with the windows).
    const auto centred = [&] {
      // A picture and an area whose sizes differ by an odd number cannot share an exact centre, so
      // one pixel is allowed in each direction.
      const QPoint off = background->geometry().center() - frame.Area()->viewport()->rect().center();
      return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    // Starts at (0, 0), because the geometry of a sub-window is relative to the area's viewport.
    // The size is taken before the windows are tiled.
    const QRect area(QPoint(), frame.Area()->viewport()->size());

    ChooseInMenu(frame, "&Fenster", "&Kacheln");
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(qt::testing::PumpUntil(centred)) << "the program centres it once the area has its new size";
    for (qt::ChildView* b : browses) EXPECT_TRUE(area.contains(b->geometry())) << "inside the area";
    EXPECT_FALSE(browses[0]->geometry().intersects(browses[1]->geometry())) << "side by side";
    EXPECT_GE(browses[0]->width() + browses[1]->width(), area.width() - 1) << "the two share the area";

    // The family window has a size of its own; the browses have none and keep theirs too.
    QAction* family = MenuEntry(frame, "Lar&ido", "Meine &Familie");
    ASSERT_TRUE(family);
    family->trigger();
    ASSERT_TRUE(WaitForWindow(r, "FAMILIENDATEN$QUICKWINDOW"));
    // Held as QMdiSubWindow, the type the browses share with the family window added next. That
    // one was opened last and stands at the back of the vector, which the final check on the
    // active window relies on.
    std::vector<QMdiSubWindow*> windows(browses.begin(), browses.end());
    windows.push_back(qobject_cast<QMdiSubWindow*>(r.WidgetOf("FAMILIENDATEN$QUICKWINDOW")));
    ASSERT_TRUE(windows.back());
    std::vector<QSize> sizes;
    for (QMdiSubWindow* w : windows) sizes.push_back(w->size());
    ChooseInMenu(frame, "&Fenster", "&Stapeln");
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(qt::testing::PumpUntil(centred)) << "the program centres it once the area has its new size";
    for (std::size_t k = 0; k < windows.size(); ++k) EXPECT_EQ(windows[k]->size(), sizes[k]) << "window " << k;
    std::vector<QPoint> corners;
    // Stacking order runs from the rearmost window to the front one, so the first corner belongs
    // to the window at the bottom and has to lie at (0, 0). The background picture is a sub-window
    // too and is left out, as it takes no part in the cascade.
    for (QMdiSubWindow* w : frame.Area()->subWindowList(QMdiArea::StackingOrder))
      if (w != background) corners.push_back(w->pos());
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[0], QPoint(0, 0));
    for (std::size_t k = 1; k < corners.size(); ++k) {
      EXPECT_GT(corners[k].x(), corners[k - 1].x()) << "each one further right";
      EXPECT_GT(corners[k].y(), corners[k - 1].y()) << "and lower";
    }
    EXPECT_EQ(frame.Area()->activeSubWindow(), windows.back()) << "the window in front stays the active one";
  });
  EXPECT_EQ(code, 0);
}

TEST(RealWindow, EveryEntryOfTheHelpMenuOpensTheShippedHelpPageAndAMissingPageIsNamed) {
  namespace fs = std::filesystem;
  // Relative to the working directory, where the program looks for its help. The copy overwrites a
  // page left by an earlier run, so the test opens the page as it is in the source tree.
  fs::create_directories("help");
  fs::copy_file(fs::path(LARIDO_SOURCE) / "resources/data/help/TRUV.html", "help/TRUV.html",
                fs::copy_options::overwrite_existing);
  const std::string page = fs::absolute("help/TRUV.html").string();
  const int code = RunProgram([&](qt::Renderer&, qt::FrameView& frame) {
    // The first entry passes the plain path; the two that open a section need a file URL, because
    // the part after # is only understood there.
    for (const auto& [entry, address] : {std::pair<const char*, std::string>{"&Inhalt", page},
                                         {"&Suchen", "file://" + page + "#stichwortverzeichnis"},
                                         {"&Hilfe über Hilfe", "file://" + page + "#hilfe-benutzen"}}) {
      // A new recorder for each entry, so that the comparison sees the one program start that this
      // entry caused and none from the entries before it.
      os::ProgramStartRecorder starts;
      ChooseInMenu(frame, "&Hilfe", QString::fromUtf8(entry));
      ASSERT_TRUE(qt::testing::Settle());
      EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"xdg-open", address}})) << entry;
    }
    // Removed while the program is running, so the message below appears only if the page is
    // looked for at the time of the call and not once at the start.
    fs::remove("help/TRUV.html");
    os::ProgramStartRecorder starts;
    ChooseInMenu(frame, "&Hilfe", "&Inhalt");
    QMessageBox* box = nullptr;
    ASSERT_TRUE(qt::testing::PumpUntil([&] {
      box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      return box != nullptr;
    }));
    EXPECT_EQ(box->text(), "Die Hilfedatei TRUV.HLP ist nicht vorhanden.");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(qt::testing::Settle());
    // With the page missing there must be the message alone, without a browser being started on a
    // file that is not there.
    EXPECT_TRUE(starts.Starts().empty());
  });
  EXPECT_EQ(code, 0);
}

// Each shipped page: its links lead to its sections, and each topic the program opens
// it at has its section.
TEST(RealWindow, EveryLinkAndTopicOfTheHelpPagesLeadsToASectionOfThem) {
  struct Page {
    const char* file;
    std::vector<std::string> topics;
  };
  for (const Page& p : {Page{"TRUV.html", {kHelpIndexTopic, kHelpOnHelpTopic, "Adressen"}},
                        Page{"Tiplex.html", {kHelpIndexTopic, kHelpOnHelpTopic, "Contents", "Help Tip Text Editing",
                                             "Control Formatting"}}}) {
    SCOPED_TRACE(p.file);
    std::ifstream in(std::string(LARIDO_SOURCE) + "/resources/data/help/" + p.file);
    const std::string html((std::istreambuf_iterator<char>(in)), {});
    // A page that cannot be opened reads as an empty text, and the searches below would then blame
    // the links and topics instead of the file.
    ASSERT_FALSE(html.empty());
    int links = 0;
    for (std::size_t at = html.find("href=\"#"); at != std::string::npos; at = html.find("href=\"#", at + 1), ++links) {
      // Skips the seven characters of href="#. For href="#adressen" found at 100 the target starts
      // at 107 and the closing quote is at 115, which gives the eight characters of "adressen".
      const std::size_t from = at + 7;
      const std::string target = html.substr(from, html.find('"', from) - from);
      EXPECT_NE(html.find("id=\"" + target + "\""), std::string::npos) << target;
    }
    // Without a single link the loop above would have checked nothing and still passed.
    EXPECT_GT(links, 0);
    // Topics are not ids themselves: HelpAnchor turns them into the name that the page's section
    // has to carry.
    for (const std::string& topic : p.topics)
      EXPECT_NE(html.find("id=\"" + HelpAnchor(topic) + "\""), std::string::npos) << topic;
  }
}

}  // namespace
}  // namespace lrd::app::testing
