// Help pages and dialling hand their work to the desktop's opener; on a desktop with
// no handler for it the person is told so in a message box, not only on stderr.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/store/address_files.h"
#include "platform/os/telephony.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// An opener first in PATH that finds no handler, as xdg-open ends then (exit code 3).
class NoHandlerOnTheDesktop {
 public:
  NoHandlerOnTheDesktop() : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    std::filesystem::create_directories("bin");
    const std::filesystem::path opener = std::filesystem::absolute("bin/xdg-open");
    std::ofstream(opener) << "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", (std::filesystem::absolute("bin").string() + ":" + path_).c_str(), 1);
  }
  ~NoHandlerOnTheDesktop() { setenv("PATH", path_.c_str(), 1); }

 private:
  std::string path_;
};

TEST(NoDesktopHandler, HelpContentsSaysWhyNoHelpShows) {
  std::filesystem::create_directories("help");
  std::ofstream("help/TRUV.html") << "<html><body>Hilfe</body></html>";
  const NoHandlerOnTheDesktop desktop;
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

TEST(NoDesktopHandler, DiallingSaysWhyNoCallStarts) {
  lrd::testing::StoreRecord(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Name = "Meier";
    ADR.Tel = "0711 1234";
  });
  const NoHandlerOnTheDesktop desktop;
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    QTableWidget* list = ListTable(r, *browse);
    ASSERT_TRUE(list && list->rowCount() == 1);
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

}  // namespace
}  // namespace lrd::app::testing
