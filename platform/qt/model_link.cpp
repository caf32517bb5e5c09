/*
 * Routes input through Edit, so an event for a window already closed is dropped.
 */
#include "platform/qt/model_link.h"

#include "platform/ui/window.h"

namespace lrd::qt {

void ModelLink::Post(WindowId id, int event, int control, int keyCode, std::string keyChar) {
  Edit(id, [&](ui::Window& w) { w.Post(event, control, keyCode, std::move(keyChar)); });
}

}  // namespace lrd::qt
