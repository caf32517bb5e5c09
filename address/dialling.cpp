/*
 * Hands a number, with the names in the FAM and ADR record buffers, to the desktop's telephone
 * handler, and shows a message when the request reports failure. The dial functions do not test
 * the number; the checks beside them answer that from the same buffers or, for a list, from the
 * page row.
 */
#include "address/dialling.h"

#include <string>

#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "platform/os/telephony.h"
#include "platform/runtime/global_lock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace lrd {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kTelephone = 1;  // ADR2:KommTyp "Telefon"

// Each text fits a buffer of `size` characters with its terminator.
std::string Part(std::string_view text, std::size_t size) { return text::CutTo(text::TrimRight(text), size - 1); }

}  // namespace

void DialNumber(std::string_view number) {
  bool dialled = false;
  {
    const runtime::BlockingWait wait;
    // Part leaves room for the terminator: a size of 60 passes at most 59 characters, 30 at most
    // 29.
    dialled = os::RequestMakeCall({Part(number, 60), Part(FAM.Name, 60), Part(ADR.Name, 30), Part(ADR.Vorname, 60)});
  }
  if (!dialled)
    ui::Message("Die Nummer kann nicht gewählt werden: Auf diesem Rechner ist kein Programm für Telefonanrufe eingerichtet.",
                "Wählen", ui::Icon::Exclamation);
}

bool CanDialAddress() { return !ADR.Tel.blank(); }

bool CanDialFurtherNumber() { return ADR2.KommTyp == kTelephone && !ADR2.Nummer.blank(); }

std::array<std::int32_t, 4> FurtherNumberColours() { return {-1, ADR2.KommTyp == kTelephone ? kYellow : -1, -1, -1}; }

bool CanDialSelectedRow(const BrowseList& list, std::size_t telColumn) {
  const PageQueue& page = list.Page();
  const int row = list.Selected();
  // The range test must stay first, as it keeps a row of 0 or one past the page from being looked
  // up.
  return row >= 1 && static_cast<std::size_t>(row) <= page.size() &&
         !text::IsBlank(text::ToText(page[static_cast<std::size_t>(row)].values[telColumn]));
}

void DialAddress() { DialNumber(ADR.Tel); }

void DialFurtherNumber() { DialNumber(ADR2.Nummer); }

}  // namespace lrd
