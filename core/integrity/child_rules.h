#pragma once
// The rules of one relation over the children that hold a link value.
#include "core/integrity/relations.h"
#include "platform/text/value.h"

namespace lrd::integrity {

// The delete rule for a parent whose field held `value`. False after the failure's
// message was shown (the transaction is then rolled back).
bool ApplyDeleteRule(const Relation& r, const text::Value& value);

// The cascade of a parent field changed from `from` to `to`; false as above.
bool ApplyUpdateRule(const Relation& r, const text::Value& from, const text::Value& to);

}  // namespace lrd::integrity
