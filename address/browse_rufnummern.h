#pragma once
// The further numbers of the address in the thread's `Adressen` buffer, with the
// further-number form and dialling.
namespace lrd {

// Called by the address browse on its thread; ResponseCode is always 2.
void BrowseRufnummern();

}  // namespace lrd
