/*
 * Gives the cash book tests direct access to the bookings and categories, past the windows. Rows
 * are written through the shared buffers KAS and KAS1 and read back as text joined by bars, so
 * that a test can compare whole tables. CallCashForm wraps a form as the cash book would call it,
 * with its files in use and a record prepared by the Read functions.
 */
#include "cash_store.h"

#include "core/store/cash_files.h"
#include "core/store/use_counter.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace lrd::testing {
namespace {

// Cuts trailing blanks, so expected rows can be written without padding.
std::string Clip(const std::string& s) { return std::string(text::TrimRight(s)); }

}  // namespace

void StoreBooking(const Booking& b) {
  StoreRecord(db::Kasse, [&] {
    KAS.KASSENR = b.number;
    KAS.Datum = static_cast<std::int32_t>(b.date);
    // Month and year are stored beside the date and derived from it here: 10.1.2025 gives 1 and
    // 2025, and no date gives 0 for both.
    KAS.Monat = static_cast<std::uint8_t>(b.date ? text::Month(b.date) : 0);
    // A year given by the test goes before the date's own, so a row can hold a year that differs
    // from its date.
    KAS.Jahr = b.storedYear ? b.storedYear : b.date ? text::Year(b.date) : 0;
    KAS.Typ = static_cast<std::uint8_t>(b.type);
    KAS.Kategorie = b.category;
    // The amount must be readable as a number, because the result is used without a check.
    KAS.Betrag.Assign(*text::Decimal::FromText(b.amount));
    KAS.Kurztext = b.text;
  });
}

void StoreCashCategory(int type, const std::string& name) {
  StoreRecord(db::KassenKategorie, [&] {
    KAS1.Typ = static_cast<std::uint8_t>(type);
    KAS1.Kategorie = name;
  });
}

std::vector<std::string> StoredBookings() {
  // Rows come in booking number order, whatever order they were stored in.
  return ReadRecords(db::Kasse, "KAS:KEYKASSENR", [] {
    return std::to_string(KAS.KASSENR) + "|" + text::Format(static_cast<std::int64_t>(KAS.Datum), "@D06.") + "|" +
           std::to_string(KAS.Monat) + "|" + std::to_string(KAS.Jahr) + "|" + std::to_string(KAS.Typ) + "|" +
           Clip(KAS.Kategorie.str()) + "|" + KAS.Betrag.value().ToString() + "|" + Clip(KAS.Kurztext.str());
  });
}

std::vector<std::string> StoredCashCategories() {
  return ReadRecords(db::KassenKategorie, "KAS1:KEYKATEGORIE",
                 [] { return std::to_string(KAS1.Typ) + "|" + Clip(KAS1.Kategorie.str()); });
}

// The returned function keeps a reference to call, which must therefore live until the form has
// ended; the other arguments are copied.
std::function<void()> CallCashForm(void (*form)(), int request, std::function<void()> prepare, CashFormCall& call) {
  return [form, request, prepare, &call] {
    const store::Declaration* files[] = {&db::Kasse, &db::KassenKategorie};
    // The files come into use before prepare runs, as it may read a record from them.
    for (const auto* f : files) UseFile(*f);
    if (prepare) prepare();
    // Set last before the form, so nothing in prepare can change it.
    RequestCode = request;
    form();
    // Taken before the files are released, so that their closing cannot affect the answer.
    call.response = ResponseCode;
    for (const auto* f : files) ReleaseFile(*f);
  };
}

bool ReadBooking(int number) {
  // The buffer is emptied first, so that only the number set next is left in it for the read by
  // key.
  store::Clear(db::Kasse);
  KAS.KASSENR = number;
  store::Watch(db::Kasse);
  return store::Get(db::Kasse, *db::Kasse.key("KAS:KEYKASSENR"));
}

// Works like ReadBooking, with the category text as the key. The file must be in use, as
// CallCashForm arranges.
bool ReadCashCategory(const std::string& name) {
  store::Clear(db::KassenKategorie);
  KAS1.Kategorie = name;
  store::Watch(db::KassenKategorie);
  return store::Get(db::KassenKategorie, *db::KassenKategorie.key("KAS1:KEYKATEGORIE"));
}

std::string BoxText(const Driver& driver) {
  // The request is kept in a local, because box points into it.
  const auto pending = driver.PendingModal();
  const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
  // Also the answer when some other kind of modal is pending, so a failed comparison shows that no
  // message box was there.
  return box ? box->text : "<none>";
}

}  // namespace lrd::testing
