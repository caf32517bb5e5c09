/*
 * Fills the store's files with test records before a window opens, and reads them back afterwards
 * as texts that a test can compare. The Store functions turn plain values into field lists and
 * pass them to StoreRecords, while the Stored functions name the fields that make up each text.
 * BoxText looks at the driver instead of the store.
 */
#include "music_store.h"

#include "core/store/address_files.h"
#include "core/store/music_files.h"
#include "stored_records.h"

namespace lrd::testing {

// Album and tracks are tied together only by the number, which goes into both files. The preis
// must be a text that Decimal accepts, written with a point as in "9.99", since the result is
// dereferenced directly.
void StoreAlbums(const std::vector<Album>& albums) {
  std::vector<FieldValues> records, tracks;
  for (const Album& a : albums) {
    records.push_back({{"MTIT:AlbumNr", a.number}, {"MTIT:Name", a.name}, {"MTIT:Titel", a.titel},
                       {"MTIT:Kategorie", a.kategorie}, {"MTIT:Tonträger", "CD"}, {"MTIT:Bewertung", 1},
                       {"MTIT:Preis", *text::Decimal::FromText(a.preis)}, {"MTIT:VerliehenAn", a.lentTo}});
    int track = 0;
    for (const std::string& t : a.tracks)
      tracks.push_back({{"EINTIT:ALBUMNR", a.number}, {"EINTIT:TRACKNR", ++track}, {"EINTIT:TITEL", t}});
  }
  StoreRecords(db::Titel, records);
  StoreRecords(db::Einzeltitel, tracks);
}

void StoreMusicians(const std::vector<std::string>& names) {
  std::vector<FieldValues> records;
  for (const std::string& n : names) records.push_back({{"MUS:Musiker", n}});
  StoreRecords(db::Musiker, records);
}

void StoreMusicCategories(const std::vector<std::string>& names) {
  std::vector<FieldValues> records;
  for (const std::string& n : names) records.push_back({{"MUS1:Kategorie", n}});
  StoreRecords(db::MusikKategorie, records);
}

void StoreAddress(int number, const std::string& name, const std::string& vorname, const std::string& tel) {
  StoreRecords(db::Adressen, {{{"ADR:AdressNr", number}, {"ADR:Name", name}, {"ADR:Vorname", vorname}, {"ADR:Tel", tel}}});
}

std::vector<std::string> StoredAlbums() {
  return StoredRecords(db::Titel, {"MTIT:AlbumNr", "MTIT:Name", "MTIT:Titel", "MTIT:Kategorie", "MTIT:VerliehenAn"});
}

std::vector<std::string> StoredTracks() { return StoredRecords(db::Einzeltitel, {"EINTIT:ALBUMNR", "EINTIT:TITEL"}); }

std::vector<std::string> StoredMusicians() { return StoredRecords(db::Musiker, {"MUS:Musiker"}); }

std::vector<std::string> StoredMusicCategories() { return StoredRecords(db::MusikKategorie, {"MUS1:Kategorie"}); }

std::string BoxText(const Driver& driver) {
  const auto pending = driver.PendingModal();
  const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
  return box ? box->text : "<none>";
}


}  // namespace lrd::testing
