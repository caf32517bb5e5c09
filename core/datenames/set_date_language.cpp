#include "core/datenames/set_date_language.h"

#include "core/datenames/date_name_file.h"
#include "core/datenames/date_names.h"
#include "platform/runtime/halt.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/ui/message_box.h"

namespace lrd {

namespace {

// The platform's stop box: Abort ends the program, Ignore goes on.
void StopBox() {
  std::string text = store::Error();
  if (ui::Message(text, "Stop", ui::Icon::Stop, ui::button::Abort | ui::button::Ignore, ui::button::Abort) ==
      ui::button::Abort)
    runtime::Halt(text);
}

template <std::size_t N, std::size_t M>
void PutName(std::array<text::Str<N>, M>& table, const auto& value) {
  if (DT.NUMBER >= 1 && DT.NUMBER <= M) table[DT.NUMBER - 1] = value;
}

void TakeRecord() {
  auto& t = DateNames;
  switch (DT.SUBJECT) {
    case kMonthNames:
      PutName(t.months, DT.TRANSLATION);
      PutName(t.monthAbbreviations, DT.ABBREVIATION);
      break;
    case kWeekdayNames:
      PutName(t.weekdays, DT.TRANSLATION);
      PutName(t.weekdayAbbreviations, DT.ABBREVIATION);
      break;
    case kSeasonNames: PutName(t.seasons, DT.TRANSLATION); break;
    case kZodiacNames: PutName(t.zodiac, DT.TRANSLATION); break;
    case kDayPartNames: PutName(t.dayParts, DT.TRANSLATION); break;
    default: break;
  }
}

}  // namespace

void SetDateLanguage(std::string_view language) {
  const auto& file = db::DateTime;
  // The program's own file: read only, so it is never changed, not even an empty one.
  if (!store::Open(file, store::kReadOnlyMode)) {
    StopBox();
    return;
  }
  store::Clear(file);
  DT.LANGUAGE = language;
  // One query reads the language's names (and the next language's first), not one a name.
  const auto& t = DateNames;
  const int names = static_cast<int>(t.months.size() + t.weekdays.size() + t.seasons.size() + t.zodiac.size() +
                                     t.dayParts.size()) + 1;
  store::View view(file);
  view.SetOrder(file.primaryKey());
  if (view.Open()) {
    view.ResetFromBuffer();
    store::ReadAhead ahead(view, names);
    while (view.Next() && DT.LANGUAGE == language) TakeRecord();
  }
  if (!store::Close(file)) StopBox();
}

}  // namespace lrd
