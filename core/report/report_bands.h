#pragma once
// What the printed lists share: the grey of their heading boxes, the page footer with
// the page number in small print at its right end, the dated lists' title lines, and
// the page they are laid on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/definition.h"

namespace lrd {

inline constexpr std::int32_t kHeadingGrey = 0xC0C0C0;
inline constexpr int kListFooterTop = 9000;  // the page footer's top, where the print area ends

// A footer band `width` wide from `left`, below the lists' print area; `picture` shows
// the page number ("pPage <<<#p").
report::BandDef PageNumberFooter(int left, int width, const char* picture);

// The dated lists' header lines, `width` wide: `stand` and the date on the first line,
// the title centred in bold below, and the grey box behind the column headings.
std::vector<report::ControlDef> DatedTitle(const char* stand, int standWidth, std::shared_ptr<ui::Binding> date,
                                           std::shared_ptr<ui::Binding> title, int width);

// A list in Arial 10: `header` on every page, the detail bands from `printTop` down to
// the page footer, which shows the page number through `pagePicture`.
report::ReportDef ListReport(std::string title, int printTop, report::BandDef header, report::BandDef detail,
                             const char* pagePicture);

}  // namespace lrd
