/*
 * Plain setters that copy the program's start-up choices into the tip globals, replacing earlier
 * values.
 */
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"

namespace lrd {

void SetTipPopupText(std::string_view text) { TipPopupText = text; }

void SetTipWindowTitle(std::string_view title) { TipWindowTitle = title; }

void SetTipEditMode(std::uint8_t permission) { TipEditPermission = permission; }

}  // namespace lrd
