#pragma once
// The family tables in the store for the family windows' tests; every identifier in
// them is made up.
#include <string>
#include <vector>

#include "platform/text/day.h"

namespace lrd::testing {

struct Member {
  int number = 0;
  std::string name;
  text::Day birthday = 0;
};

void StoreFamily(int sysId, const std::string& name, const std::string& town = {});
void StoreMember(const Member& m);
void StoreInsurance(int number, const std::string& kind, const std::string& contract);

// "sysid|anrede|vorname|name|ort|tel|hausarzt|notizen" in record order.
std::vector<std::string> StoredFamilies();
// "nr|name|dd.mm.yyyy|svnr|blz|vaccinated diphtheria|its date|its doctor" in number order.
std::vector<std::string> StoredMembers();
// "nr|kind|contract|sum|premium|interval" in number order.
std::vector<std::string> StoredInsurances();
// Deletes the member of that number, as another window would.
void DeleteMember(int number);

}  // namespace lrd::testing
