/*
 * Describes the form for one category, bound directly to the KAS1 buffer, and leaves its whole
 * course to RunForm. Spec supplies the window, the starting values, the checks and the integrity
 * functions that save or delete the record. The caller prepares KAS1 beforehand, and what it puts
 * there decides which type a new category starts with.
 */
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_categories.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using ui::ControlType;

// The radio values 1 and 2 are the same type codes the bookings carry, so a category and its
// bookings can be matched by type.
ui::WindowDef Window() {
  return FormWindow(
      {.label = "UPDATEKASSENKATEGORIE$QUICKWINDOW",
       .caption = "Buchungskategorie anlegen",
       .width = 190,
       .height = 84,
       .tabs = {{.type = ControlType::Tab,
                 .use = "?Tab:1",
                 .caption = "Allgemein",
                 .children =
                     {
                         {.type = ControlType::Option,
                          .use = "?KAS1:Typ",
                          .caption = "Typ",
                          .at = {10, 20, 120, 18},
                          .bound = ui::Bind(KAS1.Typ),
                          .children = {{.type = ControlType::Radio, .use = "?KAS1:Typ:Radio1", .caption = "Einnahme",
                                        .at = {14, 26, 50, 10}, .value = 1},
                                       {.type = ControlType::Radio, .use = "?KAS1:Typ:Radio2", .caption = "Ausgabe",
                                        .at = {70, 26, 50, 10}, .value = 2}}},
                         {.type = ControlType::Prompt, .caption = "Kategorie:", .at = {10, 42, 40, 10}},
                         {.type = ControlType::Entry, .use = "?KAS1:Kategorie", .at = {54, 42, 110, 10},
                          .picture = "@s20", .bound = ui::Bind(KAS1.Kategorie)},
                     }}},
       .trash = false});
}

// Built on first use and then kept; the lambdas read KAS1 when they are called, so each opening
// works with the record of that moment.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateKassenKategorie",
      .file = &db::KassenKategorie,
      .files = {&db::KassenKategorie},
      .window = Window,
      .insertTitle = "Kategorie erfassen",
      .changeTitle = "Kategorie benennen",
      .titleText = [] { return std::string(KAS1.Kategorie.str()); },
      // A caller that works with a type (the booking form) proposes it.
      .prime =
          [] {
            // Only an unset type is filled in. A cleared buffer holds 0 and becomes 1, income,
            // while a 2 proposed by the booking form stays 2, so the new category appears in the
            // list it was added from.
            if (KAS1.Typ == 0) KAS1.Typ = 1;
          },
      .uniqueKey = "KAS1:KEYKATEGORIE",
      .uniqueKeyLabel = "Kategorie",
      .deleteAtOpen = true,
      .firstField = "?KAS1:Typ:Radio1",
      .historyFields = {"?KAS1:Typ", "?KAS1:Kategorie"},
      // A blank category could never be listed, changed or deleted.
      .requiredFields = {"?KAS1:Kategorie"},
      .snapshot = IntegritySnapshotKassenKategorie,
      .update = IntegrityUpdateKassenKategorie,
      .remove = IntegrityDeleteKassenKategorie,
  };
  return spec;
}

// The booking form's lookup names its form by this string, so the two must stay equal.
const runtime::ProcedureRegistration registration{"UpdateKassenKategorie", UpdateKassenKategorie};

}  // namespace

// The general form is enough here because no control needs handling of its own, unlike the booking
// form with its subclass.
void UpdateKassenKategorie() { RunForm(Spec()); }

}  // namespace lrd
