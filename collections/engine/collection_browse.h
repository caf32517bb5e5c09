#pragma once
// The browse of a collection: the list engine over the item file with the collection's
// sort tabs, locators, category filter, lent tab and price total, in the window frame.
#include "collections/engine/collection.h"
#include "core/browse/list_settings.h"
#include "platform/ui/definition.h"

namespace lrd::collections {

// The browse window and list settings, as the procedure runs them (for tests and the
// benchmark as much as for the procedure).
ui::WindowDef BrowseWindow(const Collection& c);
ListSettings BrowseListSettings(const Collection& c, std::function<void(const ListTotals&)> showTotal);

// The whole browse procedure on the calling thread (started by the frame on its own).
void RunCollectionBrowse(const Collection& c);

}  // namespace lrd::collections
