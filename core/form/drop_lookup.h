#pragma once
// A form's drop list filled from a lookup file (the category of an address): the list
// holds every value of the lookup file, and a typed value the file does not hold opens
// the lookup file's form to add it.
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/declaration.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

struct DropLookup {
  std::string control;                     // the drop field: "?ADR:Kategorie"
  const store::Declaration* file = nullptr;  // the lookup file: AdressKategorie
  std::string key;                         // its key order: "ADR1:KEYKATEGORIE"
  std::string field;                       // its value field: "ADR1:Kategorie"
  std::string form;                        // its form's procedure: "UpdateAdressKategorie"
  std::string filter;  // over bound names, the values offered: "KAS1:Typ = CurrType"; empty: all
  // Sets more of the lookup record before its form is called for a typed value.
  std::function<void()> primeForm;
};

// Fills the drop list from the lookup file in key order and selects the entry equal to
// the record's field. The field keeps its value, listed or not: filling a list never
// changes the record. False after a read error (message 35 with the lookup file's label
// shown).
bool FillDropList(ui::Window& window, const store::Declaration& record, const DropLookup& lookup);

// Accepted of the drop field: a listed value takes the list's spelling; a blank value
// and the value the record was opened with (`opened`) stay as they are; any other value
// is put into the lookup file's buffer and its form is called with request 1. Answer 1
// refills the list and accepts the field again; any other answer gives the focus back
// to the drop field.
void AcceptDropField(ui::Window& window, const store::Declaration& record, const DropLookup& lookup,
                     std::string_view opened);

}  // namespace lrd
