#include "tips/file/tip_upgrade.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// An exclusive hold on the original for the whole upgrade, so a second program (or a
// second run of this one) meets it in use instead of building the same file beside it.
class ExclusiveHold {
 public:
  explicit ExclusiveHold(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) openError_ = std::error_code(errno, std::generic_category()).message();
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~ExclusiveHold() {
    if (fd_ >= 0) ::close(fd_);  // gives the hold back
  }
  ExclusiveHold(const ExclusiveHold&) = delete;
  ExclusiveHold& operator=(const ExclusiveHold&) = delete;
  bool held() const { return held_; }
  // Why the file could not even be opened; empty when it was.
  const std::string& openError() const { return openError_; }
  mode_t mode() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? st.st_mode & 07777 : 0600;
  }

 private:
  int fd_;
  bool held_ = false;
  std::string openError_;
};

// The old file as it stands on disk, with a log beside it that still holds records.
std::error_code KeepCopy(const std::string& original) {
  const std::filesystem::path copy = std::filesystem::path(original).parent_path() / kOldTipCopyName;
  std::error_code error;
  for (const char* suffix : {"", "-wal"}) {
    const std::filesystem::path from = original + suffix, to = copy.string() + suffix;
    std::error_code missing;
    if (*suffix && !std::filesystem::exists(from, missing)) {
      std::filesystem::remove(to, missing);
      continue;
    }
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) break;
  }
  return error;
}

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
  const std::string original(fileName);
  const ExclusiveHold hold(original);
  if (!hold.openError().empty()) return {TipUpgradeResult::Unreadable, hold.openError()};
  if (!hold.held()) return {TipUpgradeResult::InUse, {}};
  const store::Declaration& old = db::OldTipFile(fileName);
  if (!store::Open(old)) {
    const int code = store::ErrorCode();
    return Failed(code == store::kAccessDenied || code == store::kFileLocked ? TipUpgradeResult::InUse
                                                                            : TipUpgradeResult::Unreadable);
  }
  if (const std::error_code error = KeepCopy(original)) {
    store::Close(old);
    return {TipUpgradeResult::AddFailed, error.message()};
  }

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
    // The user's file keeps the mode the user gave it.
    std::error_code error;
    std::filesystem::permissions(temporary, static_cast<std::filesystem::perms>(hold.mode()), error);
    if (!error) std::filesystem::rename(temporary, original, error);
    if (error) outcome = {TipUpgradeResult::AddFailed, error.message()};
  }
  if (outcome.result != TipUpgradeResult::Upgraded) RemoveStoreFile(temporary);
  return outcome;
}

}  // namespace lrd
