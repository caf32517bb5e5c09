#include "collections/engine/collection_report.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// How the report of a sort tab reads: the tab's key over every item, so that one
// without a category (or title, or maker) is listed as well, under a blank one first;
// only the lent tab's key still leaves out what is not lent. Record order for no tab.
// The key itself leaves the blank items out, so they are read in a pass before it, in
// record order as the key orders equal values; a number below 0 comes before them. Each
// pass reads through an index but the blank items' one. Tab keys have one field.
struct ReportPasses {
  std::function<void(store::View&)> first;
  std::vector<std::function<void(store::View&)>> then;
};

ReportPasses PassesOf(const Collection& c, int tab) {
  const auto& tabs = c.browse.tabs;
  if (tab < 1 || static_cast<std::size_t>(tab) > tabs.size()) return {[](store::View& v) { v.SetOrder(nullptr); }, {}};
  const CollectionTab& t = tabs[static_cast<std::size_t>(tab - 1)];
  const store::KeyDef* key = c.file->key(t.key);
  const auto byKey = [key](std::string filter) {
    return [key, filter](store::View& v) {
      v.SetOrder(key);
      v.SetFilter(filter);
    };
  };
  if (!key || !key->optional() || t.kind == TabKind::Lent) return {byKey({}), {}};
  const std::string field = c.file->prefix() + ":" + key->parts.front().field;
  const bool text = c.file->fields()[key->fieldIndex.front()].IsText();
  const auto blank = [filter = field + (text ? " = ''" : " = 0")](store::View& v) {
    v.SetOrder(nullptr);
    v.SetFilter(filter);
  };
  if (text) return {blank, {byKey({})}};
  return {byKey(field + " < 0"), {blank, byKey(field + " > 0")}};
}

}  // namespace

void RunCollectionReport(const Collection& c) {
  // The browse's sort tab as it was at the start; the low byte is the tab's number.
  ReportPasses passes = PassesOf(c, ReportTab & 0xFF);
  RunReport({.procedure = c.browse.reportProcedure,
             .file = c.file,
             .fileLabel = c.file->label(),
             .files = {c.file},
             .scanned = {c.file},
             .viewerTitle = c.report.viewerTitle,
             .definition = [&c] { return ListReport(c); },
             .select = std::move(passes.first),
             .thenSelect = std::move(passes.then)});
}

}  // namespace lrd::collections
