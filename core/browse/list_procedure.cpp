/*
 * Passes the window frame's hooks on to the list engine and turns its answer to an event into the
 * end of the procedure: Selected finishes as done, Closed as cancelled, and other results leave
 * the window open.
 */
#include "core/browse/list_procedure.h"

namespace lrd {

// The base is built before list_, so the engine receives a *this whose window frame already
// exists.
ListProcedure::ListProcedure(WindowSettings window, ListSettings list)
    : WindowProcedure(std::move(window)), list_(std::move(list), *this) {}

void ListProcedure::AfterWindowOpens() { list_.Attach(); }

void ListProcedure::Refresh() { list_.Refresh(); }

void ListProcedure::OnEvent(const ui::Event& e) {
  switch (list_.Handle(e)) {
    case ListResult::Selected: Finish(response::kDone); break;
    case ListResult::Closed: Finish(response::kCancelled); break;
    default: break;
  }
}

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
  CallNested(request, procedure);
  RunRefresh();
}

}  // namespace lrd
