// Formatting and reading back through pictures: list pages format every visible
// cell on each scroll, so these sit on the scrolling path.
#include <benchmark/benchmark.h>

#include "platform/text/day.h"
#include "platform/text/picture.h"

namespace {

using lrd::text::Decimal;
using lrd::text::Value;

// One sample for both directions: `value` is what the Format benchmarks turn into text, `typed` is
// what BM_Deformat reads back, both under `picture`.
struct Case {
  const char* picture;
  Value value;
  const char* typed;
};

// The benchmark argument is the index here, so DenseRange(0, 3) has to match the four rows; a
// fifth row is measured only once the ranges go to 4.
const Case& CaseOf(int i) {
  static const Case cases[] = {
      {"@N-10.`2B", Value{*Decimal::FromText("-12345.67")}, "-12.345,67"},
      {"@D6.", Value{int64_t{lrd::text::MakeDate(12, 24, 2024)}}, "24.12.2024"},
      {"@n-13", Value{int64_t{1234567}}, "1,234,567"},
      {"@s20", Value{std::string("Müller-Lüdenscheidt Straße")}, "Müller-Lüdenscheidt Straße"},
  };
  return cases[i];
}

// Hands over the picture as text on every pass, while BM_FormatParsedPicture parses it once before
// its loop; the gap between the two is the cost of the text form.
void BM_Format(benchmark::State& state) {
  const Case& c = CaseOf(static_cast<int>(state.range(0)));
  state.SetLabel(c.picture);
  for (auto _ : state) benchmark::DoNotOptimize(lrd::text::Format(c.value, c.picture));
}
BENCHMARK(BM_Format)->DenseRange(0, 3);

void BM_FormatParsedPicture(benchmark::State& state) {
  const Case& c = CaseOf(static_cast<int>(state.range(0)));
  const auto picture = *lrd::text::ParsePicture(c.picture);
  state.SetLabel(c.picture);
  for (auto _ : state) benchmark::DoNotOptimize(lrd::text::Format(c.value, picture));
}
BENCHMARK(BM_FormatParsedPicture)->DenseRange(0, 3);

void BM_Deformat(benchmark::State& state) {
  const Case& c = CaseOf(static_cast<int>(state.range(0)));
  state.SetLabel(c.picture);
  for (auto _ : state) benchmark::DoNotOptimize(lrd::text::Deformat(c.typed, c.picture));
}
BENCHMARK(BM_Deformat)->DenseRange(0, 3);

}  // namespace
