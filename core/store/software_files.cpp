/*
 * Ties two stored files, software records and their categories, to the buffers that hold the
 * current record. A declaration pairs field names with record members, lists keys over those names
 * and ends in a lambda returning the buffer. That lambda runs in its caller's thread, so one
 * shared declaration reaches a separate record per thread.
 */
#include "core/store/software_files.h"

namespace lrd {

thread_local SoftwareRecord SW;
thread_local SoftwareKategorieRecord SWKAT;

namespace db {

using store::D;
using store::Field;
using store::Key;

namespace {
using S = SoftwareRecord;
}

// Sums and keys name fields as text, which the compiler does not check against the field list:
// rename both together.
const store::Declaration Software{
    {.label = "Software", .prefix = "SW", .name = "LD\\!SOFTWARE.KDB", .recordBytes = 147,
     .sums = {.amount = "Preis", .group = "Kategorie"}},
    {Field("SoftwareNr", &S::SoftwareNr), Field("SerienNr", &S::SerienNr), Field("Kategorie", &S::Kategorie),
     Field("Bezeichnung", &S::Bezeichnung), Field("Version", &S::Version), Field("Hersteller", &S::Hersteller),
     Field("VertriebNr", &S::VertriebNr), Field("Vertrieb", &S::Vertrieb), Field("Preis", &S::Preis),
     Field("VerliehenAn", &S::VerliehenAn), Field("VerliehenAm", &S::VerliehenAm),
     store::Memo("Notizen", &S::Notizen, 500)},
    {Key("KEYSOFTWARENR", {"SoftwareNr"}, store::P), Key("KEYSOFTWAREKATEGORIE", {"Kategorie"}, D),
     Key("KEYBEZEICHNUNG", {"Bezeichnung"}, D), Key("KEYHERSTELLER", {"Hersteller"}, D),
     Key("KEYVERTRIEBNR", {"VertriebNr"}, D), Key("KEYVERLIEHENAN", {"VerliehenAn"}, D)},
    [] { return &SW; }};

const store::Declaration SoftwareKategorie{
    {.label = "SoftwareKategorie", .prefix = "SWKAT", .name = "LD\\!SOFTKAT.KDB", .recordBytes = 20},
    {Field("Kategorie", &SoftwareKategorieRecord::Kategorie)},
    {Key("KEYSOFTWAREKATEGORIE", {"Kategorie"}, store::P)},
    [] { return &SWKAT; }};

}  // namespace db
}  // namespace lrd
