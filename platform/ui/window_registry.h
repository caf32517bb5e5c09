// Bookkeeping of open windows and observers shared by the ui sources.
#pragma once

#include <vector>

#include "platform/ui/observer.h"

namespace lrd::ui {

class Window;

std::vector<Window*>& OpenWindowList();
std::vector<Window*>& ThreadWindowStack();
std::vector<Observer*>& Observers();

template <class F>
void NotifyObservers(F&& call) {
  for (Observer* o : Observers()) call(*o);
}

}  // namespace lrd::ui
