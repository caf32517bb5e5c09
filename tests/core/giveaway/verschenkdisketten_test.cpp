/*
 * Plays the six-step diskette wizard through its window and checks titles, texts, buttons and
 * folder contents after the steps. The wizard copies drive A: into c:\tmpx\disk1 and
 * c:\tmpx\disk2, then writes those two folders back to fresh diskettes in A:. A test changes
 * diskettes by calling Insert between two button presses and compares the outcome with Contents.
 * The fixture maps the drives before it starts the wizard, so each test begins at step 1.
 */
#include "core/giveaway/verschenkdisketten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/os/dos_files.h"
#include "platform/os/ini.h"
#include "platform/testing/driver.h"

namespace lrd {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Drive A: (the diskette) is the folder "a", drive C: the folder "c".
class VerschenkdiskettenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    fs::create_directories("a");
    fs::create_directories("c");
    ASSERT_TRUE(os::PutIni(os::kDriveSection, "A", fs::absolute("a").string(), os::kDriveIni));
    ASSERT_TRUE(os::PutIni(os::kDriveSection, "C", fs::absolute("c").string(), os::kDriveIni));
    driver.Start(Verschenkdisketten, "Verschenkdisketten");
  }
  // Puts a diskette with these files into drive A:.
  static void Insert(const Files& files) {
    // Recreating the folder leaves nothing of the previous diskette. The drive mapping holds the
    // folder's absolute path, so it stays valid.
    fs::remove_all("a");
    fs::create_directories("a");
    for (const auto& [name, content] : files) std::ofstream("a/" + name) << content;
  }
  static Files Contents(const fs::path& folder) {
    Files files;
    for (const auto& e : fs::directory_iterator(folder)) {
      std::ifstream in(e.path());
      std::stringstream s;
      s << in.rdbuf();
      // A folder gets a marker in place of content, so a folder in the way of a copy can be told
      // from an empty file. The map orders by name, which makes comparisons independent of the
      // directory order.
      files[e.path().filename().string()] = e.is_directory() ? "<folder>" : s.str();
    }
    return files;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // Always reads all seven lines; those a step leaves unused come back as "".
    for (int i = 1; i <= 7; ++i) lines.push_back(driver.Text("?Zeile" + std::to_string(i)));
    return lines;
  }
  void ExpectButtons(bool back, bool next, bool check) {
    EXPECT_EQ(driver.Enabled("?Zurueck"), back);
    EXPECT_EQ(driver.Enabled("?Weiter"), next);
    // `check` means that the check mark is visible, hence the negation.
    EXPECT_EQ(driver.Hidden("?Haken"), !check);
  }

  testing::Driver driver;
};

// The two diskettes share no file name, so a copy that ends up in the wrong folder is noticed.
const Files kDisk1{{"INSTALL.EXE", "eins"}, {"LARIDO.001", "daten eins"}};
const Files kDisk2{{"LARIDO.002", "daten zwei"}};

