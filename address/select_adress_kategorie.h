#pragma once
// The select list of the address categories: called with RequestCode 4, it answers
// 1 after Select and 2 otherwise, leaving the highlighted category in ADR1.
#include "core/browse/list_settings.h"

namespace lrd {

void SelectAdressKategorie();

// The filter of an address list's category order: the addresses of the category this
// select list left in ADR1, in any letter case.
ListFilterSetting AddressCategoryFilter();

}  // namespace lrd
