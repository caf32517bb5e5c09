/*
 * Two ways to run the program under Qt, differing in who makes the application object. Both put
 * the store notice and the services in place before the program thread starts. The services are
 * removed once the event loop has ended, and the loop's exit code is returned.
 */
#include "app/larido_program.h"

#include <QApplication>
#include <QMetaObject>
#include <optional>

#include "app/application_setup.h"
#include "app/font_warm_up.h"
#include "app/frame_services_qt.h"
#include "app/qt_program.h"
#include "app/store_change_notice.h"
#include "core/frame/main_frame.h"
#include "platform/qt/page_printer.h"

namespace lrd::app {
namespace {

qt::RendererOptions Options() { return {.windowListMenu = std::string(kWindowListMenu)}; }

void InstallServices(qt::Renderer& renderer) {
  InstallFrameServices(renderer);
  qt::InstallPagePrinter(true);
}

}  // namespace

int RunLarido(int& argc, char** argv, std::function<void(QApplication&)> made) {
  // Made after the program has started, ended after its windows' widgets.
  std::optional<QApplication> app;
  const StoreChangeNotice notice;
  int code = 0;
  {
    // The call queued below refers to this object, so it has to outlive the event loop; if that
    // call never runs, the destructor still joins the thread.
    FontWarmUp fonts;
    QtProgram program(ProgramMain, Options(), InstallServices);
    app.emplace(argc, argv);
    SetUpApplication(*app);
    if (made) made(*app);
    // The first thing the event loop does, before it builds the frame's widgets.
    QMetaObject::invokeMethod(&*app, [&fonts] { fonts.Wait(); }, Qt::QueuedConnection);
    code = program.Run(*app);
  }
  RemoveFrameServices();
  return code;
}

int RunLarido(QApplication& app, std::function<void(qt::Renderer&)> started) {
  SetUpApplication(app);
  const StoreChangeNotice notice;
  const int code = RunWithQt(app, ProgramMain, Options(), [&](qt::Renderer& renderer) {
    InstallServices(renderer);
    if (started) started(renderer);
  });
  RemoveFrameServices();
  return code;
}

}  // namespace lrd::app
