/*
 * Ties the book and book category tables to per-thread record buffers, by member pointers for the
 * fields and a function for the buffer. That function runs on every call, so it yields the calling
 * thread's buffer; a stored address would stay with one thread.
 */
#include "core/store/book_files.h"

namespace lrd {

thread_local BuecherRecord BUCH;
thread_local BuchkategorieRecord BUK;

namespace db {

using store::D;
using store::Field;
using store::Key;

namespace {
using B = BuecherRecord;
}

// The record size leaves out the memo: 4+15+20+40+40+20+3*35+20+4+4+4 = 276, with the seven-digit
// price packed into 4 bytes. A changed field length must change this number too.
const store::Declaration Buecher{
    {.label = "Buecher", .prefix = "BUCH", .name = "LD\\!BUECHER.KDB", .recordBytes = 276,
     .sums = {.amount = "Preis", .group = "Kategorie"}},
    {Field("BuchNr", &B::BuchNr), Field("ISBN", &B::ISBN), Field("Kategorie", &B::Kategorie),
     Field("Titel1", &B::Titel1), Field("Titel2", &B::Titel2), Field("Thema", &B::Thema),
     Field("Autor1", &B::Autor1), Field("Autor2", &B::Autor2), Field("Autor3", &B::Autor3),
     Field("Verlag", &B::Verlag), Field("Preis", &B::Preis), Field("VerliehenAn", &B::VerliehenAn),
     Field("VerliehenAm", &B::VerliehenAm), store::Memo("Notizen", &B::Notizen, 1000)},
    {Key("KEYBUCHNR", {"BuchNr"}, D), Key("KEYBUCHKATEGORIE", {"Kategorie"}, D), Key("KEYTITEL1", {"Titel1"}, D),
     Key("KEYTHEMA", {"Thema"}, D), Key("KEYAUTOR1", {"Autor1"}, D), Key("KEYVERLAG", {"Verlag"}, D),
     Key("KEYVERLIEHENAN", {"VerliehenAn"}, D)},
    [] { return &BUCH; }};

const store::Declaration Buchkategorie{
    {.label = "Buchkategorie", .prefix = "BUK", .name = "LD\\!BUCHKAT.KDB", .recordBytes = 20},
    {Field("Kategorie", &BuchkategorieRecord::Kategorie)},
    {Key("KEYBUCHKATEGORIE", {"Kategorie"}, store::P)},
    [] { return &BUK; }};

}  // namespace db
}  // namespace lrd
