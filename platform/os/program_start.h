#pragma once
// Starting outside programs: always an argument vector found through PATH, never a
// shell, with standard input from /dev/null; the program runs on by itself and its
// outcome is not examined. Tests record the starts instead.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::os {

// Blanks separate arguments; double quotes group blanks into one argument and are
// dropped. Nothing else is special.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// False when nothing could be started (empty vector, program not found).
bool StartProgram(const std::vector<std::string>& argv);
// As StartProgram, then waits up to `grace` for the program's answer: false as well when
// it ends with an error in that time (the desktop's opener finding no handler). One still
// running counts as started.
bool StartProgramChecked(const std::vector<std::string>& argv, std::chrono::milliseconds grace);

// An http:// or https:// address, handed as one argument to the desktop's URL handler;
// false for any other address (nothing started) and when the opener finds no handler
// within kOpenerAnswer.
bool OpenWebAddress(std::string_view address);
bool IsWebAddress(std::string_view address);

// How long the desktop's opener (xdg-open) gets to say it found no handler.
inline constexpr std::chrono::milliseconds kOpenerAnswer{2000};

// While one exists, starts are recorded instead of made (and count as started).
class ProgramStartRecorder {
 public:
  ProgramStartRecorder();
  ~ProgramStartRecorder();
  ProgramStartRecorder(const ProgramStartRecorder&) = delete;
  ProgramStartRecorder& operator=(const ProgramStartRecorder&) = delete;
  std::vector<std::vector<std::string>> Starts() const;

 private:
  friend bool RecordStart(const std::vector<std::string>& argv);
  std::vector<std::vector<std::string>> starts_;
  ProgramStartRecorder* outer_;
};

}  // namespace lrd::os
