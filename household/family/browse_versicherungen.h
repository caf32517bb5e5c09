#pragma once
// The family's insurance contracts: the list sorted by kind or contract number, and the
// form of one contract.

namespace lrd {

void BrowseVersicherungen();
void UpdateVersicherungen();

}  // namespace lrd
