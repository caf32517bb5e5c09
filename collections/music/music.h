#pragma once
// The music collection: carriers (albums) with their single tracks, musicians and
// categories, lent to addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The music collection's table of settings for the collection engine.
const collections::Collection& MusicCollection();
// Its windows, registered by name for the frame and the driver: "Musik", "UpdateMusikTitel",
// "SelectMusikKategorie", "UpdateMusikkategorie" and "MUSIKREPORT".

// A single track of a carrier: RequestCode 1 (EINTIT:ALBUMNR set), 2 or 3.
void UpdateEinzeltitel();
// A musician or composer: RequestCode 1 with MUS:Musiker primed, 2, or 3 (refused while
// a carrier names the musician).
void UpdateMusiker();

}  // namespace lrd
