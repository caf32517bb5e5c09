#include "tips/window/tip_file_open.h"

#include <string>

#include "core/store/use_counter.h"
#include "platform/runtime/halt.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_upgrade.h"

namespace lrd {

namespace {

std::string Unable(std::string_view fileName) { return "Unable to access Tip file : " + std::string(fileName); }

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
      ui::Message(Unable(fileName) + " because someone else is using it.");
      runtime::Halt("");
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
    case store::kFileLocked:
      return true;
    case store::kInvalidDeclaration:
      return Upgrade(fileName);
    default:
      return false;  // damaged: left as it is
  }
}

}  // namespace

bool OpenTipFiles(std::string_view fileName) {
  const store::Declaration& tips = db::TipFile(fileName);
  if (FileUseCounter(tips) == 0 && !Usable(fileName)) return false;
  UseFile(tips);
  UseFile(db::LinkTipFile(fileName));
  return true;
}

void CloseTipFiles(std::string_view fileName) {
  ReleaseFile(db::TipFile(fileName));
  ReleaseFile(db::LinkTipFile(fileName));
}

}  // namespace lrd
