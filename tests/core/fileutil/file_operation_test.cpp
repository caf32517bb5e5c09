/*
 * Runs FileOperation and CopyOneFile against real folders and checks both the result code and what
 * is left on disk afterwards. The fixture maps two DOS drives to host folders through the drive
 * ini, so the calls take names like "c:\\ziel" while the tests prepare and inspect "c/ziel". A
 * result of 1 means success or "exists", 0 means failure or "not found". Several tests compare a
 * folder's whole listing, so they rely on starting in an empty working directory. The last test
 * needs no drives, as it checks the wildcard matching on plain strings.
 */
#include "core/fileutil/file_operation.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/dos_files.h"
#include "platform/os/ini.h"

namespace lrd {
namespace {

namespace fs = std::filesystem;

// Drive C: is the folder "c", drive A: the folder "a" of the test's own directory.
class FileOperationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories("c");
    fs::create_directories("a");
    // A failed ASSERT here keeps the test body from running on unmapped drives. Only A and C are
    // mapped, which is why q: can serve as a drive that is not ready.
    ASSERT_TRUE(os::PutIni(os::kDriveSection, "C", fs::absolute("c").string(), os::kDriveIni));
    ASSERT_TRUE(os::PutIni(os::kDriveSection, "A", fs::absolute("a").string(), os::kDriveIni));
  }
  static void Write(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the operation under test starts.
    std::ofstream(p, std::ios::binary) << content;
  }
  static std::string Read(const fs::path& p) {
    // A file that cannot be opened reads as "", so comparing with non-empty content also proves
    // that the file exists.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order. The sort is by byte value, so capitals come before
    // small letters: "EINS.TXT" before "zwei.txt".
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileOperationTest, CreatePathMakesEachMissingFolderAndSucceedsWhenAllExist) {
  EXPECT_EQ(FileOperation(file_op::CreatePath, "c:\\tmpx\\disk1"), 1);
  EXPECT_TRUE(fs::is_directory("c/tmpx/disk1"));
  // With every folder already there the call succeeds again, also with trailing blanks or with a
  // bare drive that leaves nothing to create.
  EXPECT_EQ(FileOperation(file_op::CreatePath, "c:\\tmpx\\disk1  "), 1);
  EXPECT_EQ(FileOperation(file_op::CreatePath, "c:"), 1);
  // A file in the way, a folder name that climbs out, a drive that is not there.
  Write("c/plain", "x");
  // "plain" is a file, so no folder can be made below it. In the third name the part between the
  // backslashes is "x/..", which hides the climb behind a forward slash.
  EXPECT_EQ(FileOperation(file_op::CreatePath, "c:\\plain\\below"), 0);
  EXPECT_EQ(FileOperation(file_op::CreatePath, "c:\\..\\outside"), 0);
  EXPECT_EQ(FileOperation(file_op::CreatePath, "c:\\x/..\\y"), 0);
  // A drive that is not ready counts as holding every folder, so nothing is created.
  EXPECT_EQ(FileOperation(file_op::CreatePath, "q:\\tmpx"), 1);
  // "c:\\..\\outside" would land beside "c", in the test's own directory. The listing below also
  // shows that the refused "x/..\\y" left neither folder behind.
  EXPECT_FALSE(fs::exists("outside"));
  EXPECT_EQ(Names("c"), (std::vector<std::string>{"plain", "tmpx"}));
}

TEST_F(FileOperationTest, CopyOneFileIntoAFolderOrOntoAName) {
  Write("a/LIES.TXT", "eins");
  fs::create_directories("c/ziel");
  EXPECT_EQ(FileOperation(file_op::CopyOneFile, "A:\\LIES.TXT", "c:\\ziel"), 1);
  EXPECT_EQ(Read("c/ziel/LIES.TXT"), "eins");
  Write("c/ziel/ALT.TXT", "alter Inhalt");
  EXPECT_EQ(FileOperation(file_op::CopyOneFile, "A:\\LIES.TXT", "c:\\ziel\\ALT.TXT"), 1);
  EXPECT_EQ(Read("c/ziel/ALT.TXT"), "eins");
  EXPECT_EQ(Names("c/ziel"), (std::vector<std::string>{"ALT.TXT", "LIES.TXT"}));
  // Names are found without regard to case.
  EXPECT_EQ(FileOperation(file_op::CopyOneFile, "a:\\lies.txt", "C:\\ZIEL\\alt.txt"), 1);
  // On a host that tells case apart, a copy to "alt.txt" could add a third entry. The unchanged
  // list shows that the existing file was replaced and kept its spelling.
  EXPECT_EQ(Names("c/ziel"), (std::vector<std::string>{"ALT.TXT", "LIES.TXT"}));
  EXPECT_EQ(FileOperation(file_op::FileExists, "C:\\ZIEL\\lies.*"), 1);
}

TEST_F(FileOperationTest, CopyOneFileFailsWithoutWritingAnything) {
  Write("a/LIES.TXT", "eins");
  Write("c/ALT.TXT", "bleibt");
  fs::create_directories("a/ORDNER");
  struct Case {
    const char* source;
    const char* target;
  };
  // In order: source missing, source is a folder, target folder missing, file copied onto itself,
  // target climbing out of the drive, target drive not ready.
  for (const Case& c : {Case{"A:\\FEHLT.TXT", "c:\\"}, Case{"A:\\ORDNER", "c:\\"},
                        Case{"A:\\LIES.TXT", "c:\\fehlt\\LIES.TXT"}, Case{"c:\\ALT.TXT", "c:\\ALT.TXT"},
                        Case{"A:\\LIES.TXT", "c:\\..\\LIES.TXT"}, Case{"A:\\LIES.TXT", "q:\\LIES.TXT"}}) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
    EXPECT_EQ(CopyOneFile(c.source, c.target), 0);
  }
  // Copying a file onto itself must not empty it by opening the target before the source is read.
  EXPECT_EQ(Read("c/ALT.TXT"), "bleibt");
  EXPECT_EQ(Names("c"), std::vector<std::string>{"ALT.TXT"});
  EXPECT_FALSE(fs::exists("LIES.TXT"));
}

