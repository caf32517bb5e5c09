/*
 * Compares link values as texts or numbers, exactly or by a key's rules, and recognises empty
 * links.
 */
#include "core/integrity/link_values.h"

#include "platform/text/text.h"

namespace lrd::integrity {

namespace {
bool IsText(const text::Value& v) { return std::holds_alternative<std::string>(v); }
}  // namespace

bool SameExactly(const text::Value& a, const text::Value& b) {
  // One text is enough to compare both as texts.
  if (IsText(a) || IsText(b)) return text::CompareExact(text::ToText(a), text::ToText(b)) == 0;
  return text::ToInt(a) == text::ToInt(b);
}

bool SameInKey(const store::KeyDef& key, const text::Value& a, const text::Value& b) {
  // With such a key "Rock" equals "ROCK", while SameExactly tells them apart.
  if (key.noCase() && (IsText(a) || IsText(b))) return text::CompareNoCase(text::ToText(a), text::ToText(b)) == 0;
  return SameExactly(a, b);
}

bool LinksNothing(const text::Value& v) {
  return IsText(v) ? text::IsBlank(std::get<std::string>(v)) : text::ToInt(v) == 0;
}

}  // namespace lrd::integrity
