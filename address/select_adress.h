#pragma once
// The address select list: hands one address back to the calling form in the thread's
// `Adressen` buffer, and serves as an overview of the address book meanwhile.
namespace lrd {

// RequestCode 4 with the number to start from in ADR:AdressNr; ResponseCode 1 when an
// address was selected (a cleared record when the book is empty), else 2.
void SelectAdress();

}  // namespace lrd
