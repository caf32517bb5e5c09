/*
 * Works out from the relation table which tables an update or delete touches, and which files must
 * be opened for it. The walk starts at the file, follows relations that have a rule for the
 * operation, and descends further where the rule changes the children.
 */
#include "core/integrity/members.h"

#include <algorithm>

#include "core/integrity/relations.h"
#include "core/store/files.h"

namespace lrd::integrity {

namespace {

bool HasRule(const Relation& r, Operation op) {
  return op == Operation::Update ? r.onUpdate != OnUpdate::None : r.onDelete != OnDelete::None;
}

// Restrict merely looks for a child, so nothing below that child is drawn in.
bool ChangesChildren(const Relation& r, Operation op) {
  return HasRule(r, op) && !(op == Operation::Delete && r.onDelete == OnDelete::Restrict);
}

// The first declaration of the store over the same table ("VerleihAdressen" -> "Adressen").
const store::Declaration* FirstOfTable(const store::Declaration* d) {
  for (const store::Declaration* f : db::AllFiles())
    if (f->table() == d->table()) return f;
  return d;
}

void AddOnce(std::vector<const store::Declaration*>& set, const store::Declaration* d) {
  if (std::find(set.begin(), set.end(), d) == set.end()) set.push_back(d);
}

// `seen` is taken before AddOnce, which would make it true every time; it ends the recursion when
// relations lead back to a table already reached.
void Reach(const store::Declaration& file, Operation op, std::vector<const store::Declaration*>& out) {
  for (const Relation* r : RelationsOf(file)) {
    if (!HasRule(*r, op)) continue;
    const store::Declaration* child = FirstOfTable(r->child);
    const bool seen = std::find(out.begin(), out.end(), child) != out.end();
    AddOnce(out, child);
    // Descends by the relation's own declaration, not by the table's first one.
    if (!seen && ChangesChildren(*r, op)) Reach(*r->child, op, out);
  }
}

}  // namespace

const std::vector<const store::Declaration*>& Members() {
  static const std::vector<const store::Declaration*> all{
      &db::Adressen,       &db::AdressKategorie, &db::AdressRufnummern,  &db::Labels,
      &db::Termine,        &db::Ereignisse,      &db::Aufgaben,          &db::Kasse,
      &db::KassenKategorie, &db::Familie,        &db::FamilienMitglieder, &db::Versicherungen,
      &db::Titel,          &db::Musiker,         &db::MusikKategorie,    &db::Video,
      &db::Videokategorie, &db::Buecher,         &db::Buchkategorie,     &db::Software,
      &db::SoftwareKategorie, &db::Werkzeuge,    &db::WerkzeugKategorie};
  return all;
}

bool HasDelete(const store::Declaration& file) { return &file != &db::Familie; }

std::vector<const store::Declaration*> TransactionSet(const store::Declaration& file, Operation op) {
  const store::Declaration* own = FirstOfTable(&file);
  std::vector<const store::Declaration*> reached{own};
  Reach(file, op, reached);
  // The file's own table stays in front; the others follow by label, whatever order the walk found
  // them in.
  std::sort(reached.begin() + 1, reached.end(),
            [](const store::Declaration* a, const store::Declaration* b) { return a->label() < b->label(); });
  return reached;
}

// Leaves out the file's own declaration. If that is a second declaration over its table, the first
// one is still listed.
std::vector<const store::Declaration*> FilesToOpen(const store::Declaration& file, Operation op) {
  std::vector<const store::Declaration*> out;
  for (const store::Declaration* d : TransactionSet(file, op))
    if (d != &file) out.push_back(d);
  // The transaction set names first declarations, but the rules read and write through r->child,
  // so a differing child declaration must be opened as well.
  for (const Relation* r : RelationsOf(file))
    if (HasRule(*r, op) && FirstOfTable(r->child) != r->child) AddOnce(out, r->child);
  return out;
}

}  // namespace lrd::integrity
