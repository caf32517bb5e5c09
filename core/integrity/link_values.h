#pragma once
// How link values compare: a parent's value against its snapshot exactly (letter case
// counts), a child's link against the parent's value as the child key orders them.
#include "platform/store/declaration.h"
#include "platform/text/value.h"

namespace lrd::integrity {

// Equal texts byte for byte after trailing blanks; numbers as numbers.
bool SameExactly(const text::Value& a, const text::Value& b);

// Equal in the order of `key` (upper-cased texts for a case-insensitive key).
bool SameInKey(const store::KeyDef& key, const text::Value& a, const text::Value& b);

// A blank text or 0 links no record.
bool LinksNothing(const text::Value& v);

}  // namespace lrd::integrity
