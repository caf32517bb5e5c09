#pragma once
// A cash book in the store for the cash-book windows' tests, and calls of its forms as
// the cash book makes them.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "platform/text/day.h"

namespace lrd::testing {

struct Booking {
  int number = 0;
  text::Day date = 0;
  int type = 2;
  std::string category;
  std::string amount;  // "12.50"
  std::string text;
  int storedYear = 0;  // a KAS:Jahr that disagrees with the date (0: the date's year)
};

// Month and year are stored from the date, as the booking form does.
void StoreBooking(const Booking& b);
void StoreCashCategory(int type, const std::string& name);

// "nr|dd.mm.yyyy|month|year|type|category|amount|text" in number order.
std::vector<std::string> StoredBookings();
// "type|category" in key order.
std::vector<std::string> StoredCashCategories();

struct CashFormCall {
  std::atomic<int> response{-1};
};

// Opens the cash files on a new program thread, lets `prepare` fill the buffers, calls
// `form` with `request` and records ResponseCode.
std::function<void()> CallCashForm(void (*form)(), int request, std::function<void()> prepare, CashFormCall& call);
// The stored booking or category of that number or text into the buffer, watched, as
// the cash book reads its row before it calls a form.
bool ReadBooking(int number);
bool ReadCashCategory(const std::string& name);

// The text of the message box waiting for an answer ("<none>" without one).
std::string BoxText(const Driver& driver);

}  // namespace lrd::testing
