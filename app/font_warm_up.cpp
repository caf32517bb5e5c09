#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace lrd::app {

// Reading the configuration and cache takes milliseconds, about as long as Qt takes to
// make its application object. Fontconfig keeps one current configuration, set by
// whichever thread reads it first, so Qt's own call finds it read.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace lrd::app
