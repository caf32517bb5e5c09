// A list window procedure: the window frame with the list engine in it. A select list
// runs it as it is; a browse derives from it for its own controls.
//
//   ListProcedure p(windowSettings, listSettings);
//   p.Run();
#pragma once

#include <cstdint>
#include <functional>

#include "core/browse/browse_list.h"
#include "core/browse/list_settings.h"
#include "core/window/window_procedure.h"

namespace lrd {

class ListProcedure : public WindowProcedure {
 public:
  ListProcedure(WindowSettings window, ListSettings list);

  BrowseList& List() { return list_; }

  // A window called from one of the list's buttons: the highlighted row re-read, the
  // window called under the request, the list's own request restored and the list
  // refreshed on what the window left.
  void CallFromList(std::int32_t request, const std::function<void()>& procedure);
  // The same for a window about the highlighted record: when that record is gone or
  // changed elsewhere, a beep and the page rebuilt instead of the call.
  void CallForSelected(std::int32_t request, const std::function<void()>& procedure);
  // A filter button: the filter's select list called with request 4 (its answer does
  // not matter: the category it leaves highlighted is the filter).
  void PickFilter(const std::function<void()>& selectList) { CallFromList(request::kSelect, selectList); }

 protected:
  void AfterWindowOpens() override;
  void Refresh() override;
  // The list's events; a browse overrides it for its other controls and calls it first.
  void OnEvent(const ui::Event& e) override;
  // Closed by its close box, the list leaves the highlighted record in the buffer too.
  void OnClose(bool closeDown) override;
  void OnReturn() override;

 private:
  void Call(std::int32_t request, const std::function<void()>& procedure);

  BrowseList list_;
};

}  // namespace lrd
