#pragma once
// What one form is made of, as data: the form machinery (form.h) does the rest. Each
// form procedure fills one FormSpec; settings left empty take the common behaviour.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/browse/list_settings.h"
#include "core/form/drop_lookup.h"
#include "platform/store/declaration.h"
#include "platform/ui/definition.h"

namespace lrd {

// A running number given by the form at once on an insert.
struct AutoNumbering {
  std::string key;    // "ADR:KEYADRESSNR"
  std::string field;  // "ADR:AdressNr"
};

// What a duplicate on another unique key than the form's own shows: message 24 with
// that key's field name, or the insert error 14.
enum class OtherDuplicate { KeyMessage, InsertError };

struct FormSpec {
  std::string procedure;  // placement section and tip procedure: "UpdateAdressRufnummern"
  const store::Declaration* file = nullptr;        // the main file
  std::vector<const store::Declaration*> files;    // every file, in opening order (main included)
  std::function<ui::WindowDef()> window;           // built on the form's thread (binds its buffers)

  // Title: the mode text, then "  (New)" on an insert, else "  (" + titleText() + ")";
  // without titleSuffix the mode text alone.
  std::string insertTitle, changeTitle, deleteTitle;
  std::function<std::string()> titleText;
  bool titleSuffix = true;

  std::optional<AutoNumbering> numbering;
  std::function<void()> prime;  // sets fields of a new record; part of its starting state

  // The form's own unique key for message 24 and its label there ("Kategorie"); without
  // it, the numbering key.
  std::string uniqueKey;
  std::string uniqueKeyLabel;
  OtherDuplicate otherDuplicate = OtherDuplicate::KeyMessage;

  bool deleteAtOpen = false;  // a delete request deletes at once without a window
  // An insert goes on after each save: the next record is reserved from the record as
  // the caller prepared it and the form stays open; closing answers 1 with the record
  // saved last in the buffer once one was saved.
  bool insertSeries = false;

  std::string firstField;    // focus at open: a control's USE name
  std::string failureFocus;  // focus after a failed save; empty: firstField
  std::vector<std::string> historyFields;  // controls where Ctrl+' restores from the history record
  std::vector<std::string> requiredFields;  // controls whose text must not be blank on OK
  std::vector<std::string> linkFields;      // fields set by the caller: never restored from history
  // Spins whose refused value (outside their range) shows message 10 with the range.
  std::vector<std::string> rangeMessages;
  // After the required fields passed, before the record is saved: fields derived from others.
  std::function<void()> beforeSave;

  std::vector<DropLookup> lookups;
  // Lists of child records inside the form (the list engine's settings with one filtered
  // sort order on the link field and ChildListSetting); refreshed on the sheet's events.
  std::vector<ListSettings> childLists;
  std::vector<std::string> tipExclusions;  // USE names: a child list that keeps its own popup

  std::function<void()> snapshot;
  std::function<int(std::uint8_t fromForm)> update;
  std::function<int()> remove;

  // Controls the machinery acts on.
  std::string okControl = "?OK";
  std::string cancelControl = "?Cancel";
  std::string sheetControl = "?CurrentTab";
  std::string trashControl = "?Trash";
};

}  // namespace lrd
