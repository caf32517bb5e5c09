#include "household/family/browse_versicherungen.h"

#include "core/store/family_files.h"
#include "household/family/family_list.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

// The kind tab has thumb stops and no locator; the contract-number tab a step locator
// and only the two reads of the first and last contract.
ListSettings InsuranceList() {
  // VER:VersicherungNr is listed as hidden because no column shows it, yet it is the field that
  // UpdateVersicherungen numbers its records by. The pictures of amounts and date differ from
  // those on the form (Ablauf is @D05.B here, @D06.B there), so a change of display has to be made
  // in each place.
  return {.file = &db::Versicherungen,
          .fileLabel = "Versicherungen",
          .columns = {{.field = "VER:Versicherungsart", .picture = "@s30"},
                      {.field = "VER:VertragsNr", .picture = "@s20"},
                      {.field = "VER:Gesellschaft", .picture = "@s20"},
                      {.field = "VER:VertragsHöhe", .picture = "@n-14"},
                      {.field = "VER:Ablauf", .picture = "@D05.B"},
                      {.field = "VER:Beitrag", .picture = "@n-13.2"}},
          .hiddenFields = {"VER:VersicherungNr"},
          .orders = {{.key = "VER:KEYVERSICHERUNGSART",
                      .stops = StopsKind::Text,
                      .stopsLength = 30,
                      .tab = 1,
                      .title = "Versicherungen Sortiert nach Versicherungsart"},
                     {.key = "VER:KEYVERTRAGNR",
                      .locator = LocatorKind::FirstLetter,
                      .stopReadsOnly = true,
                      .tab = 2,
                      .title = "Versicherungen Sortiert nach VertragsNr"}},
          .form = UpdateVersicherungen};
}

const runtime::ProcedureRegistration registration{"BrowseVersicherungen", BrowseVersicherungen};

}  // namespace

void BrowseVersicherungen() {
  // The members stay open on the thread while the list runs; they are never read here.
  family::RunFamilyList({.procedure = "BrowseVersicherungen",
                         .label = "BROWSEVERSICHERUNGEN$QUICKWINDOW",
                         // Wider than first laid out, so a sum insured of nine digits and the
                         // premium beside it show whole.
                         .width = 372,
                         .format = "80L(2)|M~Versicherungsart~@s30@41L(2)|M~Vertrags Nr~@s20@"
                                   "80L(2)|M~Gesellschaft~@s20@52R(2)|M~Höhe~C(0)@n-14@"
                                   "47R(2)|M~Ablauf~C(0)@D05.B@48D(12)|M~Beitrag~C(0)@n-13.2@",
                         .tabs = {{.type = ui::ControlType::Tab, .use = "?Tab2", .caption = "Versicherungsart"},
                                  {.type = ui::ControlType::Tab, .use = "?Tab3", .caption = "Vertrags Nr."}},
                         .files = {&db::FamilienMitglieder, &db::Versicherungen},
                         .deleteTip = "Daten  löschen"},
                        InsuranceList());
}

}  // namespace lrd
