/*
 * Describes tools and tool categories to the store and gives each thread its own current record of
 * both. Code passes the shared declaration around, and the lambda at its end finds the buffer of
 * whichever thread calls it. A record loaded in one thread is therefore not seen through another's
 * buffer.
 */
#include "core/store/tool_files.h"

namespace lrd {

thread_local WerkzeugeRecord WER;
thread_local WerkzeugKategorieRecord WEK;

namespace db {

using store::D;
using store::Field;
using store::Key;

namespace {
using W = WerkzeugeRecord;
}

// A RecordCopy keeps its cells in this field order, so cells[6] is Preis; a field inserted earlier
// shifts those behind it.
const store::Declaration Werkzeuge{
    {.label = "Werkzeuge", .prefix = "WER", .name = "LD\\!WERKZEUG.KDB", .recordBytes = 96,
     .sums = {.amount = "Preis", .group = "Kategorie"}},
    {Field("WerkzeugNr", &W::WerkzeugNr), Field("Kategorie", &W::Kategorie), Field("Bezeichnung", &W::Bezeichnung),
     Field("Hersteller", &W::Hersteller), Field("Kaufdatum", &W::Kaufdatum), Field("Garantie", &W::Garantie),
     Field("Preis", &W::Preis), Field("VerliehenAn", &W::VerliehenAn), Field("VerliehenAm", &W::VerliehenAm),
     store::Memo("Notizen", &W::Notizen, 400)},
    {Key("KEYWERKZEUGNR", {"WerkzeugNr"}, store::P), Key("KEYWERKZEUGKATEGORIE", {"Kategorie"}, D),
     Key("KEYBEZEICHNUNG", {"Bezeichnung"}, D), Key("KEYHERSTELLER", {"Hersteller"}, D),
     Key("KEYVERLIEHENAN", {"VerliehenAn"}, D)},
    [] { return &WER; }};

const store::Declaration WerkzeugKategorie{
    {.label = "WerkzeugKategorie", .prefix = "WEK", .name = "LD\\!WERZKAT.KDB", .recordBytes = 30},
    {Field("Kategorie", &WerkzeugKategorieRecord::Kategorie)},
    {Key("KEYWERKZEUGKATEGORIE", {"Kategorie"}, store::P)},
    [] { return &WEK; }};

}  // namespace db
}  // namespace lrd
