#pragma once
// Calling the address book's small forms as their lists do, and looking at the store
// from the test thread.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace lrd::testing {

struct FormCall {
  std::atomic<int> response{-1};
  std::function<void()> after;  // runs on the form's thread once it has returned
};

// Opens the address files on a new program thread, lets `prepare` fill the buffers, calls
// `form` with `request` and records ResponseCode.
std::function<void()> CallFormWith(void (*form)(), int request, std::function<void()> prepare, FormCall& call);

// Reads the stored record whose key `key` has the values in the buffer, watched, as a
// list does before it calls a form (false when there is none).
bool ReadForForm(const char* file, const char* key);

void StoreCategory(const std::string& name);
void StoreAddress(int number, const std::string& name, const std::string& category = {});
void StoreFurtherNumber(int address, int kind, const std::string& label, const std::string& number);

std::vector<std::string> StoredCategories();
std::vector<std::string> StoredAddressCategories();  // "nr|category"
std::vector<std::string> StoredFurtherNumbers();     // "address|kind|label|number" in record order

}  // namespace lrd::testing
