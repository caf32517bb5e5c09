#include "core/browse/page_queue.h"

#include <stdexcept>

#include "platform/store/error.h"
#include "platform/text/text.h"

namespace lrd {

namespace {

// Whether a cell holds a short text already: compared in place, as a library call per
// cell would cost more than the comparison.
bool Holds(const std::string& cell, const std::string& text) {
  if (cell.size() != text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (cell[i] != text[i]) return false;
  return true;
}

}  // namespace

// The settings are held by reference and must outlive the maker. An unknown field, join key or
// link throws here, so the other methods can use the looked-up pointers unchecked.
RowMaker::RowMaker(const ListSettings& settings) : s_(settings) {
  const store::Declaration* joined = s_.join ? s_.join->file : nullptr;
  auto fail = [&](const std::string& what) { throw std::invalid_argument("list of " + s_.file->label() + ": " + what); };
  if (joined) {
    joinKey_ = joined->key(s_.join->key);
    joinLink_ = s_.file->field(s_.join->link);
    if (!joinKey_ || !joinLink_) fail("no join " + s_.join->key + " on " + s_.join->link);
  }
  std::vector<std::size_t> joinedFields;
  // The list's own file is searched first: a name that both files have means the list's field.
  auto add = [&](const std::string& name) {
    if (const store::FieldDef* f = s_.file->field(name)) {
      fields_.push_back({f, s_.file});
    } else if (const int j = joined ? joined->fieldIndex(name) : -1; j >= 0) {
      fields_.push_back({&joined->fields()[static_cast<std::size_t>(j)], joined});
      joinedFields.push_back(static_cast<std::size_t>(j));
    } else {
      fail("no field " + name);
    }
  };
  // Columns go in before hidden fields, so index i means the same column in fields_, pictures_,
  // colourCells_ and the settings.
  for (const auto& c : s_.columns) {
    add(c.field);
    pictures_.push_back(c.picture.empty() ? std::nullopt : text::ParsePicture(c.picture));
    // A column with colours and an icon takes kColours + 2 cells. FromBuffer must write exactly
    // this many, as it fills them through an unchecked iterator.
    cellCount_ += 1 + (c.colours ? kColours : 0) + (c.icon ? 1 : 0);
  }
  for (const auto& h : s_.hiddenFields) add(h);
  colourCells_.resize(s_.columns.size());
  // Of the joined record only the fields the rows show or keep are read.
  joinedFields_ = joinedFields;
  if (joined) joinRead_.emplace(*joined, *joinKey_, std::move(joinedFields));
}

// An index is the distance of the definition from the file's first one. A link that is also a
// column is listed twice.
std::vector<std::size_t> RowMaker::OwnFields() const {
  const store::FieldDef* first = s_.file->fields().data();
  std::vector<std::size_t> own;
  for (const Field& f : fields_)
    if (f.file == s_.file) own.push_back(static_cast<std::size_t>(f.def - first));
  if (joinLink_) own.push_back(static_cast<std::size_t>(joinLink_ - first));
  return own;
}

void RowMaker::ReadJoined() const {
  const store::Declaration& joined = *s_.join->file;
  const store::FieldDef& part = joined.fields()[joinKey_->fieldIndex.at(0)];
  void* buffer = joined.buffer();
  // Within a page nothing else writes the joined buffer: after its first row only what
  // the rows write needs clearing.
  if (joinedSeen_ && joinedCleared_) {
    // The key part is cleared as well as the fields read, or a row without a partner would keep
    // the link of the row before.
    part.clear(buffer);
    for (std::size_t f : joinedFields_) joined.fields()[f].clear(buffer);
  } else {
    // Outside a Page joinedSeen_ is empty, so joinedCleared_ stays false and the whole buffer is
    // cleared for each row.
    store::Clear(joined);
    joinedCleared_ = joinedSeen_.has_value();
  }
  const text::Value link = joinLink_->get(s_.file->buffer());
  // An optional key holds no record under a zero or blank value: nothing to read.
  const bool none = joinLink_->IsText() ? text::IsBlank(text::ToText(link)) : text::ToInt(link) == 0;
  if (none && joinKey_->optional()) return;
  if (joinedSeen_)
    for (const Joined& j : *joinedSeen_)
      if (j.link == link) {
        // The buffer as the read left it: the link, and the fields read, or cleared.
        if (!j.fields) return;
        // Ten rows with the same link cost one read; the other nine are filled from the remembered
        // fields.
        part.set(buffer, link);
        for (std::size_t i = 0; i < joinedFields_.size(); ++i) joined.fields()[joinedFields_[i]].set(buffer, (*j.fields)[i]);
        return;
      }
  part.set(buffer, link);
  const bool found = joinRead_->Read();
  // The link was set only to look the record up; without a match the buffer must end up as blank
  // as for a row that has no link.
  if (!found) part.clear(buffer);
  // A failed read is tried again for the next row.
  if (!joinedSeen_ || (!found && store::ErrorCode() != store::kRecordNotFound)) return;
  // A link without a record is remembered too, with no fields, so later rows skip the read.
  Joined& seen = joinedSeen_->emplace_back(Joined{link, std::nullopt});
  if (!found) return;
  seen.fields.emplace();
  for (std::size_t f : joinedFields_) seen.fields->push_back(joined.fields()[f].get(buffer));
}

void RowMaker::FromBuffer(PageRow& row) const {
  if (s_.join) ReadJoined();
  row.values.resize(fields_.size());
  const void* own = s_.file->buffer();
  const void* joined = s_.join ? s_.join->file->buffer() : nullptr;
  for (std::size_t i = 0; i < fields_.size(); ++i) row.values[i] = fields_[i].def->get(fields_[i].file == s_.file ? own : joined);
  row.cells.resize(cellCount_);
  auto cell = row.cells.begin();
  for (std::size_t i = 0; i < s_.columns.size(); ++i) {
    const ListColumnSetting& c = s_.columns[i];
    // A reused row's cells keep their storage for the next page's texts.
    if (pictures_[i]) text::FormatInto(row.values[i], *pictures_[i], *cell++);
    else *cell++ = text::ToText(row.values[i]);
    if (c.colours)
      for (const std::string& colour : colourCells_[i].Of(c.colours())) {
        // A reused row's cell mostly holds the scheme's text already.
        if (!Holds(*cell, colour)) *cell = colour;
        ++cell;
      }
    if (c.icon) *cell++ = std::to_string(c.icon());
  }
}

const std::array<std::string, RowMaker::kColours>& RowMaker::ColourCells::Of(const Colours& next) {
  // The first call finds no scheme stored and so formats the texts.
  if (colours != next) {
    colours = next;
    for (std::size_t k = 0; k < kColours; ++k) cells[k] = std::to_string(next[k]);
  }
  return cells;
}

// Writes joined fields as well as the list's own; fields the row does not hold keep what the
// buffer had. A row without values changes nothing.
void RowMaker::IntoBuffer(const PageRow& row) const {
  for (std::size_t i = 0; i < fields_.size() && i < row.values.size(); ++i)
    fields_[i].def->set(fields_[i].file->buffer(), row.values[i]);
}

void PageQueue::clear() {
  for (PageRow& row : rows_) spare_.push_back(std::move(row));
  rows_.clear();
}

// The queue must not be empty, here and in DropLast.
void PageQueue::DropFirst() {
  spare_.push_back(std::move(rows_.front()));
  rows_.pop_front();
}

void PageQueue::DropLast() {
  spare_.push_back(std::move(rows_.back()));
  rows_.pop_back();
}

PageRow PageQueue::Spare() {
  if (spare_.empty()) return {};
  PageRow row = std::move(spare_.back());
  spare_.pop_back();
  // Without this ShowIn would take the cells of the row's former place in the control instead of
  // the new ones. Values, cells, position and version are still the old row's until overwritten.
  row.shownAt = -1;
  return row;
}

std::size_t PageQueue::Find(const std::string& position) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].position == position) return i + 1;
  return 0;
}

// Example: the control shows A, B, C; A is dropped and D appended. B comes from control row 1 to
// 0, C from 2 to 1, and D brings its own cells to row 2.
void PageQueue::ShowIn(std::vector<std::vector<std::string>>& rows) {
  shown_.resize(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    PageRow& row = rows_[i];
    const auto at = static_cast<std::size_t>(row.shownAt);
    // Swapping leaves a new row with the strings of an earlier show, which are reused once the row
    // comes back through Spare.
    shown_[i].swap(row.shownAt >= 0 && at < rows.size() ? rows[at] : row.cells);
    row.shownAt = static_cast<int>(i);
  }
  // Done last, as the loop still takes cells from the control's old rows.
  rows.swap(shown_);
}

}  // namespace lrd
