#include "tips/file/tip_upgrade.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/runtime/global_lock.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/clock.h"
#include "tips/file/tip_file.h"

namespace lrd {

namespace {

void RemoveStoreFile(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ignored);
}

TipUpgrade Failed(TipUpgradeResult result) { return {result, store::Error()}; }

// Copies every old record into the open new file; the old file is open too.
TipUpgrade CopyRecords(const store::Declaration& old, const store::Declaration& tips,
                       const TipUpgradeProgress& progress) {
  const std::int64_t total = store::Records(old);
  if (!store::SetRecordOrder(old)) return Failed(TipUpgradeResult::Unreadable);
  const int today = text::Today();
  std::int64_t done = 0;
  while (store::Next(old)) {
    if (progress) progress(done, total);
    store::Clear(tips);
    TPX.PROCEDURENAME = TPG.PROCEDURENAME;
    TPX.CONTROLNAME = TPG.CONTROLNAME;
    TPX.CONTROLTYPE = TPG.CONTROLTYPE;
    TPX.HELPTIP = TPG.HELPTIP.str();
    TPX.SETTINGS = TPG.SETTINGS.str();
    TPX.LASTEDITDATE = today;
    if (!store::Add(tips)) return Failed(TipUpgradeResult::AddFailed);
    ++done;
  }
  // The end of the records, or a read that failed on the way (a damaged file).
  if (store::ErrorCode() != store::kEndOfFile || done != total) return Failed(TipUpgradeResult::Unreadable);
  return {};
}

}  // namespace

std::string TipUpgradeTemporaryName(std::string_view fileName) {
  // The table is named after the part before the first dot, so it must stay first.
  const std::string name(fileName);
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot == std::string::npos) return name + ".upgrade";
  return name.substr(0, dot) + ".upgrade" + name.substr(dot);
}

TipUpgrade UpgradeTipFile(std::string_view fileName, const TipUpgradeProgress& progress) {
  // A second upgrade waits for the first without holding the global lock, which the
  // first needs back after its messages.
  static std::mutex running;
  std::unique_lock one(running, std::defer_lock);
  {
    runtime::BlockingWait wait;
    one.lock();
  }
  const store::Declaration& current = db::TipFile(fileName);
  if (store::Open(current)) {  // another thread upgraded it meanwhile
    store::Close(current);
    return {};
  }
  const store::Declaration& old = db::OldTipFile(fileName);
  if (!store::Open(old))
    return Failed(store::ErrorCode() == store::kAccessDenied ? TipUpgradeResult::InUse : TipUpgradeResult::Unreadable);

  const std::string temporary = TipUpgradeTemporaryName(fileName);
  RemoveStoreFile(temporary);  // what a killed upgrade left
  const store::Declaration& tips = db::TipFile(temporary);
  TipUpgrade outcome;
  if (!store::Create(tips) || !store::Open(tips))
    outcome = Failed(TipUpgradeResult::AddFailed);
  else
    outcome = CopyRecords(old, tips, progress);
  store::Close(tips);
  store::Close(old);
  if (outcome.result == TipUpgradeResult::Upgraded) {
    std::error_code error;
    std::filesystem::rename(temporary, std::string(fileName), error);
    if (error) outcome = {TipUpgradeResult::AddFailed, error.message()};
  }
  if (outcome.result != TipUpgradeResult::Upgraded) RemoveStoreFile(temporary);
  return outcome;
}

}  // namespace lrd
