#include "core/frame/frame_services.h"

#include <map>

namespace lrd {
namespace {

// Touched only under the global lock.
std::function<void(FrameService)> handler;
std::map<FrameService, int> requests;
std::string helpFile;

}  // namespace

void SetFrameServiceHandler(std::function<void(FrameService)> h) { handler = std::move(h); }

void RequestFrameService(FrameService service) {
  ++requests[service];
  if (handler) handler(service);
}

int FrameServiceRequests(FrameService service) { return requests[service]; }

void SetHelpFile(std::string_view name) { helpFile = name; }
std::string HelpFile() { return helpFile; }

}  // namespace lrd
