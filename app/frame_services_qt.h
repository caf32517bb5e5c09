// The desktop services under Qt: MDI arrangements through the renderer, the clipboard,
// the help file through the desktop's handler.
#pragma once

#include "platform/qt/renderer.h"

namespace lrd::app {

void InstallFrameServices(qt::Renderer& renderer);
void RemoveFrameServices();

}  // namespace lrd::app
