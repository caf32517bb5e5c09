/*
 * Runs the INI functions against real files and compares results down to single bytes. A test
 * seeds a file with WriteFile or PutIni, changes it through the calls under test, then reads it
 * back with ReadFile or GetIni. The tests share file names such as LRD.INI and some count the
 * folder's entries, so each needs an INI folder without files from another test. Environment
 * variables, the umask and the injected write error hold for the whole process, so a test that
 * changes one puts it back.
 */
#include "platform/os/ini.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "platform/os/ini_document.h"
#include "platform/os/ini_folder.h"

namespace fs = std::filesystem;
using namespace lrd::os;

namespace {

// Binary mode keeps a "\r" visible to the comparison. A file that cannot be opened reads as "",
// the same as an empty one.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next call sees all of it.
void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Sets or unsets an environment variable for one test and puts it back afterwards.
class EnvGuard {
 public:
  // Only the pointer to the name is kept, so the name must outlive the guard, as a literal does.
  // The old value is copied because setenv may invalidate what getenv returned.
  EnvGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // Null removes the variable, while "" leaves it set but empty. The folder test needs both
    // cases.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvGuard() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  std::string old_;
};

}  // namespace

TEST(Ini, RoundTripsStringsAndNumbersIgnoringNameCase) {
  EXPECT_TRUE(PutIni("Adressen", "Maximize", "Yes", "LRD.INI"));
  EXPECT_TRUE(PutIni("Adressen", "XPosit", 120L, "LRD.INI"));
  EXPECT_TRUE(PutIni("Adressen", "YPosit", -4L, "LRD.INI"));
  EXPECT_EQ(GetIni("ADRESSEN", "maximize", "No", "LRD.INI"), "Yes");
  EXPECT_EQ(GetIniNumber("adressen", "XPOSIT", 0, "LRD.INI"), 120);
  EXPECT_EQ(GetIniNumber("Adressen", "YPosit", 0, "LRD.INI"), -4);
  // Ü and ü differ in a byte outside ASCII, so folding only A to Z would miss this section.
  EXPECT_TRUE(PutIni("BrowseBücher", "Width", 7L, "B.INI"));
  EXPECT_EQ(GetIniNumber("BROWSEBÜCHER", "width", 0, "B.INI"), 7);
  // The lookups above in other spellings leave the file alone: names stay as first written, in the
  // order of writing.
  EXPECT_EQ(ReadFile(IniFolder() / "LRD.INI"), "[Adressen]\nMaximize=Yes\nXPosit=120\nYPosit=-4\n");
}

TEST(Ini, MissingOrNonNumericValuesGiveTheFallback) {
  // Blanks around 17 and the sign in +8 are accepted. E has 20 digits, more than a 64-bit long can
  // hold.
  WriteFile(IniFolder() / "LRD.INI", "[Main]\nA= 17 \nB=12abc\nC=\nD=Yes\nE=99999999999999999999\nF=+8\n");
  EXPECT_EQ(GetIniNumber("Main", "A", 0, "LRD.INI"), 17);
  EXPECT_EQ(GetIniNumber("Main", "F", 0, "LRD.INI"), 8);
  // The whole value must be a number: 12abc gives -1, not 12.
  for (const char* key : {"B", "C", "D", "E", "Missing"}) EXPECT_EQ(GetIniNumber("Main", key, -1, "LRD.INI"), -1) << key;
  EXPECT_EQ(GetIniNumber("Other", "A", 0, "LRD.INI"), 0);
  EXPECT_EQ(GetIni("Main", "Missing", "dflt", "LRD.INI"), "dflt");
  EXPECT_EQ(GetIni("Main", "A", "", "NOFILE.INI"), "");
  EXPECT_EQ(GetIni("Main", "C", "dflt", "LRD.INI"), "");  // present but empty is not missing
}

