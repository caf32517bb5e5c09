/*
 * Binds the label format table to a per-thread record, with the format's name as primary key, so
 * two formats cannot share a name.
 */
#include "core/store/label_files.h"

namespace lrd {

thread_local LabelsRecord LAB;

namespace db {

using store::Field;
using R = LabelsRecord;

// The 57 bytes are 20 for the name, 3 for each of the twelve sizes and 1 for SchriftGrad.
const store::Declaration Labels{
    {.label = "Labels", .prefix = "LAB", .name = "LD\\!LABELS", .recordBytes = 57},
    {Field("LABELNAME", &R::LABELNAME), Field("SEITENBREITE", &R::SEITENBREITE),
     Field("SEITENHÖHE", &R::SEITENHÖHE), Field("LABELBREITE", &R::LABELBREITE),
     Field("LABELHÖHE", &R::LABELHÖHE), Field("OBERERRAND", &R::OBERERRAND), Field("LINKERRAND", &R::LINKERRAND),
     Field("SEITENBREITEMM", &R::SEITENBREITEMM), Field("SEITENHÖHEMM", &R::SEITENHÖHEMM),
     Field("LABELBREITEMM", &R::LABELBREITEMM), Field("LABELHÖHEMM", &R::LABELHÖHEMM),
     Field("OBERERRANDMM", &R::OBERERRANDMM), Field("LINKERRANDMM", &R::LINKERRANDMM),
     Field("SchriftGrad", &R::SchriftGrad)},
    {store::Key("TYPE", {"LABELNAME"}, store::P)},
    [] { return &LAB; }};

}  // namespace db
}  // namespace lrd
