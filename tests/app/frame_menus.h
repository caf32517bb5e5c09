// The frame's menus and toolbar as a person sees them, for the tests of the whole program.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QMainWindow;

namespace lrd::app::testing {

using Entries = std::vector<std::pair<QString, QStringList>>;

// Each top-level menu with its entries ("-" for a separator, a disabled entry in
// brackets).
Entries MenusOf(QMainWindow& frame);
// The frame's menus as the program shows them while the areas not yet built stay
// disabled.
Entries ExpectedFrameMenus();
// The toolbar buttons' tips, in their order.
QStringList ToolbarTipsOf(QMainWindow& frame);
QStringList ExpectedToolbarTips();

}  // namespace lrd::app::testing
