/*
 * Maps the family record, its members and the insurance contracts onto three tables, each with one
 * buffer per thread. Members point to their family through SysID, while contracts carry no such
 * link. The pairs of name and member pointer decide where a stored value lands, and the order of
 * each list is also the order of the cells in a RecordCopy.
 */
#include "core/store/family_files.h"

namespace lrd {

// Every thread starts with empty records of its own, so a record read in one thread is not seen in
// another.
thread_local FamilieRecord FAM;
thread_local FamilienMitgliederRecord FAM1;
thread_local VersicherungenRecord VER;

namespace db {

using store::D;
using store::Field;
using store::Key;
using store::Memo;
using store::P;

namespace {
using F = FamilieRecord;
using M = FamilienMitgliederRecord;
using V = VersicherungenRecord;
}  // namespace

// The record size is that of the fields (249 bytes).
const store::Declaration Familie{
    {.label = "Familie", .prefix = "FAM", .name = "LD\\!FAMILY.KDB", .recordBytes = 249},
    {Field("SysID", &F::SysID), Field("Anrede", &F::Anrede), Field("Vorname", &F::Vorname), Field("Name", &F::Name),
     Field("Strasse", &F::Strasse), Field("PLZ", &F::PLZ), Field("Ort", &F::Ort), Field("Tel", &F::Tel),
     Field("Hausarzt", &F::Hausarzt), Field("HausarztTel", &F::HausarztTel), Field("Kinderarzt", &F::Kinderarzt),
     Field("KinderarztTel", &F::KinderarztTel), Field("Zahnarzt", &F::Zahnarzt),
     Field("ZahnarztTel", &F::ZahnarztTel), Memo("Notizen", &F::Notizen, 500)},
    {Key("KEYSYSID", {"SysID"}, P)},
    [] { return &FAM; }};

// The 439 bytes are 232 for MitgliedNr to KTO, 7 for the disease flags and 200 for the
// vaccinations, which are eight groups of 25 (flag 1, date 4, doctor 20). The two memos are not
// counted, so another vaccination group would raise the figure to 464. KEYSYSID is what finds all
// members of one family; it is no primary key, since several members share one SysID.
const store::Declaration FamilienMitglieder{
    {.label = "FamilienMitglieder", .prefix = "FAM1", .name = "LD\\!FAMMITGL.KDB", .recordBytes = 439},
    {Field("MitgliedNr", &M::MitgliedNr), Field("SysID", &M::SysID), Field("Name", &M::Name),
     Field("Geburtstag", &M::Geburtstag), Field("SozialversicherungsNr", &M::SozialversicherungsNr),
     Field("Krankenkasse", &M::Krankenkasse), Field("Rentenversicherung", &M::Rentenversicherung),
     Field("Blutgruppe", &M::Blutgruppe), Field("Rhesusfaktor", &M::Rhesusfaktor),
     Field("DioptrienLinks", &M::DioptrienLinks), Field("DioptrienRechts", &M::DioptrienRechts),
     Field("Finanzamt", &M::Finanzamt), Field("SteuerNr", &M::SteuerNr), Field("Bank", &M::Bank),
     Field("BLZ", &M::BLZ), Field("KTO", &M::KTO),
     Field("Diphterie", &M::Diphterie), Field("Keuchhusten", &M::Keuchhusten), Field("Masern", &M::Masern),
     Field("Mumps", &M::Mumps), Field("Röteln", &M::Röteln), Field("Scharlach", &M::Scharlach),
     Field("Windpocken", &M::Windpocken),
     Field("ImpfungDiphterie", &M::ImpfungDiphterie), Field("DiphterieAm", &M::DiphterieAm),
     Field("ArztDiphterie", &M::ArztDiphterie),
     Field("ImpfungKeuchhusten", &M::ImpfungKeuchhusten), Field("KeuchhustenAm", &M::KeuchhustenAm),
     Field("ArztKeuchusten", &M::ArztKeuchusten),
     Field("ImpfungMasern", &M::ImpfungMasern), Field("MasernAm:", &M::MasernAm),
     Field("ArztMasern", &M::ArztMasern),
     Field("ImpfungMumps", &M::ImpfungMumps), Field("MumpsAm", &M::MumpsAm), Field("ArztMumps", &M::ArztMumps),
     Field("ImpfungRöteln", &M::ImpfungRöteln), Field("RötelnAm", &M::RötelnAm),
     Field("ArztRöteln", &M::ArztRöteln),
     Field("ImpfungWundstarrkrampf", &M::ImpfungWundstarrkrampf),
     Field("WundstarrkrampfAm", &M::WundstarrkrampfAm), Field("ArztWundstarrkrampf", &M::ArztWundstarrkrampf),
     Field("ImpfungWindpocken", &M::ImpfungWindpocken), Field("WindpockenAm", &M::WindpockenAm),
     Field("ArztWindpocken", &M::ArztWindpocken),
     Field("ImpfungPolio", &M::ImpfungPolio), Field("PolioAm", &M::PolioAm), Field("ArztPolio", &M::ArztPolio),
     Memo("WeitereImpfungen", &M::WeitereImpfungen, 1000), Memo("Notizen", &M::Notizen, 100)},
    {Key("KEYMITGLIEDNR", {"MitgliedNr"}, P), Key("KEYSYSID", {"SysID"}, D), Key("KEYNAME", {"Name"}, D),
     Key("KEYGEBURTSTAG", {"Geburtstag"}, D)},
    [] { return &FAM1; }};

// The key KEYVERTRAGNR is spelled without the S of its field VertragsNr; the text inside the
// braces must match the field, the key's own name need not. The size is 4 + 30 + 20 + 20 for the
// number and the texts, 4 + 4 for VertragsHöhe and Ablauf, 4 for Beitrag and 1 for Abrechnung,
// together 87.
const store::Declaration Versicherungen{
    {.label = "Versicherungen", .prefix = "VER", .name = "LD\\!VERSICH.KDB", .recordBytes = 87},
    {Field("VersicherungNr", &V::VersicherungNr), Field("Versicherungsart", &V::Versicherungsart),
     Field("Gesellschaft", &V::Gesellschaft), Field("VertragsNr", &V::VertragsNr),
     Field("VertragsHöhe", &V::VertragsHöhe), Field("Ablauf", &V::Ablauf), Field("Beitrag", &V::Beitrag),
     Field("Abrechnung", &V::Abrechnung), Memo("Notizen", &V::Notizen, 200)},
    {Key("KEYVERSICHERUNGNR", {"VersicherungNr"}, P), Key("KEYVERSICHERUNGSART", {"Versicherungsart"}, D),
     Key("KEYVERTRAGNR", {"VertragsNr"}, D)},
    [] { return &VER; }};

}  // namespace db
}  // namespace lrd
