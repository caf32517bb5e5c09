#include "address/select_adress_kategorie.h"

#include "core/browse/list_procedure.h"
#include "core/store/address_files.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/keys.h"

namespace lrd {

namespace {

using ui::ControlType;

ui::WindowDef CategoryWindow() {
  return {.label = "SELECTADRESSKATEGORIE$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Adresskategorien",
          .at = {0, 0, 120, 150},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 4, 112, 122}, .format = "80L~Kategorie~C@s20@"},
              {.type = ControlType::Button, .use = "?Select", .caption = "&Selektieren", .at = {4, 132, 60, 14},
               .tip = "Kategorie wählen"},
              {.type = ControlType::Button, .use = "?Close", .at = {96, 132, 20, 14}, .tip = "Aktion abbrechen"},
          }};
}

ListSettings CategoryList() {
  return {.file = &db::AdressKategorie,
          .fileLabel = "AdressKategorie",
          .columns = {{.field = "ADR1:Kategorie", .picture = "@s20"}},
          .orders = {{.key = "ADR1:KEYKATEGORIE",
                      .locator = LocatorKind::FirstLetter,
                      .stops = StopsKind::Text,
                      .stopsLength = 20}},
          .selectButton = "?Select",
          .closeButton = "?Close",
          .alertKeys = {ui::key::MouseLeft2}};
}

const runtime::ProcedureRegistration registration{"SelectAdressKategorie", SelectAdressKategorie};

}  // namespace

ListFilterSetting AddressCategoryFilter() {
  return {.expression = "UPPER(ADR:Kategorie) = UPPER(BRW1::Sort1:Reset:ADR1:Kategorie)",
          .resetName = "BRW1::Sort1:Reset:ADR1:Kategorie",
          .keyField = "ADR:Kategorie",
          .liveFile = &db::AdressKategorie,
          .liveField = "ADR1:Kategorie"};
}

void SelectAdressKategorie() {
  ListProcedure p({.procedure = "SelectAdressKategorie",
                   .window = CategoryWindow(),
                   .files = {&db::AdressKategorie},
                   .tipExclusions = {"?Browse:1"},
                   .resizer = ResizerMode::ByKind},
                  CategoryList());
  p.Run();
}

}  // namespace lrd
