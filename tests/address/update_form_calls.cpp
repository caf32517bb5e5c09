/*
 * Builds a closure that opens four files, fills the buffers, runs a form and records its response,
 * and offers helpers that write address records and list them again as text. Record data passes
 * through the shared buffers ADR, ADR1 and ADR2: the storing helpers fill them inside a callback,
 * and the listing helpers turn their contents into one string per record.
 */
#include "update_form_calls.h"

#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "core/store/use_counter.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"

namespace lrd::testing {
namespace {

// Yields null for a label outside these three, so the family file, which CallFormWith also opens,
// is not reachable by label.
const store::Declaration* FileByLabel(std::string_view label) {
  for (const store::Declaration* d : {&db::Adressen, &db::AdressKategorie, &db::AdressRufnummern})
    if (d->label() == label) return d;
  return nullptr;
}

}  // namespace

std::function<void()> CallFormWith(void (*form)(), int request, std::function<void()> prepare, FormCall& call) {
  // The FormCall is captured by reference and the rest by value, so it must outlive the closure's
  // run on the other thread.
  return [form, request, prepare, &call] {
    const store::Declaration* files[] = {&db::Familie, &db::Adressen, &db::AdressKategorie, &db::AdressRufnummern};
    for (const auto* f : files) UseFile(*f);
    if (prepare) prepare();
    RequestCode = request;
    form();
    // Recorded before the hook runs, so a hook that changes ResponseCode cannot alter the result;
    // the files stay open until the hook is done.
    call.response = ResponseCode;
    if (call.after) call.after();
    for (const auto* f : files) ReleaseFile(*f);
  };
}

bool ReadForForm(const char* file, const char* key) {
  const store::Declaration& d = *FileByLabel(file);
  store::Watch(d);
  return store::Get(d, *d.key(key));
}

void StoreCategory(const std::string& name) {
  StoreRecord(db::AdressKategorie, [&] { ADR1.Kategorie = name; });
}

void StoreAddress(int number, const std::string& name, const std::string& category) {
  StoreRecord(db::Adressen, [&] {
    ADR.AdressNr = number;
    ADR.Name = name;
    ADR.Kategorie = category;
  });
}

void StoreFurtherNumber(int address, int kind, const std::string& label, const std::string& number) {
  StoreRecord(db::AdressRufnummern, [&] {
    ADR2.AdressNr = address;
    ADR2.KommTyp = static_cast<std::uint8_t>(kind);
    ADR2.Bezeichnung = label;
    ADR2.Nummer = number;
  });
}

std::vector<std::string> StoredCategories() {
  return ReadRecords(db::AdressKategorie, "ADR1:KEYKATEGORIE", [] { return ADR1.Kategorie.str(); });
}

std::vector<std::string> StoredAddressCategories() {
  return ReadRecords(db::Adressen, "ADR:KEYADRESSNR",
                 [] { return std::to_string(ADR.AdressNr) + "|" + ADR.Kategorie.str(); });
}

std::vector<std::string> StoredFurtherNumbers() {
  return ReadRecords(db::AdressRufnummern, nullptr, [] {
    return std::to_string(ADR2.AdressNr) + "|" + std::to_string(ADR2.KommTyp) + "|" + ADR2.Bezeichnung.str() + "|" +
           ADR2.Nummer.str();
  });
}

}  // namespace lrd::testing
