#pragma once
// The cash book's window and list settings: the bookings of the month chosen by the
// bound name "SelectedMonth", by date (this year) or by the category left in KAS1 (every
// year), with the month's totals by type handed to `showTotals`.
#include <functional>

#include "core/browse/list_settings.h"
#include "platform/ui/definition.h"

namespace lrd {

ui::WindowDef CashBookWindow();
ListSettings CashBookList(std::function<void(const ListTotals&)> showTotals);

}  // namespace lrd
