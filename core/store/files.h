#pragma once
// Every file declaration of the data store LD, and the list of all of them.
#include <vector>

#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "core/store/book_files.h"
#include "core/store/cash_files.h"
#include "core/store/family_files.h"
#include "core/store/label_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"

namespace lrd::db {

// The 27 declarations of the store, in the order of its table list.
const std::vector<const store::Declaration*>& AllFiles();

}  // namespace lrd::db
