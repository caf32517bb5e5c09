/*
 * Builds the page parts that printed lists share: ListReport lays a list's own bands on a page and
 * adds PageNumberFooter, while DatedTitle supplies controls for a caller's header.
 */
#include "core/report/report_bands.h"

namespace lrd {

report::BandDef PageNumberFooter(int left, int width, const char* picture) {
  // The number's box ends 52 units short of the right edge: with a width of 7500 it runs from 6750
  // to 7448.
  return {.at = {left, kListFooterTop, width, 219},
          .controls = {{.at = {width - 750, 0, 698, 167}, .picture = picture, .pageNumber = true,
                        .font = report::Font{.name = "Arial", .size = 8}}}};
}

std::vector<report::ControlDef> DatedTitle(const char* stand, int standWidth, std::shared_ptr<ui::Binding> date,
                                           std::shared_ptr<ui::Binding> title, int width) {
  return {{.at = {0, 0, standWidth, 167}, .text = stand},
          {.at = {standWidth, 0, 1000, 167}, .bound = std::move(date), .picture = "@D6.B"},
          {.at = {0, 230, width, 219}, .bound = std::move(title), .picture = "@s50",
           .font = report::Font{.name = "Arial", .size = 10, .bold = true}, .align = report::Align::Centre},
          {.kind = report::ItemKind::Box, .at = {0, 500, width, 260}, .fill = kHeadingGrey}};
}

report::ReportDef ListReport(std::string title, int printTop, report::BandDef header, report::BandDef detail,
                             const char* pagePicture) {
  // Copied before header is moved into the result, because the footer needs them afterwards.
  const int left = header.at.x;
  const int width = header.at.width;
  // printTop plus the area's height gives kListFooterTop: from 2000 the area is 7000 high and ends
  // at 9000, where the footer starts.
  return {.title = std::move(title),
          .font = {.name = "Arial", .size = 10},
          .printArea = {left, printTop, width, kListFooterTop - printTop},
          .header = std::move(header),
          .detail = std::move(detail),
          .footer = PageNumberFooter(left, width, pagePicture)};
}

}  // namespace lrd
