#pragma once
// The book collection: books with up to three authors and two title lines, and book
// categories, lent to addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The book collection's table of settings for the collection engine.
const collections::Collection& BookCollection();

// The browse of the books, started by the frame on a thread of its own.
void BrowseBuecher();
// The book form: RequestCode 1, 2 or 3 with BUCH prepared by the browse.
void UpdateBuecher();
// The book categories' select list (RequestCode 4) and form (1, 2, 3).
void SelectBuchkategorie();
void UpdateBuchkategorie();

// The list of all books, in the order of the browse's sort tab (ReportTab).
void BUCHREPORT();

}  // namespace lrd
