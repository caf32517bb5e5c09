#pragma once
// The month-grid date picker every date field's calendar button opens. It runs on the
// caller's thread in a window of its own and writes the picked date straight into the
// caller's variable; a form then only redisplays:
//
//   if (e.code == ui::ev::Accepted && e.control == Window().NumberOf("?CalendarButton")) {
//     Calendar(KAS.Datum);
//     Window().Display();
//   }
#include <cstdint>
#include <string_view>
#include <vector>

namespace lrd {

// date: read and written; 0 at entry starts on today. The five positions are accepted
// and not used (the picker opens where its placement puts it). mode: "OneDate",
// "Period" (needs endDate) or "SomeDates" (needs dates, emptied at entry); without the
// value its mode needs, the picker runs as "OneDate". Leaves ResponseCode 1 when the
// date was taken (Close, Enter or an immediate return), else 2 with date and endDate as
// they were.
void Calendar(std::int32_t& date, std::int32_t entryX = 0, std::int32_t entryY = 0, std::int32_t entryHeight = 0,
              std::int32_t windowX = 0, std::int32_t windowY = 0, std::string_view mode = "OneDate",
              std::int32_t* endDate = nullptr, std::vector<std::int32_t>* dates = nullptr);

}  // namespace lrd
