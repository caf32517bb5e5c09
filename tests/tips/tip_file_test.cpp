// The tip file: lookup order, and the upgrade of the old layout, which leaves the
// original exactly as it was whenever it does not complete.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_lookup.h"
#include "tips/file/tip_upgrade.h"

namespace lrd {
namespace {

// A relative name, so the file lies in the fresh directory the test runner makes for each test.
constexpr const char* kFile = "Larido.tpx";

// Fills the global record buffer TPX and adds it to the open file. Clear comes first so fields not
// named here keep nothing of an earlier record. The call overwrites whatever a lookup had loaded
// into TPX.
void AddTip(const store::Declaration& f, const char* procedure, const char* control, const char* type, const char* tip) {
  store::Clear(f);
  TPX.PROCEDURENAME = procedure;
  TPX.CONTROLNAME = control;
  TPX.CONTROLTYPE = type;
  TPX.HELPTIP = tip;
  ASSERT_TRUE(store::Add(f)) << store::Error();
}

class TipLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store::Create(f));
    ASSERT_TRUE(store::Open(f));
  }
  void TearDown() override { store::Close(f); }
  std::string Find(const char* procedure, const char* control, const char* type, std::uint8_t* state = nullptr) {
    // LookupTip returns the state and leaves the tip itself in TPX, so callers can check its keys
    // there after Find.
    const TipLookup found = LookupTip(f, {procedure, control, type});
    if (state) *state = found.state;
    return TPX.HELPTIP;
  }
  const store::Declaration& f = db::TipFile(kFile);
};

TEST_F(TipLookupTest, ProcedureTipBeatsControlTipBeatsTypeTipWithoutRegardToCase) {
  // Added from the least to the most specific, so a lookup that simply took the first match would
  // return "button" and fail.
  AddTip(f, "", "", "BUTTON", "button");
  AddTip(f, "", "?Insert", "BUTTON", "any insert");
  AddTip(f, "Adressen", "?Insert", "BUTTON", "insert in Adressen");
  EXPECT_EQ(Find("Adressen", "?Insert", "BUTTON"), "insert in Adressen");
  EXPECT_EQ(Find("ADRESSEN", "?insert", "BUTTON"), "insert in Adressen");
  EXPECT_EQ(Find("Kassenbuch", "?Insert", "BUTTON"), "any insert");
  EXPECT_EQ(std::string(TPX.PROCEDURENAME.view()), "");  // stays as found
  std::uint8_t state = 0;
  EXPECT_EQ(Find("Kassenbuch", "?Delete", "button", &state), "button");
  EXPECT_EQ(state, kTipExisting);
  // A type tip carries the request's keys, so saving it adds a tip of its own.
  EXPECT_EQ(std::string(TPX.PROCEDURENAME.view()), "Kassenbuch");
  EXPECT_EQ(std::string(TPX.CONTROLNAME.view()), "?Delete");
}

TEST_F(TipLookupTest, TypeTipSkipsSpecificRecordsOfTheTypeAndMissingTipsSayNoHelp) {
  // This record has the requested type as well, but belongs to one control; a lookup by type alone
  // has to pass over it.
  AddTip(f, "Adressen", "?Insert", "BUTTON", "insert");
  AddTip(f, "", "", "BUTTON", "general button");
  EXPECT_EQ(Find("Kassenbuch", "?Delete", "BUTTON"), "general button");
  std::uint8_t state = 0;
  EXPECT_EQ(Find("Kassenbuch", "?Datum", "ENTRY", &state), "No Help for this Topic\r\n<HR>");
  EXPECT_EQ(state, kTipNew);
  EXPECT_EQ(std::string(TPX.CONTROLTYPE.view()), "ENTRY");
}

// An old-layout tip file of `records` tips, as a file of its own on disk.
void MakeOldFile(int records) {
  // The old layout has its own declaration and record buffer, TPG, but the same file name. The
  // file is closed at the end so that the upgrade can take it.
  const store::Declaration& old = db::OldTipFile(kFile);
  ASSERT_TRUE(store::Create(old));
  ASSERT_TRUE(store::Open(old));
  for (int i = 1; i <= records; ++i) {
    store::Clear(old);
    TPG.PROCEDURENAME = "Adressen";
    TPG.CONTROLNAME = "?C" + std::to_string(i);
    TPG.CONTROLTYPE = "BUTTON";
    TPG.HELPTIP = "Tip " + std::to_string(i);
    TPG.SETTINGS = "[B1]CALL;MSG402,3\u00AB";
    ASSERT_TRUE(store::Add(old));
  }
  store::Close(old);
}

// A file that cannot be opened reads as an empty string.
std::string Bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Compares the bytes first, then expects an open under the current declaration to fail with code
// 47. Should it open after all, it is closed again so the following steps do not find it held.
bool OldLayoutIntact(const std::string& before) {
  if (Bytes(kFile) != before) return false;
  const store::Declaration& current = db::TipFile(kFile);
  const bool opens = store::Open(current);
  if (opens) store::Close(current);
  return !opens && store::ErrorCode() == 47;
}

