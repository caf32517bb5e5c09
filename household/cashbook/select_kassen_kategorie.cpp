/*
 * Describes the category list as data for RunCategorySelectList, which does all the work on
 * KassenKategorie in the order of its category key.
 */
#include "core/browse/category_select.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_categories.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

const runtime::ProcedureRegistration registration{"SelectKassenKategorie", SelectKassenKategorie};

}  // namespace

void SelectKassenKategorie() {
  // The type is the second column in the format, so its field is supplied through moreColumns in
  // that same position.
  RunCategorySelectList({.procedure = "SelectKassenKategorie",
                         .caption = "Buchungskategorie wählen",
                         .file = &db::KassenKategorie,
                         .fileLabel = "KassenKategorie",
                         .field = "KAS1:Kategorie",
                         .key = "KAS1:KEYKATEGORIE",
                         .format = "97L(2)|M~Kategorie~C@s20@16L(2)|M~Typ~C(0)@n3@",
                         .moreColumns = {{.field = "KAS1:Typ", .picture = "@n3"}},
                         .selectCaption = ""});
}

}  // namespace lrd
