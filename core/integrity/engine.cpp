/*
 * Saves, adds or deletes one record in a transaction that also covers the rules its links carry.
 * Update, Insert and Delete open the related files first, then start the transaction, check, write
 * and commit; the guard is declared after the opened files, so it is destroyed before they are
 * released. The link snapshot ties calls together: it holds the link value the children are still
 * expected to carry, and Update cascades from it to the value in the buffer.
 */
#include "core/integrity/engine.h"

#include <string>
#include <vector>

#include "core/integrity/child_rules.h"
#include "core/integrity/link_snapshot.h"
#include "core/integrity/link_values.h"
#include "core/integrity/members.h"
#include "core/integrity/opened_files.h"
#include "core/integrity/parent_check.h"
#include "core/store/record_copy.h"
#include "core/messages/saved_error.h"
#include "core/messages/standard_message.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/reservations.h"
#include "platform/store/transaction_guard.h"

namespace lrd::integrity {

namespace {

// Saves the error (rolling the transaction back), shows the message, answers failure.
int Fail(int message, std::string_view text1 = {}, std::string_view text2 = {}) {
  SaveFileError();
  ShowStandardMessage(message, text1, text2);
  return kFailed;
}


// The parent's field as it stands in the buffer, and as the form loaded it.
text::Value ParentValue(const Relation& r) { return r.parentField->get(r.parent->buffer()); }
// The slot is -1 for a file that is parent of no relation, so call this only for a file that has
// relations, as the loop over RelationsOf does.
text::Value SnapshotValue(const store::Declaration& file) {
  return LinkSnapshot[static_cast<std::size_t>(LinkSnapshotSlot(file))];
}

// Update and Insert reset this on entry; Delete leaves it alone, so after a failed Delete it still
// tells of an earlier call.
thread_local int failureKind = kFailed;

// A failure of the kind, its message shown.
int FailedOf(int kind) {
  failureKind = kind;
  return kFailed;
}

}  // namespace

int FailureKind() { return failureKind; }

void Snapshot(const store::Declaration& file) { TakeLinkSnapshot(file); }

int Update(const store::Declaration& file, std::uint8_t fromForm) {
  failureKind = kFailed;
  OpenedFiles opened(FilesToOpen(file, Operation::Update));
  OpenedFiles parents(ParentFiles(file));
  if (!opened.ok() || !parents.ok()) return Fail(34, "Update", file.label());
  store::TransactionGuard transaction(kFramingSeconds, TransactionSet(file, Operation::Update));
  if (!transaction.Framed()) return Fail(34, "Update", file.label());
  if (const int parents = ParentsStored(file); parents != kDone) return FailedOf(parents);
  // Taken before the write, because the conflict path below needs it to read the record again.
  const std::string position = store::Position(file);
  if (!store::Put(file)) {
    SaveFileError();
    if (SavedErrorCode != store::kChangedByAnotherStation) {
      ShowStandardMessage(15, file.label());
      return kFailed;
    }
    // What the form shows stays in the buffer when the record is gone.
    const RecordCopy shown = TakeCopy(file);
    store::Watch(file);
    if (!store::Reget(file, position)) {
      RestoreCopy(file, shown);
      Fail(35, file.label());
      return FailedOf(kGone);
    }
    if (fromForm) ShowStandardMessage(38);
    else ShowStandardMessage(15, "Record Changed by Another Station");
    // The buffer now holds the stored version, so the next Update must compare with that version's
    // link value.
    TakeLinkSnapshot(file);
    return kChangedElsewhere;
  }
  for (const Relation* r : RelationsOf(file)) {
    const text::Value now = ParentValue(*r), before = SnapshotValue(file);
    // Changing "Rock" to "rock" differs here and cascades, though a case-insensitive child key
    // treats both as equal; only trailing blanks added would be skipped.
    if (SameExactly(now, before)) continue;
    if (!ApplyUpdateRule(*r, before, now)) return kFailed;
  }
  if (!transaction.Commit()) return Fail(15, file.label());
  // Only after the commit: a failed save keeps the old value, from which a retry must cascade.
  TakeLinkSnapshot(file);
  return kDone;
}

int Insert(const store::Declaration& file, const store::RecordIdentity& reserved) {
  failureKind = kFailed;
  OpenedFiles parents(ParentFiles(file));
  if (!parents.ok()) return Fail(34, "Add", file.label());
  const store::Declaration* own[] = {&file};
  store::TransactionGuard transaction(kFramingSeconds, own);
  if (!transaction.Framed()) return Fail(34, "Add", file.label());
  if (const int parents = ParentsStored(file); parents != kDone) return FailedOf(parents);
  if (!reserved.empty()) {
    // The reserved record becomes current again, whatever was read meanwhile.
    const RecordCopy edited = TakeCopy(file);
    store::Watch(file);
    const bool found = store::Reget(file, reserved);
    // The reread overwrote the buffer, so the edits go back before the result is tested, whether
    // or not the record was found.
    RestoreCopy(file, edited);
    if (!found) {
      Fail(35, file.label());
      return FailedOf(kGone);
    }
  }
  // The reservation is lifted only once the rewrite has succeeded.
  const bool written = reserved.empty() ? store::Add(file) : (store::Put(file) && store::Unreserve(file, reserved));
  if (!written || !transaction.Commit()) {
    SaveFileError();
    return FailedOf(kNotWritten);
  }
  return kDone;
}

int Delete(const store::Declaration& file) {
  // The record as the form loaded it: a version changed since is another station's work.
  const store::RecordIdentity loaded = store::Identity(file);
  OpenedFiles opened(FilesToOpen(file, Operation::Delete));
  if (!opened.ok()) return Fail(34, "Delete", file.label());
  store::TransactionGuard transaction(kFramingSeconds, TransactionSet(file, Operation::Delete));
  if (!transaction.Framed()) return Fail(34, "Delete", file.label());
  store::Watch(file);
  if (!store::Reget(file, loaded.position)) return Fail(35, file.label());
  if (store::Version(file) != loaded.version) {
    // The reread itself succeeded, so the conflict code is set by hand for SaveFileError to
    // record.
    store::SetError(store::kChangedByAnotherStation);
    SaveFileError();
    ShowStandardMessage(38);
    TakeLinkSnapshot(file);
    return kChangedElsewhere;
  }
  // Rules run before the parent is deleted, so a restricting child stops the call with the parent
  // still stored.
  for (const Relation* r : RelationsOf(file))
    if (!ApplyDeleteRule(*r, ParentValue(*r))) return kFailed;
  if (!store::Delete(file)) return Fail(17, file.label());
  if (!transaction.Commit()) return Fail(17, file.label());
  return kDone;
}

}  // namespace lrd::integrity
