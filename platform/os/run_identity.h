#pragma once
// This process as one run of the program on this machine, as a text another run can
// test: whether that run still runs, or was killed (or the machine restarted) since.
// Leftovers marked with a run (reserved records, report page folders) are cleared only
// when their run is dead.
#include <string>
#include <string_view>

namespace lrd::os {

// "host boot-id pid start-ticks" of this process.
const std::string& ThisRun();

// Whether the run named by the text may still run: false only when it ran on this host
// and its process is gone (or another now has its number, or the machine has restarted);
// a run of another host, or a text that cannot be read, cannot be told dead.
bool RunMayBeAlive(std::string_view run);

// "pid.start-ticks": this process among the processes of this machine since its start
// (for names of leftovers that stay on this machine, such as temporary folders).
const std::string& ThisProcess();
// Whether the process of such a tag still runs; false also for a tag that is none.
bool ProcessRuns(std::string_view tag);

}  // namespace lrd::os
