#pragma once
// A browse over the addresses with four sort orders on a sheet (name with text stops
// and a typed locator, number with number stops, town without stops, category filtered
// by ADR1:Kategorie), Insert/Change/Delete through a scripted form and a category
// button, for tests of the list engine through the driver.
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "platform/ui/window.h"

namespace lrd::browse_test {

struct FormScript {
  int answer = 1;          // the form's ResponseCode
  std::string name;        // the name an insert or change saves
  std::vector<int> calls;  // RequestCode of every call
  std::string kategorie;   // the category an insert found in the buffer
  std::string strasse;     // the street (no column of the list) a change found in the buffer
  std::string pick;        // the category the category button picks
};
FormScript& Form();

// Creates the address tables and adds addresses "Name" with numbers 1.. in order;
// the town is set for odd numbers only, the street ("Weg Name", shown by no column) for all.
void AddAddresses(const std::vector<std::string>& names, const std::vector<std::string>& categories = {});
void AddCategories(const std::vector<std::string>& names);

// Runs the test browse on the calling thread until it is closed.
void TestBrowse();

// Under the lock: changes or reads the newest open window.
void WithWindow(const std::function<void(ui::Window&)>& act);
// A right click on the list: a NewSelection with the right button's key code.
void RightClick(lrd::testing::Driver& driver);
// The list's thumb and scroll-bar state.
int Thumb();
bool ScrollBar();

}  // namespace lrd::browse_test
