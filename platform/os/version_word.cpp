/*
 * Packs four build-time version numbers into one word.
 */
#include "platform/os/version_word.h"

namespace lrd::os {

std::uint32_t VersionWord() {
  constexpr std::uint32_t parts[] = {LARIDO_VERSION_MAJOR, LARIDO_VERSION_MINOR, LARIDO_VERSION_PATCH, LARIDO_VERSION_TWEAK};
  std::uint32_t word = 0;
  // Parts 1, 2, 3, 4 give 0x04030201; 256 wraps to 0.
  for (int i = 0; i < 4; ++i) word |= (parts[i] & 0xFF) << (8 * i);
  return word;
}

}  // namespace lrd::os
