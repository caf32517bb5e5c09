// larido-drive-qt SCRIPT: runs a driver script (docs/DRIVER.md) with the Qt renderer
// mirroring the windows, on Qt's offscreen platform unless another is chosen, and adds
// the step `screenshot WINDOW FILE` (a PNG of the window with that title or label).
// Exit codes as larido-drive: 0 passed, 1 a step failed, 2 wrong use.
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/application_setup.h"
#include "app/frame_services_qt.h"
#include "platform/qt/gui_hand_over.h"
#include "platform/qt/page_printer.h"
#include "core/frame/main_frame.h"
#include "platform/qt/renderer.h"
#include "platform/runtime/idle.h"
#include "platform/testing/sample_window.h"
#include "platform/testing/script.h"

namespace {

bool Screenshot(lrd::qt::Renderer& renderer, const std::vector<std::string>& words, std::ostream& out) {
  if (words[0] != "screenshot") return false;
  if (words.size() < 3) throw std::runtime_error("screenshot needs a window and a file");
  bool found = false;
  bool saved = false;
  // What the renderer reports back (the frame's client area with Sized, ...) reaches the
  // program only once the GUI has caught up: let both settle before the picture.
  for (int round = 0; round < 2; ++round) {
    lrd::qt::RunOnGuiAndWait(&renderer, [] {});
    lrd::runtime::WaitIdle(std::chrono::seconds(5));
  }
  // Runs after every mirror step already queued, so the picture shows the settled program.
  lrd::qt::RunOnGuiAndWait(&renderer, [&] {
    const QImage image = renderer.Grab(words[1]);
    found = !image.isNull();
    saved = found && image.save(QString::fromStdString(words[2]), "PNG");
  });
  if (!found) throw std::runtime_error("no window \"" + words[1] + "\" to take a picture of");
  if (!saved) throw std::runtime_error("cannot write " + words[2]);
  out << "  saved " << words[2] << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: larido-drive-qt SCRIPT   (\"-\" reads the script from standard input)\n";
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream file;
  if (path != "-") {
    file.open(path);
    if (!file) {
      std::cerr << "larido-drive-qt: cannot read " << path << '\n';
      return 2;
    }
  }
  std::istream& script = path == "-" ? std::cin : file;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  lrd::app::SetUpApplication(app);
  app.setQuitOnLastWindowClosed(false);
  lrd::testing::RegisterSampleWindow();
  lrd::qt::Renderer renderer({.windowListMenu = std::string(lrd::kWindowListMenu), .showModals = false});
  lrd::app::InstallFrameServices(renderer);
  lrd::qt::InstallPagePrinter(false);
  int code = 1;
  std::thread steps([&] {
    code = lrd::testing::RunScript(script, std::cout, std::cerr, [&](const auto& words, std::ostream& out) {
      return Screenshot(renderer, words, out);
    });
    lrd::qt::RunOnGui(&app, [&app] { app.quit(); });
  });
  app.exec();
  steps.join();
  lrd::app::RemoveFrameServices();
  return code;
}
