#include "collections/engine/collection_report.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "collections/engine/field_binding.h"
#include "core/report/report_bands.h"
#include "core/report/report_handover.h"
#include "core/report/report_settings.h"

namespace lrd::collections {
namespace {

using report::Align;
using report::BandDef;
using report::ControlDef;
using report::Font;
using report::ItemKind;

constexpr int kLeft = 1000, kTop = 1000, kWidth = 6000;
constexpr int kPerRow = 5;
constexpr int kColumn = kWidth / kPerRow;
constexpr int kRow = 200;    // one line of columns
constexpr int kTitle = 260;  // the title above the heading box
constexpr int kMargin = 30;  // inside the heading box and the detail band

report::Rect Cell(std::size_t column, int top) {
  const auto n = static_cast<int>(column);
  return {(n % kPerRow) * kColumn + 52, top + (n / kPerRow) * kRow, kColumn - 50, 167};
}

report::ReportDef ListReport(const Collection& c) {
  const CollectionReport& r = c.report;
  const int rows = (static_cast<int>(r.columns.size()) + kPerRow - 1) / kPerRow;
  const int box = rows * kRow + 2 * kMargin;
  BandDef header{.at = {kLeft, kTop, kWidth, kTitle + box + 40},
                 .controls = {{.at = {0, 21, kWidth, 219}, .text = r.title,
                               .font = Font{.name = "Arial", .size = 10, .bold = true}, .align = Align::Centre},
                              {.kind = ItemKind::Box, .at = {0, kTitle, kWidth, box}, .fill = kHeadingGrey}}};
  BandDef detail{.at = {0, 0, kWidth, box}, .font = Font{.name = "Arial", .size = 8}};
  for (std::size_t i = 0; i < r.columns.size(); ++i) {
    const ReportColumn& column = r.columns[i];
    header.controls.push_back({.at = Cell(i, kTitle + kMargin), .text = column.heading,
                               .font = Font{.name = "Arial", .size = 8, .bold = true}});
    detail.controls.push_back({.at = Cell(i, kMargin), .bound = BindField(*c.file, column.field),
                               .picture = column.picture});
  }
  detail.controls.push_back({.kind = ItemKind::Line, .at = {52, box, kWidth - 104, 0}});
  const int printTop = kTop + header.at.height;
  return lrd::ListReport(r.title, printTop, std::move(header), std::move(detail), "pPage <<<#p");
}

// The order the report of a sort tab reads: the tab's key over every item, so that one
// without a category (or title, or maker) is listed as well, under a blank one first;
// only the lent tab's key still leaves out what is not lent. Record order for no tab.
const store::KeyDef* ReportOrder(const Collection& c, int tab) {
  const auto& tabs = c.browse.tabs;
  if (tab < 1 || static_cast<std::size_t>(tab) > tabs.size()) return nullptr;
  const CollectionTab& t = tabs[static_cast<std::size_t>(tab - 1)];
  const store::KeyDef* key = c.file->key(t.key);
  if (!key || !key->optional() || t.kind == TabKind::Lent) return key;
  // Views keep their statements by the order's address: each key's twin lives on.
  static std::mutex guard;
  static std::map<const store::KeyDef*, store::KeyDef> everyItem;
  const std::lock_guard lock(guard);
  auto [it, added] = everyItem.try_emplace(key, *key);
  if (added) it->second.attributes &= ~store::kOptional;
  return &it->second;
}

}  // namespace

void RunCollectionReport(const Collection& c) {
  // The browse's sort tab as it was at the start; the low byte is the tab's number.
  const store::KeyDef* key = ReportOrder(c, ReportTab & 0xFF);
  RunReport({.procedure = c.browse.reportProcedure,
             .file = c.file,
             .fileLabel = c.file->label(),
             .files = {c.file},
             .scanned = {c.file},
             .viewerTitle = c.report.viewerTitle,
             .definition = [&c] { return ListReport(c); },
             .select = [key](store::View& v) { v.SetOrder(key); }});
}

}  // namespace lrd::collections
