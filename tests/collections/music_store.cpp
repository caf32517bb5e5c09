#include "music_store.h"

#include "core/store/address_files.h"
#include "core/store/music_files.h"
#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd::testing {
namespace {

void OpenOrCreate(const store::Declaration& file) {
  if (!store::Open(file)) {
    store::Create(file);
    store::Open(file);
  }
}

std::string Clip(std::string_view s) { return std::string(text::TrimRight(s)); }

template <class Row>
std::vector<std::string> ReadAll(const store::Declaration& file, Row row) {
  std::vector<std::string> out;
  OpenOrCreate(file);
  store::SetRecordOrder(file);
  while (store::Next(file)) out.push_back(row());
  store::Close(file);
  return out;
}

}  // namespace

void StoreAlbums(const std::vector<Album>& albums) {
  OpenOrCreate(db::Titel);
  OpenOrCreate(db::Einzeltitel);
  for (const Album& a : albums) {
    store::Clear(db::Titel);
    MTIT.AlbumNr = a.number;
    MTIT.Name = a.name;
    MTIT.Titel = a.titel;
    MTIT.Kategorie = a.kategorie;
    MTIT.Tonträger = "CD";
    MTIT.Bewertung = 1;
    MTIT.Preis.Assign(*text::Decimal::FromText(a.preis));
    MTIT.VerliehenAn = a.lentTo;
    store::Add(db::Titel);
    int track = 0;
    for (const std::string& t : a.tracks) {
      store::Clear(db::Einzeltitel);
      EINTIT.ALBUMNR = a.number;
      EINTIT.TRACKNR = static_cast<std::uint8_t>(++track);
      EINTIT.TITEL = t;
      store::Add(db::Einzeltitel);
    }
  }
  store::Close(db::Einzeltitel);
  store::Close(db::Titel);
}

void StoreMusicians(const std::vector<std::string>& names) {
  OpenOrCreate(db::Musiker);
  for (const std::string& n : names) {
    store::Clear(db::Musiker);
    MUS.Musiker = n;
    store::Add(db::Musiker);
  }
  store::Close(db::Musiker);
}

void StoreMusicCategories(const std::vector<std::string>& names) {
  OpenOrCreate(db::MusikKategorie);
  for (const std::string& n : names) {
    store::Clear(db::MusikKategorie);
    MUS1.Kategorie = n;
    store::Add(db::MusikKategorie);
  }
  store::Close(db::MusikKategorie);
}

void StoreAddress(int number, const std::string& name, const std::string& vorname, const std::string& tel) {
  OpenOrCreate(db::Adressen);
  store::Clear(db::Adressen);
  ADR.AdressNr = number;
  ADR.Name = name;
  ADR.Vorname = vorname;
  ADR.Tel = tel;
  store::Add(db::Adressen);
  store::Close(db::Adressen);
}

std::vector<std::string> StoredAlbums() {
  return ReadAll(db::Titel, [] {
    return std::to_string(MTIT.AlbumNr) + "|" + Clip(MTIT.Name) + "|" + Clip(MTIT.Titel) + "|" + Clip(MTIT.Kategorie) +
           "|" + std::to_string(MTIT.VerliehenAn);
  });
}

std::vector<std::string> StoredTracks() {
  return ReadAll(db::Einzeltitel, [] { return std::to_string(EINTIT.ALBUMNR) + "|" + Clip(EINTIT.TITEL); });
}

std::vector<std::string> StoredMusicians() {
  return ReadAll(db::Musiker, [] { return Clip(MUS.Musiker); });
}

std::vector<std::string> StoredMusicCategories() {
  return ReadAll(db::MusikKategorie, [] { return Clip(MUS1.Kategorie); });
}

std::string BoxText(const Driver& driver) {
  const auto pending = driver.PendingModal();
  const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
  return box ? box->text : "<none>";
}

std::vector<std::string> Column(const Driver& driver, const char* list, int cell) {
  std::vector<std::string> out;
  for (const std::string& row : driver.Rows(list)) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t at; (at = row.find(" | ", from)) != std::string::npos; from = at + 3)
      cells.push_back(row.substr(from, at - from));
    cells.push_back(row.substr(from));
    out.push_back(cell < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(cell)] : "<none>");
  }
  return out;
}

}  // namespace lrd::testing
