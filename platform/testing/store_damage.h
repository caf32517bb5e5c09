#pragma once
// Damage to a store file for tests, done behind the program's back as another program
// or a disk fault would.
#include <string>

namespace lrd::testing {

// Swaps the pages of two indexes, as damaged keys look to the integrity check; false
// when the file cannot be changed.
bool SwapIndexPages(const std::string& index1, const std::string& index2, const std::string& path = "LD.db");

}  // namespace lrd::testing
