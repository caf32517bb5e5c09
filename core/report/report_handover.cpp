#include "core/report/report_handover.h"

namespace lrd {

std::int32_t ReportTab = 0;
std::uint8_t ReportCashMonth = 0;

}  // namespace lrd
