#pragma once
// The cash book: the bookings of one month, by date (this year) or by one category
// (every year), with the month's income and expense totals, the pocket calculator and
// the booking form.
namespace lrd {

// Started by the frame on a thread of its own; runs until its window closes.
void Kassenbuch();

}  // namespace lrd
