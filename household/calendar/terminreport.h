#pragma once
// The appointment list of the day, week, month or year the appointment window hands over.
namespace lrd {

// Started by the appointment window on a thread of its own; reads the period hand-over
// values at its start.
void TERMINREPORT();

}  // namespace lrd
