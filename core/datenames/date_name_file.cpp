/*
 * Binds the DATETIME layout to a thread_local buffer: the declaration's lambda returns the calling
 * thread's own DT, so threads reading the file do not overwrite each other's record.
 */
#include "core/datenames/date_name_file.h"

namespace lrd {

thread_local DateTimeRecord DT;

namespace db {

using store::Field;
using R = DateTimeRecord;

const store::Declaration DateTime{
    {.label = "DateTime", .prefix = "DT", .name = "DATETIME", .recordBytes = 30},
    {Field("LANGUAGE", &R::LANGUAGE), Field("SUBJECT", &R::SUBJECT), Field("NUMBER", &R::NUMBER),
     Field("TRANSLATION", &R::TRANSLATION), Field("ABBREVIATION", &R::ABBREVIATION)},
    {store::Key("LANGUAGEKEY", {"LANGUAGE", "SUBJECT", "NUMBER"}, store::P)},
    [] { return &DT; }};

}  // namespace db
}  // namespace lrd
