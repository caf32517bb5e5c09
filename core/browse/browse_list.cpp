#include "core/browse/browse_list.h"

#include <algorithm>
#include <stdexcept>

#include "core/messages/standard_message.h"
#include "core/window/wait_cursor.h"
#include "platform/store/error.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/store/integer_range.h"
#include "platform/store/read_snapshot.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"

namespace lrd {

namespace {

// A number locator takes any number its picture holds: one beyond its field's range
// comes into it (a number too large finds the end), as the same digits typed on the
// list do; an entry of a form refuses such a number instead.
class SaturatingLocator final : public ui::Binding {
 public:
  SaturatingLocator(std::shared_ptr<ui::Binding> field, store::FieldType type) : field_(std::move(field)), type_(type) {}
  text::Value Get() const override { return field_->Get(); }
  bool Set(const text::Value& value) override {
    if (field_->Set(value)) return true;
    if (std::holds_alternative<std::string>(value)) return false;
    return field_->Set(store::Saturated(type_, text::ToDouble(value)));
  }

 private:
  std::shared_ptr<ui::Binding> field_;
  store::FieldType type_;
};

constexpr int kRowHeight = 10;  // dialog units of one list row, used until a renderer reports the page size

bool HasHeaders(const std::string& format) { return format.find('~') != std::string::npos; }

}  // namespace

BrowseList::BrowseList(ListSettings settings, WindowProcedure& procedure)
    : s_(std::move(settings)), owner_(procedure), rows_(s_), window_(&procedure.Window()) {
  if (!s_.file || s_.orders.empty()) throw std::invalid_argument("a list needs a file and a sort order");
  resetCopy_.resize(s_.orders.size());
  locator_.resize(s_.orders.size());
  stops_.resize(s_.orders.size());
  stopsFrom_.resize(s_.orders.size());
  // Keys and locator fields are found by name once, not on every read.
  for (std::size_t i = 0; i < s_.orders.size(); ++i) {
    const SortOrderSetting& o = s_.orders[i];
    const store::KeyDef* k = s_.file->key(o.key);
    if (!k) throw std::invalid_argument("list of " + s_.file->label() + ": no key " + o.key);
    keys_.push_back(k);
    locatorFields_.push_back(o.locatorField.empty() ? &s_.file->fields()[k->fieldIndex.at(0)] : s_.file->field(o.locatorField));
    if (o.locator != LocatorKind::None) LocatorField(o);
    c_.locatorEntry.push_back(ControlNamed(o.locatorEntry));
    if (const store::FieldDef* f = locatorFields_.back(); c_.locatorEntry.back() && f && !f->IsText())
      if (std::shared_ptr<ui::Binding>& bound = (*window_)[c_.locatorEntry.back()].bound; bound)
        bound = std::make_shared<SaturatingLocator>(bound, f->type);
  }
  readFields_ = rows_.OwnFields();
  auto read = [&](const std::string& name) {
    if (const int f = name.empty() ? -1 : s_.file->fieldIndex(name); f >= 0) readFields_.push_back(static_cast<std::size_t>(f));
  };
  for (std::size_t i = 0; i < s_.orders.size(); ++i) {
    readFields_.insert(readFields_.end(), keys_[i]->fieldIndex.begin(), keys_[i]->fieldIndex.end());
    if (locatorFields_[i]) readFields_.push_back(static_cast<std::size_t>(locatorFields_[i] - s_.file->fields().data()));
    if (const auto& f = s_.orders[i].filter) read(f->keyField);
  }
  if (s_.lentTab) read(s_.lentTab->lendingField);
  if (s_.childList) read(s_.childList->linkField);
  c_.list = ControlNamed(s_.list);
  if (!c_.list) throw std::invalid_argument("list of " + s_.file->label() + " without its list control");
  c_.sheet = ControlNamed(s_.sheet);
  c_.insert = ControlNamed(s_.insertButton);
  c_.change = ControlNamed(s_.changeButton);
  c_.remove = ControlNamed(s_.deleteButton);
  c_.select = ControlNamed(s_.selectButton);
  c_.close = ControlNamed(s_.closeButton);
  if (s_.lentTab) c_.lentText = ControlNamed(s_.lentTab->textControl);
}

int BrowseList::ControlNamed(const std::string& use) const {
  if (use.empty()) return 0;
  const int n = window_->NumberOf(use);
  if (!n) throw std::invalid_argument("list of " + s_.file->label() + ": no control " + use);
  return n;
}

BrowseList::~BrowseList() = default;

std::size_t BrowseList::IndexOf(const SortOrderSetting& o) const { return static_cast<std::size_t>(&o - s_.orders.data()); }

const store::KeyDef& BrowseList::KeyOf(const SortOrderSetting& o) const { return *keys_[IndexOf(o)]; }

const store::FieldDef& BrowseList::LocatorField(const SortOrderSetting& o) const {
  const store::FieldDef* f = locatorFields_[IndexOf(o)];
  if (!f) throw std::invalid_argument("list of " + s_.file->label() + ": no field " + o.locatorField);
  return *f;
}

void BrowseList::Attach() {
  for (std::size_t i = 0; i < s_.orders.size(); ++i)
    if (const auto& f = s_.orders[i].filter)
      owner_.Bindings().BindValue(f->resetName, [this, i] { return resetCopy_[i]; });
  ui::Control& list = List();
  // The right button is not alerted: it reaches the list as a NewSelection with its
  // key code, and the tip library leaves the list alone.
  list.alertKeys = s_.alertKeys;
  list.icons = s_.icons;
  if (list.visibleRows <= 0) {
    const int header = HasHeaders(list.format) ? kRowHeight : 0;
    list.visibleRows = std::max(1, (list.at.h - header) / kRowHeight);
  }
  // A sheet opens on its first tab unless the window chose another.
  if (c_.sheet && (*window_)[c_.sheet].value == 0) (*window_)[c_.sheet].value = 1;
  if (c_.select) {
    ui::Control& select = (*window_)[c_.select];
    select.enabled = owner_.SelectMode();
    select.hidden = s_.hideSelectOutsideSelectMode && !owner_.SelectMode();
  }
}

int BrowseList::VisibleRows() const {
  return std::max(1, List().visibleRows);
}

int BrowseList::OrderFromTab() const {
  if (!c_.sheet) return 1;
  const int tab = (*window_)[c_.sheet].value;
  for (std::size_t i = 0; i < s_.orders.size(); ++i)
    if (s_.orders[i].tab == tab) return static_cast<int>(i) + 1;
  return order_ ? order_ : 1;
}

void BrowseList::CopyLiveIntoKeyField() {
  const SortOrderSetting& o = Order();
  if (!o.filter) return;
  store::SetField(*s_.file, o.filter->keyField, store::GetField(*o.filter->liveFile, o.filter->liveField));
}

void BrowseList::RestoreLiveFilter() {
  if (const auto& f = Order().filter) store::SetField(*f->liveFile, f->liveField, resetCopy_[OrderIndex()]);
}

void BrowseList::OpenView() {
  ViewFromStart();
  CopyLiveIntoKeyField();
}

// The view is opened once per event or rebuild (a filter that cannot open is told once);
// later reads in the same one start it again from the beginning.
void BrowseList::ViewFromStart() {
  if (view_ && viewOpened_) {
    view_->Reset();
    return;
  }
  const SortOrderSetting& o = Order();
  // The view is kept: the rows it read ahead before lend their strings to the next read.
  if (!view_) {
    view_ = std::make_unique<store::View>(*s_.file);
    view_->SetFields(readFields_);
  }
  view_->SetOrder(&KeyOf(o));
  OpenFiltered(o);
  viewOpened_ = true;
}

// A filter that does not parse or compile is left off: the list reads on unfiltered.
void BrowseList::OpenFiltered(const SortOrderSetting& o) {
  const bool parsed = view_->SetFilter(o.filter ? o.filter->expression : o.condition);
  if (parsed && view_->Open()) return;
  ShowStandardMessage(36);
  view_->SetFilter({});
  view_->Open();
}

void BrowseList::ReadFailed() {
  failed_ = true;
  ShowStandardMessage(35, s_.fileLabel);
  window_->Post(ui::ev::CloseWindow);
}

int BrowseList::Fill(int count, bool forward) {
  if (!view_) OpenView();
  // Reading on starts beside the page's edge row, which is not read again.
  if (!page_.empty()) view_->ResetAfter((forward ? page_[page_.size()] : page_[1]).position);
  const std::size_t full = static_cast<std::size_t>(VisibleRows());
  bool failed = false;
  {
    // The page's records come from one query, and with the records joined to them from
    // one snapshot of the store.
    store::ReadSnapshot snapshot(*s_.file);
    store::ReadAhead ahead(*view_, count);
    RowMaker::Page rows(rows_);
    while (count > 0) {
      if (!(forward ? view_->Next() : view_->Previous())) {
        if (store::ErrorCode() == store::kEndOfFile) RestoreLiveFilter();
        else failed = true;
        break;
      }
      if (page_.size() >= full) forward ? page_.DropFirst() : page_.DropLast();
      PageRow row = page_.Spare();
      view_->PositionInto(row.position);
      row.version = view_->Version();
      rows_.FromBuffer(row);
      forward ? page_.Append(std::move(row)) : page_.Prepend(std::move(row));
      --count;
    }
  }
  // Told once the snapshot has ended: other windows may write while the message waits.
  if (failed) ReadFailed();
  return count;
}

bool BrowseList::Rebuild(RebuildFrom from) {
  WaitCursor wait;
  std::optional<std::string> anchor;
  if (from == RebuildFrom::Located) {
    // The view stands where the page begins.
  } else if (!page_.empty()) {
    const std::size_t n = selected_ >= 1 && static_cast<std::size_t>(selected_) <= page_.size()
                              ? static_cast<std::size_t>(selected_) : page_.size();
    anchor = page_[n].position;
    if (!view_) OpenView();
    view_->ResetTo(page_[1].position);
  } else {
    OpenView();
  }
  page_.clear();
  bool last = from == RebuildFrom::Last;
  int unread = Fill(VisibleRows(), !last);
  if (from == RebuildFrom::Located) {
    if (failed_) return false;
    if (page_.empty()) {
      // Nothing at or after the place: the last page, its last row selected.
      last = true;
      OpenView();
      unread = Fill(VisibleRows(), false);
    } else {
      // The located record stays selected when the rest of the page is read before it.
      anchor = page_[1].position;
    }
  }
  if (anchor && unread > 0 && !failed_) {
    if (page_.empty()) OpenView();
    Fill(unread, last);
  }
  const bool rows = !page_.empty();
  if (rows) {
    if (anchor) {
      const std::size_t found = page_.Find(*anchor);
      selected_ = static_cast<int>(found ? found : page_.size());
    } else {
      selected_ = last ? static_cast<int>(page_.size()) : 1;
    }
    rows_.IntoBuffer(page_[static_cast<std::size_t>(selected_)]);
  } else {
    store::Clear(*s_.file);
    selected_ = 0;
  }
  for (int c : {c_.locatorEntry[OrderIndex()], c_.change, c_.remove})
    if (c) (*window_)[c].enabled = rows;
  ShowPage();
  return true;
}

void BrowseList::Locate(LocateBy by) {
  ViewFromStart();
  if (by == LocateBy::KeyValues) CopyLiveIntoKeyField();
  const store::KeyDef& key = KeyOf(Order());
  bool placed = false;
  if (by == LocateBy::ExactPlace) {
    // The exact place of the record in the buffer, as it now stands in this order.
    const std::string position = store::PositionIn(*s_.file, key);
    placed = !position.empty() && view_->ResetTo(position);
  }
  if (!placed) view_->ResetFromBuffer();
  page_.clear();
  // One read gives the located record and the page after it.
  if (Rebuild(RebuildFrom::Located)) PostNewSelection();
}

void BrowseList::ResetCheck() {
  const int previous = order_;
  order_ = OrderFromTab();
  const std::size_t i = OrderIndex();
  const SortOrderSetting& o = Order();
  bool filterChanged = false;
  // The first check keeps the buffer: in select mode it holds the caller's record.
  if (order_ != previous) ClearLocator(order_, previous != 0);
  else if (o.filter) filterChanged = resetCopy_[i] != store::GetField(*o.filter->liveFile, o.filter->liveField);
  if (order_ == previous && !filterChanged && !owner_.ForceRefresh) {
    CopySelectedIntoBuffer();
    return;
  }
  if (o.filter) resetCopy_[i] = store::GetField(*o.filter->liveFile, o.filter->liveField);
  const bool reread = RereadSelected();
  // The rebuild and the locate open the view for the new order and filter value.
  viewOpened_ = false;
  if ((previous == 0 && !owner_.SelectMode()) || filterChanged) {
    page_.clear();
    Rebuild(RebuildFrom::First);
    PostNewSelection();
  } else {
    // In the same order the record read again stays the selected one, also among rows
    // with equal key values (a refresh as the window is activated again).
    Locate(reread && order_ == previous && !page_.empty() ? LocateBy::ExactPlace : LocateBy::KeyValues);
  }
  if (failed_) return;
  CopySelectedIntoBuffer();
  BuildStops();
}

void BrowseList::Refresh() {
  if (failed_) return;
  ResetCheck();
  if (failed_) return;
  List().thumb = thumb_;
  if (Order().locator == LocatorKind::Incremental) SetLocatorField(locator_[OrderIndex()]);
}

void BrowseList::Close() {
  view_.reset();
  page_ = {};  // the rows kept for reuse go too
}

bool BrowseList::RereadSelected() {
  if (page_.empty()) return true;
  const int chosen = List().value;
  if (chosen >= 1 && static_cast<std::size_t>(chosen) <= page_.size()) selected_ = chosen;
  const PageRow& row = page_[static_cast<std::size_t>(selected_)];
  store::Watch(*s_.file);
  if (store::Reget(*s_.file, store::RecordIdentity{row.position, row.version})) return true;
  // A record deleted or changed elsewhere keeps its row's copy until the next rebuild.
  rows_.IntoBuffer(row);
  return false;
}

bool BrowseList::RereadChanged() {
  if (page_.empty()) return false;
  const PageRow& row = page_[static_cast<std::size_t>(selected_)];
  store::Watch(*s_.file);
  if (store::Reget(*s_.file, row.position) && store::SameOrigin(store::Version(*s_.file), row.version)) {
    owner_.ForceRefresh = true;
    return true;
  }
  rows_.IntoBuffer(row);
  return false;
}

bool BrowseList::RereadOrRebuild() {
  if (RereadSelected() || RereadChanged()) return true;
  ui::Beep();
  Rebuild(RebuildFrom::Selected);
  // The totals and stops follow the rebuilt page, not the next focus.
  if (!failed_) BuildStops();
  PostNewSelection();
  return false;
}

void BrowseList::CopySelectedIntoBuffer() {
  if (selected_ >= 1 && static_cast<std::size_t>(selected_) <= page_.size())
    rows_.IntoBuffer(page_[static_cast<std::size_t>(selected_)]);
}

void BrowseList::ShowPage() {
  ui::Control& list = List();
  page_.ShowIn(list.rows);
  list.value = selected_;
}

void BrowseList::PostNewSelection() {
  if (posted_) return;
  posted_ = true;
  window_->Post(ui::ev::NewSelection, c_.list);
}

// The locator field takes the text (cut to its width), or the number it spells brought
// into the field's range (a number too large goes to the end), and the key's later
// components are cleared, so a locate starts at the first record.
void BrowseList::SetLocatorField(const text::Value& value) {
  const SortOrderSetting& o = Order();
  const store::FieldDef& f = LocatorField(o);
  void* buffer = s_.file->buffer();
  if (f.IsText()) f.set(buffer, text::CutTo(text::ToText(value), static_cast<std::size_t>(f.size)));
  else f.set(buffer, store::Saturated(f.type, text::ToDouble(value)));
  const store::KeyDef& key = KeyOf(o);
  bool after = false;
  for (std::size_t index : key.fieldIndex) {
    const store::FieldDef& part = s_.file->fields()[index];
    if (after) part.clear(buffer);
    after = after || &part == &f;
  }
}

void BrowseList::ClearLocator(int order, bool clearField) {
  locator_[static_cast<std::size_t>(order - 1)].clear();
  const SortOrderSetting& o = s_.orders[static_cast<std::size_t>(order - 1)];
  if (clearField && o.locator != LocatorKind::None) LocatorField(o).clear(s_.file->buffer());
}

}  // namespace lrd
