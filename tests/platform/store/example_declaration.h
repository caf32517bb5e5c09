#pragma once
// A small declaration in the form the application's declarations use, shared by the
// store's tests: two declarations over one table, text keys of every kind, a memo.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/store/file.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd::db {

struct KontakteRecord {
  std::int32_t Nr = 0;
  text::Str<20> Name;
  text::Str<20> Ort;
  std::int32_t Datum = 0;
  std::uint8_t Typ = 0;
  text::Dec<7, 2> Betrag;
  std::string Notizen;
};

inline thread_local KontakteRecord KON;
inline thread_local KontakteRecord KON2;

// The fields and keys of the table, for a declaration with its own label, prefix and buffer.
inline store::Declaration KontakteDeclaration(const char* label, const char* prefix, KontakteRecord* (*buffer)()) {
  return store::Declaration{
      {.label = label, .prefix = prefix, .name = "LD\\!KONTAKTE.KDB", .recordBytes = 56},
      {
          store::Field("Nr", &KontakteRecord::Nr),
          store::Field("Name", &KontakteRecord::Name),
          store::Field("Ort", &KontakteRecord::Ort),
          store::Field("Datum", &KontakteRecord::Datum),
          store::Field("Typ", &KontakteRecord::Typ),
          store::Field("Betrag", &KontakteRecord::Betrag),
          store::Memo("Notizen", &KontakteRecord::Notizen, 100),
      },
      {
          store::Key("KEYNR", {"Nr"}, store::P),
          store::Key("KEYNAME", {"Name"}, store::DWithoutO),
          store::Key("KEYORT", {"Ort"}, store::D),
          store::Key("KEYTYPDATUM", {"Typ", store::Descending("Datum")}, store::D),
      },
      buffer};
}

inline const store::Declaration Kontakte = KontakteDeclaration("Kontakte", "KON", [] { return &KON; });

// A second declaration of the same table, as a second current record.
inline const store::Declaration Kontakte2 = KontakteDeclaration("Kontakte2", "KON2", [] { return &KON2; });

// A contact as the tests write it.
struct KontaktRow {
  int nr;
  const char* name;
  const char* ort;
  int typ;
  std::int32_t datum;
};

// Adds the rows to the open Kontakte in order; false at the first one not added.
inline bool AddKontakte(const std::vector<KontaktRow>& rows) {
  for (const KontaktRow& r : rows) {
    store::Clear(Kontakte);
    KON.Nr = r.nr;
    KON.Name = r.name;
    KON.Ort = r.ort;
    KON.Typ = static_cast<std::uint8_t>(r.typ);
    KON.Datum = r.datum;
    if (!store::Add(Kontakte)) return false;
  }
  return true;
}

}  // namespace lrd::db
