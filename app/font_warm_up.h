// Reads fontconfig's configuration and font cache on a thread of its own while the
// program starts, so that the frame's first text does not wait for all of it.
#pragma once

#include <thread>

namespace lrd::app {

class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Until the reading is done: Qt's font database then starts from what was read instead
  // of reading it again alongside.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace lrd::app
