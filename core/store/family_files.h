/*
 * Lays out the three family tables as plain records and announces their per-thread buffers and
 * declarations. The width of a text or number here is part of the stored record, so changing one
 * also changes the recordBytes its declaration must state.
 */
#pragma once
// The family's own record, its members and its insurance contracts.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct FamilieRecord {
  std::int32_t SysID = 0;
  text::Str<10> Anrede;
  text::Str<20> Vorname;
  text::Str<20> Name;
  text::Str<25> Strasse;
  text::Str<5> PLZ;
  text::Str<25> Ort;
  text::Str<20> Tel;
  text::Str<20> Hausarzt;
  text::Str<20> HausarztTel;
  text::Str<20> Kinderarzt;
  text::Str<20> KinderarztTel;
  text::Str<20> Zahnarzt;
  text::Str<20> ZahnarztTel;
  std::string Notizen;  // MEMO(500)
};

// Field names keep their stored spelling: the measles date is "FAM1:MasernAm:" and the
// whooping-cough doctor "FAM1:ArztKeuchusten".
struct FamilienMitgliederRecord {
  // The member's primary key; SysID below repeats within a family.
  std::int32_t MitgliedNr = 0;
  std::int32_t SysID = 0;  // link to FAM:SysID
  text::Str<20> Name;
  std::int32_t Geburtstag = 0;
  text::Str<15> SozialversicherungsNr;
  text::Str<30> Krankenkasse;
  text::Str<3> Rentenversicherung;
  text::Str<4> Blutgruppe;
  text::Str<7> Rhesusfaktor;
  text::Str<25> DioptrienLinks;
  text::Str<25> DioptrienRechts;
  text::Str<20> Finanzamt;
  text::Str<20> SteuerNr;
  text::Str<30> Bank;
  text::Str<11> BLZ;
  text::Str<10> KTO;
  // Childhood diseases had (1 yes, 0 no).
  std::uint8_t Diphterie = 0;
  std::uint8_t Keuchhusten = 0;
  std::uint8_t Masern = 0;
  std::uint8_t Mumps = 0;
  std::uint8_t Röteln = 0;
  // Scarlet fever has a flag here but no vaccination group below, while tetanus and polio have a
  // group and no flag. The two lists therefore cannot be walked in step: the sixth flag is
  // Scharlach, the sixth group Wundstarrkrampf.
  std::uint8_t Scharlach = 0;
  std::uint8_t Windpocken = 0;
  // Vaccinations: flag, date, doctor.
  std::uint8_t ImpfungDiphterie = 0;
  std::int32_t DiphterieAm = 0;
  text::Str<20> ArztDiphterie;
  std::uint8_t ImpfungKeuchhusten = 0;
  std::int32_t KeuchhustenAm = 0;
  text::Str<20> ArztKeuchusten;
  std::uint8_t ImpfungMasern = 0;
  std::int32_t MasernAm = 0;
  text::Str<20> ArztMasern;
  std::uint8_t ImpfungMumps = 0;
  std::int32_t MumpsAm = 0;
  text::Str<20> ArztMumps;
  std::uint8_t ImpfungRöteln = 0;
  std::int32_t RötelnAm = 0;
  text::Str<20> ArztRöteln;
  std::uint8_t ImpfungWundstarrkrampf = 0;
  std::int32_t WundstarrkrampfAm = 0;
  text::Str<20> ArztWundstarrkrampf;
  std::uint8_t ImpfungWindpocken = 0;
  std::int32_t WindpockenAm = 0;
  text::Str<20> ArztWindpocken;
  std::uint8_t ImpfungPolio = 0;
  std::int32_t PolioAm = 0;
  text::Str<20> ArztPolio;
  std::string WeitereImpfungen;  // MEMO(1000)
  std::string Notizen;           // MEMO(100)
};

// A contract names neither a family nor a member, so nothing in the record tells whom it covers.
struct VersicherungenRecord {
  std::int32_t VersicherungNr = 0;
  text::Str<30> Versicherungsart;
  text::Str<20> Gesellschaft;
  text::Str<20> VertragsNr;
  // A whole number, unlike Beitrag, which keeps two decimals.
  std::int32_t VertragsHöhe = 0;
  std::int32_t Ablauf = 0;
  text::Dec<7, 2> Beitrag;
  std::uint8_t Abrechnung = 0;  // 1 monthly, 2 quarterly, 3 half-yearly, 4 yearly
  std::string Notizen;          // MEMO(200)
};

extern thread_local FamilieRecord FAM;
extern thread_local FamilienMitgliederRecord FAM1;
// Not to be confused with VER1, which is an address buffer of type AdressenRecord.
extern thread_local VersicherungenRecord VER;

namespace db {
// The extern is needed because a const object at namespace scope would otherwise be private to its
// source file.
extern const store::Declaration Familie;
extern const store::Declaration FamilienMitglieder;
extern const store::Declaration Versicherungen;
}  // namespace db

}  // namespace lrd
