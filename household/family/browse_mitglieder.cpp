/*
 * Describes the list of family members and runs it. MemberList supplies the data side: columns,
 * two sort orders and the form to open. BrowseMitglieder adds the look of the window and hands
 * both to RunFamilyList, which returns once the list has ended. The two halves meet only by
 * position, so columns, orders and tabs must keep the same sequence in both.
 */
#include "household/family/browse_mitglieder.h"

#include "core/store/family_files.h"
#include "household/family/family_list.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

ListSettings MemberList() {
  // The .tab numbers count from 1 along the tabs given in BrowseMitglieder: order 1 goes with the
  // caption Name, order 2 with Geburtstag. The stops length of 20 equals the width of the Name
  // picture @s20.
  return {.file = &db::FamilienMitglieder,
          .fileLabel = "FamilienMitglieder",
          .columns = {{.field = "FAM1:MitgliedNr", .picture = "@n13"},
                      {.field = "FAM1:Name", .picture = "@s20"},
                      {.field = "FAM1:Geburtstag", .picture = "@D06.B"},
                      {.field = "FAM1:SozialversicherungsNr", .picture = "@s15"},
                      {.field = "FAM1:Krankenkasse", .picture = "@s30"},
                      {.field = "FAM1:Rentenversicherung", .picture = "@s3"},
                      {.field = "FAM1:Blutgruppe", .picture = "@s4"},
                      {.field = "FAM1:Rhesusfaktor", .picture = "@s7"},
                      {.field = "FAM1:DioptrienRechts", .picture = "@s25"},
                      {.field = "FAM1:DioptrienLinks", .picture = "@s25"}},
          .orders = {{.key = "FAM1:KEYNAME",
                      .locator = LocatorKind::FirstLetter,
                      .stops = StopsKind::Text,
                      .stopsLength = 20,
                      .tab = 1,
                      .title = "Familienmitglieder Sortiert nach Namen"},
                     {.key = "FAM1:KEYGEBURTSTAG",
                      .locator = LocatorKind::FirstLetter,
                      .stops = StopsKind::Number,
                      .tab = 2,
                      .title = "Familienmitglieder Sortiert nach Geburtsdatum"}},
          .form = UpdateFamilienMitglieder};
}

const runtime::ProcedureRegistration registration{"BrowseMitglieder", BrowseMitglieder};

}  // namespace

void BrowseMitglieder() {
  // A column is described here by width, heading and picture, and in MemberList by field and
  // picture. The second one, for instance, is 80 wide with @s20 here and FAM1:Name there.
  family::RunFamilyList(
      {.procedure = "BrowseMitglieder",
       .label = "BROWSEMITGLIEDER$QUICKWINDOW",
       .icon = "FAMILY1.ICO",
       .width = 400,
       .format = "52L(2)|M~Mitglied Nr~@n13@80L(2)|M~Name~@s20@42L(2)|M~Geburtstag~C(0)@D06.B@"
                 "60L(2)|M~Sozialvers. Nr~C(0)@s15@91L(2)|M~Krankenkasse~@s30@28L(2)|M~Rentenversicherung~@s3@"
                 "44L(2)|M~Blutgruppe~@s4@52L(2)|M~Rhesusfaktor~@s7@100L(2)|M~Dioptrien Rechts~@s25@"
                 "80L(2)|M~Dioptrien Links~@s25@",
       .tabs = {{.type = ui::ControlType::Tab, .use = "?Tab:3", .caption = "Name"},
                {.type = ui::ControlType::Tab, .use = "?Tab:4", .caption = "Geburtstag"}},
       .files = {&db::FamilienMitglieder}},
      MemberList());
}

}  // namespace lrd
