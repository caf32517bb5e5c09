#include "core/store/cash_files.h"

namespace lrd {

thread_local KasseRecord KAS;
thread_local KassenKategorieRecord KAS1;

namespace db {

using store::D;
using store::Field;
using store::Key;
using R = KasseRecord;

const store::Declaration Kasse{
    {.label = "Kasse", .prefix = "KAS", .name = "LD\\!KASSE.KDB", .recordBytes = 58},
    {Field("KASSENR", &R::KASSENR), Field("Datum", &R::Datum), Field("Monat", &R::Monat), Field("Jahr", &R::Jahr),
     Field("Betrag", &R::Betrag), Field("Typ", &R::Typ), Field("Kategorie", &R::Kategorie),
     Field("Kurztext", &R::Kurztext), store::Memo("Notizen", &R::Notizen, 100)},
    {Key("KEYKASSENR", {"KASSENR"}, store::P), Key("KEYDATUM", {"Datum", "Monat"}, D),
     Key("KEYKATEGORIE", {"Kategorie"}, D), Key("KEYKATEGORIEDATUM", {"Typ", "Kategorie", "Datum"}, D),
     // The cash book's month view reads one year's month as one index range; its totals
     // add up a second range that holds all they need, without reading the table.
     Key("KEYMONAT", {"Jahr", "Monat", "Datum"}, store::DWithoutO),
     Key("KEYMONATSUMME", {"Jahr", "Monat", "Typ", "Betrag", "Datum"}, store::DWithoutO)},
    [] { return &KAS; }};

const store::Declaration KassenKategorie{
    {.label = "KassenKategorie", .prefix = "KAS1", .name = "LD\\!KASSKAT.KDB", .recordBytes = 21},
    {Field("Typ", &KassenKategorieRecord::Typ), Field("Kategorie", &KassenKategorieRecord::Kategorie)},
    {Key("KEYKATEGORIE", {"Kategorie"}, store::P)},
    [] { return &KAS1; }};

}  // namespace db
}  // namespace lrd
