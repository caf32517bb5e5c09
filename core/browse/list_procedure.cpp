#include "core/browse/list_procedure.h"

namespace lrd {

ListProcedure::ListProcedure(WindowSettings window, ListSettings list)
    : WindowProcedure(std::move(window)), list_(std::move(list), *this) {}

void ListProcedure::AfterWindowOpens() { list_.Attach(); }

void ListProcedure::Refresh() { list_.Refresh(); }

void ListProcedure::OnEvent(const ui::Event& e) { list_.Handle(e); }

void ListProcedure::OnClose(bool) { list_.RereadSelected(); }

void ListProcedure::OnReturn() { list_.Close(); }

void ListProcedure::PickFilter(const std::function<void()>& selectList) {
  list_.RereadSelected();
  CallWindow(4, selectList);
  CurrentRequest = EntryRequest();
  RunRefresh();
}

}  // namespace lrd
