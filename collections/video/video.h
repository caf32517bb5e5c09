#pragma once
// The video collection: videos (their actors follow them) and video categories, lent to
// addresses of the address book.
#include "collections/engine/collection.h"

namespace lrd {

// The video collection's table of settings for the collection engine.
const collections::Collection& VideoCollection();

// The browse of the videos, started by the frame on a thread of its own.
void BrowseVideos();
// The video form: RequestCode 1, 2 or 3 with VID prepared by the browse.
void UpdateVideo();
// The video categories' select list (RequestCode 4) and form (1, 2, 3).
void SelectVideokategorie();
void UpdateVideokategorie();

// The list of all videos, in the order of the browse's sort tab (ReportTab).
void VIDEOREPORT();

}  // namespace lrd
