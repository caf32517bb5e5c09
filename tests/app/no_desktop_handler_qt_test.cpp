// Help pages and dialling hand their work to the desktop's opener; on a desktop with
// no handler for it the person is told so in a message box, not only on stderr.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/store/address_files.h"
#include "platform/os/telephony.h"
#include "platform/testing/store_record.h"
#include "tests/platform/os/desktop_without_handler.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

using lrd::testing::DesktopWithoutHandler;
using lrd::testing::Opener;

class NoDesktopHandler : public ::testing::TestWithParam<Opener> {};

TEST_P(NoDesktopHandler, HelpContentsSaysWhyNoHelpShows) {
  std::filesystem::create_directories("help");
  // With a page in the help folder, the message cannot be put down to an absent file.
  std::ofstream("help/TRUV.html") << "<html><body>Hilfe</body></html>";
  const DesktopWithoutHandler desktop(GetParam());
  const int code = RunProgram([&](qt::Renderer&, qt::FrameView& frame) {
    MenuEntry(frame, "&Hilfe", "&Inhalt")->trigger();
    QMessageBox* box = WaitForMessage();
    ASSERT_TRUE(box) << "a message, not silence";
    EXPECT_EQ(box->windowTitle(), "Hilfe");
    EXPECT_TRUE(box->text().contains("kann nicht angezeigt werden")) << box->text().toStdString();
    Answer(*box, QMessageBox::Ok);
  });
  EXPECT_EQ(code, 0);
}

// The one stored address gives the list a single row to select, with a number to dial.
TEST_P(NoDesktopHandler, DiallingSaysWhyNoCallStarts) {
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Name = "Meier";
    ADR.Tel = "0711 1234";
  });
  const DesktopWithoutHandler desktop(GetParam());
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    QTableWidget* list = ListTable(r, *browse);
    // The row count is checked first because item(0, 0) is null in an empty table and is used on
    // the next line.
    ASSERT_TRUE(list && list->rowCount() == 1);
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0, 0)).center());
    ASSERT_TRUE(qt::testing::Settle());
    Click(ControlWidget(r, *browse, "?ButtonTAPI"));
    QMessageBox* box = WaitForMessage();
    ASSERT_TRUE(box) << "a message, not silence";
    EXPECT_TRUE(box->text().contains("kann nicht gewählt werden")) << box->text().toStdString();
    Answer(*box, QMessageBox::Ok);
  });
  EXPECT_EQ(code, 0);
}

// The lambda names the two instances, so a failure shows which kind of desktop it came from.
INSTANTIATE_TEST_SUITE_P(Desktops, NoDesktopHandler, ::testing::Values(Opener::FindsNoHandler, Opener::Missing),
                         [](const auto& info) { return info.param == Opener::Missing ? "NoOpener" : "NoHandler"; });

}  // namespace
}  // namespace lrd::app::testing
