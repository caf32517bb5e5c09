#pragma once
// The connection a raw SQLite twin reads a store with.
#include <sqlite3.h>

namespace lrd::bench {

// Opens `path`, just filled through the store, for a raw twin, nullptr on failure. The
// rows are moved from the log into the file first, as the program's close leaves them: a
// read through a log costs a look-up a page, and how many pages the log still holds after
// a fill differs from size to size and run to run.
sqlite3* OpenRawTwin(const char* path);

}  // namespace lrd::bench
