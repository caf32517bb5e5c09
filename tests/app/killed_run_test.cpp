// A run killed with insert forms and a report open: the next start removes the records
// it had reserved (with what was saved under them) and its report page folder, and
// leaves alone what was saved, what a live run holds, and what is not its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/form/auto_number.h"
#include "core/store/address_files.h"
#include "core/store/record_copy.h"
#include "platform/report/page_folder.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/text/text.h"
#include "platform/testing/driver.h"
#include "platform/testing/store_record.h"
#include "tests/app/program_harness.h"

extern char** environ;

namespace lrd::app::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChildDir = "LARIDO_KILLED_RUN_DIR";

// The run that gets killed: in the folder it is given, a new address with a further
// number saved under it, a report page folder, and then it waits to be killed.
TEST(KilledRun, ChildHoldsAnInsertFormAndAReportUntilKilled) {
  const char* dir = std::getenv(kChildDir);
  if (!dir) GTEST_SKIP() << "only as the child of the kill test";
  fs::current_path(dir);
  setenv("LRD_INI_DIR", (fs::path(dir) / "ini").c_str(), 1);
  lrd::testing::Driver driver;
  driver.StartProcedure("Adressen");
  driver.Press("?Insert");
  driver.Type("?ADR:Name", "Halb");
  driver.ChooseTab("Weitere Rufnummern");
  driver.Press("?Insert:3");
  driver.Type("?ADR2:Nummer", "0171 1");
  driver.Press("?OK");
  report::PageFolder pages;
  ASSERT_TRUE(pages.Create());
  ASSERT_FALSE(pages.Write(1, {}).empty());
  std::ofstream(fs::path(dir) / "ready") << pages.Path() << "\n";
  for (;;) pause();
}

// Every record of the file, as "number|text" of the two fields.
std::vector<std::string> Stored(const store::Declaration& file, const char* number, const char* text) {
  runtime::LockScope lock;
  std::vector<std::string> out;
  if (!store::Open(file)) return out;
  store::SetRecordOrder(file);
  while (store::Next(file))
    out.push_back(text::ToText(store::GetField(file, number)) + "|" +
                  std::string(text::TrimRight(text::ToText(store::GetField(file, text)))));
  store::Close(file);
  return out;
}
std::vector<std::string> Addresses() { return Stored(db::Adressen, "ADR:AdressNr", "ADR:Name"); }
std::vector<std::string> FurtherNumbers() { return Stored(db::AdressRufnummern, "ADR2:AdressNr", "ADR2:Nummer"); }

// Starts the child in this test's folder, waits for it to be ready and kills it; the
// child's page folder.
std::string RunAndKill() {
  fs::remove("ready");
  const std::string env = std::string(kChildDir) + "=" + fs::current_path().string();
  std::vector<std::string> envs{env};
  for (char** e = environ; *e; ++e) envs.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=KilledRun.ChildHoldsAnInsertFormAndAReportUntilKilled";
  char* argv[] = {self.data(), filter.data(), nullptr};
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  std::string folder;
  for (int i = 0; i < 600 && folder.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream ready("ready");
    std::getline(ready, folder);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child was killed, it did not end";
  EXPECT_FALSE(folder.empty()) << "the child never got ready";
  return folder;
}

class KilledRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp) oldTmp_ = tmp;
    fs::create_directory("tmp");
    setenv("TMPDIR", (fs::current_path() / "tmp").c_str(), 1);
    fs::create_directory("ini");
    fs::copy_file(fs::path(LARIDO_GENERATED_DATA) / "DATETIME", "DATETIME", fs::copy_options::skip_existing);
    lrd::testing::StoreRecord(db::Adressen, [] {
      ADR.AdressNr = 1;
      ADR.Name = "Fest";
    });
  }
  void TearDown() override {
    if (oldTmp_.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", oldTmp_.c_str(), 1);
  }
  std::string oldTmp_;
};

TEST_F(KilledRunTest, TheNextStartRemovesWhatKilledRunsLeftAndNothingElse) {
  std::vector<std::string> leftFolders;
  for (int kill = 0; kill < 3; ++kill) leftFolders.push_back(RunAndKill());
  ASSERT_EQ(Addresses().size(), 4u) << "each killed run left its reserved address";
  ASSERT_EQ(FurtherNumbers().size(), 3u);
  for (const std::string& f : leftFolders) ASSERT_TRUE(fs::exists(f)) << f;

  // What is not a dead run's own: this live run's reservation and page folder, a
  // folder named like a dead run's that is a link, and one of no run.
  {
    runtime::LockScope lock;
    ASSERT_TRUE(store::Open(db::Adressen));
    store::Clear(db::Adressen);
    RecordCopy record = TakeCopy(db::Adressen);
    const Reservation r = ReserveNumber(db::Adressen, *db::Adressen.key("KEYADRESSNR"),
                                        db::Adressen.fieldIndex("AdressNr"), record);
    ASSERT_TRUE(r.reserved);
    store::Close(db::Adressen);
  }
  report::PageFolder livePages;
  ASSERT_TRUE(livePages.Create());
  fs::create_directory("elsewhere");
  const std::string deadName = fs::path(leftFolders[0]).filename().string();
  const std::string deadTag = deadName.substr(0, deadName.rfind('-'));
  fs::create_directory_symlink(fs::current_path() / "elsewhere", fs::path("tmp") / (deadTag + "-link"));
  fs::create_directory("tmp/larido-report-other");

  const int code = RunProgram([&](qt::Renderer&, qt::FrameView&) {
    EXPECT_EQ(Addresses(), (std::vector<std::string>{"1|Fest", "5|"})) << "the live run's reservation stays";
    EXPECT_TRUE(FurtherNumbers().empty()) << "what was saved under a removed address goes with it";
  });
  EXPECT_EQ(code, 0);
  for (const std::string& f : leftFolders) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(fs::exists(livePages.Path()));
  EXPECT_TRUE(fs::exists("elsewhere")) << "a link is not followed";
  EXPECT_TRUE(fs::exists("tmp/larido-report-other"));
}

}  // namespace
}  // namespace lrd::app::testing
