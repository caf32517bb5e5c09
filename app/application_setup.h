// What the program tells Qt about itself before its first window: name, version, icon,
// the desktop file desktops match its windows to, and Qt's own texts in German.
#pragma once

class QApplication;

namespace lrd::app {

void SetUpApplication(QApplication& app);

}  // namespace lrd::app