// Keeps the permission bits and drops the file type; 0 means that stat failed.
mode_t ModeOf(const char* path) {
  struct stat st {};
  return ::stat(path, &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(TipUpgradeTest, ConvertsEveryRecordIntoTheMemosKeepsACopyOfTheOldFileAndTheUsersMode) {
  MakeOldFile(3);
  // Unlike the mode of a newly created file, chmod is not narrowed by the umask, so the group's
  // write bit is really set before the upgrade replaces the file.
  ASSERT_EQ(::chmod(kFile, 0664), 0);
  const std::string before = Bytes(kFile);
  std::int64_t reported = 0;
  const TipUpgrade done = UpgradeTipFile(kFile, [&](std::int64_t n, std::int64_t total) {
    EXPECT_EQ(total, 3);
    // The callback counts from 0: the last of three records arrives as 2, which makes reported 3.
    reported = n + 1;
  });
  ASSERT_EQ(done.result, TipUpgradeResult::Upgraded) << done.errorText;
  EXPECT_EQ(reported, 3);
  const store::Declaration& f = db::TipFile(kFile);
  ASSERT_TRUE(store::Open(f));
  EXPECT_EQ(store::Records(f), 3);
  LookupTip(f, {"Adressen", "?C2", "BUTTON"});
  EXPECT_EQ(TPX.HELPTIP, "Tip 2");
  EXPECT_EQ(TPX.SETTINGS, "[B1]CALL;MSG402,3\u00AB");
  EXPECT_EQ(TPX.OTHER, "");
  EXPECT_GT(TPX.LASTEDITDATE, 0);
  store::Close(f);
  EXPECT_FALSE(std::filesystem::exists(TipUpgradeTemporaryName(kFile)));
  EXPECT_EQ(Bytes(kOldTipCopyName), before);
  EXPECT_EQ(ModeOf(kFile), 0664u) << "not made private behind the user's back";
}

// Another program upgrading it holds the old file; the upgrade then changes nothing.
TEST(TipUpgradeTest, AnOldFileHeldElsewhereIsInUseAndStaysAsItWas) {
  MakeOldFile(2);
  const std::string before = Bytes(kFile);
  // An flock belongs to the open file description, so this separate open conflicts with the
  // upgrade's own even within one process, just as another program's would. Closing it gives the
  // lock back.
  const int other = ::open(kFile, O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  EXPECT_EQ(UpgradeTipFile(kFile).result, TipUpgradeResult::InUse);
  ::close(other);
  EXPECT_TRUE(OldLayoutIntact(before));
  EXPECT_FALSE(std::filesystem::exists(TipUpgradeTemporaryName(kFile)));
  EXPECT_EQ(UpgradeTipFile(kFile).result, TipUpgradeResult::Upgraded) << "once it is given back";
}

TEST(TipUpgradeTest, FailedAddAtFirstMiddleOrLastRecordLeavesTheOriginalAsItWas) {
  // Record numbers from 0: the first, a middle one and the last of five.
  for (int failAt : {0, 2, 4}) {
    SCOPED_TRACE(failAt);
    // The rounds share one directory, and the file of the round before is still there.
    std::filesystem::remove(kFile);
    MakeOldFile(5);
    const std::string before = Bytes(kFile);
    const TipUpgrade done = UpgradeTipFile(kFile, [failAt](std::int64_t n, std::int64_t) {
      // The callback runs before its record is added, so the fault hits exactly that record; even
      // for n = 4, the last one, the upgrade fails.
      if (n == failAt) store::InjectFault(store::Operation::Add, "Larido", 90);
    });
    // Must come before the next round, whose MakeOldFile adds records under the same name.
    store::ClearFaults();
    EXPECT_EQ(done.result, TipUpgradeResult::AddFailed);
    EXPECT_TRUE(OldLayoutIntact(before));
    EXPECT_FALSE(std::filesystem::exists(TipUpgradeTemporaryName(kFile)));
  }
}

TEST(TipUpgradeDeathTest, KilledUpgradeLeavesTheOriginalAndALaterOneCompletes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this test again from its start, in the folder the test runner started
  // it in: it goes to this test's folder and works on the file made here.
  constexpr const char* kParentFolder = "LARIDO_UPGRADE_TEST_FOLDER";
  // The variable is set only for the child, which inherits it; there the existing file is used and
  // not made again.
  if (const char* parent = std::getenv(kParentFolder)) {
    std::filesystem::current_path(parent);
  } else {
    MakeOldFile(5);
    setenv(kParentFolder, std::filesystem::current_path().c_str(), 1);
  }
  const std::string before = Bytes(kFile);
  EXPECT_EXIT(UpgradeTipFile(kFile,
                             [](std::int64_t n, std::int64_t) {
                               // SIGKILL cannot be caught, so no destructor or clean-up runs. At n
                               // = 3 three of the five records have been copied.
                               if (n == 3) std::raise(SIGKILL);
                             }),
              ::testing::KilledBySignal(SIGKILL), "");
  // Without this a repeated run in the same process would take the child's branch.
  unsetenv(kParentFolder);
  EXPECT_TRUE(OldLayoutIntact(before));
  // Whatever the killed run left behind must not stand in the way of a new upgrade.
  EXPECT_EQ(UpgradeTipFile(kFile).result, TipUpgradeResult::Upgraded);
  const store::Declaration& f = db::TipFile(kFile);
  ASSERT_TRUE(store::Open(f));
  EXPECT_EQ(store::Records(f), 5);
  store::Close(f);
}

TEST(TipUpgradeTest, DamagedFileIsLeftAlone) {
  { std::ofstream(kFile, std::ios::binary) << "not a tip file at all, only some bytes of text"; }
  const std::string before = Bytes(kFile);
  EXPECT_EQ(UpgradeTipFile(kFile).result, TipUpgradeResult::Unreadable);
  EXPECT_EQ(Bytes(kFile), before);
}

}  // namespace
}  // namespace lrd
