/*
 * Generates the integrity routines of each file by macro, every one a single call into the engine
 * with that file's declaration.
 */
#include "core/integrity/integrity.h"

#include "core/integrity/engine.h"
#include "core/store/files.h"

namespace lrd {

// Every routine is the one engine applied to its file.
#define LRD_SNAPSHOT_AND_UPDATE(label)                                                          \
  void IntegritySnapshot##label() { integrity::Snapshot(db::label); }                          \
  int IntegrityUpdate##label(std::uint8_t FromForm) { return integrity::Update(db::label, FromForm); }
// The label forms both the routine's name and db::label, so it must match the declaration's
// spelling: Adressen gives IntegrityDeleteAdressen over db::Adressen.
#define LRD_INTEGRITY(label) \
  LRD_SNAPSHOT_AND_UPDATE(label) \
  int IntegrityDelete##label() { return integrity::Delete(db::label); }

// A file listed with the shorter macro, as Familie is, gets no delete routine. Each name must also
// be declared in the header for callers to reach it.
LRD_INTEGRITY(Adressen)
LRD_INTEGRITY(AdressKategorie)
LRD_INTEGRITY(AdressRufnummern)
LRD_INTEGRITY(Labels)
LRD_INTEGRITY(Termine)
LRD_INTEGRITY(Ereignisse)
LRD_INTEGRITY(Aufgaben)
LRD_INTEGRITY(Kasse)
LRD_INTEGRITY(KassenKategorie)
LRD_SNAPSHOT_AND_UPDATE(Familie)
LRD_INTEGRITY(FamilienMitglieder)
LRD_INTEGRITY(Versicherungen)
LRD_INTEGRITY(Titel)
LRD_INTEGRITY(Einzeltitel)
LRD_INTEGRITY(Musiker)
LRD_INTEGRITY(MusikKategorie)
LRD_INTEGRITY(Video)
LRD_INTEGRITY(Videokategorie)
LRD_INTEGRITY(Buecher)
LRD_INTEGRITY(Buchkategorie)
LRD_INTEGRITY(Software)
LRD_INTEGRITY(SoftwareKategorie)
LRD_INTEGRITY(Werkzeuge)
LRD_INTEGRITY(WerkzeugKategorie)

#undef LRD_INTEGRITY
#undef LRD_SNAPSHOT_AND_UPDATE

}  // namespace lrd