TEST(Ini, SectionNamesAreCutTo79Characters) {
  const std::string longName(100, 'S');
  EXPECT_TRUE(PutIni(longName, "Width", 5L, "LRD.INI"));
  EXPECT_EQ(GetIniNumber(longName.substr(0, 79), "Width", 0, "LRD.INI"), 5);
  // The cut applies to reading too: this name has 82 characters and finds the section by its first
  // 79.
  EXPECT_EQ(GetIniNumber(longName.substr(0, 79) + "xyz", "Width", 0, "LRD.INI"), 5);
  EXPECT_EQ(ReadFile(IniFolder() / "LRD.INI"), "[" + longName.substr(0, 79) + "]\nWidth=5\n");
  // Cut by characters, never inside a multi-byte one.
  const std::string umlauts = std::string(78, 'a') + "\xC3\xA4\xC3\xB6";
  // 80 characters in 82 bytes. The first 79 characters are 78 times "a" and the ä, 80 bytes; a cut
  // after 79 bytes would split the ä.
  EXPECT_TRUE(PutIni(umlauts, "K", "v", "U.INI"));
  EXPECT_EQ(ReadFile(IniFolder() / "U.INI"), "[" + std::string(78, 'a') + "\xC3\xA4]\nK=v\n");
}

TEST(Ini, RewritingKeepsTheRestOfTheFile) {
  WriteFile(IniFolder() / "LRD.INI",
            "; placements\r\n[Main]\r\nXPosit=1\r\nOther=keep\r\n\r\n[Dativon]\r\nStart=3\r\n");
  EXPECT_TRUE(PutIni("main", "xposit", 2L, "LRD.INI"));
  EXPECT_TRUE(PutIni("Main", "Height", 9L, "LRD.INI"));
  EXPECT_TRUE(PutIni("Adressen", "Width", 4L, "LRD.INI"));
  // The rewrite turns each CRLF into LF. XPosit keeps the file's spelling though it was set as
  // xposit, Height goes after the section's last key and before the blank line, and the new
  // section goes to the end.
  EXPECT_EQ(ReadFile(IniFolder() / "LRD.INI"),
            "; placements\n[Main]\nXPosit=2\nOther=keep\nHeight=9\n\n[Dativon]\nStart=3\n[Adressen]\nWidth=4\n");
  EXPECT_EQ(GetIni("Dativon", "Start", "", "LRD.INI"), "3");
}

TEST(Ini, RefusesFileNamesThatLeaveTheFolder) {
  const fs::path outside = fs::current_path() / "evil.ini";
  for (const char* name : {"", ".", "..", "../evil.ini", "sub/evil.ini", "/tmp/evil.ini", "x..ini", "a\\b"}) {
    EXPECT_FALSE(PutIni("S", "K", "v", name)) << name;
    EXPECT_EQ(GetIni("S", "K", "dflt", name), "dflt") << name;
    EXPECT_FALSE(IniFilePath(name)) << name;
  }
  EXPECT_FALSE(fs::exists(outside));
  // is_empty throws for a missing folder, so the folder has to exist here even though every write
  // was refused.
  EXPECT_TRUE(fs::is_empty(IniFolder()));
}

TEST(Ini, RefusesNamesAndValuesThatWouldBreakTheLayout) {
  EXPECT_TRUE(PutIni("Main", "XPosit", 1L, "LRD.INI"));
  const std::string before = ReadFile(IniFolder() / "LRD.INI");
  struct Case { const char* section; const char* key; const char* value; };
  // Written as they stand, these would read back as something else: the first value would add a
  // section [Evil], the key "K=v" would become K with the value "v=w", and ";K" would turn into a
  // comment.
  for (const Case& c : {Case{"Main", "XPosit", "1\n[Evil]\nK=v"}, Case{"Ma]in", "K", "v"},
                        Case{"Main", "K=v", "w"}, Case{"Main", "", "v"}, Case{"", "K", "v"},
                        Case{"Main", "[K", "v"}, Case{"Main", ";K", "v"}, Case{"Ma\nin", "K", "v"}}) {
    EXPECT_FALSE(PutIni(c.section, c.key, c.value, "LRD.INI")) << c.section << "/" << c.key;
  }
  EXPECT_EQ(ReadFile(IniFolder() / "LRD.INI"), before);
}

