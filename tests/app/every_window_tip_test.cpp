// Every window of the program, through the driver: a right click on one of its
// tip-bearing controls and the popup's tip item open the tip window for that control.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/window/tip_table.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/driver.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"
#include "tips/window/tip_window.h"

namespace lrd {
namespace {

struct WindowCase {
  const char* procedure;
  int request;  // as its caller sets it
};

// The first control of the newest window that offers a tip, by its USE name.
std::optional<TipEntry> FirstTipControl() {
  runtime::LockScope lock;
  const std::vector<ui::Window*> open = ui::OpenWindows();
  if (open.empty()) return std::nullopt;
  const ui::Window& w = *open.back();
  for (const ui::Control& c : w.Controls())
    if (c.number > 0 && c.Alerted(ui::key::MouseRight) && !c.use.empty() && w.Usable(c.number))
      if (auto entry = TipEntryOf(w, c.number)) return entry;
  return std::nullopt;
}

// The two windows of the label formats make no tip calls at all.
TEST(EveryWindowTip, RightClickOnAControlOpensTheTipWindowForIt) {
  const WindowCase cases[] = {{"Adressen", 0},           {"UpdateAdressen", 1},        {"SelectAdress", 0},
                              {"SelectAdressKategorie", 0}, {"UpdateAdressKategorie", 1},
                              {"Kassenbuch", 0},            {"UpdateKasse", 1},
                              {"SelectKassenKategorie", 0}, {"UpdateKassenKategorie", 1}, {"Termine", 0}};
  // The date names every window loads.
  std::filesystem::copy_file(std::filesystem::path(LARIDO_GENERATED_DATA) / "DATETIME", "DATETIME");
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.procedure);
    testing::Driver driver;
    SetTipPopupText("&Hilfe!");
    SetTipEditMode(2);
    driver.StartProcedure(c.procedure, c.request);
    const std::optional<TipEntry> control = FirstTipControl();
    ASSERT_TRUE(control) << "a control that offers its tip";
    driver.Key(control->use, "MouseRight");
    driver.ChoosePopup("Hilfe!");
    const auto labels = driver.WindowLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), kTipWindowLabel), labels.end());
    runtime::LockScope lock;
    EXPECT_EQ(std::string(TipProcedureName.view()), c.procedure);
    EXPECT_EQ(std::string(TipControlName.view()), control->use);
    EXPECT_EQ(std::string(TipControlType.view()), control->type);
  }
}

}  // namespace
}  // namespace lrd
