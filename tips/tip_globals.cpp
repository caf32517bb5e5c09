#include "tips/tip_globals.h"

namespace lrd {

text::Str<100> TipPopupText;
text::Str<80> TipWindowTitle;
std::uint8_t TipEditPermission = 0;

text::Str<100> TipFileName;
text::Str<50> TipProcedureName;
text::Str<50> TipControlName;
text::Str<20> TipControlType;
std::int32_t TipControlNumber = 0;

TipPoint TipPosition;
std::int32_t TipCallerThread = 0;

}  // namespace lrd
