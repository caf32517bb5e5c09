/*
 * Walks the UTF-16 units of a Qt string and appends each character to a UTF-8 string.
 */
#include "platform/qt/typed_text.h"

#include "platform/text/text.h"

namespace lrd::qt {

std::string TypedText(const QString& typed) {
  std::string out;
  out.reserve(static_cast<std::size_t>(typed.size()));
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const char16_t unit = typed[i].unicode();
    char32_t c = unit;
    // The ++i consumes the low half as well: D83D DE00 becomes the one character U+1F600.
    if (QChar::isHighSurrogate(unit) && i + 1 < typed.size() && typed[i + 1].isLowSurrogate())
      c = QChar::surrogateToUcs4(unit, typed[++i].unicode());
    else if (QChar::isSurrogate(unit))
      c = 0xFFFD;
    if (c != 0) text::AppendChar(out, c);
  }
  return out;
}

}  // namespace lrd::qt
