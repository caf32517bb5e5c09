/*
 * Defines the per-thread record buffers of the address tables and the declarations that describe
 * their names, fields and keys to the store. A declaration ties each field label to a record
 * member and reaches its buffer through a function, so one shared constant description serves
 * every thread. Keys refer to fields by label, so a renamed label has to change in both lists.
 */
#include "core/store/address_files.h"

namespace lrd {

// Two buffers of one record type let an address be held in each without one overwriting the other.
thread_local AdressenRecord ADR;
thread_local AdressenRecord VER1;
thread_local AdressKategorieRecord ADR1;
thread_local AdressRufnummernRecord ADR2;
thread_local AdressBufferRecord ADR3;

namespace db {

namespace {

using store::D;
using store::DWithoutO;
using store::Field;
using store::Key;
using store::Memo;
using store::P;
using store::U;
using R = AdressenRecord;

// Both address declarations have one layout; only label, prefix and buffer differ.
store::Declaration AddressDeclaration(std::string label, std::string prefix, R* (*buffer)()) {
  // Both declarations carry this same name, so a layout change made here applies to both.
  return {{.label = std::move(label), .prefix = std::move(prefix), .name = "LD\\!ADRESSEN.KDB", .recordBytes = 258},
          {Field("AdressNr", &R::AdressNr), Field("Kategorie", &R::Kategorie), Field("Anrede", &R::Anrede),
           Field("Name", &R::Name), Field("Vorname", &R::Vorname), Field("Firma", &R::Firma),
           Field("BRIEFANREDE", &R::BRIEFANREDE), Field("Tel", &R::Tel), Field("Strasse", &R::Strasse),
           Field("PLZ", &R::PLZ), Field("Ort", &R::Ort), Field("Fax", &R::Fax),
           Field("GEBURTSTAG", &R::GEBURTSTAG), Memo("Notizen", &R::Notizen, kAdressenNotizenChars)},
          {Key("KEYADRESSNR", {"AdressNr"}, P), Key("KEYKATEGORIE", {"Kategorie"}, D),
           Key("KEYNAME", {"Name"}, DWithoutO), Key("KEYVORNAME", {"Vorname"}, DWithoutO),
           Key("KEYFIRMA", {"Firma"}, DWithoutO), Key("KEYPLZ", {"PLZ"}, D), Key("KEYORT", {"Ort"}, D),
           Key("KEYTEL", {"Tel"}, D), Key("KEYFAX", {"Fax"}, D)},
          buffer};
}

}  // namespace

// The lambda takes the address when it is called, giving the calling thread's own ADR; a stored
// pointer would tie all threads to the buffer of the thread that initialised it.
const store::Declaration Adressen = AddressDeclaration("Adressen", "ADR", [] { return &ADR; });
const store::Declaration VerleihAdressen = AddressDeclaration("VerleihAdressen", "VER1", [] { return &VER1; });

const store::Declaration AdressKategorie{
    {.label = "AdressKategorie", .prefix = "ADR1", .name = "LD\\!ADRKAT.KDB", .recordBytes = 20},
    {Field("Kategorie", &AdressKategorieRecord::Kategorie)},
    {Key("KEYKATEGORIE", {"Kategorie"}, P)},
    [] { return &ADR1; }};

// AdressNr is the label of the first address key too, but here it is declared with D instead of P.
const store::Declaration AdressRufnummern{
    {.label = "AdressRufnummern", .prefix = "ADR2", .name = "LD\\!ADRRUF.KDB", .recordBytes = 50},
    {Field("AdressNr", &AdressRufnummernRecord::AdressNr), Field("KommTyp", &AdressRufnummernRecord::KommTyp),
     Field("Bezeichnung", &AdressRufnummernRecord::Bezeichnung), Field("Nummer", &AdressRufnummernRecord::Nummer)},
    {Key("KEYADRESSNR", {"AdressNr"}, D)},
    [] { return &ADR2; }};

// A single-field record whose only key, SYSID, is the one key in these declarations made with U.
const store::Declaration AdressBuffer{
    {.label = "AdressBuffer", .prefix = "ADR3", .name = "LD\\!ADRBUFF", .recordBytes = 4},
    {Field("SYSID", &AdressBufferRecord::SYSID)},
    {Key("KEYSYSID", {"SYSID"}, U)},
    [] { return &ADR3; }};

}  // namespace db
}  // namespace lrd
