#pragma once
// Converting a tip file of the old layout into the current one. A copy of the old file
// is kept beside it under kOldTipCopyName. The new file is built under a temporary name
// beside the original and replaces it, with the original's mode, only when every record
// was copied; on any failure (or a killed process) the original stays exactly as it
// was. The original is held exclusively meanwhile: one upgrade runs at a time, also
// across processes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lrd {

enum class TipUpgradeResult {
  Upgraded,
  InUse,       // the old file is held by another program or an upgrade elsewhere
  Unreadable,  // the old file could not be opened or read through (damaged, truncated)
  AddFailed,   // a record could not be written to the new file
};

struct TipUpgrade {
  TipUpgradeResult result = TipUpgradeResult::Upgraded;
  std::string errorText;  // the store's error text of the failure
};

// Called before each record is copied: records done so far and the number in all.
using TipUpgradeProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// The copy of the old file an upgrade leaves in the tip file's folder.
inline constexpr const char* kOldTipCopyName = "tpTemp$).)$(";

// The name the new file is built under while the upgrade runs.
std::string TipUpgradeTemporaryName(std::string_view fileName);

// Converts the file in place (it holds the old layout); the program thread holds the lock.
TipUpgrade UpgradeTipFile(std::string_view fileName, const TipUpgradeProgress& progress = {});

}  // namespace lrd
