// The start script and the Qt driver command, run as a person runs them.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A bare file name has no parent folder to create. An existing file is replaced.
void Write(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, so a missing copy shows up as a failed
// comparison.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StartScript, PutsTheProgramsMissingFilesIntoTheDataFolderAndNeverOverwritesTheUsers) {
  const fs::path here = fs::current_path();
  Write(here / "own/DATETIME", "shipped");
  Write(here / "own/help/TRUV.HLP", "shipped help");
  Write(here / "own/.keep", "");
  Write(here / "data/DATETIME", "the user's own");
  Write(here / "built/LABELS", "generated");
  Write(here / "built/CMakeFiles/junk", "not the program's");
  // /bin/pwd takes the program's place, so the captured output is the folder the script starts it
  // in. The source list covers three kinds of entry, separated by colons: a folder, a path that
  // does not exist and a single file.
  const std::string command = "LRD_DATA_DIR='" + (here / "data").string() + "' LARIDO_PROGRAM=/bin/pwd" +
                              " LARIDO_DATA_SOURCES='" + (here / "own").string() + ":" + (here / "none").string() +
                              ":" + (here / "built/LABELS").string() +
                              "' " + LARIDO_SOURCE "/app/larido-start > started.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Read(here / "data/DATETIME"), "the user's own");
  EXPECT_EQ(Read(here / "data/help/TRUV.HLP"), "shipped help");
  EXPECT_FALSE(fs::exists(here / "data/.keep"));
  EXPECT_EQ(Read(here / "data/LABELS"), "generated") << "a single file named as a source";
  // The folder lies beside LABELS, but only the file was named as a source, so its neighbours must
  // stay behind.
  EXPECT_FALSE(fs::exists(here / "data/CMakeFiles"));
  EXPECT_EQ(Read(here / "started.txt"), (here / "data").string() + "\n") << "the program starts in the data folder";
}

TEST(DriveQt, RunsTheProgramUnderTheRendererAndSavesAPictureOfTheFrame) {
  // copy_file throws when the target exists, so the working folder must not hold a DATETIME yet.
  fs::copy_file(fs::path(LARIDO_GENERATED_DATA) / "DATETIME", "DATETIME");
  Write("script.txt",
        "start Main\n"
        "window \"Larido  1.0\"\n"
        "expect title \"Larido  1.0\"\n"
        "screenshot \"Larido  1.0\" frame.png\n"
        "press \"Larido beenden\"\n");
  // Both output streams go to the file, whose text is shown if the command fails.
  const std::string command = std::string(LARIDO_DRIVE_QT) + " script.txt > out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Read("out.txt");
  const QImage picture("frame.png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_GT(picture.width(), 300);
  // A script that names an unknown window must end with a non-zero code and say which window it
  // looked for.
  Write("bad.txt", "start Main\nscreenshot \"No such window\" x.png\n");
  EXPECT_NE(std::system((std::string(LARIDO_DRIVE_QT) + " bad.txt > bad.out 2>&1").c_str()), 0);
  EXPECT_NE(Read("bad.out").find("no window \"No such window\""), std::string::npos) << Read("bad.out");
}

}  // namespace
