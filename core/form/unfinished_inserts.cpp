#include "core/form/unfinished_inserts.h"

#include <set>
#include <string>
#include <vector>

#include "core/integrity/engine.h"
#include "core/store/files.h"
#include "core/store/use_counter.h"
#include "platform/os/run_identity.h"
#include "platform/store/file.h"
#include "platform/store/reservations.h"

namespace lrd {
namespace {

// The first declaration of a table, as the integrity rules know it.
const store::Declaration* FileOfTable(const std::string& storePath, const std::string& table) {
  for (const store::Declaration* d : db::AllFiles())
    if (d->storePath() == storePath && d->table() == table) return d;
  return nullptr;
}

void RemoveFrom(const store::Declaration& anyFile) {
  std::vector<store::ReservedRecord> marks;
  if (!store::Reserved(anyFile, &marks)) return;
  for (const store::ReservedRecord& mark : marks) {
    if (os::RunMayBeAlive(mark.run)) continue;
    const store::Declaration* file = FileOfTable(anyFile.storePath(), mark.table);
    if (!file || !UseFileUnlessLocked(*file)) continue;
    store::Watch(*file);
    // Only the record exactly as it was reserved: a rewrite means its form saved it.
    const bool unfinished = store::Reget(*file, mark.identity);
    if (!unfinished || integrity::Delete(*file) == integrity::kDone) store::Unreserve(*file, mark.identity);
    ReleaseFile(*file);
  }
}

}  // namespace

void RemoveUnfinishedInserts() {
  // Forms reserve records only in the store of the tables ("LD\\!ADRESSEN.KDB" is in
  // "LD.db"); the files that are stores of their own are never touched here.
  std::set<std::string> stores;
  for (const store::Declaration* d : db::AllFiles())
    if (d->name().find("\\!") != std::string::npos && stores.insert(d->storePath()).second) RemoveFrom(*d);
}

}  // namespace lrd
