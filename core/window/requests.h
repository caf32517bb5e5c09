#pragma once
// What a caller asks of a window through RequestCode, and what the window answers
// through ResponseCode.
#include <cstdint>

namespace lrd {

namespace request {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kInsert = 1;
inline constexpr std::int32_t kChange = 2;
inline constexpr std::int32_t kDelete = 3;
inline constexpr std::int32_t kSelect = 4;
}  // namespace request

namespace response {
inline constexpr std::int32_t kDone = 1;       // the request was carried out (a record chosen)
inline constexpr std::int32_t kCancelled = 2;  // nothing was done
}  // namespace response

}  // namespace lrd
