#pragma once
// Names for the benchmarks' stores: unique ones, and realistic ones that repeat as a
// family's data does (a few hundred surnames, a handful of towns).
#include <string>

namespace lrd::bench {

// Words spread over the alphabet, unique by their number.
std::string UniqueWord(int i);
// One of 300 surnames, German-looking, some with umlauts.
std::string Surname(int i);
// One of 15 towns.
std::string Town(int i);

}  // namespace lrd::bench
