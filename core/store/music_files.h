/*
 * Defines the records of the music tables and the buffers and declarations through which they are
 * read and written. Texts that refer to another table have the same width on both sides, 50 for a
 * musician and 10 for a category, and must keep it or long names would no longer match.
 */
#pragma once
// The music collection: carriers, their single tracks, musicians and categories.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct TitelRecord {
  std::int32_t AlbumNr = 0;
  text::Str<50> Name;  // the musician, a MUS:Musiker
  text::Str<50> Titel;
  text::Str<10> Kategorie;
  text::Str<2> Tonträger;
  text::Str<5> Aufnahmetechnik;
  double Laufzeit = 0;
  text::Str<20> Label;
  text::Str<4> Veröffentlichung;
  text::Str<20> Produzent;
  std::uint8_t Bewertung = 0;
  text::Dec<7, 2> Preis;
  std::int32_t VerliehenAm = 0;
  std::int32_t VerliehenAn = 0;
  text::Dec<7, 2> SUMMEPREIS;
  std::string Notizen;  // MEMO(500)
};

// ALBUMNR ties a track to TitelRecord's AlbumNr.
struct EinzeltitelRecord {
  std::int32_t ALBUMNR = 0;
  std::uint8_t TRACKNR = 0;
  text::Str<50> TITEL;
  double SPIELDAUER = 0;
  text::Str<20> KOMPONIST;
  std::string INTRO;  // blob
};

// The name itself is the primary key; there is no number to tell two musicians of one name apart.
struct MusikerRecord {
  text::Str<50> Musiker;
  std::int32_t GEBURTSTAG = 0;
  std::string Notizen;  // MEMO(1000)
};

struct MusikKategorieRecord {
  text::Str<10> Kategorie;
};

extern thread_local TitelRecord MTIT;
extern thread_local EinzeltitelRecord EINTIT;
extern thread_local MusikerRecord MUS;
extern thread_local MusikKategorieRecord MUS1;

namespace db {
extern const store::Declaration Titel;
extern const store::Declaration Einzeltitel;
extern const store::Declaration Musiker;
extern const store::Declaration MusikKategorie;
}  // namespace db

}  // namespace lrd
