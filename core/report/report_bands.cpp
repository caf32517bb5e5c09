#include "core/report/report_bands.h"

namespace lrd {

report::BandDef PageNumberFooter(int left, int width, const char* picture) {
  return {.at = {left, 9000, width, 219},
          .controls = {{.at = {width - 750, 0, 698, 167}, .picture = picture, .pageNumber = true,
                        .font = report::Font{.name = "Arial", .size = 8}}}};
}

}  // namespace lrd
