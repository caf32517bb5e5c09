#pragma once
// The six steps of the give-away disk wizard: the texts each step shows, and which
// steps copy from where to where.
#include <array>
#include <string_view>

namespace lrd {

inline constexpr int kGiveawaySteps = 6;
inline constexpr int kStepLines = 7;

struct GiveawayStep {
  std::array<std::string_view, kStepLines> lines;
};

// Step 1 .. 6.
const GiveawayStep& StepText(int step);

// A copying step: read an original diskette into a folder (steps 2, 3), or write a
// folder onto a give-away diskette (steps 4, 5).
struct CopyStep {
  bool reading = false;
  std::string_view folder;  // as the step names it
  std::string_view pattern;  // what is listed and copied
};
// Nothing for steps 1 and 6.
const CopyStep* CopyStepOf(int step);

}  // namespace lrd
