#include "core/browse/list_procedure.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_categories.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

ui::WindowDef CategoryWindow() {
  return {.label = "SELECTKASSENKATEGORIE$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Buchungskategorie wählen",
          .at = {0, 0, 140, 150},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 4, 132, 122},
               .format = "97L(2)|M~Kategorie~C@s20@16L(2)|M~Typ~C(0)@n3@"},
              {.type = ControlType::Button, .use = "?Select", .at = {4, 132, 24, 14}, .tip = "Kategorie wählen",
               .icon = "SELECT.ICO"},
              {.type = ControlType::Button, .use = "?Close", .at = {112, 132, 24, 14}, .tip = "Aktion abbrechen",
               .icon = "EXIT.ICO"},
          }};
}

ListSettings CategoryList() {
  return {.file = &db::KassenKategorie,
          .fileLabel = "KassenKategorie",
          .columns = {{.field = "KAS1:Kategorie", .picture = "@s20"}, {.field = "KAS1:Typ", .picture = "@n3"}},
          .orders = {{.key = "KAS1:KEYKATEGORIE",
                      .locator = LocatorKind::FirstLetter,
                      .stops = StopsKind::Text,
                      .stopsLength = 20}},
          .selectButton = "?Select",
          .closeButton = "?Close",
          .alertKeys = {ui::key::MouseLeft2}};
}

const runtime::ProcedureRegistration registration{"SelectKassenKategorie", SelectKassenKategorie};

}  // namespace

void SelectKassenKategorie() {
  ListProcedure p({.procedure = "SelectKassenKategorie",
                   .window = CategoryWindow(),
                   .files = {&db::KassenKategorie},
                   .tipExclusions = {"?Browse:1"},
                   .resizer = ResizerMode::ByKind},
                  CategoryList());
  p.Run();
}

}  // namespace lrd