TEST(Ini, WritesAtomicallyAndKeepsTheFileMode) {
  const fs::path file = IniFolder() / "LRD.INI";
  EXPECT_TRUE(PutIni("Main", "A", 1L, "LRD.INI"));
  // 0640 differs from the 0600 a new file gets, so the mode can only survive if the rewrite
  // carries it over.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  EXPECT_TRUE(PutIni("Main", "B", 2L, "LRD.INI"));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(IniFolder()), fs::directory_iterator()), 1);

  // A file that cannot be replaced reports failure and leaves no temporary file.
  fs::create_directory(IniFolder() / "DIR.INI");
  // A directory has the target's name, so no file can take its place.
  EXPECT_FALSE(PutIni("Main", "A", 1L, "DIR.INI"));
  EXPECT_EQ(std::distance(fs::directory_iterator(IniFolder()), fs::directory_iterator()), 2);
}

// A file the program cannot read or may not write is never replaced, whoever runs the
// program: for root too a mode without read or write bits refuses what it says.
TEST(IniFile, AnUnreadableOrReadOnlyFileIsLeftByteForByteAndItsReadableSettingsAreUsed) {
  struct Case {
    mode_t mode;
    const char* read;  // what the key reads as
    const char* why;   // the write's reason
  };
  const std::string text = "; Familie\r\n[Main]\r\nXPosit=7\r\n[Kalender]\r\nDayDown=1\r\n";
  const fs::path file = IniFolder() / "LRD.INI";
  // Without the read bit a write is refused even where the write bit is set (0200): a rewrite has
  // to know the other settings to keep them.
  for (const Case& c : {Case{0000, "fallback", "kann nicht gelesen werden"}, Case{0200, "fallback", "kann nicht gelesen werden"},
                        Case{0444, "7", "schreibgeschützt"}, Case{0400, "7", "schreibgeschützt"}}) {
    SCOPED_TRACE(c.mode);
    fs::create_directories(IniFolder());
    ::chmod(file.c_str(), 0600);
    // The chmod before this opens up the file an earlier round left; in the first round there is
    // none and its failure is ignored.
    WriteFile(file, text);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    EXPECT_EQ(GetIni("Main", "XPosit", "fallback", "LRD.INI"), c.read);
    EXPECT_FALSE(PutIni("Main", "XPosit", 8L, "LRD.INI"));
    EXPECT_FALSE(PutIniValues("Neu", {{"A", "1"}}, "LRD.INI"));
    EXPECT_NE(IniWriteError().find(c.why), std::string::npos) << IniWriteError();
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(std::distance(fs::directory_iterator(IniFolder()), fs::directory_iterator()), 1) << "no file beside it";
  }
}

TEST(IniFile, AWriteOnAFullDiskFailsSaysSoAndKeepsTheOldFile) {
  EXPECT_TRUE(PutIni("Main", "XPosit", 7L, "LRD.INI"));
  const std::string before = ReadFile(IniFolder() / "LRD.INI");
  // The error stays in force for every write until it is set to 0, so both writes below fail.
  InjectIniWriteError(ENOSPC);
  EXPECT_FALSE(PutIni("Main", "XPosit", 8L, "LRD.INI"));
  EXPECT_FALSE(PutIni("Neu", "A", 1L, "NEU.INI"));
  InjectIniWriteError(0);
  // The message outlives the reset and names the last failed write, NEU.INI, not LRD.INI before
  // it.
  EXPECT_EQ(IniWriteError(), "Die Datei NEU.INI kann nicht geschrieben werden: Der Datenträger ist voll.");
  EXPECT_EQ(ReadFile(IniFolder() / "LRD.INI"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(IniFolder()), fs::directory_iterator()), 1);
  EXPECT_TRUE(PutIni("Main", "XPosit", 8L, "LRD.INI"));
}

