#pragma once
// The integrity routines of every file a form changes or deletes records of. Each works
// on the calling thread's record buffer of its file; the buffer must hold the record as
// last read (with change watching).
//   IntegritySnapshot<label>(): remembers the file's link value as the form loaded it.
//   IntegrityUpdate<label>(FromForm): 0 saved, 1 failed (message shown), 2 changed by
//     another station (message 38, or 15 when FromForm is 0; the buffer holds the
//     stored version).
//   IntegrityDelete<label>(): 0 deleted, 1 failed (message shown), 2 changed by another
//     station since it was read (message 38; the buffer holds the stored version).
#include <cstdint>

namespace lrd {

void IntegritySnapshotAdressen();
int IntegrityUpdateAdressen(std::uint8_t FromForm);
int IntegrityDeleteAdressen();

void IntegritySnapshotAdressKategorie();
int IntegrityUpdateAdressKategorie(std::uint8_t FromForm);
int IntegrityDeleteAdressKategorie();

void IntegritySnapshotAdressRufnummern();
int IntegrityUpdateAdressRufnummern(std::uint8_t FromForm);
int IntegrityDeleteAdressRufnummern();

void IntegritySnapshotLabels();
int IntegrityUpdateLabels(std::uint8_t FromForm);
int IntegrityDeleteLabels();

void IntegritySnapshotTermine();
int IntegrityUpdateTermine(std::uint8_t FromForm);
int IntegrityDeleteTermine();

void IntegritySnapshotEreignisse();
int IntegrityUpdateEreignisse(std::uint8_t FromForm);
int IntegrityDeleteEreignisse();

void IntegritySnapshotAufgaben();
int IntegrityUpdateAufgaben(std::uint8_t FromForm);
int IntegrityDeleteAufgaben();

void IntegritySnapshotKasse();
int IntegrityUpdateKasse(std::uint8_t FromForm);
int IntegrityDeleteKasse();

void IntegritySnapshotKassenKategorie();
int IntegrityUpdateKassenKategorie(std::uint8_t FromForm);
int IntegrityDeleteKassenKategorie();

void IntegritySnapshotFamilie();
int IntegrityUpdateFamilie(std::uint8_t FromForm);

void IntegritySnapshotFamilienMitglieder();
int IntegrityUpdateFamilienMitglieder(std::uint8_t FromForm);
int IntegrityDeleteFamilienMitglieder();

void IntegritySnapshotVersicherungen();
int IntegrityUpdateVersicherungen(std::uint8_t FromForm);
int IntegrityDeleteVersicherungen();

void IntegritySnapshotTitel();
int IntegrityUpdateTitel(std::uint8_t FromForm);
int IntegrityDeleteTitel();

void IntegritySnapshotEinzeltitel();
int IntegrityUpdateEinzeltitel(std::uint8_t FromForm);
int IntegrityDeleteEinzeltitel();

void IntegritySnapshotMusiker();
int IntegrityUpdateMusiker(std::uint8_t FromForm);
int IntegrityDeleteMusiker();

void IntegritySnapshotMusikKategorie();
int IntegrityUpdateMusikKategorie(std::uint8_t FromForm);
int IntegrityDeleteMusikKategorie();

void IntegritySnapshotVideo();
int IntegrityUpdateVideo(std::uint8_t FromForm);
int IntegrityDeleteVideo();

void IntegritySnapshotVideokategorie();
int IntegrityUpdateVideokategorie(std::uint8_t FromForm);
int IntegrityDeleteVideokategorie();

void IntegritySnapshotBuecher();
int IntegrityUpdateBuecher(std::uint8_t FromForm);
int IntegrityDeleteBuecher();

void IntegritySnapshotBuchkategorie();
int IntegrityUpdateBuchkategorie(std::uint8_t FromForm);
int IntegrityDeleteBuchkategorie();

void IntegritySnapshotSoftware();
int IntegrityUpdateSoftware(std::uint8_t FromForm);
int IntegrityDeleteSoftware();

void IntegritySnapshotSoftwareKategorie();
int IntegrityUpdateSoftwareKategorie(std::uint8_t FromForm);
int IntegrityDeleteSoftwareKategorie();

void IntegritySnapshotWerkzeuge();
int IntegrityUpdateWerkzeuge(std::uint8_t FromForm);
int IntegrityDeleteWerkzeuge();

void IntegritySnapshotWerkzeugKategorie();
int IntegrityUpdateWerkzeugKategorie(std::uint8_t FromForm);
int IntegrityDeleteWerkzeugKategorie();

}  // namespace lrd
