#pragma once
// The three lists of the appointment window: the appointments and the events of the
// chosen day, week, month or year (their period tabs choose the order and filter), and
// all tasks. The filters read the window's bound names SelectedDate, SelectedWeek,
// SelectedMonth, SelectedYear, MF, WF, and the week's first and last possible day
// WeekFromDate and WeekToDate (the selected date -6 and +6).
#include "core/browse/list_settings.h"

namespace lrd {

// Appointments with their contact's name, the date cell coloured by whether it lies
// before, on or after today, the subject's icon missed, open or done.
ListSettings AppointmentList();
ListSettings EventList();
// Tasks by priority, done ones marked.
ListSettings TaskList();

}  // namespace lrd
