#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

struct OtherRecord {
  std::int32_t Nr = 0;
  text::Str<30> Name;
};
thread_local OtherRecord OTH;
// The same table, declared with another layout.
const Declaration Changed{{.label = "Changed", .prefix = "OTH", .name = "LD\\!KONTAKTE.KDB", .recordBytes = 34},
                          {Field("Nr", &OtherRecord::Nr), Field("Name", &OtherRecord::Name)},
                          {Key("KEYNR", {"Nr"}, P)},
                          [] { return &OTH; }};

void MakeTable(int rows) {
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_TRUE(Open(Kontakte));
  ASSERT_TRUE(Logout(2, {&Kontakte}));
  for (int i = 1; i <= rows; ++i) {
    Clear(Kontakte);
    KON.Nr = i;
    KON.Name = "Name " + std::to_string(i % 17);
    KON.Ort = "Ort";
    KON.Notizen = std::string(50, 'n');
    ASSERT_TRUE(Add(Kontakte));
  }
  ASSERT_TRUE(Commit());
  ASSERT_TRUE(Close(Kontakte));
}

// Opens and reads everything; returns the first error met (0 when all went well).
int OpenAndReadAll() {
  if (!Open(Kontakte)) return ErrorCode();
  int err = 0;
  if (SetOrder(Kontakte, *Kontakte.key("KEYNAME")))
    while (Next(Kontakte)) {
    }
  if (ErrorCode() != 33) err = ErrorCode();
  Close(Kontakte);
  return err;
}

TEST(StoreOpen, ChangedLayoutIs47) {
  MakeTable(1);
  EXPECT_FALSE(Open(Changed));
  EXPECT_EQ(ErrorCode(), 47);
  EXPECT_EQ(Error(), "Invalid Record Declaration");
}

TEST(StoreOpen, CorruptFilesGiveErrors) {
  struct Case {
    const char* what;
    void (*damage)();
  } cases[] = {
      {"garbage", [] { std::ofstream("LD.db", std::ios::trunc) << std::string(10000, 'x'); }},
      {"truncated", [] { std::filesystem::resize_file("LD.db", std::filesystem::file_size("LD.db") / 3); }},
      {"overwritten middle",
       [] {
         std::fstream f("LD.db", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096 * 3);
         f << std::string(4096 * 2, '\xff');
       }},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("LD.db");
    MakeTable(2000);
    c.damage();
    EXPECT_NE(OpenAndReadAll(), 0) << c.what;
  }
}

TEST(StoreOpen, DamagedIndexIs46UntilRebuilt) {
  MakeTable(50);
  {  // Swap the pages of two indexes, as a damaged key file would look.
    sqlite3* db;
    ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema=ON;"
                           "UPDATE sqlite_master SET rootpage = (SELECT sum(rootpage) FROM sqlite_master WHERE name IN "
                           "('KONTAKTE_KEYNAME','KONTAKTE_KEYNR')) - rootpage WHERE name IN "
                           "('KONTAKTE_KEYNAME','KONTAKTE_KEYNR');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_FALSE(Open(Kontakte));
  EXPECT_EQ(ErrorCode(), 46);
  ASSERT_TRUE(Build(Kontakte)) << Error();
  EXPECT_EQ(OpenAndReadAll(), 0);
}

TEST(StoreOpen, InjectedFaultFailsOnce) {
  MakeTable(1);
  ASSERT_TRUE(Open(Kontakte));
  KON.Nr = 1;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  InjectFault(Operation::Put, "kontakte", 90);
  EXPECT_FALSE(Put(Kontakte));
  EXPECT_EQ(ErrorCode(), 90);
  EXPECT_TRUE(Put(Kontakte));
  Close(Kontakte);
}

// A process killed in the middle of a write loop leaves every committed pair of records
// and no half of one.
TEST(StoreCrash, KilledWriterLosesNoCommit) {
  MakeTable(0);
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipefd[0]);
    if (!Open(Kontakte)) _exit(1);
    for (int i = 1;; ++i) {
      if (!Logout(2, {&Kontakte})) _exit(2);
      for (int half = 0; half < 2; ++half) {
        Clear(Kontakte);
        KON.Nr = 2 * i + half;
        KON.Notizen = std::string(500, 'c');
        if (!Add(Kontakte)) _exit(3);
      }
      if (!Commit()) _exit(4);
      if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(5);
    }
  }
  close(pipefd[1]);
  int committed = 0;
  for (int n = 0; n < 40; ++n) ASSERT_EQ(read(pipefd[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(Open(Kontakte)) << Error();
  std::int64_t rows = Records(Kontakte);
  EXPECT_GE(rows, 2 * committed);
  EXPECT_EQ(rows % 2, 0);
  Close(Kontakte);
}

}  // namespace
}  // namespace lrd::store
