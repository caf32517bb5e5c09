#pragma once
// The software collection: packages with their serial numbers, makers and distributors
// (an address of the address book), lent to addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The software collection's table of settings for the collection engine.
const collections::Collection& SoftwareCollection();

// The browse of the packages, started by the frame on a thread of its own.
void Software();
// The package form: RequestCode 1 (a series of packages), 2 or 3 with SW prepared by
// the browse.
void UpdateSoftware();
// The software categories' select list (RequestCode 4) and form (1, 2, 3).
void SelectSoftwareKategorie();
void UpdateSWKategorie();

// The list of all software packages, in the order of the browse's sort tab (ReportTab).
void SOFTWAREREPORT();

}  // namespace lrd
