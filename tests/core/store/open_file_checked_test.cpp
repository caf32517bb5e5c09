/*
 * Drives OpenFileChecked through its outcomes: silent creation, waiting for a lock, rebuilding
 * keys, and failures that show a message and halt the program. Each test first brings the store
 * into a state, by real damage or by injected faults, and then calls StartOpen, which runs the
 * open on a program thread. The test thread answers the message boxes through the driver and
 * checks the halt text and the `opened` flag. Raw SQLite access serves to damage or inspect LD.db
 * without going through the store. The use counters of UseFile and ReleaseFile are checked here
 * too.
 */
#include "core/store/open_file_checked.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "core/store/files.h"
#include "core/store/use_counter.h"
#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/testing/store_damage.h"
#include "platform/testing/store_lock.h"

namespace lrd {
namespace {

using store::Operation;

// Fills a new table and closes it, so that the open under test starts from a closed file. The
// names and first names are numbered in opposite directions: with 30 records the first is "Name 1"
// with "Vorname 29", so the two keys order the records differently.
void AddAddresses(int count) {
  ASSERT_TRUE(store::Create(db::Adressen));
  ASSERT_TRUE(store::Open(db::Adressen));
  for (int i = 1; i <= count; ++i) {
    store::Clear(db::Adressen);
    ADR.AdressNr = i;
    ADR.Name = "Name " + std::to_string(i);
    ADR.Vorname = "Vorname " + std::to_string(count - i);
    ASSERT_TRUE(store::Add(db::Adressen));
  }
  ASSERT_TRUE(store::Close(db::Adressen));
}

int CountAddresses() {
  // A failed open comes back as a negative error code, for instance -32, and so cannot be mistaken
  // for a count.
  if (!store::Open(db::Adressen)) return -store::ErrorCode();
  int n = 0;
  store::SetOrder(db::Adressen, *db::Adressen.key("ADR:KEYNAME"));
  while (store::Next(db::Adressen)) ++n;
  store::Close(db::Adressen);
  return n;
}

void RawSql(const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The rows of ADRESSEN as the file holds them, read past the store.
int RawAddressCount() {
  sqlite3* db = nullptr;
  // Stays -1 when the file cannot be opened or the query fails, which no expected count matches.
  int count = -1;
  if (sqlite3_open_v2("LD.db", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    sqlite3_exec(
        db, "SELECT count(*) FROM ADRESSEN",
        [](void* out, int, char** v, char**) {
          *static_cast<int*>(out) = std::atoi(v[0]);
          // Any other value would make sqlite3_exec stop with an error.
          return 0;
        },
        &count, nullptr);
  // SQLite usually hands out a connection even when opening fails, so the close is not tied to
  // success.
  sqlite3_close(db);
  return count;
}

// Swaps the pages of two indexes, as damaged keys look to the integrity check.
void DamageAddressKeys() { ASSERT_TRUE(testing::SwapIndexPages("ADRESSEN_KEYNAME", "ADRESSEN_KEYVORNAME")); }

ui::MessageBoxRequest PendingBox(const testing::Driver& driver) {
  auto pending = driver.PendingModal();
  // With no box pending, or a modal of another kind, the caller gets an empty request and its
  // comparison fails with a readable message.
  if (!pending) return {};
  auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request);
  return box ? *box : ui::MessageBoxRequest{};
}

class OpenFileCheckedTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A fault that no operation has used up would otherwise hit the next test.
    store::ClearFaults();
    for (const auto* d : db::AllFiles())
      if (store::IsOpen(*d)) store::Close(*d);
  }

  // Opens the file on a program thread; `opened` tells whether the call returned with
  // the file open.
  void StartOpen(const store::Declaration& file) {
    driver.Start([&] {
      OpenFileChecked(file, 1, 0, 0, 1);
      // Reached only when OpenFileChecked returns. If the program halts inside that call, `opened`
      // keeps its value of false.
      opened = store::IsOpen(file);
      store::Close(file);
    });
  }

  testing::Driver driver;
  bool opened = false;
};

TEST_F(OpenFileCheckedTest, MissingStoreAndTablesAreCreatedSilently) {
  StartOpen(db::Adressen);
  EXPECT_FALSE(driver.PendingModal());
  EXPECT_TRUE(opened);
  EXPECT_TRUE(std::filesystem::exists("LD.db"));
  // Reset so that the second check cannot pass on the first result. This time the store exists and
  // only the table is missing.
  opened = false;
  StartOpen(db::Kasse);
  EXPECT_FALSE(driver.PendingModal());
  EXPECT_TRUE(opened);
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(OpenFileCheckedTest, UseCountersOpenOnceAndCloseAtTheLastRelease) {
  UseFile(db::Adressen);
  UseFile(db::Adressen);
  // The counter goes up with each use, while the file is opened just once. It is kept for each
  // declaration and each thread, so VerleihAdressen and the other thread below both see 0.
  EXPECT_EQ(FileUseCounter(db::Adressen), 2);
  EXPECT_EQ(FileUseCounter(db::VerleihAdressen), 0);
  ReleaseFile(db::Adressen);
  EXPECT_TRUE(store::IsOpen(db::Adressen));
  int otherThread = -1;
  std::thread([&] { otherThread = FileUseCounter(db::Adressen); }).join();
  EXPECT_EQ(otherThread, 0);
  ReleaseFile(db::Adressen);
  EXPECT_FALSE(store::IsOpen(db::Adressen));
  ReleaseFile(db::Adressen);  // one release too many changes nothing
  EXPECT_EQ(FileUseCounter(db::Adressen), 0);
}

TEST_F(OpenFileCheckedTest, LockedStoreIsRetriedOnceAfterAWait) {
  AddAddresses(1);
  // An injected fault is used up by one operation: the first open fails with 32, the retry finds
  // no fault and succeeds.
  InjectFault(Operation::Open, "ADRESSEN", 32);
  StartOpen(db::Adressen);
  EXPECT_FALSE(driver.PendingModal());
  EXPECT_TRUE(opened);
}

// The recovery wait applies from the connection's own open: a lock held for eight
// seconds is outlasted (the first open waits two seconds, the recovery ten more).
TEST_F(OpenFileCheckedTest, RecoveryWaitOutlastsALockMetWhileConnecting) {
  AddAddresses(1);
  testing::StoreLock held("LD.db", true);
  ASSERT_TRUE(held.held());
  // The clock gets the address of the lock and frees it after 8000 ms of waiting. The first wait
  // ends at 2000 ms, so the release falls into the second one, which would last until 12000 ms.
  // Being declared after the lock, the clock is also destroyed before it.
  testing::LockClock clock(&held, 8000);
  StartOpen(db::Adressen);
  EXPECT_FALSE(driver.PendingModal()) << PendingBox(driver).text;
  EXPECT_TRUE(opened);
  EXPECT_GE(testing::LockClock::waitedMs(), 8000);
}

TEST_F(OpenFileCheckedTest, LockHeldPastTheRecoveryWaitEndsAfterTwelveSeconds) {
  AddAddresses(1);
  testing::StoreLock held("LD.db", true);
  // Without a lock to free, the store stays locked throughout, and both waits run out: 2000 +
  // 10000 = 12000 ms.
  testing::LockClock clock;
  StartOpen(db::Adressen);
  EXPECT_EQ(PendingBox(driver).caption, "File Access Error");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.HaltText(), "Disk Error");
  EXPECT_NEAR(testing::LockClock::waitedMs(), 12000, 500);
}

TEST_F(OpenFileCheckedTest, DamagedKeysAreRebuiltOnYes) {
  AddAddresses(30);
  DamageAddressKeys();
  StartOpen(db::Adressen);
  auto box = PendingBox(driver);
  EXPECT_EQ(box.caption, "Invalid Key");
  EXPECT_EQ(box.text, "LD\\!ADRESSEN.KDB key file is invalid.  Do you want to rebuild the key?");
  driver.AnswerMessage("Yes");
  EXPECT_FALSE(driver.PendingModal());
  EXPECT_TRUE(opened);
  // The count walks the name key, one of the two damaged ones, so it shows that the rebuilt key
  // leads to all 30 records.
  EXPECT_EQ(CountAddresses(), 30);
}

struct FatalCase {
  const char* what;
  // Runs after five addresses have been stored and before the file is opened.
  std::function<void()> prepare;
  const char* caption;
  const char* answer;
  const char* halt;
  // Null when the first box is already the one described by `caption`.
  const char* rebuildAnswer = nullptr;  // the answer to the rebuild question asked first
};

// The base class is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class OpenFileCheckedFatal : public OpenFileCheckedTest, public ::testing::WithParamInterface<FatalCase> {};

// Each failure reaches its message, ends the program when it is answered and leaves
// the stored records as they were.
TEST_P(OpenFileCheckedFatal, MessageThenHalt) {
  const auto& c = GetParam();
  AddAddresses(5);
  c.prepare();
  // Read after prepare, so these are the bytes of the store as already damaged.
  std::string before;
  if (std::filesystem::exists("LD.db")) {
    std::ifstream in("LD.db", std::ios::binary);
    before.assign(std::istreambuf_iterator<char>(in), {});
  }
  StartOpen(db::Adressen);
  if (c.rebuildAnswer) {
    EXPECT_EQ(PendingBox(driver).caption, "Invalid Key");
    driver.AnswerMessage(c.rebuildAnswer);
  }
  auto box = PendingBox(driver);
  EXPECT_EQ(box.caption, c.caption) << box.text;
  EXPECT_NE(box.text.find("LD\\!ADRESSEN.KDB"), std::string::npos) << box.text;
  driver.AnswerMessage(c.answer);
  EXPECT_FALSE(driver.PendingModal()) << PendingBox(driver).text;
  EXPECT_TRUE(driver.Halted());
  EXPECT_EQ(driver.HaltText(), c.halt);
  EXPECT_FALSE(opened);
  std::string what = c.what;
  // No rows can be read from a corrupt store, so its bytes are compared instead. The cases
  // starting with "table missing" and "open after" delete the store in prepare and have no rows
  // left to count.
  if (what == "corrupt store") {
    std::ifstream in("LD.db", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
  } else if (!what.starts_with("table missing") && !what.starts_with("open after")) {
    EXPECT_EQ(RawAddressCount(), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpenFileCheckedFatal,
    ::testing::Values(
        FatalCase{"layout differs", [] { RawSql("UPDATE _layout SET signature = 'older' WHERE name = 'ADRESSEN'"); },
                  "Invalid File", "OK", "Invalid File!"},
        FatalCase{"still locked after the retry",
                  [] {
                    // Two faults, as one alone would be used up by the first open and the retry
                    // would succeed.
                    store::InjectFault(Operation::Open, "ADRESSEN", 32);
                    store::InjectFault(Operation::Open, "ADRESSEN", 32);
                  },
                  "File Access Error", "OK", "Disk Error"},
        FatalCase{"corrupt store",
                  [] { std::ofstream("LD.db", std::ios::trunc) << std::string(10000, 'x'); },
                  "File Access Error", "OK", "Disk Error"},
        FatalCase{"keys damaged, no rebuild", DamageAddressKeys, "Invalid Key", "No", "Invalid Key!"},
        FatalCase{"keys damaged, rebuild fails",
                  [] {
                    DamageAddressKeys();
                    // The build is what the answer "Yes" sets off, so the fault strikes after the
                    // rebuild question.
                    store::InjectFault(Operation::Build, "ADRESSEN", 90);
                  },
                  "Key Rebuild Error", "OK", "Error Rebuilding Key!", "Yes"},
        FatalCase{"table missing, creation fails",
                  [] {
                    std::filesystem::remove("LD.db");
                    store::InjectFault(Operation::Create, "ADRESSEN", 5);
                  },
                  "File Creation Error", "OK", "File Creation Error!"},
        FatalCase{"open after creation fails",
                  [] {
                    std::filesystem::remove("LD.db");
                    // Faults are used in the order they are given: 2 reports the table as missing
                    // and leads to its creation, then 90 fails the open that follows.
                    store::InjectFault(Operation::Open, "ADRESSEN", 2);
                    store::InjectFault(Operation::Open, "ADRESSEN", 90);
                  },
                  "File Creation Error", "OK", "File Creation Error!"}),
    [](const auto& info) {
      std::string name;
      // Test names allow only letters, digits and underscores: "keys damaged, no rebuild" becomes
      // "keys_damaged__no_rebuild". The cast is needed because isalnum is undefined for negative
      // char values.
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// Runs `body` in a child process as an unprivileged user (root writes into read-only
// folders); the child's exit code, or -1 when it cannot give up its rights.
int AsUnprivileged(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0) {
      // The new user is neither owner nor group here and needs the execute right to pass through
      // this folder into "ro".
      std::filesystem::permissions(".", std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
      // The group goes first, since after setuid the process has no right left to change it. Exit
      // code 77 is kept for this failure, so `body` must not return it.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
    }
    // _exit ends the child without running the exit handlers and buffer flushes inherited from the
    // test process.
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return -1;
  return WEXITSTATUS(status);
}

// A store missing in a folder the program cannot write to fails as a failed creation.
TEST_F(OpenFileCheckedTest, MissingStoreInAReadOnlyFolderIsAFailedCreation) {
  std::filesystem::create_directory("ro");
  // Read and execute but no write: the child can enter the folder, yet cannot create a file in it.
  std::filesystem::permissions("ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // Assertions that fail in the child would not reach the parent's results, so each step has its
  // own exit code: 10 for the folder, 1 for the message, 2 for the halt, 3 for a file opened or
  // left behind.
  int result = AsUnprivileged([] {
    if (chdir("ro") != 0) return 10;
    // The child makes its own driver, because a fork carries over only the thread that called it.
    testing::Driver child;
    bool opened = false;
    child.Start([&] {
      OpenFileChecked(db::Adressen, 1, 0, 0, 1);
      opened = store::IsOpen(db::Adressen);
    });
    auto box = PendingBox(child);
    if (box.caption != "File Creation Error") {
      std::fprintf(stderr, "box: %s / %s\n", box.caption.c_str(), box.text.c_str());
      return 1;
    }
    child.AnswerMessage("OK");
    if (!child.Halted() || child.HaltText() != "File Creation Error!") return 2;
    if (opened || std::filesystem::exists("LD.db")) return 3;
    return 0;
  });
  if (result < 0) GTEST_SKIP() << "cannot run as an unprivileged user here";
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace lrd
