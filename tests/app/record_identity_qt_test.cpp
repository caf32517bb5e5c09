// The address browse in the real window when another station has deleted the highlighted
// address and a new one took its number and its place in the store: the mouse on
// "Bearbeiten" opens no form for the newcomer.
#include <gtest/gtest.h>

#include <QLineEdit>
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

void AddAddress(int number, const char* name) {
  store::Clear(db::Adressen);
  ADR.AdressNr = number;
  ADR.Name = name;
  ASSERT_TRUE(store::Add(db::Adressen));
}

TEST(RecordIdentityQt, ChangeOnARowReplacedElsewhereBeepsAndShowsTheStoreInstead) {
  {
    runtime::LockScope lock;
    ASSERT_TRUE(store::Create(db::Adressen));
    ASSERT_TRUE(store::Open(db::Adressen));
    AddAddress(1, "Meier");
    AddAddress(2, "Schulz");
    store::Close(db::Adressen);
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    QTableWidget* list = ListTable(r, *browse);
    ASSERT_TRUE(list);
    QTableWidget& table = *list;
    ASSERT_EQ(ColumnTexts(table, "Name"), QStringList({"Meier", "Schulz"}));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualItemRect(table.item(1, 0)).center());
    ASSERT_TRUE(qt::testing::Settle());

    // Another station: no window of this program hears of it.
    {
      runtime::LockScope lock;
      ASSERT_TRUE(store::Open(db::Adressen));
      ADR.AdressNr = 2;
      ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
      ASSERT_TRUE(store::Delete(db::Adressen));
      AddAddress(2, "Neu");
      store::Close(db::Adressen);
    }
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

}  // namespace
}  // namespace lrd::app::testing
