#include "app/store_change_notice.h"

#include <cstdint>

#include "platform/store/changes.h"
#include "platform/ui/events.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"

namespace lrd::app {
namespace {

class Notice : public ui::Observer {
 public:
  // Under the global lock, on the thread of a window about to wait.
  void Settle(const ui::Window& waiting) override {
    const std::uint64_t now = store::RowChanges();
    if (now == seen_) return;
    seen_ = now;
    // What a refresh wrote in answer to a notice is no news: two windows must not keep
    // each other refreshing.
    if (ui::CurrentEvent().code == ui::ev::StoreChanged) return;
    for (ui::Window* w : ui::OpenWindows())
      if (w->Thread() != waiting.Thread()) w->Post(ui::ev::StoreChanged);
  }

 private:
  std::uint64_t seen_ = store::RowChanges();
};

Notice* notice = nullptr;

}  // namespace

StoreChangeNotice::StoreChangeNotice() {
  notice = new Notice;
  ui::AddObserver(notice);
}

StoreChangeNotice::~StoreChangeNotice() {
  ui::RemoveObserver(notice);
  delete notice;
  notice = nullptr;
}

}  // namespace lrd::app
