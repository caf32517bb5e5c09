/*
 * Turns a field name from a collection's settings into a binding that reads and writes that field
 * in the file's record buffer. BindField passes values straight through, while BindChoice
 * translates between a stored text and its position in a list of choices. Both look up the field
 * and take the buffer once, when the binding is made, so the file's declaration must outlive it.
 */
#include "collections/engine/field_binding.h"

#include <stdexcept>
#include <vector>

#include "platform/text/text.h"

namespace lrd::collections {
namespace {

const store::FieldDef& FieldOf(const store::Declaration& file, std::string_view field) {
  const store::FieldDef* f = file.field(field);
  // Throws while the window is being built, so a misspelt setting can't leave a control bound to a
  // null field.
  if (!f) throw std::invalid_argument("no field " + std::string(field) + " in " + file.label());
  return *f;
}

class FieldBinding final : public ui::Binding {
 public:
  FieldBinding(const store::FieldDef& field, void* record) : field_(field), record_(record) {}
  text::Value Get() const override { return field_.get(record_); }
  bool Set(const text::Value& value) override { return field_.set(record_, value); }

 private:
  const store::FieldDef& field_;
  void* record_;
};

// Cuts at each bar: "LP|MC|CD" gives three texts, and a trailing bar adds none.
std::vector<std::string> Split(std::string_view choices) {
  std::vector<std::string> out;
  while (!choices.empty()) {
    const std::size_t bar = choices.find('|');
    out.emplace_back(choices.substr(0, bar));
    choices = bar == std::string_view::npos ? std::string_view{} : choices.substr(bar + 1);
  }
  return out;
}

class ChoiceBinding final : public ui::Binding {
 public:
  ChoiceBinding(const store::FieldDef& field, void* record, std::string_view choices)
      : field_(field), record_(record), choices_(Split(choices)) {}
  text::Value Get() const override {
    const std::string now(text::TrimRight(text::ToText(field_.get(record_))));
    // Case and trailing blanks in the field don't count: a stored "mc " is position 2 of
    // "LP|MC|CD".
    for (std::size_t i = 0; i < choices_.size(); ++i)
      if (text::Upper(choices_[i]) == text::Upper(now)) return static_cast<std::int64_t>(i + 1);
    return std::int64_t{0};
  }
  bool Set(const text::Value& value) override {
    const std::int64_t n = text::ToInt(value);
    // Refuses 0, which Get gives for an unknown text, so the field keeps what it had.
    if (n < 1 || n > static_cast<std::int64_t>(choices_.size())) return false;
    return field_.set(record_, choices_[static_cast<std::size_t>(n - 1)]);
  }

 private:
  const store::FieldDef& field_;
  void* record_;
  std::vector<std::string> choices_;
};

}  // namespace

std::shared_ptr<ui::Binding> BindField(const store::Declaration& file, std::string_view field) {
  return std::make_shared<FieldBinding>(FieldOf(file, field), file.buffer());
}

std::shared_ptr<ui::Binding> BindChoice(const store::Declaration& file, std::string_view field, std::string choices) {
  return std::make_shared<ChoiceBinding>(FieldOf(file, field), file.buffer(), choices);
}

}  // namespace lrd::collections
