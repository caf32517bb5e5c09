/*
 * Gives each thread its own three codes, starting at 0.
 */
#include "platform/runtime/thread_globals.h"

namespace lrd {

thread_local std::int32_t RequestCode = 0;
thread_local std::int32_t ResponseCode = 0;
thread_local std::int32_t NavRequest = 0;

}  // namespace lrd
