#pragma once
// A page of a list as the list engine reads it: the rows after the view's anchor, read
// ahead in one query.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/store/view.h"

namespace lrd::bench {

// False when fewer than `rows` records follow.
inline bool ReadViewPage(store::View& v, int rows) {
  store::ReadAhead page(v, rows);
  for (int i = 0; i < rows; ++i)
    if (!v.Next()) return false;
  return true;
}

// Times pages of `rows` records from a position in a key's order, as a scroll reads them.
inline void TimePagesFromPosition(benchmark::State& state, const store::Declaration& d, const char* key,
                                  const std::string& position, int rows) {
  store::View v(d);
  v.SetOrder(d.key(key));
  if (!v.Open()) {
    state.SkipWithError("the view did not open");
    return;
  }
  for (auto _ : state) {
    v.ResetTo(position);
    if (!ReadViewPage(v, rows)) state.SkipWithError("short page");
  }
}

}  // namespace lrd::bench
