// The family data in the running program: opened from the frame's toolbar, the family
// record typed in, two members entered by keyboard and mouse with a vaccination, a value
// that does not fit refused, a member found by typing on the list and deleted by its key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "platform/qt/list_cells.h"
#include "platform/qt/list_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/ui/feedback.h"
#include "tests/app/program_harness.h"
#include "tests/household/family_store.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Each test hands RunProgram a lambda that works the real windows by simulated clicks and keys,
// then checks that the program returned 0. The labels below name the windows for WaitForWindow and
// WaitForClose; controls are looked up by label inside a window. Type and Press name no target, so
// a step relies on the focus the step before it left, and Settle lets the windows catch up before
// a check. Stored reads back what was saved as text rows. OpenNewRecord and CloseAll open and
// close the windows for the two shorter tests.
constexpr char kFamily[] = "FAMILIENDATEN$QUICKWINDOW";
constexpr char kMembers[] = "BROWSEMITGLIEDER$QUICKWINDOW";
constexpr char kMember[] = "UPDATEFAMILIENMITGLIEDER$QUICKWINDOW";
constexpr char kContracts[] = "BROWSEVERSICHERUNGEN$QUICKWINDOW";
constexpr char kContract[] = "UPDATEVERSICHERUNGEN$QUICKWINDOW";

// The store as another station reads it, under the program's lock.
template <class F>
std::vector<std::string> Stored(F read) {
  // The lock lives until the function returns, so the whole read runs under it and the caller
  // compares the finished rows without holding it.
  runtime::LockScope lock;
  return read();
}

