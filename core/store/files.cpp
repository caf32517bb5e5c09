/*
 * Gathers the addresses of all declarations in one list, built on the first call and shared by
 * every later one.
 */
#include "core/store/files.h"

namespace lrd::db {

// The list holds pointers, so tables declared twice or more appear once per declaration.
const std::vector<const store::Declaration*>& AllFiles() {
  static const std::vector<const store::Declaration*> all{
      &Adressen, &VerleihAdressen, &AdressKategorie, &AdressRufnummern, &AdressBuffer, &Labels,
      &Termine, &Ereignisse, &Aufgaben, &Kasse, &KassenKategorie, &Familie,
      &FamilienMitglieder, &Versicherungen, &Titel, &Einzeltitel, &Musiker, &MusikKategorie,
      &Video, &Schauspieler, &Videokategorie, &Buecher, &Buchkategorie, &Software,
      &SoftwareKategorie, &Werkzeuge, &WerkzeugKategorie};
  return all;
}

}  // namespace lrd::db
