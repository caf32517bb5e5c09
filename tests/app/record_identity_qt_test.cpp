// The address browse and forms in the real window when another station has deleted the
// address the user works on: no form opens for a newcomer that took its number, and
// nothing is stored for it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>

#include "core/store/address_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/file.h"
#include "platform/ui/feedback.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kBrowse[] = "ADRESSEN$QUICKWINDOW";
constexpr char kForm[] = "UPDATEADRESSEN$QUICKWINDOW";
constexpr char kNumberForm[] = "UPDATEADRESSRUFNUMMERN$QUICKWINDOW";

void AddAddress(int number, const char* name) {
  store::Clear(db::Adressen);
  ADR.AdressNr = number;
  ADR.Name = name;
  ASSERT_TRUE(store::Add(db::Adressen));
}

// Meier and Schulz, numbers 1 and 2.
class RecordIdentityQt : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime::LockScope lock;
    ASSERT_TRUE(store::Create(db::Adressen));
    ASSERT_TRUE(store::Open(db::Adressen));
    AddAddress(1, "Meier");
    AddAddress(2, "Schulz");
    store::Close(db::Adressen);
  }

  // The address browse with Schulz clicked; null when it did not open.
  static qt::WindowView* BrowseOnSchulz(qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    QTableWidget* table = browse ? ListTable(r, *browse) : nullptr;
    EXPECT_TRUE(table);
    if (!table) return nullptr;
    EXPECT_EQ(ColumnTexts(*table, "Name"), QStringList({"Meier", "Schulz"}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(1, 0)).center());
    return qt::testing::Settle() ? browse : nullptr;
  }

  // Another station deletes Schulz (then adds `newcomer` as number 2): no window of
  // this program hears of it.
  static void DeleteSchulzElsewhere(const char* newcomer = nullptr) {
    runtime::LockScope lock;
    ASSERT_TRUE(store::Open(db::Adressen));
    ADR.AdressNr = 2;
    ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
    ASSERT_TRUE(store::Delete(db::Adressen));
    if (newcomer) AddAddress(2, newcomer);
    store::Close(db::Adressen);
  }
};

TEST_F(RecordIdentityQt, ChangeOnARowReplacedElsewhereBeepsAndShowsTheStoreInstead) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = BrowseOnSchulz(r, frame);
    ASSERT_TRUE(browse);
    QTableWidget& table = *ListTable(r, *browse);
    DeleteSchulzElsewhere("Neu");
    const int beeps = ui::BeepCount();
    Click(ControlWidget(r, *browse, "?Change"));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(kForm), nullptr) << "no form for a record the user did not see";
    EXPECT_EQ(ui::BeepCount(), beeps + 1);
    EXPECT_EQ(ColumnTexts(table, "Name"), QStringList({"Meier", "Neu"}));

    // What is shown now is what the button opens.
    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name"))->text().trimmed(), "Neu");
    form->Widget()->close();
  });
  EXPECT_EQ(code, 0);
}

// The address's form with a new further number in its own form, when another station
// deletes the address (and its numbers): the number's OK says once that the address is
// gone and closes, the address's OK after a change says once that it is gone and
// closes; nothing is stored for the address number a later address will take.
TEST_F(RecordIdentityQt, ANumberForAnAddressDeletedElsewhereIsNotStoredAndBothFormsClose) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = BrowseOnSchulz(r, frame);
    ASSERT_TRUE(browse);
    QTableWidget& table = *ListTable(r, *browse);
    Click(ControlWidget(r, *browse, "?Change"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    ClickTab(*form, "Weitere Rufnummern");
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *form, "?Insert:3"));
    qt::WindowView* number = WaitForWindow(r, kNumberForm);
    ASSERT_TRUE(number);
    Retype(qobject_cast<QLineEdit*>(ControlWidget(r, *number, "?ADR2:Nummer")), "0171 2");
    DeleteSchulzElsewhere();
    Click(ControlWidget(r, *number, "?OK"));
    EXPECT_EQ(AnswerEveryMessage(QMessageBox::Ok), QStringList({"Record Retrieval Error"}));
    ASSERT_TRUE(WaitForClose(r, kNumberForm));
    // The address's own form, changed too, once the person is back in it.
    QWidget* window = form->Widget()->window();
    window->activateWindow();
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return window->isActiveWindow(); }));
    ClickTab(*form, "Allgemein");
    ASSERT_TRUE(qt::testing::Settle());
    Retype(qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name")), "Schulze");
    Click(ControlWidget(r, *form, "?OK"));
    EXPECT_EQ(AnswerEveryMessage(QMessageBox::Ok), QStringList({"Record Retrieval Error"}));
    ASSERT_TRUE(WaitForClose(r, kForm));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(ColumnTexts(table, "Name"), QStringList({"Meier"}));
  });
  EXPECT_EQ(code, 0);
  runtime::LockScope lock;
  ASSERT_TRUE(store::Open(db::AdressRufnummern));
  store::SetRecordOrder(db::AdressRufnummern);
  EXPECT_FALSE(store::Next(db::AdressRufnummern)) << "no number is stored";
  store::Close(db::AdressRufnummern);
}

}  // namespace
}  // namespace lrd::app::testing
