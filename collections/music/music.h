#pragma once
// The music collection: carriers (albums), musicians and categories, lent to addresses
// of the address book. The albums' single tracks change only with their album.
#include "collections/engine/collection.h"

namespace lrd {

// The music collection's table of settings for the collection engine.
const collections::Collection& MusicCollection();
// Its windows, registered by name for the frame and the driver: "Musik", "UpdateMusikTitel",
// "SelectMusikKategorie", "UpdateMusikkategorie" and "MUSIKREPORT".

// A musician or composer: RequestCode 1 with MUS:Musiker primed, 2, or 3 (refused while
// a carrier names the musician).
void UpdateMusiker();

}  // namespace lrd
