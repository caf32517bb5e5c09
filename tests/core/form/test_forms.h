#pragma once
// Two small forms built on the form machinery for its tests: an address form with
// automatic numbering, a memo and a category drop list, and the category form the drop
// list calls for a missing category. The address form's saves are counted before they
// go to the integrity routines, and can be told to fail or to find the record changed
// by another station.
#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/form/form_spec.h"

namespace lrd::testing {

struct SaveScript {
  std::deque<int> updateResults;  // results to give before saving for real (1 failed, 2 changed)
  std::deque<int> deleteResults;
  std::function<void()> otherStation;  // run when result 2 is given: the other version into the buffer
  int updates = 0;                     // real saves
  int deletes = 0;
};
SaveScript& Script();

FormSpec AddressTestForm();
FormSpec CategoryTestForm();

// Registers "TestAdresse" and "TestKategorie".
void RegisterTestForms();

// Runs a form as a caller would: opens the main file, lets `prepare` fill the buffer, sets
// RequestCode, calls the form, records ResponseCode and the buffer's number.
struct CallResult {
  std::atomic<int> response{0};
  std::atomic<int> number{0};
};
std::function<void()> CallForm(const std::string& procedure, int request, std::function<void()> prepare,
                               CallResult& result);

// Store contents seen from the test thread: "nr|category|name|memo" in number order,
// the categories in key order.
std::vector<std::string> Addresses();
std::vector<std::string> Categories();
void AddAddress(int number, const std::string& name, const std::string& memo = {}, const std::string& category = {});
void AddCategory(const std::string& name);
// A form over a file with a second unique key ("TestZweiSchluessel", and
// "TestZweiSchluessel14" where such a duplicate is an insert error).
void AddTwoKeys(int number, const std::string& name);
// Further numbers: "address|number" in record order.
std::vector<std::string> FurtherNumbers();
void AddFurtherNumber(int address, const std::string& number);

}  // namespace lrd::testing
