#pragma once
// How an image control shows a report page: the renderer reads this from the control's
// picture name ("page:ZOOM:X:Y:PATH").
#include <optional>
#include <string>
#include <string_view>

namespace lrd::report {

struct PageView {
  std::string path;
  int zoom = 0;  // 0 the whole page fitted, -1 the page's width fitted, else percent
  int scrollX = 0;  // thousandths of an inch of the page left out at the left and top
  int scrollY = 0;
};

std::string PageViewName(const PageView& view);

// The picture of an image control that shows one page zoomed, with scroll bars; the
// user's scrolling comes back as ScrollDrag with the control's page view changed.
inline constexpr const char* kPageImagePicture = "page";
// nullopt for a name that is no page view.
std::optional<PageView> ParsePageViewName(std::string_view name);

}  // namespace lrd::report
