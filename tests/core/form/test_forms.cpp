/*
 * Describes four forms over the address, category, further-number and a private two-key file and
 * registers them as named procedures, so the form machinery can be run against a store. Controls
 * are bound to the record buffers, and those buffers carry the data between store, form and test.
 * The address form's save and delete first consult a shared script, which may answer in place of
 * the integrity routines. RegisterTestForms has to run before a closure from CallForm does,
 * because forms are found by name. The helpers at the end write and read records without going
 * through a form.
 */
#include "test_forms.h"

#include "core/form/form.h"
#include "core/integrity/integrity.h"
#include "core/messages/saved_error.h"
#include "core/store/address_files.h"
#include "core/store/use_counter.h"
#include "platform/ui/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"

namespace lrd::testing {

namespace {

using ui::ControlType;

// Takes the next result off the queue it is given. An empty queue yields 0, which the callers read
// as "do the real work", so {1, 0, 2} makes the first save fail, lets the second through and
// answers 2 to the third.
int Scripted(std::deque<int>& results) {
  if (results.empty()) return 0;
  const int r = results.front();
  results.pop_front();
  return r;
}

// A scripted result returns before the counter and the store are touched. The counter goes up
// before the integrity routine runs, so a real save that fails is counted too.
int UpdateAddress(std::uint8_t fromForm) {
  if (const int r = Scripted(Script().updateResults)) {
    // The buffer must hold the other version before the form sees result 2. The hook is optional,
    // and calling an empty std::function would throw.
    if (r == 2 && Script().otherStation) Script().otherStation();
    return r;
  }
  ++Script().updates;
  return IntegrityUpdateAdressen(fromForm);
}

// Works like UpdateAddress but without the hook: a scripted 2 is handed on like any other non-zero
// result.
int DeleteAddress() {
  if (const int r = Scripted(Script().deleteResults)) return r;
  ++Script().deletes;
  return IntegrityDeleteAdressen();
}

// Empty fields keep their separators: number 7, category "Freunde", name "Meier" and no memo give
// "7|Freunde|Meier|".
std::string Row(const AdressenRecord& r) {
  return std::to_string(r.AdressNr) + "|" + r.Kategorie.str() + "|" + r.Name.str() + "|" + r.Notizen;
}

struct TwoKeysRecord {
  std::int32_t Nr = 0;
  text::Str<20> Name;
};
// Each thread has its own copy, so a record filled in on one thread is not visible in the buffer
// of another.
thread_local TwoKeysRecord FT;

}  // namespace

// The buffer is given as a function, not a pointer, because the address of FT differs from thread
// to thread. The 24 record bytes are 4 for Nr and 20 for Name, so a changed field needs a changed
// size here.
const store::Declaration TwoKeysFile{
    {.label = "ZweiSchluessel", .prefix = "FT", .name = "LD\\!FORMTEST.KDB", .recordBytes = 24},
    {store::Field("Nr", &TwoKeysRecord::Nr), store::Field("Name", &TwoKeysRecord::Name)},
    {store::Key("KEYNR", {"Nr"}, store::P), store::Key("KEYNAME", {"Name"}, store::U)},
    [] { return &FT; }};

// Built on the first call and then kept for the life of the process. Results or counts left by one
// test are still there for the next one unless it resets them.
SaveScript& Script() {
  static SaveScript script;
  return script;
}

// Saves and deletes go through UpdateAddress and DeleteAddress, which is what lets the script step
// in. The child list shows the further numbers whose ADR2:AdressNr equals the current address
// number, and parentKey supplies that same number. Its form is looked up by name only when the
// list calls it, so "TestRufnummer" must be registered by then, though not when this description
// is built.
FormSpec AddressTestForm() {
  return FormSpec{
      .procedure = "TestAdresse",
      .file = &db::Adressen,
      .files = {&db::Adressen, &db::AdressKategorie, &db::AdressRufnummern},
      .window =
          [] {
            // The "?..." names are the link to the settings below: firstField, historyFields,
            // lookups and the child list's buttons refer to these controls by string, so a renamed
            // control must be renamed there as well.
            return ui::WindowDef{
                .label = "TESTADRESSE$QUICKWINDOW",
                .caption = "Test",
                .at = {0, 0, 200, 120},
                .resizable = true,
                .controls = {
                    {.type = ControlType::Sheet,
                     .use = "?CurrentTab",
                     .value = 1,
                     .children = {{.type = ControlType::Tab,
                                   .use = "?Tab:1",
                                   .caption = "Allgemein",
                                   .children = {
                                       {.type = ControlType::Entry, .use = "?ADR:AdressNr", .picture = "@n-13",
                                        .bound = ui::Bind(ADR.AdressNr)},
                                       {.type = ControlType::Combo, .use = "?ADR:Kategorie", .picture = "@s20",
                                        .bound = ui::Bind(ADR.Kategorie)},
                                       {.type = ControlType::Entry, .use = "?ADR:Name", .picture = "@s20",
                                        .bound = ui::Bind(ADR.Name)},
                                       {.type = ControlType::Text, .use = "?ADR:Notizen", .bound = ui::Bind(ADR.Notizen)},
                                       {.type = ControlType::List, .use = "?Rufnummern", .at = {4, 60, 150, 40},
                                        .format = "80L~Nummer~@s30@"},
                                       {.type = ControlType::Button, .use = "?Insert", .caption = "&Einfügen"},
                                       {.type = ControlType::Button, .use = "?Change", .caption = "&Ändern"},
                                       {.type = ControlType::Button, .use = "?Delete", .caption = "&Löschen"},
                                   }}}},
                    {.type = ControlType::Image, .use = "?Trash", .hidden = true},
                    {.type = ControlType::Button, .use = "?OK", .caption = "&OK", .tip = "Daten speichern"},
                    {.type = ControlType::Button, .use = "?Cancel", .caption = "&Abbrechen", .tip = "Aktion abbrechen"},
                }};
          },
      .insertTitle = "Adresse erfassen",
      .changeTitle = "Adresse bearbeiten",
      .deleteTitle = "Adresse löschen ?",
      .titleText = [] { return ADR.Name.str(); },
      .numbering = AutoNumbering{"ADR:KEYADRESSNR", "ADR:AdressNr"},
      .firstField = "?ADR:Name",
      .historyFields = {"?ADR:AdressNr", "?ADR:Kategorie", "?ADR:Name", "?ADR:Notizen"},
      .lookups = {{"?ADR:Kategorie", &db::AdressKategorie, "ADR1:KEYKATEGORIE", "ADR1:Kategorie", "TestKategorie"}},
      .childLists = {ListSettings{
          .file = &db::AdressRufnummern,
          .fileLabel = "AdressRufnummern",
          .columns = {{.field = "ADR2:Nummer", .picture = "@s30"}},
          .orders = {{.key = "ADR2:KEYADRESSNR",
                      .filter = ListFilterSetting{.expression = "ADR2:AdressNr = BRW2::Sort1:Reset:ADR:AdressNr",
                                                  .resetName = "BRW2::Sort1:Reset:ADR:AdressNr",
                                                  .keyField = "ADR2:AdressNr",
                                                  .liveFile = &db::Adressen,
                                                  .liveField = "ADR:AdressNr"},
                      .stops = StopsKind::Number}},
          .list = "?Rufnummern",
          .insertButton = "?Insert",
          .changeButton = "?Change",
          .deleteButton = "?Delete",
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .childList = ChildListSetting{.linkField = "ADR2:AdressNr", .parentKey = [] { return text::Value{ADR.AdressNr}; }},
          .form = [] { runtime::FindProcedure("TestRufnummer")(); },
      }},
      .snapshot = IntegritySnapshotAdressen,
      .update = UpdateAddress,
      .remove = DeleteAddress,
  };
}

// Unlike the address form, this one has no automatic number: the category name is itself the
// unique key and a required field. Its saves go straight to the integrity routines, so Script()
// neither counts nor alters them.
FormSpec CategoryTestForm() {
  return FormSpec{
      .procedure = "TestKategorie",
      .file = &db::AdressKategorie,
      .files = {&db::AdressKategorie},
      .window =
          [] {
            return ui::WindowDef{
                .label = "TESTKATEGORIE$QUICKWINDOW",
                .caption = "Kategorie",
                .at = {0, 0, 120, 60},
                .controls = {
                    {.type = ControlType::Entry, .use = "?ADR1:Kategorie", .picture = "@s20", .bound = ui::Bind(ADR1.Kategorie)},
                    {.type = ControlType::Button, .use = "?OK", .caption = "&OK"},
                    {.type = ControlType::Button, .use = "?Cancel", .caption = "&Abbrechen"},
                }};
          },
      .insertTitle = "Kategorie erfassen",
      .changeTitle = "Kategorie bearbeiten",
      .deleteTitle = "Kategorie löschen ?",
      .titleText = [] { return std::string("Adresskategorie"); },
      .uniqueKey = "ADR1:KEYKATEGORIE",
      .uniqueKeyLabel = "Kategorie",
      .deleteAtOpen = true,
      .firstField = "?ADR1:Kategorie",
      .historyFields = {"?ADR1:Kategorie"},
      .requiredFields = {"?ADR1:Kategorie"},
      .snapshot = IntegritySnapshotAdressKategorie,
      .update = IntegrityUpdateAdressKategorie,
      .remove = IntegrityDeleteAdressKategorie,
  };
}

// The caller picks how a duplicate in the other unique key is treated; everything else is the same
// for both variants, including the procedure name. Nr is numbered automatically, which leaves Name
// as the field a test makes collide. There is no integrity routine for this file, so remove turns
// the store's true or false into the usual 0 for done and 1 for failed.
FormSpec TwoKeysTestForm(OtherDuplicate other) {
  return FormSpec{
      .procedure = "TestZweiSchluessel",
      .file = &TwoKeysFile,
      .files = {&TwoKeysFile},
      .window =
          [] {
            // Evaluated when the function is called, so Bind gets the FT of the calling thread.
            // Built once in advance, the window would be tied to the buffer of whichever thread
            // did that.
            return ui::WindowDef{
                .label = "TESTZWEI$QUICKWINDOW",
                .caption = "Zwei",
                .at = {0, 0, 120, 60},
                .controls = {
                    {.type = ControlType::Entry, .use = "?FT:Nr", .picture = "@n-13", .bound = ui::Bind(FT.Nr)},
                    {.type = ControlType::Entry, .use = "?FT:Name", .picture = "@s20", .bound = ui::Bind(FT.Name)},
                    {.type = ControlType::Button, .use = "?OK", .caption = "&OK"},
                    {.type = ControlType::Button, .use = "?Cancel", .caption = "&Abbrechen"},
                }};
          },
      .insertTitle = "Zwei erfassen",
      .numbering = AutoNumbering{"FT:KEYNR", "FT:Nr"},
      .otherDuplicate = other,
      .firstField = "?FT:Name",
      .remove = [] { return store::Delete(TwoKeysFile) ? 0 : 1; },
  };
}

// The filler captures the arguments by reference, so it must have run by the time StoreRecord
// returns.
void AddTwoKeys(int number, const std::string& name) {
  StoreRecord(TwoKeysFile, [&] {
    FT.Nr = number;
    FT.Name = name;
  });
}

// The title comes from ADR.Name, the parent address, so that record has to be in the address
// buffer when the form is called. The link field ADR2:AdressNr ties the new number to it.
FormSpec FurtherNumberTestForm() {
  return FormSpec{
      .procedure = "TestRufnummer",
      .file = &db::AdressRufnummern,
      .files = {&db::AdressRufnummern},
      .window =
          [] {
            return ui::WindowDef{
                .label = "TESTRUFNUMMER$QUICKWINDOW",
                .caption = "Rufnummer",
                .at = {0, 0, 120, 60},
                .controls = {
                    {.type = ControlType::Entry, .use = "?ADR2:AdressNr", .picture = "@n-13", .bound = ui::Bind(ADR2.AdressNr)},
                    {.type = ControlType::Entry, .use = "?ADR2:Nummer", .picture = "@s30", .bound = ui::Bind(ADR2.Nummer)},
                    {.type = ControlType::Button, .use = "?OK", .caption = "&OK"},
                    {.type = ControlType::Button, .use = "?Cancel", .caption = "&Abbrechen"},
                }};
          },
      .insertTitle = "Rufnummer erfassen",
      .changeTitle = "Rufnummer bearbeiten",
      .deleteTitle = "Rufnummer löschen ?",
      .titleText = [] { return ADR.Name.str(); },
      .firstField = "?ADR2:Nummer",
      .linkFields = {"ADR2:AdressNr"},
      .snapshot = IntegritySnapshotAdressRufnummern,
      .update = IntegrityUpdateAdressRufnummern,
      .remove = IntegrityDeleteAdressRufnummern,
  };
}

// The descriptions are static because the registered lambdas refer to them long after this
// function has returned. A repeated call registers the names again but reuses the descriptions
// built the first time.
void RegisterTestForms() {
  static const FormSpec further = FurtherNumberTestForm();
  runtime::RegisterProcedure("TestRufnummer", [] { RunForm(further); });
  static const FormSpec address = AddressTestForm();
  static const FormSpec category = CategoryTestForm();
  static const FormSpec twoKeys = TwoKeysTestForm(OtherDuplicate::KeyMessage);
  static const FormSpec twoKeys14 = TwoKeysTestForm(OtherDuplicate::InsertError);
  runtime::RegisterProcedure("TestZweiSchluessel", [] { RunForm(twoKeys); });
  runtime::RegisterProcedure("TestZweiSchluessel14", [] { RunForm(twoKeys14); });
  runtime::RegisterProcedure("TestAdresse", [] { RunForm(address); });
  runtime::RegisterProcedure("TestKategorie", [] { RunForm(category); });
}

// The name, request and prepare step are copied into the closure, but the result is held by
// reference and must outlive the run.
std::function<void()> CallForm(const std::string& procedure, int request, std::function<void()> prepare,
                               CallResult& result) {
  return [procedure, request, prepare, &result] {
    UseFile(db::Adressen);
    UseFile(db::AdressKategorie);
    // Both files are open by now, so prepare may read records. RequestCode is set after it, so
    // nothing done in prepare can replace the request.
    if (prepare) prepare();
    RequestCode = request;
    runtime::FindProcedure(procedure)();
    result.response = ResponseCode;
    // Read while the files are still in use, right after the form returns, so it is the number the
    // form left in the buffer.
    result.number = ADR.AdressNr;
    ReleaseFile(db::AdressKategorie);
    ReleaseFile(db::Adressen);
  };
}

std::vector<std::string> Addresses() {
  return ReadRecords(db::Adressen, "ADR:KEYADRESSNR", [] { return Row(ADR); });
}

std::vector<std::string> Categories() {
  return ReadRecords(db::AdressKategorie, "ADR1:KEYKATEGORIE", [] { return ADR1.Kategorie.str(); });
}

// Stores the record without UpdateAddress, so Script().updates stays at the number of saves made
// by the form.
void AddAddress(int number, const std::string& name, const std::string& memo, const std::string& category) {
  StoreRecord(db::Adressen, [&] {
    ADR.AdressNr = number;
    ADR.Name = name;
    ADR.Notizen = memo;
    ADR.Kategorie = category;
  });
}

void AddCategory(const std::string& name) {
  StoreRecord(db::AdressKategorie, [&] { ADR1.Kategorie = name; });
}

std::vector<std::string> FurtherNumbers() {
  return ReadRecords(db::AdressRufnummern, nullptr, [] { return std::to_string(ADR2.AdressNr) + "|" + ADR2.Nummer.str(); });
}

void AddFurtherNumber(int address, const std::string& number) {
  StoreRecord(db::AdressRufnummern, [&] {
    ADR2.AdressNr = address;
    ADR2.Nummer = number;
  });
}

}  // namespace lrd::testing
