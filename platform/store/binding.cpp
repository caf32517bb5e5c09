/*
 * Resolves names to fields or variables through a per-thread chain of scopes. Bindings hold
 * pointers or functions instead of values, so ValueOf reads what the buffer or variable contains
 * at that moment, and both must outlive the scope.
 */
#include "platform/store/binding.h"

#include "platform/store/names.h"

namespace lrd::store {

namespace {
thread_local BindingScope* innermost = nullptr;
}

BindingScope::BindingScope() : outer_(innermost) { innermost = this; }
// Scopes must end in reverse order of opening, on the thread that opened them.
BindingScope::~BindingScope() { innermost = outer_; }

void BindingScope::Bind(const Declaration& d) {
  for (std::size_t i = 0; i < d.fields().size(); ++i)
    names_.emplace_back(NameKey(d.prefix() + ":" + d.fields()[i].name), Binding{&d, static_cast<int>(i), {}});
}

void BindingScope::BindValue(std::string name, std::function<text::Value()> value) {
  names_.emplace_back(NameKey(name), Binding{nullptr, -1, std::move(value)});
}

const Binding* BindingScope::Find(std::string_view name) {
  std::string key = NameKey(name);
  // Newest first within a scope, so a later binding hides an earlier one of the same name.
  for (BindingScope* s = innermost; s; s = s->outer_)
    for (auto it = s->names_.rbegin(); it != s->names_.rend(); ++it)
      if (it->first == key) return &it->second;
  return nullptr;
}

text::Value ValueOf(const Binding& b) {
  if (b.file) return b.file->fields()[static_cast<std::size_t>(b.field)].get(b.file->buffer());
  return b.value ? b.value() : text::Value{};
}

}  // namespace lrd::store