TEST_F(FileOperationTest, ACopyThatRunsOutOfRoomLeavesTheOldTargetAndNoPartialFile) {
  Write("a/GROSS.DAT", std::string(64 * 1024, 'g'));
  Write("c/GROSS.DAT", "vorher");
  // A file-size limit stands in for a full disk: writing past it fails with EFBIG.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered, because an unprivileged process could not raise the hard limit
  // again. The source has 65536 bytes, so the copy fails after at most 4096.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const auto result = CopyOneFile("A:\\GROSS.DAT", "c:\\GROSS.DAT");
  // The limit holds for the whole process, so it is lifted before the checks write anything. The
  // signal's default action, which ends the process, comes back only after that.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Read("c/GROSS.DAT"), "vorher");
  EXPECT_EQ(Names("c"), std::vector<std::string>{"GROSS.DAT"});
}

TEST_F(FileOperationTest, CopyMatchingFilesCopiesEveryFoundFile) {
  Write("a/EINS.TXT", "1");
  Write("a/zwei.txt", "2");
  Write("a/DREI.DAT", "3");
  fs::create_directories("c/ziel");
  EXPECT_EQ(FileOperation(file_op::CopyMatchingFiles, "A:\\*.TXT", "A:", "c:\\ziel"), 1);
  // "zwei.txt" matches "*.TXT" despite its case and keeps its own spelling; DREI.DAT is left out.
  EXPECT_EQ(Names("c/ziel"), (std::vector<std::string>{"EINS.TXT", "zwei.txt"}));
  // Nothing found is a success.
  EXPECT_EQ(FileOperation(file_op::CopyMatchingFiles, "A:\\*.XYZ", "A:", "c:\\ziel"), 1);
}

TEST_F(FileOperationTest, PatternOperationsFailOnFolderEntriesButHandleEveryFile) {
  // A folder below a drive's own folder lists "." and ".." and its subfolders too.
  Write("c/quelle/EINS.TXT", "1");
  Write("c/quelle/ZWEI.TXT", "2");
  fs::create_directories("c/quelle/UNTER");
  fs::create_directories("c/ziel");
  // The result is 0 because ".", ".." and UNTER cannot be copied as files, yet the run does not
  // stop at them: both files arrive.
  EXPECT_EQ(FileOperation(file_op::CopyMatchingFiles, "c:\\quelle\\*.*", "c:\\quelle", "c:\\ziel"), 0);
  EXPECT_EQ(Names("c/ziel"), (std::vector<std::string>{"EINS.TXT", "ZWEI.TXT"}));
  EXPECT_EQ(FileOperation(file_op::DeleteMatchingFiles, "c:\\quelle\\*.*", "c:\\quelle"), 0);
  EXPECT_EQ(Names("c/quelle"), std::vector<std::string>{"UNTER"});
  // "*.TXT" matches no folder entry, so the result is 1, and it stays 1 when the repeated call
  // finds nothing left.
  EXPECT_EQ(FileOperation(file_op::DeleteMatchingFiles, "c:\\ziel\\*.TXT", "c:\\ziel"), 1);
  EXPECT_TRUE(Names("c/ziel").empty());
  EXPECT_EQ(FileOperation(file_op::DeleteMatchingFiles, "c:\\ziel\\*.TXT", "c:\\ziel"), 1);
}

