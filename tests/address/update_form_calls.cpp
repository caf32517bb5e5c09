#include "update_form_calls.h"

#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "core/store/use_counter.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"

namespace lrd::testing {
namespace {

const store::Declaration* FileByLabel(std::string_view label) {
  for (const store::Declaration* d : {&db::Adressen, &db::AdressKategorie, &db::AdressRufnummern})
    if (d->label() == label) return d;
  return nullptr;
}

void Write(const store::Declaration& file, const std::function<void()>& fill) {
  if (!store::Open(file)) {
    store::Create(file);
    store::Open(file);
  }
  store::Clear(file);
  fill();
  store::Add(file);
  store::Close(file);
}

std::vector<std::string> ReadAll(const store::Declaration& file, const char* key, const std::function<std::string()>& row) {
  std::vector<std::string> rows;
  if (!store::Open(file)) return rows;
  key ? store::SetOrder(file, *file.key(key)) : store::SetRecordOrder(file);
  while (store::Next(file)) rows.push_back(row());
  store::Close(file);
  return rows;
}

}  // namespace

std::function<void()> CallFormWith(void (*form)(), int request, std::function<void()> prepare, FormCall& call) {
  return [form, request, prepare, &call] {
    const store::Declaration* files[] = {&db::Familie, &db::Adressen, &db::AdressKategorie, &db::AdressRufnummern};
    for (const auto* f : files) UseFile(*f);
    if (prepare) prepare();
    RequestCode = request;
    form();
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
  Write(db::AdressKategorie, [&] { ADR1.Kategorie = name; });
}

void StoreAddress(int number, const std::string& name, const std::string& category) {
  Write(db::Adressen, [&] {
    ADR.AdressNr = number;
    ADR.Name = name;
    ADR.Kategorie = category;
  });
}

void StoreFurtherNumber(int address, int kind, const std::string& label, const std::string& number) {
  Write(db::AdressRufnummern, [&] {
    ADR2.AdressNr = address;
    ADR2.KommTyp = static_cast<std::uint8_t>(kind);
    ADR2.Bezeichnung = label;
    ADR2.Nummer = number;
  });
}

std::vector<std::string> StoredCategories() {
  return ReadAll(db::AdressKategorie, "ADR1:KEYKATEGORIE", [] { return ADR1.Kategorie.str(); });
}

std::vector<std::string> StoredAddressCategories() {
  return ReadAll(db::Adressen, "ADR:KEYADRESSNR",
                 [] { return std::to_string(ADR.AdressNr) + "|" + ADR.Kategorie.str(); });
}

std::vector<std::string> StoredFurtherNumbers() {
  return ReadAll(db::AdressRufnummern, nullptr, [] {
    return std::to_string(ADR2.AdressNr) + "|" + std::to_string(ADR2.KommTyp) + "|" + ADR2.Bezeichnung.str() + "|" +
           ADR2.Nummer.str();
  });
}

}  // namespace lrd::testing
