/*
 * Lets the user pick an address category and supplies the filter that narrows an address list to
 * it. The two halves meet in the ADR1 buffer, where the picker leaves its category and the filter
 * finds it.
 */
#include "address/select_adress_kategorie.h"

#include "core/browse/category_select.h"
#include "core/store/address_files.h"
#include "platform/runtime/procedures.h"

namespace lrd {

namespace {

const runtime::ProcedureRegistration registration{"SelectAdressKategorie", SelectAdressKategorie};

}  // namespace

ListFilterSetting AddressCategoryFilter() {
  // The name on the right of the comparison must be spelled exactly like resetName. With UPPER on
  // both sides, "Privat" also finds "PRIVAT".
  return {.expression = "UPPER(ADR:Kategorie) = UPPER(BRW1::Sort1:Reset:ADR1:Kategorie)",
          .resetName = "BRW1::Sort1:Reset:ADR1:Kategorie",
          .keyField = "ADR:Kategorie",
          .liveFile = &db::AdressKategorie,
          .liveField = "ADR1:Kategorie"};
}

void SelectAdressKategorie() {
  RunCategorySelectList({.procedure = "SelectAdressKategorie",
                         .caption = "Adresskategorien",
                         .file = &db::AdressKategorie,
                         .fileLabel = "AdressKategorie",
                         .field = "ADR1:Kategorie",
                         .key = "ADR1:KEYKATEGORIE",
                         .format = "80L~Kategorie~C@s20@",
                         .width = 120,
                         .icons = false});
}

}  // namespace lrd
