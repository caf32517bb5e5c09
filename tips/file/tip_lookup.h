#pragma once
// Finding the tip of a request: the tip of the control in the procedure, else of the
// control name in any procedure, else the control type's own tip, else the "No Help"
// text. The found tip is left in the TPX buffer of the calling thread.
#include <cstdint>
#include <string_view>

#include "platform/store/declaration.h"
#include "tips/file/tip_file.h"

namespace lrd {

inline constexpr std::uint8_t kTipNew = 1;       // not stored yet (the "No Help" text)
inline constexpr std::uint8_t kTipExisting = 2;  // a stored record
inline constexpr std::uint8_t kTipDelete = 3;    // an emptied existing tip, to be deleted

inline constexpr std::string_view kNoHelpText = "No Help for this Topic\r\n<HR>";

struct TipRequest {
  std::string_view procedure;
  std::string_view control;
  std::string_view type;
};

// What a lookup found: the edit state and the record as it was found, for the editor's
// comparison and its Cancel.
struct TipLookup {
  std::uint8_t state = kTipNew;
  TipRecord found;
};

// Needs the file open on the calling thread.
TipLookup LookupTip(const store::Declaration& tipFile, const TipRequest& request);

}  // namespace lrd
