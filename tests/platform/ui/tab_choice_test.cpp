/*
 * Separates two questions about a sheet's tabs: whether a tab can be chosen, and whether a control
 * on it counts as enabled. Each case changes one control of a newly built window and then asks
 * both. Controls are addressed by number, counted through the definition with children straight
 * after their parent.
 */
#include <gtest/gtest.h>

#include "platform/ui/window.h"

namespace lrd::ui {
namespace {

// Sheet 1 with tabs 2 and 4 (an entry 3 on tab 2); a button 5 outside.
Window SheetWindow() {
  return Window(WindowDef{
      .label = "TEST$TABS",
      .controls = {{.type = ControlType::Sheet,
                    .use = "?Sheet",
                    .children = {{.type = ControlType::Tab, .caption = "Eins",
                                  .children = {{.type = ControlType::Entry, .use = "?Entry"}}},
                                 {.type = ControlType::Tab, .caption = "Zwei"}}},
                   {.type = ControlType::Button, .use = "?Button"}}});
}

TEST(TabChoice, ADisabledSheetsTabsCanBeChosenButNotHiddenOrDisabledTabs) {
  const struct {
    const char* name;
    void (*change)(Window&);
    bool choosable;
    bool entryEnabled;
  } cases[] = {
      {"plain sheet", [](Window&) {}, true, true},
      {"disabled sheet", [](Window& w) { w[1].enabled = false; }, true, false},
      {"hidden sheet", [](Window& w) { w[1].hidden = true; }, false, true},
      {"disabled tab", [](Window& w) { w[2].enabled = false; }, false, false},
      {"hidden tab", [](Window& w) { w[2].hidden = true; }, false, true},
  };
  for (const auto& c : cases) {
    Window w = SheetWindow();
    w[1].value = 2;
    c.change(w);
    EXPECT_EQ(w.TabChoosable(2), c.choosable) << c.name;
    EXPECT_EQ(w.Enabled(3), c.entryEnabled) << c.name;
  }
  Window w = SheetWindow();
  EXPECT_FALSE(w.TabChoosable(1)) << "the sheet is no tab";
  // A button, or a number beyond the five controls, simply answers false.
  EXPECT_FALSE(w.TabChoosable(5));
  EXPECT_FALSE(w.TabChoosable(99));
}

}  // namespace
}  // namespace lrd::ui
