#include "core/frame/frame_services.h"

namespace lrd {
namespace {

// Touched only under the global lock.
std::function<void(FrameService)> handler;
std::string helpFile;

}  // namespace

void SetFrameServiceHandler(std::function<void(FrameService)> h) { handler = std::move(h); }

void RequestFrameService(FrameService service) {
  if (handler) handler(service);
}

void SetHelpFile(std::string_view name) { helpFile = name; }
std::string HelpFile() { return helpFile; }

}  // namespace lrd
