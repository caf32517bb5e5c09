/*
 * Holds the settings of a tip's pieces in one sorted vector and converts them from and to memo
 * text. Reading and rebinding both end in Store, which clips every field and keeps the order that
 * the writer needs to put each group under one header. The memo carries no piece texts, so after
 * reading, RecordPieceTexts has to run against the old pieces before Rebind can follow a piece to
 * its new name.
 */
#include "tips/markup/tip_piece_settings.h"

#include <algorithm>

#include "platform/text/text.h"

namespace lrd {

namespace {

constexpr std::size_t kGroupChars = 20;
constexpr std::size_t kKeyChars = 20;
constexpr std::size_t kValueChars = 60;
constexpr std::size_t kPieceTextChars = 80;
// The code point of kSettingSeparator, since the reader goes through the memo by code points and
// not by bytes.
constexpr char32_t kSeparator = 0xAB;

std::string Clipped(std::string_view s) { return std::string(text::TrimRight(s)); }

bool Before(const TipSetting& a, std::string_view group, std::string_view key) {
  const int g = text::CompareExact(a.group, group);
  return g < 0 || (g == 0 && text::CompareExact(a.key, key) < 0);
}

bool Same(const TipSetting& a, std::string_view group, std::string_view key) {
  return text::CompareExact(a.group, group) == 0 && text::CompareExact(a.key, key) == 0;
}

bool Reserved(std::string_view key) { return key == "LINKPROC" || key == "LINKCTL"; }

// Rules and empty lines have blank names and are passed over, so they never match a group. The
// result points into pieces and lasts only as long as that vector is unchanged.
const TipPiece* PieceNamed(const std::vector<TipPiece>& pieces, std::string_view name) {
  for (const TipPiece& p : pieces)
    if (!text::IsBlank(p.name) && text::CompareExact(Clipped(p.name), name) == 0) return &p;
  return nullptr;
}

}  // namespace

// Fields are clipped before the search, so that an overlong name finds the entry stored under its
// clipped form.
void TipSettings::Store(TipSetting s) {
  s.group = Clipped(text::CutTo(s.group, kGroupChars));
  s.key = Clipped(text::CutTo(s.key, kKeyChars));
  s.value = Clipped(text::CutTo(s.value, kValueChars));
  s.pieceText = text::CutTo(s.pieceText, kPieceTextChars);
  // An entry already stored under this group and key stays as it is.
  if (text::IsBlank(s.value)) return;
  // Finds the first entry not ordered before the new one: either its equal, which is replaced, or
  // the place where inserting keeps the order.
  auto at = std::find_if(entries_.begin(), entries_.end(), [&](const TipSetting& e) { return !Before(e, s.group, s.key); });
  if (at != entries_.end() && Same(*at, s.group, s.key))
    *at = std::move(s);
  else
    entries_.insert(at, std::move(s));
}

std::string TipSettings::Value(std::string_view group, std::string_view key) const {
  for (const TipSetting& e : entries_)
    if (Same(e, Clipped(group), key)) return e.value;
  return {};
}

// An empty value can stand for "none" because Store never keeps a blank one.
bool TipSettings::Has(std::string_view group, std::string_view key) const { return !Value(group, key).empty(); }

// Cuts to the same width as the comparison in Rebind; with different widths long texts would never
// match.
void TipSettings::RecordPieceTexts(const std::vector<TipPiece>& pieces) {
  for (TipSetting& e : entries_)
    if (const TipPiece* p = PieceNamed(pieces, e.group)) e.pieceText = text::CutTo(p->text, kPieceTextChars);
}

// Text decides before name. Say "B1" was recorded as "Save" and a new button "New" now comes
// first: B1 reads "New", the search finds "Save" at B2, and the entry moves there.
void TipSettings::Rebind(const std::vector<TipPiece>& pieces) {
  // Entries that moved to their piece's new name win over ones left at that name.
  std::vector<TipSetting> stayed, moved;
  for (TipSetting& e : entries_) {
    const TipPiece* named = PieceNamed(pieces, e.group);
    const auto sameText = [&](const TipPiece& p) {
      return text::CompareNoCase(text::CutTo(p.text, kPieceTextChars), e.pieceText) == 0;
    };
    if (named && sameText(*named)) {
      stayed.push_back(std::move(e));
      continue;
    }
    // The first named piece with the recorded text is taken, whatever its type.
    auto to = std::find_if(pieces.begin(), pieces.end(), [&](const TipPiece& p) { return !text::IsBlank(p.name) && sameText(p); });
    if (to != pieces.end()) {
      e.group = Clipped(to->name);
      moved.push_back(std::move(e));
    } else if (named) {
      // The text is found nowhere but the name still exists, so the piece counts as edited and
      // keeps its settings. An entry with neither is dropped.
      stayed.push_back(std::move(e));
    }
  }
  // Renamed groups break the sort order, so all entries go through Store again.
  entries_.clear();
  for (TipSetting& e : stayed) Store(std::move(e));
  for (TipSetting& e : moved) Store(std::move(e));
}

// "[B1]CALL;Open«" reads B1 as group, CALL as key and Open as value, and stores them at the
// separator. Brackets, semicolons and separators steer the reader inside a value too, so none of
// them becomes part of it.
TipSettings ReadTipSettings(std::string_view memo) {
  enum class Reading { Nothing, Group, Key, Value };
  TipSettings out;
  std::u32string group, key, value;
  Reading reading = Reading::Nothing;
  const auto storePending = [&] {
    const std::string k = text::FromCodePoints(key);
    if (!Reserved(Clipped(k))) out.Store({text::FromCodePoints(group), k, text::FromCodePoints(value), {}});
  };
  const std::u32string chars = text::ToCodePoints(text::TrimRight(memo));
  for (char32_t c : chars) {
    if (c == U'[') {
      // Also saves an entry that runs into the next group without a separator.
      storePending();
      group.clear(), key.clear(), value.clear();
      reading = Reading::Group;
    } else if (c == U']' || c == kSeparator) {
      // Text before the first "[" belongs to no group and is ignored.
      if (reading != Reading::Nothing) storePending();
      key.clear(), value.clear();
      if (reading != Reading::Nothing) reading = Reading::Key;
    } else if (c == U';' && reading != Reading::Nothing) {
      reading = Reading::Value;
    } else {
      std::u32string* field = reading == Reading::Group ? &group : reading == Reading::Key ? &key
                            : reading == Reading::Value ? &value : nullptr;
      const std::size_t width = reading == Reading::Group ? kGroupChars : reading == Reading::Key ? kKeyChars : kValueChars;
      // Characters past the field's width are dropped while reading goes on to the next mark.
      if (field && field->size() < width) field->push_back(c);
    }
  }
  // The last entry may lack its separator.
  storePending();
  return out;
}

std::string WriteTipSettings(const TipSettings& settings, std::size_t limit) {
  std::string memo;
  std::size_t chars = 0;
  const std::string* lastGroup = nullptr;
  for (const TipSetting& e : settings.Entries()) {
    std::string piece;
    // lastGroup moves on only when an entry is written, so if a group's first entry is left out,
    // the next one still brings the header.
    if (!lastGroup || *lastGroup != e.group) piece = "[" + e.group + "]";
    piece += e.key + ";" + e.value + std::string(kSettingSeparator);
    const std::size_t pieceChars = text::CharCount(piece);
    // Later, shorter entries may still fit. With a limit of 20, "[B1]CALL;Open«" takes 14,
    // "FONT;Arial«" would make 25 and is passed over.
    if (chars + pieceChars > limit) continue;  // never cut an entry
    memo += piece;
    chars += pieceChars;
    lastGroup = &e.group;
  }
  return memo;
}

}  // namespace lrd
