#pragma once
// The label formats table: one sheet of address labels per record.
#include <cstdint>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

// Every size is kept in inches (the first six) and in millimetres (the last six).
struct LabelsRecord {
  text::Str<20> LABELNAME;
  text::Dec<5, 2> SEITENBREITE;
  text::Dec<5, 2> SEITENHÖHE;
  text::Dec<5, 2> LABELBREITE;
  text::Dec<5, 2> LABELHÖHE;
  text::Dec<5, 2> OBERERRAND;
  text::Dec<5, 2> LINKERRAND;
  text::Dec<5, 2> SEITENBREITEMM;
  text::Dec<5, 2> SEITENHÖHEMM;
  text::Dec<5, 2> LABELBREITEMM;
  text::Dec<5, 2> LABELHÖHEMM;
  text::Dec<5, 2> OBERERRANDMM;
  text::Dec<5, 2> LINKERRANDMM;
  std::uint8_t SchriftGrad = 0;
};

extern thread_local LabelsRecord LAB;

namespace db {
extern const store::Declaration Labels;
}

}  // namespace lrd
