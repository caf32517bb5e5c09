#pragma once
// The select list of the address categories: called with RequestCode 4, it answers
// 1 after Select and 2 otherwise, leaving the highlighted category in ADR1.

namespace lrd {

void SelectAdressKategorie();

}  // namespace lrd
