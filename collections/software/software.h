#pragma once
// The software collection: packages with their serial numbers, makers and distributors
// (an address of the address book), lent to addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The software collection's table of settings for the collection engine.
const collections::Collection& SoftwareCollection();
// Its windows, registered by name for the frame and the driver: "Software", "UpdateSoftware"
// (an insert is a series of packages), "SelectSoftwareKategorie", "UpdateSWKategorie" and
// "SOFTWAREREPORT".

}  // namespace lrd