// Maxi gets number 1 and Alex number 2, but the list puts Alex in row 0 and Maxi in row 1. Row and
// number therefore differ, and the last stored row proves that the right member was deleted.
TEST(FamilyInTheProgram, MembersAreTypedInFoundByTheirInitialAndDeletedByKey) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = nullptr;
    for (QAction* a : frame.Tools()->actions())
      if (a->toolTip() == "Meine Familie") button = a;
    // A failed ASSERT leaves the lambda, not the test body. The button must be enabled too, since
    // a disabled one ignores the click.
    ASSERT_TRUE(button && button->isEnabled());
    Click(frame.Tools()->widgetForAction(button));
    qt::WindowView* family = WaitForWindow(r, kFamily);
    ASSERT_TRUE(family);
    EXPECT_EQ(family->Widget()->windowTitle(), "Familiendaten erfassen  (New)");
    auto* salutation = Control<QComboBox>(r, *family, "?FAM:Anrede");
    // A combo box has a line edit only when it is editable, so this also proves that a salutation
    // can be typed freely.
    ASSERT_TRUE(salutation && salutation->lineEdit());
    EXPECT_TRUE(salutation->hasFocus()) << "the first field";
    Type("Familie");
    Press(Qt::Key_Tab);
    Type("Ute");
    Press(Qt::Key_Tab);
    Type("Beispiel");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());

    Click(ControlWidget(r, *family, "?Button4"));
    qt::WindowView* members = WaitForWindow(r, kMembers);
    ASSERT_TRUE(members);
    // The reference is used until the delete at the end, which holds because the list window stays
    // open under every member form.
    QTableWidget& table = *ListTable(r, *members);
    Click(ControlWidget(r, *members, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kMember);
    ASSERT_TRUE(form);
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?FAM1:MitgliedNr")->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?FAM1:Name"));
    // The Tab key passes over the read-only number, both ways.
    Press(Qt::Key_Backtab);
    ASSERT_TRUE(qt::testing::Settle());
    // Going backwards from the name must not land on the number, and the Tab after it must return
    // to the name.
    EXPECT_NE(QApplication::focusWidget(), ControlWidget(r, *form, "?FAM1:MitgliedNr"));
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?FAM1:Name"));
    Type("Maxi");
    Press(Qt::Key_Tab);
    Type("12.03.2015");
    Press(Qt::Key_Tab);
    // A social-security number without its letter is refused and the entry keeps the focus.
    const int beeps = ui::BeepCount();
    Type("00120315999");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    // Counted from the value before the typing, so earlier beeps do not matter, and a value
    // refused twice would fail as well.
    EXPECT_EQ(ui::BeepCount(), beeps + 1);
    auto* social = Control<QLineEdit>(r, *form, "?FAM1:SozialversicherungsNr");
    EXPECT_EQ(QApplication::focusWidget(), social);
    // With everything selected, the first key replaces whatever the refused entry still holds
    // instead of adding to it.
    social->selectAll();
    Type("00120315b999");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    // Leaving the entry groups the twelve typed characters as 2, 6, 1 and 3 and raises the letter:
    // 00120315b999 gains three blanks and becomes fifteen characters.
    EXPECT_EQ(social->text(), "00 120315 B 999");

    auto* sheet = Control<QTabBar>(r, *form, "?CurrentTab");
    // A tab is not a widget of its own, so the click goes to the middle of its rectangle in the
    // bar. Index 2 is the third tab.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->tabRect(2).center());
    ASSERT_TRUE(qt::testing::Settle());
    auto* measles = Control<QCheckBox>(r, *form, "?FAM1:ImpfungMasern");
    ASSERT_TRUE(measles && measles->isVisible());
    // The click goes 4 pixels from the left, onto the box itself. The middle of a wide check box
    // may lie beyond its label, where a click does nothing.
    QTest::mouseClick(measles, Qt::LeftButton, {}, QPoint(4, measles->height() / 2));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(measles->isChecked());
    Control<QLineEdit>(r, *form, "?FAM1:MasernAm:")->setFocus(Qt::MouseFocusReason);
    Type("01.06.2016");
    Press(Qt::Key_Return);  // the default button
    ASSERT_TRUE(WaitForClose(r, kMember));
    ASSERT_EQ(table.rowCount(), 1);
    // The number shows whole in its column: it always has all fifteen characters.
    const int column = ColumnHeaded(table, "Sozialvers. Nr");
    // A negative column would make item() return null, which the lines below dereference.
    ASSERT_GE(column, 0);
    const QTableWidgetItem* cell = table.item(0, column);
    ASSERT_EQ(cell->text(), "00 120315 B 999");
    // Compared with the room CellTextRect leaves for the text, not with the bare column width,
    // because the alignment and the indent go into it. The height of 20 is only a filler, as just
    // the width is read.
    EXPECT_LE(table.fontMetrics().horizontalAdvance(cell->text()),
              qt::CellTextRect(QRect(0, 0, table.columnWidth(column), 20), Qt::Alignment(cell->textAlignment()),
                               cell->data(qt::kIndentRole).toInt())
                  .width());

    // The second by the Insert key on the list.
    table.setFocus(Qt::MouseFocusReason);
    Press(Qt::Key_Insert);
    form = WaitForWindow(r, kMember);
    ASSERT_TRUE(form);
    Type("Alex");
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitForClose(r, kMember));
    ASSERT_EQ(table.rowCount(), 2);
    // The selection follows the record just entered, not the row that was current before.
    EXPECT_EQ(table.currentRow(), 0) << "Alex";

    table.setFocus(Qt::MouseFocusReason);
    // The lower-case m finds Maxi, so case does not count. The move from row 0 to row 1 matters:
    // without it the Delete key would act on Alex.
    Type("m");
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(table.currentRow(), 1) << "Maxi";
    Press(Qt::Key_Delete);
    form = WaitForWindow(r, kMember);
    ASSERT_TRUE(form);
    // A delete uses the same window as an insert. The title, the visible trash control and the
    // disabled name show that it is in its delete state.
    EXPECT_EQ(form->Widget()->windowTitle(), "Daten löschen ? (Familienmitglied)");
    EXPECT_TRUE(ControlWidget(r, *form, "?Trash")->isVisible());
    EXPECT_FALSE(ControlWidget(r, *form, "?FAM1:Name")->isEnabled());
    // The request shows which member it deletes, its number too.
    auto* number = Control<QLineEdit>(r, *form, "?FAM1:MitgliedNr");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text().trimmed(), "1");
    EXPECT_TRUE(number->isVisible());
    // Qt keeps separate colours for disabled widgets, so the group is picked by the control's
    // state; otherwise the check could read colours that are not on screen. The text must stand
    // out from its background and have the ordinary text colour, not a greyed one.
    const QPalette::ColorGroup group = number->isEnabled() ? QPalette::Active : QPalette::Disabled;
    EXPECT_NE(number->palette().color(group, QPalette::Text), number->palette().color(group, QPalette::Base));
    EXPECT_EQ(number->palette().color(group, QPalette::Text), QApplication::palette().color(QPalette::Active, QPalette::Text));
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kMember));
    EXPECT_EQ(table.rowCount(), 1);
    // Alex keeps number 2 after number 1 is gone: members are not renumbered.
    EXPECT_EQ(Stored(lrd::testing::StoredMembers), std::vector<std::string>{"2|Alex||||0||"});

    Click(ControlWidget(r, *members, "?Close"));
    ASSERT_TRUE(WaitForClose(r, kMembers));
    Click(ControlWidget(r, *family, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kFamily));
    EXPECT_EQ(Stored(lrd::testing::StoredFamilies), std::vector<std::string>{"1|Familie|Ute|Beispiel||||"});
  });
  EXPECT_EQ(code, 0);
}

