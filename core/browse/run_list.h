// A list window procedure run on the calling thread around the list engine: entry
// step, files through their use counters, window with placement, resizer and tips,
// the event loop and the return routine (ResponseCode := the list's answer).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/browse/browse_list.h"
#include "core/browse/list_settings.h"
#include "platform/store/declaration.h"
#include "platform/ui/definition.h"

namespace lrd {

struct ListWindowSpec {
  std::string procedure;                          // placement section and tip procedure
  std::vector<const store::Declaration*> files;   // in opening order, the list's file included
  std::function<ui::WindowDef()> window;          // built on the list's thread
  std::string tipExclusions = "|";                // "1||": control 1 shows no tip
  std::function<ListSettings()> settings;
  // The window's own controls, after the list had the event.
  std::function<void(BrowseList& list, ui::Window& window, const runtime::Event& e)> handle;
};

void RunListWindow(const ListWindowSpec& spec);

}  // namespace lrd
