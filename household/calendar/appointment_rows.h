#pragma once
// The rows of the calendar's one table: appointments, events and tasks share its
// layout and its numbering; the forms prime a reserved row and derive the week, month
// and year fields from the entered dates before they write it.
#include <cstdint>
#include <string_view>

#include "core/form/form_spec.h"
#include "core/store/appointment_files.h"

namespace lrd {

inline constexpr std::uint8_t kEventStatus = 0;
inline constexpr std::uint8_t kAppointmentStatus = 1;
inline constexpr std::uint8_t kTaskStatus = 2;

// The one number sequence, through the declaration with that prefix ("TER", "ERE",
// "AUF"): every declaration orders every row, so all kinds draw from it.
AutoNumbering AppointmentNumbering(std::string_view prefix);

// A reserved row of the kind: priority 1, and today's date for an appointment; the
// status stays 0 until the form saves it.
void PrimeRow(TermineRecord& row, std::uint8_t status);

// The kind's status and derived fields, from the row's dates:
// appointment: week, month and year of the date;
// event: an end date (the start when none), week, month and year of both dates and
//   their running week and month counters;
// task: nothing further.
void CompleteRow(TermineRecord& row, std::uint8_t status);

// An event's week, month and year fields of both dates and their running counters.
void DeriveEventFields(TermineRecord& row);

}  // namespace lrd
