/*
 * Turns a table of names into the relation list that the integrity rules read. The rows give the
 * fields and the key by name; on first use each row is resolved to pointers into its declarations,
 * and a name that is not found stops the build with an exception. The finished list is static and
 * does not change, so pointers into it stay valid for callers.
 */
#include "core/integrity/relations.h"

#include <stdexcept>
#include <string>

#include "core/store/files.h"

namespace lrd::integrity {

namespace {

using db::Adressen;
using OU = OnUpdate;
using OD = OnDelete;

// The references keep the declarations' own addresses; copies would break the lookup by address in
// RelationsOf and leave dangling pointers in Relation.
struct Row {
  int number;
  const store::Declaration& parent;
  std::string_view parentField;
  const store::Declaration& child;
  std::string_view linkField;
  std::string_view childKey;
  OnUpdate onUpdate;
  OnDelete onDelete;
};

Relation Resolve(const Row& r) {
  Relation out{r.number,           &r.parent, r.parent.field(r.parentField), &r.child, r.child.field(r.linkField),
               r.child.key(r.childKey), r.onUpdate, r.onDelete};
  // A misspelt name ends here with the row's number, so no null pointer gets into the list.
  if (!out.parentField || !out.linkField || !out.childKey)
    throw std::logic_error("relation " + std::to_string(r.number) + " names an unknown field or key");
  return out;
}

}  // namespace

const std::vector<Relation>& Relations() {
  // Built once, by the first caller. If Resolve throws, the static stays uninitialised and the
  // next call tries again.
  static const std::vector<Relation> all = [] {
    // The borrowers of music, videos and software follow their address like those of
    // books and tools (19 to 21): otherwise a reused address number names a stranger.
    const Row rows[] = {
        {1, db::AdressKategorie, "Kategorie", Adressen, "Kategorie", "KEYKATEGORIE", OU::Cascade, OD::Clear},
        {2, db::AdressKategorie, "Kategorie", db::VerleihAdressen, "KATEGORIE", "KEYKATEGORIE", OU::Cascade, OD::Clear},
        {3, Adressen, "AdressNr", db::AdressBuffer, "SYSID", "KEYSYSID", OU::Cascade, OD::DeleteChildren},
        {4, Adressen, "AdressNr", db::AdressRufnummern, "AdressNr", "KEYADRESSNR", OU::Cascade, OD::DeleteChildren},
        {5, Adressen, "AdressNr", db::Buecher, "VerliehenAn", "KEYVERLIEHENAN", OU::Cascade, OD::Clear},
        {6, Adressen, "AdressNr", db::Software, "VertriebNr", "KEYVERTRIEBNR", OU::Cascade, OD::Clear},
        {7, Adressen, "AdressNr", db::Termine, "MitWem", "KEYADRESSNR", OU::Cascade, OD::Clear},
        {8, Adressen, "AdressNr", db::Werkzeuge, "VerliehenAn", "KEYVERLIEHENAN", OU::Cascade, OD::Clear},
        {19, Adressen, "AdressNr", db::Titel, "VerliehenAn", "KEYVERLIEHENAN", OU::Cascade, OD::Clear},
        {20, Adressen, "AdressNr", db::Video, "VerliehenAn", "KEYVERLIEHENAN", OU::Cascade, OD::Clear},
        {21, Adressen, "AdressNr", db::Software, "VerliehenAn", "KEYVERLIEHENAN", OU::Cascade, OD::Clear},
        {9, db::Titel, "AlbumNr", db::Einzeltitel, "ALBUMNR", "KEYALBUMNR", OU::Cascade, OD::DeleteChildren},
        {10, db::Musiker, "Musiker", db::Titel, "Name", "KEYNAME", OU::Cascade, OD::Restrict},
        {11, db::MusikKategorie, "Kategorie", db::Titel, "Kategorie", "KEYKATEGORIE", OU::Cascade, OD::Clear},
        {12, db::Video, "VideoNr", db::Schauspieler, "VIDEONR", "KEYVIDEONR", OU::Cascade, OD::DeleteChildren},
        {13, db::Videokategorie, "Kategorie", db::Video, "Kategorie", "KEYKATEGORIE", OU::Cascade, OD::Clear},
        {14, db::Buchkategorie, "Kategorie", db::Buecher, "Kategorie", "KEYBUCHKATEGORIE", OU::Cascade, OD::Clear},
        {15, db::SoftwareKategorie, "Kategorie", db::Software, "Kategorie", "KEYSOFTWAREKATEGORIE", OU::Cascade,
         OD::Clear},
        {16, db::WerkzeugKategorie, "Kategorie", db::Werkzeuge, "Kategorie", "KEYWERKZEUGKATEGORIE", OU::Cascade,
         OD::Clear},
        {17, db::KassenKategorie, "Kategorie", db::Kasse, "Kategorie", "KEYKATEGORIE", OU::Cascade, OD::None},
        {18, db::Familie, "SysID", db::FamilienMitglieder, "SYSID", "KEYSYSID", OU::Cascade, OD::None},
    };
    std::vector<Relation> out;
    // List order is row order, not number order: rows 19 to 21 stand before 9, so `Adressen`
    // yields 3 to 8 and then 19 to 21.
    for (const Row& r : rows) out.push_back(Resolve(r));
    return out;
  }();
  return all;
}

std::vector<const Relation*> RelationsOf(const store::Declaration& file) {
  std::vector<const Relation*> out;
  // Matches the declaration's address, not its table: another declaration of the same table finds
  // nothing unless a row names it as parent. A file that is only a child, such as `Kasse`, gets an
  // empty list.
  for (const Relation& r : Relations())
    if (r.parent == &file) out.push_back(&r);
  return out;
}

}  // namespace lrd::integrity
