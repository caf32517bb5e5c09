/*
 * Shares one open file among the nested procedures of a thread: two uses count 0, 1, 2 with one
 * open, and only the second release closes it.
 */
#include "core/store/use_counter.h"

#include <unordered_map>

#include "core/store/open_file_checked.h"
#include "platform/store/file.h"

namespace lrd {

std::int32_t& FileUseCounter(const store::Declaration& file) {
  thread_local std::unordered_map<const store::Declaration*, std::int32_t> counters;
  // A first lookup inserts 0, and the reference stays valid when later insertions rehash the map.
  return counters[&file];
}

void UseFile(const store::Declaration& file) {
  std::int32_t& counter = FileUseCounter(file);
  if (counter == 0) OpenFileChecked(file, 1, 0, 0, 1);
  // Counted only after the open, so an open that throws leaves the counter at 0.
  ++counter;
}

bool UseFileUnlessLocked(const store::Declaration& file) {
  std::int32_t& counter = FileUseCounter(file);
  if (counter == 0 && !OpenFileUnlessLocked(file)) return false;
  ++counter;
  return true;
}

void ReleaseFile(const store::Declaration& file) {
  std::int32_t& counter = FileUseCounter(file);
  // A counter of -1 would make the next UseFile skip its open.
  if (counter <= 0) return;
  if (--counter == 0) store::Close(file);
}

}  // namespace lrd