// The family window, one of its lists and that list's form for a new record, opened by
// the toolbar and the buttons; a null where one did not open.
struct NewRecord {
  qt::WindowView* family = nullptr;
  qt::WindowView* list = nullptr;
  qt::WindowView* form = nullptr;
  // Both labels are set before anything opens, so they are valid even where a window pointer is
  // null. Only the pointers are kept, so the strings must outlive the struct, as the constants
  // above do.
  const char* listLabel;
  const char* formLabel;
};

NewRecord OpenNewRecord(qt::Renderer& r, qt::FrameView& frame, const char* listButton, const char* list,
                        const char* form) {
  // The steps stop at the first window that does not appear, leaving the later pointers null. A
  // form that is not null therefore means the family window and the list opened too, and callers
  // need to check the form alone.
  NewRecord opened{.listLabel = list, .formLabel = form};
  for (QAction* a : frame.Tools()->actions())
    if (a->toolTip() == "Meine Familie") Click(frame.Tools()->widgetForAction(a));
  if (!(opened.family = WaitForWindow(r, kFamily))) return opened;
  Click(ControlWidget(r, *opened.family, listButton));
  if (!(opened.list = WaitForWindow(r, list))) return opened;
  Click(ControlWidget(r, *opened.list, "?Insert"));
  opened.form = WaitForWindow(r, form);
  return opened;
}

// Cancels the form where it is still open, closes the list and cancels the family window.
void CloseAll(qt::Renderer& r, const NewRecord& opened) {
  // Asked by label because the pointer keeps its value after the window closes. The contract test
  // has already closed its form with Return; the illness test arrives here with it open.
  if (r.WidgetOf(opened.formLabel)) {
    Click(ControlWidget(r, *opened.form, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, opened.formLabel));
  }
  // The list and family pointers are used unchecked, so callers must first have asserted that the
  // form opened.
  Click(ControlWidget(r, *opened.list, "?Close"));
  ASSERT_TRUE(WaitForClose(r, opened.listLabel));
  Click(ControlWidget(r, *opened.family, "?Cancel"));
  ASSERT_TRUE(WaitForClose(r, kFamily));
}

