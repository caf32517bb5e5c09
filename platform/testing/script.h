// Runs a driver script: plain text, one step per line (docs/DRIVER.md). Prints each
// step and what it looks at to `out`; the first failing step ends the run with its
// line number and reason on `err`. A message box still open at the end is a failure.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace lrd::testing {

// A step a caller adds (the Qt mode's "screenshot"): true when it took the step; it
// throws to fail it.
using ExtraStep = std::function<bool(const std::vector<std::string>& words, std::ostream& out)>;

// 0 when every step passed, 1 otherwise.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err, const ExtraStep& extra = {});

// Runs the script file with its screenshot steps passed over (they need the Qt
// renderer), as the tests of the scripts in docs/ do; a file that cannot be read fails.
int RunScriptWithoutScreenshots(const std::string& path, std::ostream& out, std::ostream& err);

// Splits a step into words; "double quotes" keep blanks, \" and \\ escape.
std::vector<std::string> SplitStep(const std::string& line);

}  // namespace lrd::testing
