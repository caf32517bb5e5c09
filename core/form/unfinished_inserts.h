#pragma once
// At start: the records reserved by inserts of runs that were killed before their form
// saved or undid them are deleted (with their children, as a cancel deletes them). A
// record saved since, one another live run (this machine's or another's) still holds,
// and anything else are left alone.
namespace lrd {

void RemoveUnfinishedInserts();

}  // namespace lrd
