/*
 * Keeps the last copied text and hands it to an installed handler, with one mutex guarding both.
 */
#include "platform/ui/clipboard.h"

#include <mutex>

namespace lrd::ui {
namespace {

std::mutex mutex;
std::string copied;
std::function<void(const std::string&)> handler;

}  // namespace

void CopyToClipboard(std::string_view text) {
  std::function<void(const std::string&)> h;
  {
    std::lock_guard lock(mutex);
    copied = text;
    h = handler;
  }
  // Runs on a copy after the lock is released. A handler that calls ClipboardText would otherwise
  // lock the non-recursive mutex twice.
  if (h) h(std::string(text));
}

std::string ClipboardText() {
  std::lock_guard lock(mutex);
  return copied;
}

void SetClipboardHandler(std::function<void(const std::string&)> h) {
  std::lock_guard lock(mutex);
  handler = std::move(h);
}

}  // namespace lrd::ui
