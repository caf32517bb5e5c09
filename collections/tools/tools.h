#pragma once
// The tools and machines collection: each with its purchase date and warranty, lent to
// addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The tools collection's table of settings for the collection engine.
const collections::Collection& ToolsCollection();
// Its windows, registered by name for the frame and the driver: "Werkzeug", "UpdateWerkzeug",
// "SelectWerkzeugKategorie", "UpdateWerkzeugKategorie" and "WERKZEUGREPORT".

}  // namespace lrd
