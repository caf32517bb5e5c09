#include "core/browse/list_procedure.h"

namespace lrd {

ListProcedure::ListProcedure(WindowSettings window, ListSettings list)
    : WindowProcedure(std::move(window)), list_(std::move(list), *this) {}

void ListProcedure::AfterWindowOpens() { list_.Attach(); }

void ListProcedure::Refresh() { list_.Refresh(); }

void ListProcedure::OnEvent(const ui::Event& e) { list_.Handle(e); }

void ListProcedure::OnClose(bool) { list_.RereadSelected(); }

void ListProcedure::OnReturn() { list_.Close(); }

void ListProcedure::CallFromList(std::int32_t request, const std::function<void()>& procedure) {
  list_.RereadSelected();
  Call(request, procedure);
}

void ListProcedure::CallForSelected(std::int32_t request, const std::function<void()>& procedure) {
  if (list_.RereadOrRebuild()) Call(request, procedure);
}

void ListProcedure::Call(std::int32_t request, const std::function<void()>& procedure) {
  CallWindow(request, procedure);
  CurrentRequest = EntryRequest();
  RunRefresh();
}

}  // namespace lrd
