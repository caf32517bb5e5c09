#pragma once
// Bands the printed lists share: the grey of their heading boxes and the page footer
// with the page number in small print at its right end.
#include <cstdint>

#include "platform/report/definition.h"

namespace lrd {

inline constexpr std::int32_t kHeadingGrey = 0xC0C0C0;

// A footer band `width` wide from `left`, below the lists' print area; `picture` shows
// the page number ("pPage <<<#p").
report::BandDef PageNumberFooter(int left, int width, const char* picture);

}  // namespace lrd
