// The give-away disk wizard in the real window: its menu entry stays disabled, and a
// person clicks through its steps with the mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/os/dos_files.h"
#include "platform/os/ini.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

namespace fs = std::filesystem;

// Walks from step 1 to step 3, tries to jump ahead by a tab, goes back one step and cancels. The
// window title tells which step is showing.
TEST(GiveawayWindow, StaysOffTheMenuAndIsClickedThroughItsStepsWithTheMouse) {
  // Two folders in the working directory play the drives, and the single file in the first is what
  // the wizard has to copy.
  fs::create_directories("a");
  fs::create_directories("c");
  std::ofstream("a/INSTALL.EXE") << "eins";
  // The drive letters are mapped before the program runs, and as absolute paths, so they do not
  // depend on the current folder.
  ASSERT_TRUE(os::PutIni(os::kDriveSection, "A", fs::absolute("a").string(), os::kDriveIni));
  ASSERT_TRUE(os::PutIni(os::kDriveSection, "C", fs::absolute("c").string(), os::kDriveIni));
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "&Sonstiges", "&Verschenkdisketten erstellen");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isEnabled());
    // The menu entry is disabled and cannot open the wizard, so its procedure is started directly;
    // a result of 0 would mean that no thread was started.
    ASSERT_NE(runtime::Start(runtime::FindProcedure("Verschenkdisketten"), 25000, "Verschenkdisketten"), 0);
    qt::WindowView* wizard = WaitForWindow(r, "VERSCHENKDISKETTEN$WINDOW");
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->Widget()->windowTitle(), "Schritt 1 von 6");
    Click(ControlWidget(r, *wizard, "?Weiter"));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(wizard->Widget()->windowTitle(), "Schritt 2 von 6");
    // Step 2 cannot be left by this button until ?Start2 has done its work; that click copies the
    // file and moves on to step 3 by itself.
    EXPECT_FALSE(ControlWidget(r, *wizard, "?Weiter")->isEnabled());

    Click(ControlWidget(r, *wizard, "?Start2"));
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(wizard->Widget()->windowTitle(), "Schritt 3 von 6");
    EXPECT_TRUE(fs::exists("c/tmpx/disk1/INSTALL.EXE"));

    // A click on another step's tab leaves the wizard on its step.
    auto* tabs = qobject_cast<QTabBar*>(ControlWidget(r, *wizard, "?Sheet"));
    ASSERT_TRUE(tabs);
    // Tabs count from 0, so 4 is the fifth tab, while step 3 corresponds to index 2 in the check
    // below.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(4).center());
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(wizard->Widget()->windowTitle(), "Schritt 3 von 6");

    Click(ControlWidget(r, *wizard, "?Zurueck"));
    ASSERT_TRUE(qt::testing::Settle());
    // Back on the step whose button was disabled before the copy: it is now enabled and ?Haken is
    // visible, so the finished copy is remembered.
    EXPECT_TRUE(ControlWidget(r, *wizard, "?Weiter")->isEnabled());
    EXPECT_TRUE(ControlWidget(r, *wizard, "?Haken")->isVisible());
    Click(ControlWidget(r, *wizard, "?Abbrechen"));
    // The view is looked up by label on each pass, so no pointer to the closing window is used.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf("VERSCHENKDISKETTEN$WINDOW") == nullptr; }));
    frame.close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
