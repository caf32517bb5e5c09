#include "core/form/form_window.h"

#include <utility>

namespace lrd {
namespace {

constexpr int kMargin = 4;
constexpr int kButtonRow = 20;  // from the bottom edge to the top of the buttons
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 16;
constexpr int kTrashSize = 16;

}  // namespace

ui::WindowDef FormWindow(FormWindowLayout layout) {
  const int row = layout.height - kButtonRow;
  std::vector<ui::ControlDef> controls;
  controls.push_back({.type = ui::ControlType::Sheet,
                      .use = "?CurrentTab",
                      .at = {kMargin, kMargin, layout.width - 2 * kMargin, row - 2 * kMargin},
                      .value = 1,
                      .children = std::move(layout.tabs)});
  if (layout.trash)
    controls.push_back({.type = ui::ControlType::Image,
                        .use = "?Trash",
                        .at = {kMargin, row, kTrashSize, kTrashSize},
                        .icon = "TRASH1A.ICO",
                        .hidden = true});
  const int cancel = layout.width - kMargin - kButtonWidth;
  controls.push_back({.type = ui::ControlType::Button,
                      .use = "?OK",
                      .at = {cancel - kMargin - kButtonWidth, row, kButtonWidth, kButtonHeight},
                      .tip = "Daten speichern",
                      .icon = "OK.ICO",
                      .isDefault = true});
  controls.push_back({.type = ui::ControlType::Button,
                      .use = "?Cancel",
                      .at = {cancel, row, kButtonWidth, kButtonHeight},
                      .tip = layout.cancelTip,
                      .icon = "CANCEL.ICO"});
  return {.label = std::move(layout.label),
          .caption = std::move(layout.caption),
          .at = {0, 0, layout.width, layout.height},
          .resizable = true,
          .controls = std::move(controls)};
}

}  // namespace lrd
