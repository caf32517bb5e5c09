// A desktop that cannot show a help page or start a call: its opener finds no handler, as
// xdg-open ends then (exit code 3), or there is no opener in PATH at all.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lrd::testing {

enum class Opener { FindsNoHandler, Missing };

class DesktopWithoutHandler {
 public:
  explicit DesktopWithoutHandler(Opener opener) : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const std::filesystem::path bin = std::filesystem::absolute("bin");
    std::filesystem::create_directories(bin);
    std::filesystem::remove(bin / "xdg-open");
    if (opener == Opener::FindsNoHandler) {
      std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n";
      std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    }
    setenv("PATH", (opener == Opener::Missing ? bin.string() : bin.string() + ":" + path_).c_str(), 1);
  }
  ~DesktopWithoutHandler() { setenv("PATH", path_.c_str(), 1); }
  DesktopWithoutHandler(const DesktopWithoutHandler&) = delete;
  DesktopWithoutHandler& operator=(const DesktopWithoutHandler&) = delete;

 private:
  std::string path_;
};

}  // namespace lrd::testing
