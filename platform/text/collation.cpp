/*
 * Orders and compares text by German rules through ICU, ignoring case and trailing blanks. Sort
 * keys and direct comparison share one secondary-strength collator per thread, so both follow the
 * same order. The first-letter test uses a looser collator of its own.
 */
#include "platform/text/collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/text/text.h"

namespace lrd::text {

namespace {

using CollatorPtr = std::unique_ptr<UCollator, decltype(&ucol_close)>;

// Aborts when ICU cannot supply the collation, so callers never receive a null collator.
CollatorPtr OpenCollator(UColAttributeValue strength) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* c = ucol_open("de", &status);
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "larido: no German collation (%s)\n", u_errorName(status));
    std::abort();
  }
  ucol_setStrength(c, strength);
  return CollatorPtr(c, &ucol_close);
}

// One collator per thread: ICU's are cheap to open and need no locking when not shared.
UCollator* Collator() {
  // Secondary strength tells accents apart but not upper from lower case.
  thread_local CollatorPtr collator = OpenCollator(UCOL_SECONDARY);
  return collator.get();
}

int Compare(UCollator* c, std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r =
      ucol_strcollUTF8(c, a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()), &status);
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

// s as UTF-16, a stray byte as U+FFFD.
void ToUtf16(std::string_view s, std::u16string& out) {
  // UTF-16 never needs more units than UTF-8 has bytes, so this size suffices. Failed conversion
  // leaves out empty.
  out.resize(s.size() + 1);
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &length, s.data(),
                       static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &status);
  out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
}

}  // namespace

void NoCaseSortKeyInto(std::string_view s, std::string& out) {
  thread_local std::u16string utf16;
  thread_local std::vector<uint8_t> key(64);
  ToUtf16(TrimRight(s), utf16);
  UCollator* c = Collator();
  const auto* chars = reinterpret_cast<const UChar*>(utf16.data());
  const auto length = static_cast<int32_t>(utf16.size());
  int32_t n = ucol_getSortKey(c, chars, length, key.data(), static_cast<int32_t>(key.size()));
  // ucol_getSortKey returns the length needed even when the buffer is too small, so a second call
  // fills the enlarged one. The buffer keeps its size for the thread's later keys.
  if (n > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<size_t>(n));
    n = ucol_getSortKey(c, chars, length, key.data(), n);
  }
  // Each byte (the key has no zero byte but its end) as the code point of its value:
  // UTF-8 keeps the order of code points bytewise, and the key stays valid text.
  out.clear();
  // Stops one short of n to drop the terminating zero byte.
  for (int32_t i = 0; i + 1 < n; ++i) {
    const uint8_t b = key[static_cast<size_t>(i)];
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      // Two-byte UTF-8: 0xE4 becomes 0xC3 0xA4.
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
}

std::string NoCaseSortKey(std::string_view s) {
  std::string out;
  NoCaseSortKeyInto(s, out);
  return out;
}

int CompareNoCase(std::string_view a, std::string_view b) { return Compare(Collator(), TrimRight(a), TrimRight(b)); }

// Primary strength compares base letters alone, so "Ä" matches "a". An empty letter matches
// nothing.
bool BeginsWithLetter(std::string_view text, std::string_view letter) {
  thread_local CollatorPtr firstLevel = OpenCollator(UCOL_PRIMARY);
  const std::string_view first = CutView(text, 1), wanted = CutView(letter, 1);
  return !wanted.empty() && Compare(firstLevel.get(), first, wanted) == 0;
}

// Sort keys are comparable just within one collator version. The prefix is fixed text and must
// change together with the locale or strength that Collator uses.
std::string NoCaseOrderVersion() {
  UVersionInfo version;
  ucol_getVersion(Collator(), version);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return std::string("de-secondary-") + text;
}

}  // namespace lrd::text
