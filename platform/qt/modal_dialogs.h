// Modal requests as Qt dialogs: message boxes with their icon and buttons, popup menus
// at the mouse, the printer set-up and the font dialog. Each dialog opens without a
// nested event loop and hands its answer to `done` once.
#pragma once

#include <functional>

#include "platform/ui/modal.h"

class QWidget;

namespace lrd::qt {

using ModalDone = std::function<void(int id, ui::ModalAnswer answer)>;

void ShowModalDialog(const ui::PendingModal& pending, QWidget* parent, ModalDone done);

}  // namespace lrd::qt
