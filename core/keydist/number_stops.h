// Evenly spread numeric key stops between the first and the last key of a browse.
#pragma once

namespace lrd {

// The two keys are named so that they cannot be passed the wrong way round.
struct StopRange {
  double low = 0;
  double high = 0;
};

// step := (high - low) / 99; the next stop is the first.
void SetupNumberStops(StopRange range);
// The 1st call returns low, the 100th exactly high, the k-th low + step * (k - 1)
// (also beyond the 100th).
double NextNumberStop();

}  // namespace lrd
