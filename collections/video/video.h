#pragma once
// The video collection: videos (their actors follow them) and video categories, lent to
// addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The video collection's table of settings for the collection engine.
const collections::Collection& VideoCollection();
// Its windows, registered by name for the frame and the driver: "BrowseVideos", "UpdateVideo",
// "SelectVideokategorie", "UpdateVideokategorie" and "VIDEOREPORT".

}  // namespace lrd
