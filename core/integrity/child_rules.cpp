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


// Saves the error (rolling the transaction back) and shows the message.
bool Fail(int message, const std::string& text) {
  SaveFileError();
  ShowStandardMessage(message, text);
  return false;
}

// Reads the first child whose link equals `value` in the child key's order into the
// child's buffer. False after a read error's message; `found` says whether there is one.
bool FirstChild(const Relation& r, const text::Value& value, bool& found) {
  const store::Declaration& child = *r.child;
  found = false;
  if (LinksNothing(value)) return true;
  store::Clear(child);
  r.linkField->set(child.buffer(), value);
  store::SetOrderFrom(child, *r.childKey);
  if (!store::Next(child)) return store::ErrorCode() == store::kEndOfFile || Fail(35, child.label());
  found = SameInKey(*r.childKey, r.linkField->get(child.buffer()), value);
  return true;
}

// The positions of every child whose link equals `value`, all taken before any is
// rewritten. False after a read error's message.
bool CollectChildren(const Relation& r, const text::Value& value, std::vector<std::string>& found) {
  bool any = false;
  if (!FirstChild(r, value, any)) return false;
  if (!any) return true;
  const store::Declaration& child = *r.child;
  do found.push_back(store::Position(child));
  while (store::Next(child) && SameInKey(*r.childKey, r.linkField->get(child.buffer()), value));
  return store::ErrorCode() == store::kOk || store::ErrorCode() == store::kEndOfFile || Fail(35, child.label());
}

// Applies `change` to every child whose link equals `value`, each exactly once. A
// change that takes the child out of that run (a delete, a cleared link, a new value
// that compares unequal in the key) always meets the next child first in the run; a
// child that stays in it (a new text that differs only in letter case) is found through
// the positions collected beforehand.
template <class Change>
bool ForEveryChild(const Relation& r, const text::Value& value, bool staysInRun, Change change) {
  if (!staysInRun) {
    for (;;) {
      bool found = false;
      if (!FirstChild(r, value, found)) return false;
      if (!found) return true;
      if (!change()) return false;
    }
  }
  std::vector<std::string> children;
  if (!CollectChildren(r, value, children)) return false;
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
  const store::Declaration& child = *r.child;
  switch (r.onDelete) {
    case OnDelete::None:
      return true;
    case OnDelete::Restrict: {
      bool found = false;
      return FirstChild(r, value, found) && (!found || Fail(13, child.label()));
    }
    case OnDelete::DeleteChildren:
      return ForEveryChild(r, value, false, [&] { return store::Delete(child) || Fail(17, child.label()); });
    case OnDelete::Clear:
      return ForEveryChild(r, value, false, [&] {
        r.linkField->set(child.buffer(), NoLink(r));
        return store::Put(child) || Fail(15, child.label());
      });
  }
  return true;
}

bool ApplyUpdateRule(const Relation& r, const text::Value& from, const text::Value& to) {
  if (r.onUpdate == OnUpdate::None) return true;
  return ForEveryChild(r, from, SameInKey(*r.childKey, from, to), [&] {
    r.linkField->set(r.child->buffer(), to);
    return store::Put(*r.child) || Fail(15, r.child->label());
  });
}

}  // namespace lrd::integrity
