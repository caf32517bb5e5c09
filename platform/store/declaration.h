#pragma once
// File declarations: a record buffer struct plus the data that tells the store how to
// keep it. One declaration per file label; several may share one table.
//
//   namespace lrd::db {
//   struct AdressKategorieRecord {
//     text::Str<20> Kategorie;
//   };
//   inline thread_local AdressKategorieRecord ADR1;      // the thread's buffer: ADR1.Kategorie
//   inline const store::Declaration AdressKategorie{
//       {.label = "AdressKategorie", .prefix = "ADR1", .name = "LD\\!ADRKAT.KDB", .recordBytes = 20},
//       {store::Field("Kategorie", &AdressKategorieRecord::Kategorie)},
//       {store::Key("KEYKATEGORIE", {"Kategorie"}, store::P)},
//       [] { return &ADR1; }};
//   }
//
// - Fields bind members: `Field(name, &R::member)` for LONG int32_t, SHORT int16_t, BYTE
//   uint8_t, USHORT uint16_t, ULONG uint32_t, REAL double, STRING(n) text::Str<n>,
//   DECIMAL(d,p) text::Dec<d,p>; `Memo(name, &R::member, n)` and `Blob(name, &R::member)`
//   for std::string members. Names are given without the prefix.
// - Keys: `Key(name, {components}, attributes)`; a component is a field name, or
//   `Descending("Field")`. Attributes as the key marks: P (primary, unique, optional,
//   case-insensitive), U (unique, optional, case-insensitive), D (duplicates, optional,
//   case-insensitive), DWithoutO (duplicates, case-insensitive); or a combination of
//   kPrimary, kUnique, kOptional, kNoCase.
// - `name` is the file name as the driver reports it: "LD\!ADRESSEN.KDB" is table ADRESSEN
//   in the store file "LD.db"; a name without "\!" ("Larido.tpx") is a store file of its
//   own holding one table named after the file's stem.
// - Fields, memos and keys are found by name, case-insensitively, with or without the
//   prefix ("ADR:Name", "name"). `GetField`/`SetField` (field_access.h) read and write them
//   in the calling thread's buffer as text::Value; a FieldDef's get/set do it for any buffer.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/store/cell.h"
#include "platform/store/field_traits.h"

namespace lrd::store {

struct FieldDef {
  std::string name;
  FieldType type = FieldType::Long;
  int size = 0;    // characters of STRING and MEMO, digits of DECIMAL
  int places = 0;  // places of DECIMAL
  std::function<Cell(const void* record)> read;
  std::function<void(void* record, const Cell&)> write;
  std::function<void(void* record)> clear;
  std::function<text::Value(const void* record)> get;
  // False (the member unchanged) when the value does not fit, e.g. a DECIMAL too large.
  std::function<bool(void* record, const text::Value&)> set;

  bool IsText() const { return type == FieldType::String || type == FieldType::Memo; }
  bool IsMemo() const { return type == FieldType::Memo || type == FieldType::Blob; }
};

// A field bound to a member of record type R.
template <class R>
struct TypedField {
  FieldDef def;
};

template <class R, class T>
TypedField<R> Field(std::string name, T R::*member) {
  using Traits = FieldTraits<T>;
  FieldDef d{std::move(name), Traits::type, Traits::size, Traits::places, {}, {}, {}, {}, {}};
  d.read = [member](const void* r) { return Traits::ToCell(static_cast<const R*>(r)->*member); };
  d.write = [member](void* r, const Cell& c) { Traits::FromCell(static_cast<R*>(r)->*member, c); };
  d.clear = [member](void* r) { static_cast<R*>(r)->*member = T{}; };
  d.get = [member](const void* r) { return Traits::ToValue(static_cast<const R*>(r)->*member); };
  d.set = [member](void* r, const text::Value& v) { return Traits::FromValue(static_cast<R*>(r)->*member, v); };
  return {std::move(d)};
}

template <class R>
TypedField<R> TextMember(std::string name, std::string R::*member, FieldType type, int size) {
  FieldDef d{std::move(name), type, size, 0, {}, {}, {}, {}, {}};
  // A memo holds at most its size in characters, however the member was filled: longer
  // text is cut when it is stored, read or set.
  auto fit = [type, size](std::string_view s) {
    return type == FieldType::Memo ? text::CutView(s, static_cast<std::size_t>(size)) : s;
  };
  d.read = [member, type, fit](const void* r) -> Cell {
    const std::string& s = static_cast<const R*>(r)->*member;
    if (type == FieldType::Blob) return BlobBytes{s};
    return std::string(fit(s));
  };
  d.write = [member, fit](void* r, const Cell& c) { static_cast<R*>(r)->*member = std::string(fit(CellTextView(c))); };
  d.clear = [member](void* r) { (static_cast<R*>(r)->*member).clear(); };
  d.get = [member](const void* r) -> text::Value { return static_cast<const R*>(r)->*member; };
  d.set = [member, fit](void* r, const text::Value& v) {
    static_cast<R*>(r)->*member = std::string(fit(text::ToText(v)));
    return true;
  };
  return {std::move(d)};
}

// A memo of at most `chars` characters, kept in a std::string member.
template <class R>
TypedField<R> Memo(std::string name, std::string R::*member, int chars) {
  return TextMember(std::move(name), member, FieldType::Memo, chars);
}

// A block of bytes of any length, kept in a std::string member.
template <class R>
TypedField<R> Blob(std::string name, std::string R::*member) {
  return TextMember(std::move(name), member, FieldType::Blob, 0);
}

enum KeyAttribute : unsigned {
  kPrimary = 1,
  kUnique = 2,
  kOptional = 4,
  kNoCase = 8,
};
inline constexpr unsigned P = kPrimary | kUnique | kOptional | kNoCase;
inline constexpr unsigned U = kUnique | kOptional | kNoCase;
inline constexpr unsigned D = kOptional | kNoCase;
inline constexpr unsigned DWithoutO = kNoCase;

struct KeyPart {
  std::string field;
  bool descending = false;
  KeyPart(const char* f) : field(f) {}  // NOLINT: a plain name is an ascending component
  KeyPart(std::string f, bool desc) : field(std::move(f)), descending(desc) {}
};
inline KeyPart Descending(std::string field) { return KeyPart(std::move(field), true); }

struct KeyDef {
  std::string name;
  std::vector<KeyPart> parts;
  unsigned attributes = D;
  // Filled by the declaration: the index of each component's field.
  std::vector<std::size_t> fieldIndex;

