/*
 * Declares the records for videos, actors and video categories, with one instance of each per
 * thread and a store declaration for each.
 */
#pragma once
// The video collection: videos, their actors and the video categories.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct VideoRecord {
  std::int16_t KassetteNr = 0;
  std::uint16_t KassettenLaufzeit = 0;
  std::int32_t VideoNr = 0;
  text::Str<50> Titel;
  std::uint8_t FreigegebenAb = 0;
  // As wide as VideokategorieRecord::Kategorie, so that a category name fits in either record.
  text::Str<15> Kategorie;
  text::Str<20> Regisseur;
  std::uint8_t Bewertung = 0;
  // Four characters of text, not a number, so it counts as 4 in recordBytes and its key works on
  // text.
  text::Str<4> Veröffentlichung;
  std::uint16_t Laufzeit = 0;
  text::Dec<7, 2> Preis;
  std::int32_t VerliehenAn = 0;
  std::int32_t VerliehenAm = 0;
  std::string Notizen;  // MEMO(500)
};

struct SchauspielerRecord {
  // Same type as VideoRecord::VideoNr, whose value links an actor to a video; the two must change
  // together.
  std::int32_t VIDEONR = 0;
  text::Str<30> NAME;
  std::string NOTIZEN;  // MEMO(500)
};

struct VideokategorieRecord {
  text::Str<15> Kategorie;
};

extern thread_local VideoRecord VID;
extern thread_local SchauspielerRecord SCH;
extern thread_local VideokategorieRecord VIDK;

namespace db {
extern const store::Declaration Video;
extern const store::Declaration Schauspieler;
extern const store::Declaration Videokategorie;
}  // namespace db

}  // namespace lrd
