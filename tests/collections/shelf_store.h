#pragma once
// Videos and books in the store for the video and book windows' tests.
#include <string>
#include <vector>

namespace lrd::testing {

struct Video {
  int number = 0;
  int kassette = 0;
  std::string titel, regisseur, kategorie;
  std::string preis = "0";  // a decimal text
  int lentTo = 0;
  std::vector<std::string> actors;
};

struct Book {
  int number = 0;
  std::string titel1, autor1, kategorie;
  std::string preis = "0";
  int lentTo = 0;
};

void StoreVideos(const std::vector<Video>& videos);
void StoreVideoCategories(const std::vector<std::string>& names);
void StoreBooks(const std::vector<Book>& books);
void StoreBookCategories(const std::vector<std::string>& names);

// "VideoNr|KassetteNr|Titel|Kategorie|FreigegebenAb|Bewertung|VerliehenAn" per stored video.
std::vector<std::string> StoredVideos();
// "VIDEONR|NAME" per stored actor.
std::vector<std::string> StoredActors();
// "BuchNr|Titel1|Titel2|Autor1|Autor2|Autor3|Kategorie|VerliehenAn" per stored book.
std::vector<std::string> StoredBooks();

}  // namespace lrd::testing
