#include "app/larido_program.h"

#include "app/application_setup.h"
#include "app/frame_services_qt.h"
#include "app/qt_program.h"
#include "app/store_change_notice.h"
#include "core/frame/main_frame.h"
#include "platform/qt/page_printer.h"

namespace lrd::app {

int RunLarido(QApplication& app, std::function<void(qt::Renderer&)> started) {
  SetUpApplication(app);
  const StoreChangeNotice notice;
  qt::RendererOptions options{.windowListMenu = std::string(kWindowListMenu)};
  const int code = RunWithQt(app, ProgramMain, options, [&](qt::Renderer& renderer) {
    InstallFrameServices(renderer);
    qt::InstallPagePrinter(true);
    if (started) started(renderer);
  });
  RemoveFrameServices();
  return code;
}

}  // namespace lrd::app
