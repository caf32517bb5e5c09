#pragma once
// A plain window that shows the requested procedure, control and type, until the tip
// window proper registers itself under kTipWindowProcedure.
namespace lrd {

inline constexpr const char* kTipWindowProcedure = "TipWindow";

// Reads the hand-over globals and shows them until closed.
void TipStandIn();

}  // namespace lrd