  bool primary() const { return attributes & kPrimary; }
  bool unique() const { return attributes & kUnique; }
  bool optional() const { return attributes & kOptional; }
  bool noCase() const { return attributes & kNoCase; }
};
inline KeyDef Key(std::string name, std::vector<KeyPart> parts, unsigned attributes) {
  return KeyDef{std::move(name), std::move(parts), attributes, {}};
}

// A money field whose sums the store keeps beside the table, updated with every write:
// over all records, over those each optional key holds, and per value of `group`.
struct KeptSums {
  std::string amount;  // DECIMAL field; empty: no sums kept
  std::string group;   // field the sums are also kept by; empty: none
};

struct DeclarationInfo {
  std::string label;   // "Adressen"
  std::string prefix;  // "ADR"
  std::string name;    // "LD\\!ADRESSEN.KDB", as the driver reports it
  int recordBytes = 0;
  KeptSums sums;
  // A file the user gives the program (the tip file) rather than its own store: its
  // mode is left as the user set it, where the store's own files are kept private.
  bool usersFile = false;
};

class Declaration {
 public:
  template <class R>
  Declaration(DeclarationInfo info, std::initializer_list<TypedField<R>> fields, std::vector<KeyDef> keys,
              std::type_identity_t<R* (*)()> buffer)
      : info_(std::move(info)), keys_(std::move(keys)), buffer_([buffer] { return static_cast<void*>(buffer()); }) {
    for (const auto& f : fields) fields_.push_back(f.def);
    Resolve();
  }
  Declaration(const Declaration&) = delete;
  Declaration& operator=(const Declaration&) = delete;

  const std::string& label() const { return info_.label; }
  const std::string& prefix() const { return info_.prefix; }
  const std::string& name() const { return info_.name; }  // as the driver reports it
  const std::string& table() const { return table_; }     // the SQL table
  const std::string& storePath() const { return storePath_; }
  int recordBytes() const { return info_.recordBytes; }
  const KeptSums& sums() const { return info_.sums; }
  bool usersFile() const { return info_.usersFile; }
  const std::vector<FieldDef>& fields() const { return fields_; }
  const std::vector<KeyDef>& keys() const { return keys_; }

  // Field or memo by name ("ADR:Name" or "Name", any case); nullptr when unknown.
  const FieldDef* field(std::string_view name) const;
  int fieldIndex(std::string_view name) const;  // -1 when unknown
  // Key by name ("ADR:KEYNAME" or "KEYNAME", any case); nullptr when unknown.
  const KeyDef* key(std::string_view name) const;
  const KeyDef* primaryKey() const;

  // The calling thread's record buffer.
  void* buffer() const { return buffer_(); }
  // The layout as text: fields, types, sizes and keys; equal layouts give equal text.
  std::string Signature() const;

 private:
  void Resolve();
  std::string_view StripPrefix(std::string_view name) const;

  DeclarationInfo info_;
  std::vector<FieldDef> fields_;
  std::vector<KeyDef> keys_;
  std::function<void*()> buffer_;
  std::string table_;
  std::string storePath_;
};

// Case-insensitive equality of names (field, key and bound names).
bool SameName(std::string_view a, std::string_view b);

}  // namespace lrd::store