TEST_F(VerschenkdiskettenTest, SixStepsReadBothOriginalsAndWriteBothGiveAwayDiskettes) {
  EXPECT_EQ(driver.Title(), "Schritt 1 von 6");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sie können Ihren Freunden und Bekannten jeder",
                                                "zeit eine Kopie des Larido Programms zukommen", "lassen.",
                                                "Sie benötigen dafür die Larido 1.0  Original-",
                                                "disketten (oder eine Kopie/Verschenkdiskette)",
                                                "sowie zwei formatierte 1,44 MB Leerdisketten.",
                                                "Wenn Sie bereit sind drücken Sie \"Weiter\"."}));
  ExpectButtons(false, true, false);
  EXPECT_EQ(driver.Text("?Abbrechen"), "Abbrechen");
  EXPECT_EQ(driver.Value("?Sheet"), 1);

  driver.Press("?Weiter");
  EXPECT_EQ(driver.Title(), "Schritt 2 von 6");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Legen Sie jetzt die  Larido 1.0  Diskette  #1", "in das Laufwerk A:",
                                                "", "", "", "", "Wenn Sie bereit sind drücken Sie \"Start\""}));
  // "Weiter" stays disabled until the step's copy has succeeded; until then only the step's own
  // start button leads on.
  ExpectButtons(true, false, false);
  EXPECT_EQ(driver.Value("?Sheet"), 2);
  EXPECT_FALSE(driver.Hidden("?Start2"));
  EXPECT_TRUE(driver.Hidden("?Start3"));

  Insert(kDisk1);
  fs::create_directories("c/tmpx/disk1");
  std::ofstream("c/tmpx/disk1/ALT.TXT") << "von gestern";
  // A successful copy moves on to the next step by itself.
  driver.Press("?Start2");
  EXPECT_EQ(driver.Title(), "Schritt 3 von 6");
  EXPECT_EQ(driver.Text("?Zeile1"), "Legen Sie jetzt die  Larido 1.0  Diskette  #2");
  EXPECT_EQ(Contents("c/tmpx/disk1"), kDisk1);  // the folder's old files are gone
  ExpectButtons(true, false, false);

  // Going back after a successful read shows the check mark and lets the user go on.
  driver.Press("?Zurueck");
  EXPECT_EQ(driver.Title(), "Schritt 2 von 6");
  ExpectButtons(true, true, true);
  // Step 2 is not read again: disk1 already holds its files, so "Weiter" is enough.
  driver.Press("?Weiter");
  Insert(kDisk2);
  driver.Press("?Start3");
  EXPECT_EQ(driver.Title(), "Schritt 4 von 6");
  EXPECT_EQ(Contents("c/tmpx/disk2"), kDisk2);
  EXPECT_EQ(Lines()[0], "Legen Sie jetzt die Verschenkdiskette  #1 in ");
  ExpectButtons(true, false, false);

  // The target diskette holds an old file. The exact comparison after the copy shows that it was
  // removed and not just joined by the new ones.
  Insert({{"ALT.DAT", "was vorher darauf war"}});
  driver.Press("?Start4");
  EXPECT_EQ(driver.Title(), "Schritt 5 von 6");
  EXPECT_EQ(Contents("a"), kDisk1);
  Insert({});
  driver.Press("?Start5");
  EXPECT_EQ(Contents("a"), kDisk2);

  EXPECT_EQ(driver.Title(), "Schritt 6 von 6");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Die Verschenkdisketten sind nun fertig.",
                                                "Sie können das Modul jetzt beenden oder aber ",
                                                "weitere Verschenkdisketten erstellen.", "", "",
                                                "In diesem Fall sind nur noch die Schritte 4-6", "notwendig."}));
  EXPECT_FALSE(driver.Enabled("?Weiter"));
  EXPECT_TRUE(driver.Hidden("?Haken"));
  EXPECT_EQ(driver.Text("?Abbrechen"), "Beenden");
  EXPECT_EQ(driver.Text("?Status"), "");

  // More give-away diskettes repeat steps 4 to 6 only.
  driver.Press("Weitere Verschenkdiketten erstellen");
  EXPECT_EQ(driver.Title(), "Schritt 4 von 6");
  ExpectButtons(true, false, false);
  EXPECT_EQ(driver.Text("?Abbrechen"), "Abbrechen");
  driver.Press("?Zurueck");
  // Step 3 counts as done although its diskette left the drive long ago, because the copies in
  // c:\tmpx are what matters.
  ExpectButtons(true, true, true);  // the folders read before still count

  driver.Press("?Abbrechen");
  EXPECT_TRUE(driver.WindowTitles().empty());
  // Closing the window has stored its width in the ini file.
  EXPECT_FALSE(driver.Ini("LRD.INI", "Verschenkdisketten", "Width").empty());
}

TEST_F(VerschenkdiskettenTest, AFailedStepStaysOpenWithItsStatusAndCanBeStartedAgain) {
  driver.Press("?Weiter");
  // A file named like the work folder keeps the folder from being created, so the step fails
  // before any copying.
  std::ofstream("c/tmpx") << "eine Datei, kein Ordner";
  driver.Press("?Start2");
  EXPECT_EQ(driver.Title(), "Schritt 2 von 6");
  EXPECT_EQ(driver.Text("?Status"), "Verzeichnis nicht erzeugt");
  ExpectButtons(true, false, false);

  fs::remove("c/tmpx");
  Insert({{"A.TXT", "a"}, {"B.TXT", "b"}, {"C.TXT", "c"}});
  fs::create_directories("c/tmpx/disk1/B.TXT");  // a folder in the way of the second copy
  driver.Press("?Start2");
  EXPECT_EQ(driver.Title(), "Schritt 2 von 6");
  EXPECT_EQ(driver.Text("?Status"), "Kopie nicht erstellt.");
  // A.TXT is copied and counted, B.TXT fails because a folder bears its name, and C.TXT is not
  // tried any more. The folder listing below shows the same.
  EXPECT_EQ(driver.Value("?Progress"), 1);
  ExpectButtons(true, false, false);
  EXPECT_TRUE(driver.Enabled("?Start2"));
  EXPECT_EQ(Contents("c/tmpx/disk1"), (Files{{"A.TXT", "a"}, {"B.TXT", "<folder>"}}));

  // With the obstacle gone, the same start button repeats the step from the beginning and
  // completes it.
  fs::remove("c/tmpx/disk1/B.TXT");
  driver.Press("?Start2");
  EXPECT_EQ(driver.Title(), "Schritt 3 von 6");
  EXPECT_EQ(driver.Value("?Progress"), 0);  // the next step clears it
}

