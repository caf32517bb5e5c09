// Windows that are not active still show the store as it is: when a window's thread
// has written rows and goes back to waiting, every window of the other threads receives
// StoreChanged and refreshes what it shows.
#pragma once

namespace lrd::app {

// While it lives; on the GUI thread, before the program starts.
class StoreChangeNotice {
 public:
  StoreChangeNotice();
  ~StoreChangeNotice();
  StoreChangeNotice(const StoreChangeNotice&) = delete;
  StoreChangeNotice& operator=(const StoreChangeNotice&) = delete;
};

}  // namespace lrd::app
