#pragma once
// A music collection in the store for the music windows' tests, and what their lists show.
#include <string>
#include <vector>

#include "platform/testing/driver.h"

namespace lrd::testing {

struct Album {
  int number = 0;
  std::string name, titel, kategorie;
  std::string preis = "0";  // a decimal text
  int lentTo = 0;
  std::vector<std::string> tracks;
};

void StoreAlbums(const std::vector<Album>& albums);
void StoreMusicians(const std::vector<std::string>& names);
void StoreMusicCategories(const std::vector<std::string>& names);
void StoreAddress(int number, const std::string& name, const std::string& vorname, const std::string& tel);

// "AlbumNr|Name|Titel|Kategorie|VerliehenAn" per stored album, in number order.
std::vector<std::string> StoredAlbums();
// "AlbumNr|Titel" per stored track, in album order.
std::vector<std::string> StoredTracks();
std::vector<std::string> StoredMusicians();
std::vector<std::string> StoredMusicCategories();

// The text of the open message box ("<none>" without one).
std::string BoxText(const Driver& driver);

// Cells of the music browse's rows (four colour values follow each coloured column).
inline constexpr int kAlbumNr = 0;
inline constexpr int kAlbumKategorie = 1;
inline constexpr int kAlbumName = 6;
inline constexpr int kAlbumTitel = 11;
inline constexpr int kAlbumPreis = 16;
inline constexpr int kAlbumVerliehenAn = 23;

}  // namespace lrd::testing
