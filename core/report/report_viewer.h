#pragma once
// The report viewer: shows the pages of a report's preview queue, lets the user page,
// zoom, lay out thumbnails, mark and drop pages and choose which pages to print.
// Returns 1 (also left in ResponseCode) when the pages left in the queue are to be
// printed, 2 otherwise. With flag 0 a title that is not blank becomes the caption.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lrd {

std::int32_t QOR_REPORTVIEWER(std::vector<std::string>& queue, std::uint8_t flag, std::string_view title);

// The jump dialog: the chosen page, or `current` when cancelled.
std::int32_t PreviewJumpToPage(std::int32_t current, std::int32_t pages);
// The display dialog: edits the thumbnails across and down.
void PreviewSelectDisplay(std::int32_t& across, std::int32_t& down);

}  // namespace lrd
