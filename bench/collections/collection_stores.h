#pragma once
// The collections' stores for the benchmarks, made once per layout, size and kind of
// data and kept under the build folder: every item added in one transaction through the
// store itself (so the kept sums and keys are as the program keeps them), with the
// borrowers and categories beside them, and left closed as the program leaves a store.
#include <filesystem>
#include <string>

namespace lrd::bench {

enum class Names {
  Realistic,  // makers and labels from a few hundred names, a dozen big categories
  Unique,     // every name its own
};

struct CollectionStore {
  const char* procedure;  // the browse: "Musik", "BrowseVideos", ...
  const char* menuEntry;  // its entry in the frame's menu: "&Musik", ...
};

// The five collections by their browses.
const CollectionStore (&Collections())[5];

// The folder holding the store of `rows` items of the browse's collection; made the
// first time it is asked for (and again when the way it is made changes).
std::filesystem::path CollectionFolder(const std::string& procedure, int rows, Names names);

}  // namespace lrd::bench
