#pragma once
// The text a list of lent items shows about the borrower: the address of that number.
#include <cstdint>
#include <string>

namespace lrd {

// "Name,Vorname (Firma) Tel" of the address, or "Adresse nicht gefunden !". Reads the
// address into the thread's buffer of Adressen, which must be open.
std::string BorrowerText(std::int64_t addressNr);

}  // namespace lrd
