/*
 * Declares the music tables for albums, single tracks, musicians and categories, each tied to a
 * record buffer of its own per thread. Member pointers say where a field lies in the record, and
 * the closing function gives the calling thread's buffer when asked. Keys name their fields by
 * text, so a renamed field must be renamed in its keys as well.
 */
#include "core/store/music_files.h"

namespace lrd {

thread_local TitelRecord MTIT;
thread_local EinzeltitelRecord EINTIT;
thread_local MusikerRecord MUS;
thread_local MusikKategorieRecord MUS1;

namespace db {

using store::D;
using store::Field;
using store::Key;
using store::P;

namespace {
using T = TitelRecord;
using E = EinzeltitelRecord;
}  // namespace

// Only the album number is a primary key; the other keys are for order and lookup. The lending
// date runs descending, so the latest loans come first and albums with date 0 come last.
const store::Declaration Titel{
    {.label = "Titel", .prefix = "MTIT", .name = "LD\\!MUSTITEL.KDB", .recordBytes = 190,
     .sums = {.amount = "Preis", .group = "Kategorie"}},
    {Field("AlbumNr", &T::AlbumNr), Field("Name", &T::Name), Field("Titel", &T::Titel),
     Field("Kategorie", &T::Kategorie), Field("Tonträger", &T::Tonträger),
     Field("Aufnahmetechnik", &T::Aufnahmetechnik), Field("Laufzeit", &T::Laufzeit), Field("Label", &T::Label),
     Field("Veröffentlichung", &T::Veröffentlichung), Field("Produzent", &T::Produzent),
     Field("Bewertung", &T::Bewertung), Field("Preis", &T::Preis), Field("VerliehenAm", &T::VerliehenAm),
     Field("VerliehenAn", &T::VerliehenAn), Field("SUMMEPREIS", &T::SUMMEPREIS),
     store::Memo("Notizen", &T::Notizen, 500)},
    {Key("KEYALBUMNR", {"AlbumNr"}, P), Key("KEYNAME", {"Name"}, D), Key("KEYLABEL", {"Label"}, D),
     Key("KEYTITEL", {"Titel"}, D), Key("KEYVERÖFFENTLICHUNG", {"Veröffentlichung"}, D),
     Key("KEYKATEGORIE", {"Kategorie"}, D), Key("KEYBEWERTUNG", {"Bewertung"}, D),
     Key("KEYVERLIEHENAM", {store::Descending("VerliehenAm")}, D), Key("KEYVERLIEHENAN", {"VerliehenAn"}, D)},
    [] { return &MTIT; }};

// Tracks carry their album's number, and the key on it is not primary because many tracks share
// one album. TRACKNR is in no key, so reading by this key does not promise track order.
const store::Declaration Einzeltitel{
    {.label = "Einzeltitel", .prefix = "EINTIT", .name = "LD\\!ETITEL.KDB", .recordBytes = 83},
    {Field("ALBUMNR", &E::ALBUMNR), Field("TRACKNR", &E::TRACKNR), Field("TITEL", &E::TITEL),
     Field("SPIELDAUER", &E::SPIELDAUER), Field("KOMPONIST", &E::KOMPONIST), store::Blob("INTRO", &E::INTRO)},
    {Key("KEYALBUMNR", {"ALBUMNR"}, D)},
    [] { return &EINTIT; }};

const store::Declaration Musiker{
    {.label = "Musiker", .prefix = "MUS", .name = "LD\\!MUSIKER.KDB", .recordBytes = 54},
    {Field("Musiker", &MusikerRecord::Musiker), Field("GEBURTSTAG", &MusikerRecord::GEBURTSTAG),
     store::Memo("Notizen", &MusikerRecord::Notizen, 1000)},
    {Key("KEYMUSIKER", {"Musiker"}, P)},
    [] { return &MUS; }};

// The name itself is the primary key, so there is no separate number to refer to a category by.
const store::Declaration MusikKategorie{
    {.label = "MusikKategorie", .prefix = "MUS1", .name = "LD\\!MUSKAT.KDB", .recordBytes = 10},
    {Field("Kategorie", &MusikKategorieRecord::Kategorie)},
    {Key("KEYKATEGORIE", {"Kategorie"}, P)},
    [] { return &MUS1; }};

}  // namespace db
}  // namespace lrd
