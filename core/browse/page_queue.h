// The rows a list shows: one page, never more, each a display copy of a record with
// the record's position string. Rows are told apart only by their positions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/browse/list_settings.h"
#include "platform/store/field_read.h"
#include "platform/store/file.h"
#include "platform/text/picture.h"
#include "platform/text/value.h"

namespace lrd {

struct PageRow {
  std::vector<text::Value> values;  // columns, then hidden fields
  // As the list control shows them (list format layout), until the row is shown: then
  // the control holds them.
  std::vector<std::string> cells;
  std::string position;
  std::int64_t version = 0;  // of the record as the row was read
  int shownAt = -1;          // the control's row (from 0) that holds its cells; -1 none
};

// Builds rows from the thread's record buffer (and the fields of the joined record it
// reads for it) and copies them back into the buffers.
class RowMaker {
 public:
  explicit RowMaker(const ListSettings& settings);

  // The values and cells of the buffer's record, built into `row` (a row the page no
  // longer shows: its strings and vectors are reused); its identity is the caller's.
  void FromBuffer(PageRow& row) const;
  void IntoBuffer(const PageRow& row) const;
  // The fields of the list's file a row is built from: its columns, hidden fields and the
  // join's link (indexes into the file's fields).
  std::vector<std::size_t> OwnFields() const;

  // For the rows of one page, read in one snapshot of the store: each joined record is
  // read once, however many of the rows it is joined to.
  class Page {
   public:
    explicit Page(const RowMaker& maker) : maker_(maker) {
      maker_.joinedSeen_.emplace();
      maker_.joinedCleared_ = false;
    }
    ~Page() { maker_.joinedSeen_.reset(); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

   private:
    const RowMaker& maker_;
  };

 private:
  struct Field {
    const store::FieldDef* def;
    const store::Declaration* file;  // the list's file or the joined one
  };
  void ReadJoined() const;
  // A joined record as read for a page: its link, and the fields read when it was found.
  struct Joined {
    text::Value link;
    std::optional<std::vector<text::Value>> fields;
  };

  const ListSettings& s_;
  std::vector<Field> fields_;  // columns, then hidden fields
  std::vector<std::optional<text::Picture>> pictures_;  // per column, parsed once
  using Colours = decltype(ListColumnSetting::colours());
  static constexpr std::size_t kColours = std::tuple_size_v<Colours>;
  // A column's colours as cells: most rows of a list share a few schemes, so the last
  // scheme's texts are kept and copied while the next row has the same.
  struct ColourCells {
    std::optional<Colours> colours;
    std::array<std::string, kColours> cells;
    const std::array<std::string, kColours>& Of(const Colours& next);
  };
  std::size_t cellCount_ = 0;  // of a row: each column with its colours and icon
  const store::KeyDef* joinKey_ = nullptr;
  const store::FieldDef* joinLink_ = nullptr;
  std::optional<store::FieldRead> joinRead_;
  std::vector<std::size_t> joinedFields_;  // of the joined record: the fields read
  mutable std::optional<std::vector<Joined>> joinedSeen_;  // while a Page lasts
  // The joined buffer was cleared for the page: a row only writes its link and the fields read.
  mutable bool joinedCleared_ = false;
  mutable std::vector<ColourCells> colourCells_;  // per column
};

class PageQueue {
 public:
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  void clear();
  // Row n, 1-based.
  const PageRow& operator[](std::size_t n) const { return rows_.at(n - 1); }
  void Append(PageRow row) { rows_.push_back(std::move(row)); }
  void Prepend(PageRow row) { rows_.push_front(std::move(row)); }
  void DropFirst();
  void DropLast();
  // A row dropped or cleared before, to build the next row in (an empty one when none).
  PageRow Spare();
  void Remove(std::size_t n) { rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(n - 1)); }
  // The row (1-based) with that position, 0 when none.
  std::size_t Find(const std::string& position) const;
  // The rows into a list control's rows, which only this queue may change: a row shown
  // before moves there from where it was shown, a new one moves its cells there, so no
  // cell is copied.
  void ShowIn(std::vector<std::vector<std::string>>& rows);

 private:
  std::deque<PageRow> rows_;  // a scroll drops a row at one end and adds one at the other
  std::vector<PageRow> spare_;  // rows no longer shown, never more than a page's
  std::vector<std::vector<std::string>> shown_;  // the control's rows before the last show, for reuse
};

}  // namespace lrd
