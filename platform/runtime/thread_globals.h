// Per-thread application globals of the call protocol between windows. Every new
// program thread starts with them 0.
#pragma once

#include <cstdint>

namespace lrd {

inline thread_local std::int32_t RequestCode = 0;
inline thread_local std::int32_t ResponseCode = 0;
inline thread_local std::int32_t NavRequest = 0;

}  // namespace lrd
