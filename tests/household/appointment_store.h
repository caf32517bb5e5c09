#pragma once
// Addresses, appointments, events and tasks in the store for the calendar windows'
// tests, written and read on the test's own thread as another station would.
#include <cstdint>
#include <string>
#include <vector>

namespace lrd::testing {

struct Entry {
  int number = 0;
  int status = 1;  // 0 event, 1 appointment, 2 task
  std::int32_t date = 0;
  std::int32_t dateBis = 0;  // events
  std::string subject;
  int priority = 1;
  int done = 0;
  int contact = 0;
  std::int32_t alarm = 0;  // appointments
  int fixed = 0;           // events
};

void StoreContact(int number, const std::string& name);
// With the fields the kind's form derives from the dates.
void StoreEntry(const Entry& e);

// "nr|status|date|dateBis|subject|priority|done|contact" in number order (dates D6.).
std::vector<std::string> StoredEntries();

// Another station's write: the subject of entry `number` changed, or the entry deleted.
void ChangeSubjectElsewhere(int number, const std::string& subject);
void DeleteElsewhere(int number);
// Another station renames the address of that number.
void RenameContactElsewhere(int number, const std::string& name);

}  // namespace lrd::testing
