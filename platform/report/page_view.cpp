/*
 * Packs a page view into a picture name and unpacks it again; the path comes last, so it may
 * contain colons.
 */
#include "platform/report/page_view.h"

#include <cstdio>
#include <cstdlib>

namespace lrd::report {

namespace {
constexpr std::string_view kPrefix = "page:";
}

std::string PageViewName(const PageView& view) {
  char head[64];
  std::snprintf(head, sizeof head, "page:%d:%d:%d:", view.zoom, view.scrollX, view.scrollY);
  return head + view.path;
}

std::optional<PageView> ParsePageViewName(std::string_view name) {
  if (!name.starts_with(kPrefix)) return std::nullopt;
  const std::string rest(name.substr(kPrefix.size()));
  PageView view;
  int used = 0;
  // %n is not counted and is set only once the third colon matched: "150:0:500:/a" gives 3 and
  // used 10.
  if (std::sscanf(rest.c_str(), "%d:%d:%d:%n", &view.zoom, &view.scrollX, &view.scrollY, &used) != 3 || used == 0)
    return std::nullopt;
  view.path = rest.substr(static_cast<size_t>(used));
  return view;
}

}  // namespace lrd::report
