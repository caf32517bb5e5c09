// The call of a list's form for an insert, a change or a delete, and the page after it.
#include "core/browse/browse_list.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"

namespace lrd {

void BrowseList::CallForm(int request) {
  if (!s_.form) return;
  if (request == 1) {
    store::Clear(*s_.file);
    // A new record belongs to the group the list shows.
    if (const auto& f = Order().filter)
      store::SetField(*s_.file, f->keyField, resetCopy_[OrderIndex()]);
    if (s_.childList) store::SetField(*s_.file, s_.childList->linkField, s_.childList->parentKey());
  }
  owner_.CurrentRequest = request;
  view_.reset();
  const std::int32_t answer = CallWindow(request, s_.form);
  // The locate and the rebuild open the view again.
  if (answer == 1 && request != 3) {
    Locate(3);
  } else {
    if (answer == 1 && selected_ >= 1) page_.Remove(static_cast<std::size_t>(selected_));
    Rebuild(2);
  }
  if (!failed_) BuildStops();
  PostNewSelection();
  window_->Select(c_.list);
  owner_.CurrentRequest = owner_.EntryRequest();
  owner_.PendingResponse = 2;
  owner_.RunRefresh();
}

}  // namespace lrd