TEST_F(VerschenkdiskettenTest, AnEmptyDisketteCountsAsRead) {
  driver.Press("?Weiter");
  // Nothing was inserted, so A: is the empty folder made by SetUp. It can be read, and finding no
  // files is a success.
  driver.Press("?Start2");
  EXPECT_EQ(driver.Title(), "Schritt 3 von 6");
  EXPECT_TRUE(fs::is_directory("c/tmpx/disk1"));
  driver.Press("?Zurueck");
  ExpectButtons(true, true, true);
}

// A drive whose folder is missing cannot be read: the step is not done, and what the
// last read copied stays.
TEST_F(VerschenkdiskettenTest, AMissingDriveFolderIsNoEmptyDiskette) {
  Insert({{"A.TXT", "a"}});
  driver.Press("?Weiter");
  driver.Press("?Start2");
  ASSERT_EQ(driver.Title(), "Schritt 3 von 6");
  driver.Press("?Zurueck");
  // Removes the folder itself and not just its files; the drive is still mapped but cannot be
  // read.
  fs::remove_all("a");
  driver.Press("?Start2");
  EXPECT_EQ(driver.Title(), "Schritt 2 von 6");
  EXPECT_EQ(driver.Text("?Status"), "Kopie nicht erstellt.");
  // The work folder is not cleared before the drive proves readable, so the earlier copy survives
  // the failed read.
  EXPECT_EQ(Contents("c/tmpx/disk1"), (Files{{"A.TXT", "a"}}));
  fs::create_directories("a");
  // "Weiter" still leads on from step 2, which was read successfully once before. The recreated
  // folder is empty, and step 3 accepts it as an empty diskette.
  driver.Press("?Weiter");
  driver.Press("?Start3");
  ASSERT_EQ(driver.Title(), "Schritt 4 von 6");
  fs::remove_all("a");
  // The same rule holds when writing: without the drive's folder step 4 stays open and "Weiter"
  // stays disabled.
  driver.Press("?Start4");
  EXPECT_EQ(driver.Title(), "Schritt 4 von 6");
  EXPECT_EQ(driver.Text("?Status"), "Kopie nicht erstellt.");
  ExpectButtons(true, false, false);
}

TEST_F(VerschenkdiskettenTest, LongNamesAreCopiedWhole) {
  driver.Press("?Weiter");
  Insert({{"EIN-SEHR-LANGER-NAME.TXT", "x"}, {"ZWEI.TXT", "y"}});
  // The folder makes the second copy fail, which holds the wizard at step 2. The first file has
  // been copied by then, and its name must not be cut to the DOS 8.3 form.
  fs::create_directories("c/tmpx/disk1/ZWEI.TXT");
  driver.Press("?Start2");
  EXPECT_EQ(driver.Text("?Status"), "Kopie nicht erstellt.");
  EXPECT_EQ(Contents("c/tmpx/disk1").count("EIN-SEHR-LANGER-NAME.TXT"), 1u);  // names are used whole
}

TEST_F(VerschenkdiskettenTest, TabsDoNotNavigateAndASecondStartDoesNothing) {
  // Choosing a tab directly changes neither the sheet nor the title; steps change only through the
  // buttons.
  driver.ChooseTab("3");
  EXPECT_EQ(driver.Value("?Sheet"), 1);
  EXPECT_EQ(driver.Title(), "Schritt 1 von 6");

  // While the wizard is open, a second start adds no window. Once it is closed, a start opens it
  // again, so closing has to release whatever blocks the second start.
  driver.StartProcedure("Verschenkdisketten");
  EXPECT_EQ(driver.WindowTitles(), std::vector<std::string>{"Schritt 1 von 6"});
  driver.CloseWindow();  // the close box ends it like "Abbrechen"
  EXPECT_TRUE(driver.WindowTitles().empty());
  driver.StartProcedure("Verschenkdisketten");
  EXPECT_EQ(driver.WindowTitles(), std::vector<std::string>{"Schritt 1 von 6"});
}

}  // namespace
}  // namespace lrd
