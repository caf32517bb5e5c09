#pragma once
// Names usable in filter expressions: the fields and memos of declarations ("ADR:Name",
// "FAM:Notizen") and procedure variables ("SelectedMonth", "BRW1::Sort1:Reset:ADR1:Kategorie").
// A procedure opens a BindingScope; its names vanish when the scope ends. Names are
// case-insensitive; the innermost scope of the thread is searched first.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/store/field_traits.h"
#include "platform/text/value.h"

namespace lrd::store {

struct Binding {
  const Declaration* file = nullptr;  // a field of this declaration's buffer ...
  int field = -1;
  std::function<text::Value()> value;  // ... or a variable
};

class BindingScope {
 public:
  BindingScope();
  ~BindingScope();
  BindingScope(const BindingScope&) = delete;
  BindingScope& operator=(const BindingScope&) = delete;

  // Every field and memo of the declaration under "PREFIX:Name".
  void Bind(const Declaration& d);
  // A procedure variable, read when a filter is set up or evaluated.
  template <class T>
  void Bind(std::string name, const T* variable) {
    BindValue(std::move(name), [variable] { return FieldTraits<T>::ToValue(*variable); });
  }
  void BindValue(std::string name, std::function<text::Value()> value);

  // The binding of a name in the thread's scopes; nullptr when unbound.
  static const Binding* Find(std::string_view name);

 private:
  std::vector<std::pair<std::string, Binding>> names_;
  BindingScope* outer_;
};

// The value of a binding now.
text::Value ValueOf(const Binding& b);

}  // namespace lrd::store
