#pragma once
// The music collection: carriers (albums) with their single tracks, musicians and
// categories, lent to addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The music collection's table of settings for the collection engine.
const collections::Collection& MusicCollection();

// The browse of the carriers, started by the frame on a thread of its own.
void Musik();
// The carrier form: RequestCode 1, 2 or 3 with MTIT prepared by the browse.
void UpdateMusikTitel();
// A single track of a carrier: RequestCode 1 (EINTIT:ALBUMNR set), 2 or 3.
void UpdateEinzeltitel();
// A musician or composer: RequestCode 1 with MUS:Musiker primed, 2, or 3 (refused while
// a carrier names the musician).
void UpdateMusiker();
// The music categories' select list (RequestCode 4) and form (1, 2, 3).
void SelectMusikKategorie();
void UpdateMusikkategorie();

// The list of all music carriers, in the order of the browse's sort tab (ReportTab).
void MUSIKREPORT();

}  // namespace lrd
