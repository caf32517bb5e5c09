#include "core/keydist/number_stops.h"

namespace lrd {

namespace {

// One set for the process: a browse fills its table in one run under the global lock.
struct NumberStops {
  double low = 0, high = 0, step = 0;
  long index = 0;
};
NumberStops numberStops;

}  // namespace

void SetupNumberStops(StopRange range) {
  numberStops = {range.low, range.high, (range.high - range.low) / 99.0, 0};
}

double NextNumberStop() {
  const long k = ++numberStops.index;
  // Exactly high: low + step * 99 may fall just short and truncate one below.
  if (k == 100) return numberStops.high;
  return numberStops.low + numberStops.step * static_cast<double>(k - 1);
}

}  // namespace lrd
