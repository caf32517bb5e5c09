#pragma once
// A collection's list report: every item of the collection, in the order of the key of
// the sort tab the browse handed over (ReportTab), its columns in rows of five under
// their headings, through the progress window and the report viewer.
#include "collections/engine/collection.h"

namespace lrd::collections {

// On the report's own thread, started by the browse after it set ReportTab; a tab the
// browse does not have reads the items in their stored order.
void RunCollectionReport(const Collection& c);

}  // namespace lrd::collections
