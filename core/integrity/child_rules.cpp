#include "core/integrity/child_rules.h"

#include <string>
#include <vector>

#include "core/integrity/link_values.h"
#include "core/messages/saved_error.h"
#include "core/messages/standard_message.h"
#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd::integrity {

namespace {

constexpr int kEndOfFile = 33;

// Saves the error (rolling the transaction back) and shows the message.
bool Fail(int message, const std::string& text) {
  SaveFileError();
  ShowStandardMessage(message, text);
  return false;
}

// The positions of every child whose link equals `value` in the child key's order, all
// collected before any is rewritten, so a child that moves in the key is neither
// skipped nor met twice. Empty with `ok` false after a read error's message.
std::vector<std::string> CollectChildren(const Relation& r, const text::Value& value, bool& ok) {
  const store::Declaration& child = *r.child;
  std::vector<std::string> found;
  ok = true;
  if (LinksNothing(value)) return found;
  store::Clear(child);
  r.linkField->set(child.buffer(), value);
  store::SetOrderFrom(child, *r.childKey);
  while (store::Next(child)) {
    if (!SameInKey(*r.childKey, r.linkField->get(child.buffer()), value)) return found;
    found.push_back(store::Position(child));
  }
  if (store::ErrorCode() != kEndOfFile) ok = Fail(35, child.label());
  return found;
}

// Re-reads each collected child and applies `change` to it.
template <class Change>
bool ForEachChild(const Relation& r, const std::vector<std::string>& children, Change change) {
  for (const std::string& position : children) {
    if (!store::Reget(*r.child, position)) return Fail(35, r.child->label());
    if (!change()) return false;
  }
  return true;
}

text::Value NoLink(const Relation& r) {
  return r.linkField->IsText() ? text::Value{std::string{}} : text::Value{std::int64_t{0}};
}

}  // namespace

bool ApplyDeleteRule(const Relation& r, const text::Value& value) {
  if (r.onDelete == OnDelete::None) return true;
  bool ok = true;
  const std::vector<std::string> children = CollectChildren(r, value, ok);
  if (!ok) return false;
  const store::Declaration& child = *r.child;
  switch (r.onDelete) {
    case OnDelete::Restrict:
      return children.empty() || Fail(13, child.label());
    case OnDelete::DeleteChildren:
      return ForEachChild(r, children, [&] { return store::Delete(child) || Fail(17, child.label()); });
    case OnDelete::Clear:
      return ForEachChild(r, children, [&] {
        r.linkField->set(child.buffer(), NoLink(r));
        return store::Put(child) || Fail(15, child.label());
      });
    case OnDelete::None:
      break;
  }
  return true;
}

bool ApplyUpdateRule(const Relation& r, const text::Value& from, const text::Value& to) {
  if (r.onUpdate == OnUpdate::None) return true;
  bool ok = true;
  const std::vector<std::string> children = CollectChildren(r, from, ok);
  if (!ok) return false;
  return ForEachChild(r, children, [&] {
    r.linkField->set(r.child->buffer(), to);
    return store::Put(*r.child) || Fail(15, r.child->label());
  });
}

}  // namespace lrd::integrity
