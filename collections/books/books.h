#pragma once
// The book collection: books with up to three authors and two title lines, and book
// categories, lent to addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The book collection's table of settings for the collection engine.
const collections::Collection& BookCollection();
// Its windows, registered by name for the frame and the driver: "BrowseBuecher", "UpdateBuecher",
// "SelectBuchkategorie", "UpdateBuchkategorie" and "BUCHREPORT".

}  // namespace lrd
