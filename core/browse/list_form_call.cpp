// The call of a list's form for an insert, a change or a delete, and the page after it.
#include "core/browse/browse_list.h"
#include "core/window/requests.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"

namespace lrd {

void BrowseList::CallForm(std::int32_t request) {
  if (!s_.form) return;
  if (request == request::kInsert) {
    store::Clear(*s_.file);
    // A new record belongs to the group the list shows.
    if (const auto& f = Order().filter)
      store::SetField(*s_.file, f->keyField, resetCopy_[OrderIndex()]);
    if (s_.childList) store::SetField(*s_.file, s_.childList->linkField, s_.childList->parentKey());
  }
  view_.reset();
  viewOpened_ = false;
  // The filters stay what the user chose, whatever the form reads into their buffers
  // (a drop list of categories).
  std::vector<text::Value> live;
  for (const SortOrderSetting& o : s_.orders)
    if (o.filter) live.push_back(store::GetField(*o.filter->liveFile, o.filter->liveField));
  const std::int32_t answer = owner_.CallNested(request, s_.form);
  auto kept = live.begin();
  for (const SortOrderSetting& o : s_.orders)
    if (o.filter) store::SetField(*o.filter->liveFile, o.filter->liveField, *kept++);
  // The locate and the rebuild open the view again.
  const bool done = answer == response::kDone;
  if (done && request != request::kDelete) {
    Locate(LocateBy::ExactPlace);
  } else {
    if (done && selected_ >= 1) page_.Remove(static_cast<std::size_t>(selected_));
    Rebuild(RebuildFrom::Selected);
  }
  if (!failed_) BuildStops();
  PostNewSelection();
  window_->Select(c_.list);
  owner_.RunRefresh();
}

}  // namespace lrd
