#include "tips/window/tip_file_open.h"

#include <mutex>
#include <set>
#include <string>

#include "core/messages/error_description.h"
#include "core/store/use_counter.h"
#include "platform/runtime/halt.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_trust.h"
#include "tips/file/tip_upgrade.h"

namespace lrd {

namespace {

std::string Unable(std::string_view fileName) { return "Unable to access Tip file : " + std::string(fileName); }

[[noreturn]] void EndAsInUse(std::string_view fileName) {
  ui::Message(Unable(fileName) + " because someone else is using it.");
  runtime::Halt("");
}

// Every tip window would meet the same damage: the first one of the run says so.
void ReportOnce(std::string_view fileName, const std::string& why) {
  static std::mutex guard;
  static std::set<std::string> reported;
  {
    std::lock_guard lock(guard);
    if (!reported.insert(std::string(fileName)).second) return;
  }
  ui::Message(Unable(fileName) + " because " + why);
}

// The upgrade behind its wait window; the cases that end the program end it here.
bool Upgrade(std::string_view fileName) {
  ui::Window wait(ui::WindowDef{
      .label = "TIPUPGRADE$WAIT",
      .kind = ui::WindowKind::StandAlone,
      .caption = "",
      .at = {0, 0, 160, 34},
      .controls = {{.type = ui::ControlType::String, .caption = "Please wait... upgrading Tiplex Tip file...",
                    .at = {8, 4, 144, 10}},
                   {.type = ui::ControlType::Progress, .use = "?Progress", .at = {8, 18, 144, 10}}}});
  wait.Open();
  const TipUpgrade outcome = UpgradeTipFile(fileName, [&wait](std::int64_t done, std::int64_t total) {
    wait[2].high = static_cast<double>(total);
    wait[2].value = static_cast<int>(done + 1);
  });
  wait.Close();
  switch (outcome.result) {
    case TipUpgradeResult::Upgraded:
      return true;
    case TipUpgradeResult::InUse:
      EndAsInUse(fileName);
    case TipUpgradeResult::Unreadable:
      ui::Message(Unable(fileName) + " because " + outcome.errorText);
      return false;
    case TipUpgradeResult::AddFailed:
      // The original file is untouched; the program ends as after a failed copy.
      ui::Message("Error Upgrading file : " + outcome.errorText);
      runtime::Halt("");
  }
  return false;
}

// Whether the file can be opened through the use counters (which create a missing one).
bool Usable(std::string_view fileName) {
  const store::Declaration& tips = db::TipFile(fileName);
  if (store::Open(tips)) {
    store::Close(tips);
    return true;
  }
  switch (store::ErrorCode()) {
    case store::kFileNotFound:
      return true;
    case store::kFileLocked:
      // Held by another program: neither its layout nor its tips can be read.
      EndAsInUse(fileName);
    case store::kInvalidDeclaration:
      return Upgrade(fileName);
    default:
      ReportOnce(fileName, DescribeError().description);  // damaged: left as it is
      return false;
  }
}

}  // namespace

OpenedTipFiles OpenTipFiles(std::string_view fileName) {
  // Before the store or an upgrade has touched the file.
  OpenedTipFiles opened{.open = false, .trusted = TipFileTrusted(fileName)};
  const store::Declaration& tips = db::TipFile(fileName);
  if (FileUseCounter(tips) == 0 && !Usable(fileName)) return opened;
  UseFile(tips);
  UseFile(db::LinkTipFile(fileName));
  opened.open = true;
  return opened;
}

void CloseTipFiles(std::string_view fileName) {
  ReleaseFile(db::TipFile(fileName));
  ReleaseFile(db::LinkTipFile(fileName));
}

}  // namespace lrd
