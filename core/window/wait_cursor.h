// The wait cursor for the length of a scope: a save, a page rebuild.
#pragma once

#include "platform/ui/feedback.h"

namespace lrd {

struct WaitCursor {
  WaitCursor() { ui::SetWaitCursor(true); }
  ~WaitCursor() { ui::SetWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace lrd
