#pragma once
// The viewer's print window: which pages to print. On OK the pages the chosen filter
// leaves out are dropped (their files deleted) and true is returned.
#include "core/report/viewer_state.h"

namespace lrd {

bool AskPrintOptions(ViewerState& state);

}  // namespace lrd
