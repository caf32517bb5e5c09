#include "core/browse/page_queue.h"

#include <stdexcept>


namespace lrd {

RowMaker::RowMaker(const ListSettings& settings) : s_(settings) {
  auto add = [&](const std::string& name) {
    const store::FieldDef* f = s_.file->field(name);
    if (!f) throw std::invalid_argument("list of " + s_.file->label() + ": no field " + name);
    fields_.push_back(f);
  };
  for (const auto& c : s_.columns) {
    add(c.field);
    pictures_.push_back(c.picture.empty() ? std::nullopt : text::ParsePicture(c.picture));
  }
  for (const auto& h : s_.hiddenFields) add(h);
}

PageRow RowMaker::FromBuffer(store::RecordIdentity identity) const {
  PageRow row;
  row.position = std::move(identity.position);
  row.version = identity.version;
  const void* buffer = s_.file->buffer();
  row.values.reserve(fields_.size());
  for (const store::FieldDef* f : fields_) row.values.push_back(f->get(buffer));
  row.cells.reserve(s_.columns.size());
  for (std::size_t i = 0; i < s_.columns.size(); ++i) {
    const ListColumnSetting& c = s_.columns[i];
    row.cells.push_back(pictures_[i] ? text::Format(row.values[i], *pictures_[i]) : text::ToText(row.values[i]));
    if (c.colours)
      for (std::int32_t colour : c.colours()) row.cells.push_back(std::to_string(colour));
  }
  return row;
}

void RowMaker::IntoBuffer(const PageRow& row) const {
  void* buffer = s_.file->buffer();
  for (std::size_t i = 0; i < fields_.size() && i < row.values.size(); ++i) fields_[i]->set(buffer, row.values[i]);
}

std::size_t PageQueue::Find(const std::string& position) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].position == position) return i + 1;
  return 0;
}

void PageQueue::CellsInto(std::vector<std::vector<std::string>>& rows) const {
  rows.resize(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) rows[i] = rows_[i].cells;
}

}  // namespace lrd