TEST(Ini, ConcurrentWritersLoseNoKey) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      // Each write rewrites the whole file, so two threads that read the same old text would drop
      // one another's key. The results go unchecked here; a lost key shows as -1 below.
      for (int i = 0; i < 10; ++i) PutIni("S" + std::to_string(t), "K" + std::to_string(i), long{i}, "LRD.INI");
    });
  for (auto& th : threads) th.join();
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(GetIniNumber("S" + std::to_string(t), "K" + std::to_string(i), -1, "LRD.INI"), i);
}

TEST(IniFolder, FollowsTheEnvironmentAndIsCreatedWhenNeeded) {
  const fs::path base = fs::current_path();
  {
    EnvGuard dir("LRD_INI_DIR", (base / "a" / "b").c_str());
    EXPECT_EQ(IniFolder(), base / "a" / "b");
    EXPECT_TRUE(PutIni("S", "K", "v", "X.INI"));
    EXPECT_TRUE(fs::exists(base / "a" / "b" / "X.INI"));
  }
  // Stays unset to the end of the test, since LRD_INI_DIR comes before the other variables.
  EnvGuard noDir("LRD_INI_DIR", nullptr);
  {
    EnvGuard xdg("XDG_CONFIG_HOME", (base / "cfg").c_str());
    EXPECT_EQ(IniFolder(), base / "cfg" / "larido");
  }
  EnvGuard home("HOME", base.c_str());
  // Unset, empty and relative all count as no setting and lead to .config under HOME. The cast
  // gives the list one element type.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/cfg"}) {
    EnvGuard x("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(IniFolder(), base / ".config" / "larido");
  }
}

TEST(IniDocument, FirstSectionAndKeyWinAndKeySpellingIsKept) {
  IniDocument doc = IniDocument::Parse("[A]\nk=1\nK=2\n[a]\nk=3\nnot a pair\n");
  EXPECT_EQ(doc.Get("a", "K"), "1");
  // Changes only the first match, k=1; K=2 and the k in the second [a] stay.
  doc.Set("A", "K", "9");
  EXPECT_EQ(doc.Text(), "[A]\nk=9\nK=2\n[a]\nk=3\nnot a pair\n");
  EXPECT_FALSE(doc.Get("A", "not a pair"));
}

TEST(Ini, SeveralValuesAreWrittenTogetherOrNotAtAll) {
  EXPECT_TRUE(PutIniValues("Main", {{"Maximize", "No"}, {"XPosit", "3"}, {"YPosit", "4"}}, "LRD.INI"));
  EXPECT_EQ(ReadFile(IniFolder() / "LRD.INI"), "[Main]\nMaximize=No\nXPosit=3\nYPosit=4\n");
  // XPosit is valid and comes before the bad key, yet it stays 3: one refused name stops the whole
  // group.
  EXPECT_FALSE(PutIniValues("Main", {{"XPosit", "5"}, {"Bad=Key", "6"}}, "LRD.INI"));
  EXPECT_EQ(GetIniNumber("Main", "XPosit", 0, "LRD.INI"), 3);
}

TEST(IniFile, AFileInAMissingFolderIsMadeForItsOwnerOnly) {
  const fs::path folder = fs::current_path() / "neu" / "larido";
  EnvGuard dir("LRD_INI_DIR", folder.c_str());
  // This umask alone would allow 0755 and 0644, so the tighter modes below must come from the
  // code. It is put back before the ASSERTs, which can leave the test early.
  const mode_t old = ::umask(022);
  EXPECT_TRUE(PutIni("FamilienDaten", "XPosit", 10L, "LRD.INI"));
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((folder / "LRD.INI").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