// An insurance contract typed field by field with the keyboard, its interval chosen by
// arrow key, lands in the store as typed.
TEST(FamilyInTheProgram, AContractTypedWithTheKeyboardIsStoredAsTyped) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    const NewRecord opened = OpenNewRecord(r, frame, "?Button5", kContracts, kContract);
    ASSERT_TRUE(opened.form);
    qt::WindowView* form = opened.form;
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?VER:Versicherungsart"));
    // One text for each field in tab order, starting at the focused one. Settle in every turn lets
    // the focus move before the next text is typed.
    for (const char* text : {"Hausrat", "Beispiel AG", "HR-000-1", "100000000", "123,45"}) {
      Type(text);
      Press(Qt::Key_Tab);
      ASSERT_TRUE(qt::testing::Settle());
    }
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?VER:Beitrag")->text(), "123,45");
    // The radio buttons are a single stop for Tab, which lands on the checked one. The arrow key
    // then moves the check within the group, and the next Tab leaves it.
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?VER:Abrechnung:Radio1")) << "the checked interval";
    Press(Qt::Key_Down);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(Control<QRadioButton>(r, *form, "?VER:Abrechnung:Radio2")->isChecked());
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, "?VER:Ablauf"));
    Type("31.12.2030");
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitForClose(r, kContract));
    // The premium typed with a comma is stored with a point, and the final 2 is the second radio
    // button.
    EXPECT_EQ(Stored(lrd::testing::StoredInsurances), std::vector<std::string>{"1|Hausrat|HR-000-1|100000000|123.45|2"});
    // The list shows the sum insured and the premium whole, inside the list.
    ASSERT_TRUE(qt::testing::Settle());
    QTableWidget* list = ListTable(r, *opened.list);
    ASSERT_TRUE(list && list->rowCount() >= 1);
    const QHeaderView* header = list->horizontalHeader();
    for (int k = 0; k < list->columnCount(); ++k) {
      // A column without a header item gets an empty heading and is skipped below.
      const QString heading = list->horizontalHeaderItem(k) ? list->horizontalHeaderItem(k)->text() : QString();
      if (heading != "Höhe" && heading != "Beitrag") continue;
      const QString shown = list->item(0, k)->text().trimmed();
      // The text needs 4 pixels to spare: one 60 wide asks for a section of at least 64.
      EXPECT_LE(list->fontMetrics().horizontalAdvance(shown) + 4, header->sectionSize(k)) << heading.toStdString();
      // Position plus size is the section's right edge within the visible area: one starting at
      // 300 and 80 wide needs a viewport of at least 380.
      EXPECT_LE(header->sectionViewportPosition(k) + header->sectionSize(k), list->viewport()->width())
          << heading.toStdString() << " runs past the list's edge";
    }

    CloseAll(r, opened);
  });
  EXPECT_EQ(code, 0);
}

TEST(FamilyInTheProgram, TabWalksTheChildhoodIllnessesDownTheList) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    const NewRecord opened = OpenNewRecord(r, frame, "?Button4", kMembers, kMember);
    ASSERT_TRUE(opened.form);
    qt::WindowView* form = opened.form;
    auto* sheet = Control<QTabBar>(r, *form, "?CurrentTab");
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->tabRect(2).center());
    ASSERT_TRUE(qt::testing::Settle());
    // The expected order from top to bottom; the loop checks the focus against this list, not
    // against positions on screen.
    const std::vector<std::string> screen = {"?FAM1:Diphterie", "?FAM1:Mumps",  "?FAM1:Windpocken", "?FAM1:Keuchhusten",
                                             "?FAM1:Röteln",    "?FAM1:Masern", "?FAM1:Scharlach"};
    // Only the first box gets the focus by code; each later one must be reached by a single Tab
    // from the one before.
    ControlWidget(r, *form, screen.front())->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(qt::testing::Settle());
    for (const std::string& illness : screen) {
      EXPECT_EQ(QApplication::focusWidget(), ControlWidget(r, *form, illness)) << illness;
      Press(Qt::Key_Tab);
      ASSERT_TRUE(qt::testing::Settle());
    }
    CloseAll(r, opened);
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
