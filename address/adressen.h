#pragma once
// The address book's main window: every address in one of nine sort orders, with a
// category filter, locators, the address form, the further numbers and dialling.
namespace lrd {

// Started by the frame on a thread of its own; runs until its window closes.
void Adressen();

}  // namespace lrd
