// What each routine frames and opens, derived from the relation table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/integrity/link_snapshot.h"
#include "core/integrity/members.h"
#include "core/store/files.h"

namespace lrd::integrity {
namespace {

// Joins the labels with ", " so that one string comparison checks both the members of a set and
// their order; no files give "".
std::string Labels(const std::vector<const store::Declaration*>& files) {
  std::string out;
  for (const store::Declaration* d : files) out += (out.empty() ? "" : ", ") + d->label();
  return out;
}

// The expected sets of one file for the two operations. The file's own table comes first and the
// others follow in alphabetical order.
struct SetCase {
  const store::Declaration& file;
  const char* update;
  const char* remove;
};

// The address sets hold the lending tables of music and videos (and what their own rules
// reach) because their borrowers follow the address too.
const SetCase kSets[] = {
    {db::Adressen,
     "Adressen, AdressBuffer, AdressRufnummern, Buecher, Einzeltitel, Schauspieler, Software, Termine, Titel, Video, "
     "Werkzeuge",
     "Adressen, AdressBuffer, AdressRufnummern, Buecher, Einzeltitel, Schauspieler, Software, Termine, Titel, Video, "
     "Werkzeuge"},
    {db::AdressKategorie,
     "AdressKategorie, AdressBuffer, AdressRufnummern, Adressen, Buecher, Einzeltitel, Schauspieler, Software, "
     "Termine, Titel, Video, Werkzeuge",
     "AdressKategorie, AdressBuffer, AdressRufnummern, Adressen, Buecher, Einzeltitel, Schauspieler, Software, "
     "Termine, Titel, Video, Werkzeuge"},
    {db::AdressRufnummern, "AdressRufnummern", "AdressRufnummern"},
    {db::Labels, "Labels", "Labels"},
    {db::Termine, "Termine", "Termine"},
    {db::Ereignisse, "Termine", "Termine"},
    {db::Aufgaben, "Termine", "Termine"},
    {db::Kasse, "Kasse", "Kasse"},
    {db::KassenKategorie, "KassenKategorie, Kasse", "KassenKategorie"},
    {db::Familie, "Familie, FamilienMitglieder", "Familie"},
    {db::FamilienMitglieder, "FamilienMitglieder", "FamilienMitglieder"},
    {db::Versicherungen, "Versicherungen", "Versicherungen"},
    {db::Titel, "Titel, Einzeltitel", "Titel, Einzeltitel"},
    {db::Musiker, "Musiker, Einzeltitel, Titel", "Musiker, Titel"},
    {db::MusikKategorie, "MusikKategorie, Einzeltitel, Titel", "MusikKategorie, Einzeltitel, Titel"},
    {db::Video, "Video, Schauspieler", "Video, Schauspieler"},
    {db::Videokategorie, "Videokategorie, Schauspieler, Video", "Videokategorie, Schauspieler, Video"},
    {db::Buecher, "Buecher", "Buecher"},
    {db::Buchkategorie, "Buchkategorie, Buecher", "Buchkategorie, Buecher"},
    {db::Software, "Software", "Software"},
    {db::SoftwareKategorie, "SoftwareKategorie, Software", "SoftwareKategorie, Software"},
    {db::Werkzeuge, "Werkzeuge", "Werkzeuge"},
    {db::WerkzeugKategorie, "WerkzeugKategorie, Werkzeuge", "WerkzeugKategorie, Werkzeuge"},
};

// Update and delete sets differ where the delete rule stops early. Changing a musician reaches
// Titel and from there Einzeltitel, but deleting one is refused while albums exist, so only Titel
// is framed. KassenKategorie frames Kasse only for the update, since a delete leaves the bookings
// as they are.
TEST(TransactionSet, EveryMemberFramesItsTableAndWhatItsRulesReach) {
  // Makes a new member fail until it has a row in kSets.
  ASSERT_EQ(Members().size(), std::size(kSets));
  for (const SetCase& c : kSets) {
    SCOPED_TRACE(c.file.label());
    EXPECT_EQ(Labels(TransactionSet(c.file, Operation::Update)), c.update);
    EXPECT_EQ(Labels(TransactionSet(c.file, Operation::Delete)), c.remove);
  }
}

// The files to open leave out the declaration the routine works on, which its caller already has
// open, and can add declarations that the transaction does not list. VerleihAdressen therefore
// appears at the end here but not in the set framed for AdressKategorie.
TEST(TransactionSet, OpensTheOthersAndChildrenOfASecondDeclaration) {
  EXPECT_EQ(Labels(FilesToOpen(db::AdressKategorie, Operation::Update)),
            "AdressBuffer, AdressRufnummern, Adressen, Buecher, Einzeltitel, Schauspieler, Software, Termine, Titel, "
            "Video, Werkzeuge, VerleihAdressen");
  // Ereignisse is framed under the declaration Termine, so that one has to be opened as well; for
  // Termine itself, on the next line, nothing is left to open.
  EXPECT_EQ(Labels(FilesToOpen(db::Ereignisse, Operation::Delete)), "Termine");
  EXPECT_EQ(Labels(FilesToOpen(db::Termine, Operation::Delete)), "");
  EXPECT_EQ(Labels(FilesToOpen(db::Musiker, Operation::Delete)), "Titel");
}

// HasDelete must be false for Familie alone. Its delete set in kSets is still computed, as
// TransactionSet does not depend on the routine.
TEST(TransactionSet, OnlyDeletelessMemberIsTheFamily) {
  for (const store::Declaration* d : Members()) EXPECT_EQ(HasDelete(*d), d != &db::Familie) << d->label();
}

TEST(LinkSnapshot, OneSlotPerParentAndNoneForOtherFiles) {
  std::vector<int> slots;
  // A negative slot means that the file keeps no snapshot.
  for (const store::Declaration* d : Members())
    if (int s = LinkSnapshotSlot(*d); s >= 0) slots.push_back(s);
  EXPECT_EQ(slots.size(), static_cast<std::size_t>(kLinkSnapshotSlots));
  // Kasse is a member with a row in kSets but is no parent, and Einzeltitel has no row there; both
  // answer -1.
  EXPECT_EQ(LinkSnapshotSlot(db::Kasse), -1);
  EXPECT_EQ(LinkSnapshotSlot(db::Einzeltitel), -1);
}

}  // namespace
}  // namespace lrd::integrity
