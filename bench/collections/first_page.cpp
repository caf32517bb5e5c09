// Opens one browse in the folder it is given and writes, on standard output, the
// monotonic clock's nanoseconds when its first page is mirrored for the screen (what
// a person sees first; a total summed after the page follows later), then closes it
// as a person does: one fresh process's first open of that window.
//   bench_collections_first_page FOLDER PROCEDURE     (Musik, BrowseVideos, Adressen, ...)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

#include "address/adressen.h"
#include "collections/books/books.h"
#include "collections/engine/collection_browse.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "platform/testing/driver.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"

namespace {

// The address book's browse beside each collection's, by the browse's procedure name.
std::function<void()> BrowseNamed(std::string_view name) {
  if (name == "Adressen") return lrd::Adressen;
  for (auto* const table : {lrd::MusicCollection, lrd::VideoCollection, lrd::BookCollection, lrd::SoftwareCollection,
                            lrd::ToolsCollection})
    if (const lrd::collections::Collection& c = table(); c.browse.procedure == name)
      return [&c] { lrd::collections::RunCollectionBrowse(c); };
  return {};
}

// The first time a window's list holds rows as its thread is about to wait.
class FirstPage : public lrd::ui::Observer {
 public:
  void Settle(const lrd::ui::Window& w) override {
    if (at_ != 0) return;
    const int list = w.NumberOf("?Browse:1");
    if (list && !w[list].rows.empty())
      at_ = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  long long at_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) return 2;
  const std::function<void()> browse = BrowseNamed(argv[2]);
  if (!browse) return 2;
  FirstPage first;
  lrd::ui::AddObserver(&first);
  lrd::testing::Driver driver;
  driver.Start(browse, argv[2]);
  driver.CloseWindow();
  lrd::ui::RemoveObserver(&first);
  if (first.at_ == 0) {
    std::fprintf(stderr, "no first page\n");
    return 1;
  }
  std::printf("%lld\n", first.at_);
  return 0;
}
