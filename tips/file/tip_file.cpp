/*
 * Builds the store declarations for the tip, link and old tip files, and owns the per-thread
 * record buffers they point to. The three public functions at the end pass a kind and a file name
 * to DeclarationOf, which builds a declaration on first request and returns the same object from
 * then on. Tip and link files share one layout and differ in label, prefix and buffer; the old
 * file has a layout of its own.
 */
#include "tips/file/tip_file.h"

#include <map>
#include <memory>
#include <mutex>

namespace lrd {

// One record per thread, so threads working on the same file do not overwrite each other's current
// record.
thread_local TipRecord TPX;
thread_local TipRecord LIN;
thread_local OldTipRecord TPG;

namespace db {

namespace {

using store::Field;
using store::Key;
using store::Memo;

// Takes a function instead of a record address because the buffers are thread-local: the address
// has to be looked up on the thread that uses it, and a stored &TPX would tie every thread to the
// creator's record.
std::unique_ptr<store::Declaration> MakeTipFile(const std::string& name, const char* label, const char* prefix,
                                                TipRecord* (*buffer)()) {
  using R = TipRecord;
  return std::make_unique<store::Declaration>(
      store::DeclarationInfo{.label = label, .prefix = prefix, .name = name, .recordBytes = 127, .usersFile = true},
      std::initializer_list<store::TypedField<R>>{
          Field("PROCEDURENAME", &R::PROCEDURENAME), Field("CONTROLNAME", &R::CONTROLNAME),
          Field("CONTROLTYPE", &R::CONTROLTYPE), Field("LASTEDITDATE", &R::LASTEDITDATE),
          Field("READONLY", &R::READONLY), Field("ARCHIVE", &R::ARCHIVE), Field("TIPSTYLE", &R::TIPSTYLE),
          Memo("HELPTIP", &R::HELPTIP, kTipTextChars), Memo("SETTINGS", &R::SETTINGS, kTipSettingsChars),
          Memo("OTHER", &R::OTHER, kTipOtherChars)},
      std::vector<store::KeyDef>{Key("PROCEDURENAMEKEY", {"PROCEDURENAME", "CONTROLNAME"}, store::D),
                                 Key("CONTROLTYPEKEY", {"CONTROLTYPE"}, store::D),
                                 Key("CONTROLNAMEKEY", {"CONTROLNAME", "PROCEDURENAME"}, store::D),
                                 // A type's own tip (blank names sort first) without reading
                                 // through the type's other tips.
                                 Key("TYPETIPKEY", {"CONTROLTYPE", "PROCEDURENAME", "CONTROLNAME"}, store::D)},
      buffer);
}

// Here HELPTIP and SETTINGS are ordinary fields inside the record, not memos, which goes with the
// much larger recordBytes; there is no OTHER field and no TYPETIPKEY.
std::unique_ptr<store::Declaration> MakeOldTipFile(const std::string& name) {
  using R = OldTipRecord;
  return std::make_unique<store::Declaration>(
      store::DeclarationInfo{
          .label = "OldTipFile", .prefix = "TPG", .name = name, .recordBytes = 2520, .usersFile = true},
      std::initializer_list<store::TypedField<R>>{
          Field("PROCEDURENAME", &R::PROCEDURENAME), Field("CONTROLNAME", &R::CONTROLNAME),
          Field("CONTROLTYPE", &R::CONTROLTYPE), Field("HELPTIP", &R::HELPTIP), Field("SETTINGS", &R::SETTINGS)},
      std::vector<store::KeyDef>{Key("PROCEDURENAMEKEY", {"PROCEDURENAME", "CONTROLNAME"}, store::D),
                                 Key("CONTROLTYPEKEY", {"CONTROLTYPE"}, store::D),
                                 Key("CONTROLNAMEKEY", {"CONTROLNAME", "PROCEDURENAME"}, store::D)},
      [] { return &TPG; });
}

// Part of the cache key, so one file name requested both as Tip and as Link yields two separate
// declarations.
enum class Kind { Tip, Link, Old };

// Declarations live as long as the process: use counters and open instances name them.
const store::Declaration& DeclarationOf(Kind kind, std::string_view fileName) {
  static std::mutex guard;
  static std::map<std::pair<Kind, std::string>, std::unique_ptr<store::Declaration>> made;
  // Held through lookup and creation, so two threads asking for the same new file cannot both
  // build it.
  std::lock_guard lock(guard);
  auto& slot = made[{kind, std::string(fileName)}];
  // A new map entry starts out null. Should building throw, it stays null and the next request
  // tries again.
  if (!slot) {
    const std::string name(fileName);
    switch (kind) {
      case Kind::Tip: slot = MakeTipFile(name, "TipFile", "TPX", [] { return &TPX; }); break;
      case Kind::Link: slot = MakeTipFile(name, "LinkTip", "LIN", [] { return &LIN; }); break;
      case Kind::Old: slot = MakeOldTipFile(name); break;
    }
  }
  // The reference outlives the lock: the declaration sits on the heap and no entry is erased or
  // replaced, so later insertions do not move it.
  return *slot;
}

}  // namespace

const store::Declaration& TipFile(std::string_view fileName) { return DeclarationOf(Kind::Tip, fileName); }
const store::Declaration& LinkTipFile(std::string_view fileName) { return DeclarationOf(Kind::Link, fileName); }
const store::Declaration& OldTipFile(std::string_view fileName) { return DeclarationOf(Kind::Old, fileName); }

}  // namespace db
}  // namespace lrd
