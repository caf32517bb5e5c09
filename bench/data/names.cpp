/*
 * Derives names from a row number by unsigned multiplication, which wraps rather than overflows.
 * Nothing random or stored goes in, so a number gives the same name in every run.
 */
#include "bench/data/names.h"

namespace lrd::bench {

std::string UniqueWord(int i) {
  std::string s;
  // The product's base-26 digits, lowest first, become the letters: 1 gives DDESKP1, 0 gives
  // AAAAAA0.
  unsigned v = static_cast<unsigned>(i) * 2654435761u;
  for (int k = 0; k < 6; ++k, v /= 26) s += static_cast<char>('A' + v % 26);
  return s + std::to_string(i);
}

std::string Surname(int i) {
  static const char* const first[] = {"Ber", "Mül", "Schmi", "Hof", "Kra", "Wag", "Bäck", "Schu", "Kel", "Wei",
                                      "Lang", "Fuch", "Zim", "Krü", "Hart", "Brau", "Wolf", "Neu", "Schrö", "Roth"};
  static const char* const last[] = {"ger", "ler", "mann", "ner", "dt", "ert", "hardt", "stein", "berg", "bauer",
                                     "mayer", "lich", "ke", "ling", "sen"};
  // 300 is 20 beginnings times 15 endings, so both tables must keep their lengths: 1 gives 61,
  // hence "Mül" and "ner".
  const unsigned v = static_cast<unsigned>(i) * 2654435761u % 300;
  return std::string(first[v % 20]) + last[v / 20];
}

std::string Town(int i) {
  static const char* const towns[] = {"München", "Köln", "Ulm", "Berlin", "Hamburg", "Lübeck", "Jena", "Trier",
                                      "Würzburg", "Kassel", "Bremen", "Mainz", "Passau", "Görlitz", "Essen"};
  return towns[static_cast<unsigned>(i) * 40503u % 15];
}

}  // namespace lrd::bench