TEST_F(FileOperationTest, DeleteOneFileRemovesOnlyFiles) {
  Write("c/WEG.TXT", "x");
  fs::create_directories("c/ORDNER");
  EXPECT_EQ(FileOperation(file_op::DeleteOneFile, "c:\\WEG.TXT"), 1);
  EXPECT_FALSE(fs::exists("c/WEG.TXT"));
  // Unlike deletion by pattern, deleting one named file that is already gone is a failure.
  EXPECT_EQ(FileOperation(file_op::DeleteOneFile, "c:\\WEG.TXT"), 0);
  EXPECT_EQ(FileOperation(file_op::DeleteOneFile, "c:\\ORDNER"), 0);
  EXPECT_TRUE(fs::is_directory("c/ORDNER"));
}

TEST_F(FileOperationTest, ExistenceTests) {
  Write("c/daten/LIES.TXT", "x");
  struct Case {
    std::uint8_t op;
    const char* name;
    std::uint8_t result;
  };
  for (const Case& c : {Case{file_op::FileExists, "c:\\daten\\LIES.TXT", 1}, Case{file_op::FileExists, "c:\\daten\\*.txt", 1},
                        Case{file_op::FileExists, "c:\\daten\\*.DAT", 0}, Case{file_op::FileExists, "c:\\fehlt\\*.*", 0},
                        // The search finds folder entries too.
                        Case{file_op::FileExists, "c:\\daten", 1}, Case{file_op::FileExists, "c:\\DATEN", 1},
                        Case{file_op::FileExists, "c:\\dat*", 1}, Case{file_op::FileExists, "c:\\fehlt", 0},
                        Case{file_op::DirectoryExists, "c:\\daten", 1}, Case{file_op::DirectoryExists, "C:\\", 1},
                        Case{file_op::DirectoryExists, "c:\\fehlt", 0},
                        Case{file_op::DirectoryExists, "c:\\daten\\LIES.TXT", 0},
                        // A drive that is not ready is not "path not found".
                        Case{file_op::DirectoryExists, "q:\\daten", 1}, Case{0, "c:\\daten", 0},
                        Case{8, "c:\\daten", 0}}) {
    // to_string shows the operation as a number; a uint8_t put into a stream would print as a
    // character.
    SCOPED_TRACE(std::to_string(c.op) + " " + c.name);
    EXPECT_EQ(FileOperation(c.op, c.name), c.result);
  }
}

TEST(DosNameMatches, MatchesLikeThePlainFileDriver) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  };
  // "*.*" also takes names without a dot, while "*." takes only those. "?" stands for one
  // character here: "A?.DAT" takes "ab.dat" but not "abc.dat". A trailing dot in the mask means
  // "no extension", so "DATEN." matches "daten".
  for (const Case& c : {Case{"*.*", "LIESMICH", true}, Case{"*.*", ".", true}, Case{"*.TXT", "brief.txt", true},
                        Case{"*.TXT", "brief.txt.bak", false}, Case{"A?.DAT", "ab.dat", true},
                        Case{"A?.DAT", "abc.dat", false}, Case{"*.", "LIESMICH", true}, Case{"*.", "a.txt", false},
                        Case{"DISK*", "disk1", true}, Case{"LIES.TXT", "LIES.TXT", true},
                        Case{"DATEN", "daten", true}, Case{"DATEN.", "daten", true}, Case{"DATEN", "daten.txt", false}}) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.name);
    EXPECT_EQ(os::DosNameMatches(c.mask, c.name), c.matches);
  }
}

}  // namespace
}  // namespace lrd
