#include "tips/utlib/window_functions.h"

#include "platform/os/version_word.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"

namespace lrd {

namespace {

constexpr int kLibraryStack = 20000;

// The library's own window; changed only under the global lock.
ui::Window* libraryWindow = nullptr;
bool libraryOpen = false;  // read by WaitUntil: changed through runtime::Change

// The library's window ends with the frame, so it never keeps the program running.
struct FrameWatch : ui::Observer {
  void Closed(const ui::Window& w) override {
    if (w.Kind() == ui::WindowKind::Frame && libraryWindow) libraryWindow->Post(ui::ev::CloseWindow);
  }
};

FrameWatch* frameWatch = nullptr;

void LibraryWindow() {
  ui::Window w(ui::WindowDef{.label = "UTLIB$WINDOW", .kind = ui::WindowKind::StandAlone});
  w.hidden = true;
  w.toolWindow = true;
  libraryWindow = &w;
  struct Forget {
    ~Forget() {
      libraryWindow = nullptr;
      runtime::Change([] { libraryOpen = false; });
    }
  } forget;
  w.Open();
  while (auto e = w.Accept())
    if (e->code == ui::ev::OpenWindow) runtime::Change([] { libraryOpen = true; });
}

void SetOnTop(bool on) {
  if (ui::Window* w = ui::CurrentWindow()) w->onTop = on;
}

}  // namespace

void WinBringToFront() {
  if (ui::Window* w = ui::CurrentWindow()) ++w->raised;
}

void WinOnTop() { SetOnTop(true); }
void WinNotOnTop() { SetOnTop(false); }

void WinNotOnTaskbar() {
  if (!frameWatch) {
    frameWatch = new FrameWatch;  // lives for the run, as observers do
    ui::AddObserver(frameWatch);
  }
  if (libraryWindow) return;
  if (runtime::Start(LibraryWindow, kLibraryStack, "UTLIB") == 0) return;
  runtime::WaitUntil([] { return libraryOpen; });
}

std::int32_t WindowsVersion() { return os::VersionByte(os::VersionWord(), 0); }
std::int32_t WindowsRelease() { return os::VersionByte(os::VersionWord(), 1); }
std::int32_t DosRelease() { return os::VersionByte(os::VersionWord(), 2); }
std::int32_t DosVersion() { return os::VersionByte(os::VersionWord(), 3); }

}  // namespace lrd
