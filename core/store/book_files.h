#pragma once
// The book collection and its categories. Books have no primary key: a book is found
// again by its position.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct BuecherRecord {
  std::int32_t BuchNr = 0;
  text::Str<15> ISBN;
  text::Str<20> Kategorie;
  text::Str<40> Titel1;
  text::Str<40> Titel2;
  text::Str<20> Thema;
  text::Str<35> Autor1;
  text::Str<35> Autor2;
  text::Str<35> Autor3;
  text::Str<20> Verlag;
  text::Dec<7, 2> Preis;
  std::int32_t VerliehenAn = 0;
  std::int32_t VerliehenAm = 0;
  std::string Notizen;  // MEMO(1000)
};

struct BuchkategorieRecord {
  text::Str<20> Kategorie;
};

extern thread_local BuecherRecord BUCH;
extern thread_local BuchkategorieRecord BUK;

namespace db {
extern const store::Declaration Buecher;
extern const store::Declaration Buchkategorie;
}  // namespace db

}  // namespace lrd
