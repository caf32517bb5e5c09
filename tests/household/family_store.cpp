/*
 * Fills the family tables before a test and reads them back as text after it, all through the
 * record buffers FAM, FAM1 and VER. A store function hands StoreRecord a lambda that sets the
 * fields. A read function hands ReadRecords a key, or nullptr for record order, and a lambda that
 * turns the current buffer into one line split by "|". DeleteMember opens, searches and closes its
 * table itself.
 */
#include "family_store.h"

#include "core/store/family_files.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"

namespace lrd::testing {
namespace {

std::string Clip(const std::string& s) { return std::string(text::TrimRight(s)); }
// Day 0 comes out empty, so a member stored without a birthday reads "1|Anna||||0||".
std::string Date(std::int32_t day) { return text::Format(static_cast<std::int64_t>(day), "@D06.B"); }

}  // namespace

void StoreFamily(int sysId, const std::string& name, const std::string& town) {
  StoreRecord(db::Familie, [&] {
    FAM.SysID = sysId;
    FAM.Name = name;
    FAM.Ort = town;
  });
}

void StoreMember(const Member& m) {
  StoreRecord(db::FamilienMitglieder, [&] {
    FAM1.MitgliedNr = m.number;
    FAM1.Name = m.name;
    FAM1.Geburtstag = static_cast<std::int32_t>(m.birthday);
  });
}

void StoreInsurance(int number, const std::string& kind, const std::string& contract) {
  StoreRecord(db::Versicherungen, [&] {
    VER.VersicherungNr = number;
    VER.Versicherungsart = kind;
    VER.VertragsNr = contract;
    // The interval that a contract inserted through the window starts with as well.
    VER.Abrechnung = 1;
  });
}

std::vector<std::string> StoredFamilies() {
  return ReadRecords(db::Familie, nullptr, [] {
    // Notizen is joined untrimmed, so blanks at the end of the notes would show in the row.
    return std::to_string(FAM.SysID) + "|" + Clip(FAM.Anrede.str()) + "|" + Clip(FAM.Vorname.str()) + "|" +
           Clip(FAM.Name.str()) + "|" + Clip(FAM.Ort.str()) + "|" + Clip(FAM.Tel.str()) + "|" +
           Clip(FAM.Hausarzt.str()) + "|" + FAM.Notizen;
  });
}

std::vector<std::string> StoredMembers() {
  return ReadRecords(db::FamilienMitglieder, "FAM1:KEYMITGLIEDNR", [] {
    return std::to_string(FAM1.MitgliedNr) + "|" + Clip(FAM1.Name.str()) + "|" + Date(FAM1.Geburtstag) + "|" +
           Clip(FAM1.SozialversicherungsNr.str()) + "|" + Clip(FAM1.BLZ.str()) + "|" +
           std::to_string(FAM1.ImpfungDiphterie) + "|" + Date(FAM1.DiphterieAm) + "|" + Clip(FAM1.ArztDiphterie.str());
  });
}

std::vector<std::string> StoredInsurances() {
  return ReadRecords(db::Versicherungen, "VER:KEYVERSICHERUNGNR", [] {
    return std::to_string(VER.VersicherungNr) + "|" + Clip(VER.Versicherungsart.str()) + "|" +
           Clip(VER.VertragsNr.str()) + "|" + std::to_string(VER.VertragsHöhe) + "|" +
           VER.Beitrag.value().ToString() + "|" + std::to_string(VER.Abrechnung);
  });
}

void DeleteMember(int number) {
  store::Open(db::FamilienMitglieder);
  // Get searches by the number in the buffer, so it is set first; an unknown number deletes
  // nothing.
  FAM1.MitgliedNr = number;
  if (store::Get(db::FamilienMitglieder, *db::FamilienMitglieder.key("FAM1:KEYMITGLIEDNR")))
    store::Delete(db::FamilienMitglieder);
  store::Close(db::FamilienMitglieder);
}

}  // namespace lrd::testing
