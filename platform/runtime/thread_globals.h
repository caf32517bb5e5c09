// Per-thread application globals of the call protocol between windows. Every new
// program thread starts with them 0.
#pragma once

#include <cstdint>

namespace lrd {

extern thread_local std::int32_t RequestCode;
extern thread_local std::int32_t ResponseCode;
extern thread_local std::int32_t NavRequest;

}  // namespace lrd
