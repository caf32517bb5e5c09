#pragma once
// The tools and machines collection: each with its purchase date and warranty, lent to
// addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The tools collection's table of settings for the collection engine.
const collections::Collection& ToolsCollection();

// The browse of the tools, started by the frame on a thread of its own.
void Werkzeug();
// The tool form: RequestCode 1, 2 or 3 with WER prepared by the browse.
void UpdateWerkzeug();
// The tool categories' select list (RequestCode 4) and form (1, 2, 3).
void SelectWerkzeugKategorie();
void UpdateWerkzeugKategorie();

// The list of all tools and machines, in the order of the browse's sort tab (ReportTab).
void WERKZEUGREPORT();

}  // namespace lrd
