/*
 * Turns a file declaration into what the store works with: a store path, a table name, and keys
 * tied to field indexes. The constructor in the header fills the fields and then runs Resolve,
 * which looks names up through the same fieldIndex as later callers. Nothing changes after that,
 * so the pointers handed out stay good for the life of the declaration.
 */
#include "platform/store/declaration.h"

#include <algorithm>

#include "platform/store/names.h"

namespace lrd::store {

namespace {

const char* TypeWord(FieldType t) {
  switch (t) {
    case FieldType::Long: return "LONG";
    case FieldType::Short: return "SHORT";
    case FieldType::Byte: return "BYTE";
    case FieldType::UShort: return "USHORT";
    case FieldType::ULong: return "ULONG";
    case FieldType::Real: return "REAL";
    case FieldType::String: return "STRING";
    case FieldType::Decimal: return "DECIMAL";
    case FieldType::Memo: return "MEMO";
    case FieldType::Blob: return "BLOB";
  }
  return "?";
}

}  // namespace

// Lists look names up on every event, and names are nearly always plain ASCII: those are
// compared without building upper-case copies.
bool SameName(std::string_view a, std::string_view b) {
  // Both names are trimmed first, so padded names compare equal. One non-ASCII byte in either name
  // sends both through NameKey, so the two sides are always folded the same way.
  a = Trimmed(a);
  b = Trimmed(b);
  auto ascii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (!ascii(a) || !ascii(b)) return NameKey(a) == NameKey(b);
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return upper(x) == upper(y); });
}

std::string_view Declaration::StripPrefix(std::string_view name) const {
  auto colon = name.find(':');
  // Only the declaration's own prefix is cut off. Any other prefix stays part of the name, and the
  // lookup then normally finds nothing.
  if (colon != std::string_view::npos && SameName(name.substr(0, colon), info_.prefix)) return name.substr(colon + 1);
  return name;
}

int Declaration::fieldIndex(std::string_view name) const {
  name = StripPrefix(name);
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (SameName(fields_[i].name, name)) return static_cast<int>(i);
  return -1;
}

const FieldDef* Declaration::field(std::string_view name) const {
  int i = fieldIndex(name);
  return i < 0 ? nullptr : &fields_[i];
}

const KeyDef* Declaration::key(std::string_view name) const {
  name = StripPrefix(name);
  for (const auto& k : keys_)
    if (SameName(k.name, name)) return &k;
  return nullptr;
}

const KeyDef* Declaration::primaryKey() const {
  for (const auto& k : keys_)
    if (k.primary()) return &k;
  return nullptr;
}

// A broken rule throws std::logic_error. For a declaration at namespace scope that ends the
// program at start-up, before any store is touched.
void Declaration::Resolve() {
  auto bang = info_.name.find("\\!");
  std::string rest;
  if (bang != std::string::npos) {
    storePath_ = info_.name.substr(0, bang) + ".db";
    // For LD\!ADRKAT.KDB the mark is at index 2, so the store is LD.db, the rest begins at index
    // 4, and the table is ADRKAT.
    rest = info_.name.substr(bang + 2);
  } else {
    storePath_ = info_.name;
    rest = info_.name;
  }
  table_ = rest.substr(0, rest.find('.'));
  if (table_.empty()) throw std::logic_error("declaration " + info_.label + ": no table name");
  int primaries = 0;
  for (auto& k : keys_) {
    if (k.parts.empty()) throw std::logic_error("key " + k.name + " has no components");
    primaries += k.primary();
    k.fieldIndex.clear();
    for (const auto& p : k.parts) {
      int i = fieldIndex(p.field);
      // A memo or blob cannot be a key component.
      if (i < 0 || fields_[i].IsMemo())
        throw std::logic_error("key " + k.name + ": no field " + p.field + " in " + info_.label);
      k.fieldIndex.push_back(static_cast<std::size_t>(i));
    }
  }
  if (primaries > 1) throw std::logic_error("declaration " + info_.label + ": more than one primary key");
  const KeptSums& sums = info_.sums;
  if (!sums.amount.empty() && (!field(sums.amount) || field(sums.amount)->type != FieldType::Decimal ||
                               (!sums.group.empty() && (!field(sums.group) || field(sums.group)->IsMemo()))))
    throw std::logic_error("declaration " + info_.label + ": kept sums over unknown fields");
}

// Open compares this text with the stored one, so changing its format makes existing tables fail
// with 47. The header's example gives "Kategorie STRING(20);|KEYKATEGORIE 15(Kategorie,)", where
// 15 is the sum of the four attribute bits.
std::string Declaration::Signature() const {
  std::string s;
  for (const auto& f : fields_) {
    s += f.name;
    s += ' ';
    s += TypeWord(f.type);
    if (f.size) s += "(" + std::to_string(f.size) + (f.places ? "," + std::to_string(f.places) : "") + ")";
    s += ';';
  }
  for (const auto& k : keys_) {
    s += "|" + k.name + " " + std::to_string(k.attributes) + "(";
    for (const auto& p : k.parts) s += (p.descending ? "-" : "") + p.field + ",";
    s += ")";
  }
  return s;
}

}  // namespace lrd::store
