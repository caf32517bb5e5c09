// The tip file the program ships: a tip for every control type the windows pass and for
// every toolbar button of the frame, each with mark-up that reads without a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/frame/frame_commands.h"
#include "platform/store/file.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_lookup.h"
#include "tips/markup/tip_markup.h"

namespace lrd {
namespace {

TEST(ShippedTips, EveryControlTypeAndEveryToolbarButtonHasItsOwnTip) {
  std::filesystem::copy_file(std::filesystem::path(LARIDO_GENERATED_DATA) / "Larido.tpx", "Larido.tpx");
  const store::Declaration& f = db::TipFile("Larido.tpx");
  ASSERT_TRUE(store::Open(f));
  for (const char* type : {"BUTTON", "ENTRY", "TAB", "SHEET", "IMAGE", "LIST", "CHECK", "TEXT", "COMBO", "RADIO",
                           "OPTION", "SPIN", "PANEL", "PROGRESS"}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(LookupTip(f, {"Adressen", "?Irgendwas", type}).state, kTipExisting);
    EXPECT_TRUE(ReadTipMarkup(TPX.HELPTIP).brokenTagLines.empty());
  }
  for (const FrameCommand& button : FrameToolbar()) {
    SCOPED_TRACE(std::string(button.caption));
    const TipLookup found = LookupTip(f, {"Main", button.caption, "BUTTON"});
    EXPECT_EQ(std::string(found.found.CONTROLNAME.view()), button.caption) << "its own tip, not the type's";
    EXPECT_TRUE(ReadTipMarkup(TPX.HELPTIP).brokenTagLines.empty());
  }
  store::Close(f);
}

}  // namespace
}  // namespace lrd
