#pragma once
// Fields by name in the calling thread's record buffer, as text::Value: how the generic
// list, form and filter code reads and writes records it knows only by declaration.
#include <string_view>

#include "platform/store/declaration.h"
#include "platform/text/value.h"

namespace lrd::store {

// The field's value; error 30 and an empty value when the declaration has no such field.
text::Value GetField(const Declaration& d, std::string_view name);
// Sets the field; false with error 30 for an unknown name, and false
// (the field unchanged) for a value that does not fit it.
bool SetField(const Declaration& d, std::string_view name, const text::Value& value);

}  // namespace lrd::store
