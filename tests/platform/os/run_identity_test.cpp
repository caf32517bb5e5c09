// Which runs a leftover may belong to a live run: only a dead run of this machine is
// told dead, never a run of another host or a text that names none.
#include "platform/os/run_identity.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

namespace lrd::os {
namespace {

struct Parts {
  std::string host, boot, pid, started;
};

Parts ThisRunParts() {
  Parts p;
  std::istringstream(ThisRun()) >> p.host >> p.boot >> p.pid >> p.started;
  return p;
}

std::string Join(const Parts& p) { return p.host + " " + p.boot + " " + p.pid + " " + p.started; }

// The number of a process that has ended.
std::string EndedPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

TEST(RunIdentity, OnlyADeadRunOfThisHostIsToldDead) {
  const Parts self = ThisRunParts();
  ASSERT_FALSE(self.started.empty()) << ThisRun();
  Parts ended = self, later = self, rebooted = self, elsewhere = self;
  ended.pid = EndedPid();
  later.started = std::to_string(std::stoll(self.started) + 1);  // another process with this number
  rebooted.boot = "0-other-boot";
  elsewhere.host = self.host + "x";
  elsewhere.pid = EndedPid();
  struct Case {
    const char* name;
    std::string run;
    bool mayBeAlive;
  } cases[] = {
      {"this run", ThisRun(), true},
      {"ended", Join(ended), false},
      {"number taken by a later process", Join(later), false},
      {"before a restart", Join(rebooted), false},
      {"another host", Join(elsewhere), true},
      {"no run", "", true},
      {"garbage", "x y z", true},
  };
  for (const Case& c : cases) EXPECT_EQ(RunMayBeAlive(c.run), c.mayBeAlive) << c.name << ": " << c.run;
}

TEST(RunIdentity, AProcessTagNamesThisProcessOnlyWhileItRuns) {
  const std::string self = ThisProcess();
  const std::string started = self.substr(self.find('.') + 1);
  EXPECT_TRUE(ProcessRuns(self));
  EXPECT_FALSE(ProcessRuns(EndedPid() + "." + started));
  for (const char* bad : {"", ".", "12", "12.", ".5", "abc.5", "99999999999999.1"}) EXPECT_FALSE(ProcessRuns(bad)) << bad;
}

}  // namespace
}  // namespace lrd::os
