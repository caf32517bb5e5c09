// The events of a list window that the list engine handles.
#include <algorithm>

#include "core/browse/browse_list.h"
#include "core/browse/popup_text.h"
#include "core/window/requests.h"
#include "platform/text/collation.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace lrd {

ListResult BrowseList::Handle(const runtime::Event& e) {
  // Nothing of the list exists before its first refresh.
  if (e.control == 0 || order_ == 0) return ListResult::NotMine;
  // A view opened for an earlier event does not count as opened for this one.
  viewOpened_ = false;
  if (e.control == c_.list) {
    switch (e.code) {
      case ui::ev::NewSelection: NewSelection(e.keyCode); break;
      case ui::ev::ScrollUp:
      case ui::ev::ScrollDown:
      case ui::ev::PageUp:
      case ui::ev::PageDown:
      case ui::ev::ScrollTop:
      case ui::ev::ScrollBottom: Scroll(e.code); break;
      case ui::ev::ScrollDrag: ThumbDrag(); break;
      case ui::ev::AlertKey: ListKey(e); break;
      case kTotalsDue:
        totalsDue_ = false;
        ComputeTotals();
        break;
      default: return ListResult::NotMine;
    }
    return ListResult::Handled;
  }
  if (c_.sheet && e.control == c_.sheet) {
    SheetEvent(e);
    return ListResult::Handled;
  }
  for (std::size_t i = 0; i < s_.orders.size(); ++i) {
    const SortOrderSetting& o = s_.orders[i];
    // Orders without an entry hold 0 here and are skipped. Only the current order's entry answers,
    // and the loop goes on past the others because several orders may name the same control.
    if (!c_.locatorEntry[i] || e.control != c_.locatorEntry[i] || i != OrderIndex()) continue;
    if (e.code == ui::ev::Accepted) LocatorEntry(o);
    else if (e.code == ui::ev::Selected && o.focusBackToList) window_->Select(c_.list);
    return ListResult::Handled;
  }
  if (e.code == ui::ev::Accepted) return ButtonEvent(e.control);
  return ListResult::NotMine;
}

// Fill's result is taken as the number of rows it could not supply. Inside the page a single step
// only moves the highlight; at the edge one record is read and the highlight keeps its row.
void BrowseList::Scroll(int event) {
  if (page_.empty()) return;
  const int full = VisibleRows();
  int unread = 0;
  switch (event) {
    case ui::ev::ScrollUp:
      if (selected_ > 1) --selected_;
      else unread = Fill(1, false);
      break;
    case ui::ev::ScrollDown:
      if (static_cast<std::size_t>(selected_) < page_.size()) ++selected_;
      else unread = Fill(1, true);
      break;
    case ui::ev::PageUp:
      unread = Fill(full, false);
      selected_ = std::max(1, selected_ - unread);
      break;
    case ui::ev::PageDown:
      unread = Fill(full, true);
      // The highlight moves only by what the page could not: from row 4, a page down that comes 3
      // records short ends on row 7, or on the last row if the page is shorter.
      selected_ = std::min(static_cast<int>(page_.size()), selected_ + unread);
      break;
    case ui::ev::ScrollTop:
    case ui::ev::ScrollBottom:
      page_.clear();
      OpenView();
      // The top is filled forwards and the bottom backwards, so that only one page is read at
      // either end.
      unread = Fill(full, event == ui::ev::ScrollTop);
      selected_ = event == ui::ev::ScrollTop ? 1 : static_cast<int>(page_.size());
      break;
  }
  if (page_.empty()) selected_ = 0;
  ShowPage();
  PostNewSelection();
  ClearLocator(order_, true);
  // Without stops the thumb only tells the ends from the middle: a page down that runs short on a
  // full page gives 100, one that is fully supplied gives 50.
  if (Order().stops == StopsKind::None) {
    if (page_.size() < static_cast<std::size_t>(full)) thumb_ = 0;
    else if (unread > 0) thumb_ = event == ui::ev::ScrollUp || event == ui::ev::PageUp ? 0 : 100;
    else thumb_ = 50;
  }
}

// The two ends are posted as scroll events and handled by Scroll. Between them the stop's value is
// put into the locator field and located like a typed key; without stops nothing moves.
void BrowseList::ThumbDrag() {
  const int t = List().thumb;
  if (t <= 1) {
    window_->Post(ui::ev::ScrollTop, c_.list);
  } else if (t >= ThumbStops::Count) {
    window_->Post(ui::ev::ScrollBottom, c_.list);
  } else {
    const ThumbStops& stops = stops_[OrderIndex()];
    if (Order().stops == StopsKind::None || stops.empty()) return;
    if (stops.IsText()) SetLocatorField(stops.TextAt(t));
    else SetLocatorField(stops.NumberAt(t));
    Locate(LocateBy::KeyValues);
  }
}

void BrowseList::NewSelection(int keyCode) {
  // Reset before the early returns, so that no way out leaves a post marked as pending.
  posted_ = false;
  if (keyCode == ui::key::MouseRight) {
    ShowPopup();
    return;
  }
  const bool lentText = s_.lentTab && s_.lentTab->everySelection && s_.lentTab->order == order_;
  if (page_.empty()) {
    // The last lent item returned: the line names nobody any more.
    if (lentText) ShowLentText();
    return;
  }
  ui::Control& list = List();
  // The clamp needs a page with at least one row, which the return above ensures.
  selected_ = std::clamp(list.value, 1, static_cast<int>(page_.size()));
  list.value = selected_;
  CopySelectedIntoBuffer();
  const SortOrderSetting& o = Order();
  if (page_.size() < static_cast<std::size_t>(VisibleRows())) {
    list.scrollBar = false;
  } else {
    list.scrollBar = true;
    const ThumbStops& stops = stops_[OrderIndex()];
    if (o.stops != StopsKind::None && !stops.empty()) {
      // Reads the buffer, so the selected row must have been copied into it first.
      const text::Value key = LocatorField(o).get(s_.file->buffer());
      const int p = stops.IsText() ? stops.PositionOf(text::ToText(key)) : stops.PositionOf(text::ToInt(key));
      // The first stop is shown as 0, the very top; other positions stand as they are, 40 as 40.
      thumb_ = p == 1 ? 0 : p;
    }
  }
  if (lentText) ShowLentText();
  // Runs last, when the buffer holds the selected row and the thumb is set.
  owner_.RunRefresh();
}

// Button keys are tried before the locator, and they only post Accepted, so a key takes the same
// path through ButtonEvent as a click. On an empty page Insert is the only key that acts.
void BrowseList::ListKey(const runtime::Event& e) {
  const int code = e.keyCode;
  auto accept = [&](int button) {
    if (button) window_->Post(ui::ev::Accepted, button);
  };
  if (page_.empty()) {
    if (code == ui::key::Insert) accept(c_.insert);
    PostNewSelection();
    return;
  }
  const bool updates = c_.insert || c_.change || c_.remove;
  if (code == ui::key::MouseLeft2) {
    if (owner_.SelectMode() && c_.select) {
      accept(c_.select);
      return;
    }
    if (c_.change) {
      // The row comes from the list control, so that Change gets the clicked row even if selected_
      // has not followed yet.
      selected_ = std::clamp(List().value, 1, static_cast<int>(page_.size()));
      CopySelectedIntoBuffer();
      accept(c_.change);
    }
  } else if (updates && code == ui::key::CtrlEnter) {
    accept(c_.change);
  } else if (updates && code == ui::key::Insert) {
    accept(c_.insert);
  } else if (updates && code == ui::key::Delete) {
    accept(c_.remove);
  } else if (Order().locator == LocatorKind::Incremental) {
    Incremental(e);
  } else if (Order().locator == LocatorKind::FirstLetter) {
    FirstLetter(e);
  }
  PostNewSelection();
}

void BrowseList::Incremental(const runtime::Event& e) {
  // A reference into the per-order table: the edits below change the kept text itself.
  std::string& typed = locator_[OrderIndex()];
  if (e.keyCode == ui::key::BackSpace) {
    if (typed.empty()) return;
    // Whole code points are removed, never single bytes: "Mü" becomes "M".
    std::u32string chars = text::ToCodePoints(typed);
    chars.pop_back();
    typed = text::FromCodePoints(chars);
  } else if (e.keyCode == ui::key::Space) {
    typed += ' ';
  } else if (ui::IsPrintableKey(e.keyCode) && !e.keyChar.empty()) {
    typed += e.keyChar;
  } else {
    return;
  }
  const store::FieldDef& f = LocatorField(Order());
  // A text field limits the typed text to its own size, so characters beyond it are dropped; other
  // fields use kLocatorChars.
  typed = text::CutTo(typed, f.IsText() ? static_cast<std::size_t>(f.size) : kLocatorChars);
  SetLocatorField(typed);
  Locate(LocateBy::KeyValues);
}

// Tests the highlighted row, steps on if it matches and tests again. With Adam, Otto, Özdemir and
// Paul, "o" on Otto moves to Özdemir. The next "o" reaches Paul, which fails the second test, so
// the locate goes back to the first match. From Adam both tests fail and the locate runs at once.
void BrowseList::FirstLetter(const runtime::Event& e) {
  if (!ui::IsPrintableKey(e.keyCode) || e.keyChar.empty() || e.keyChar == " ") return;
  const store::FieldDef& f = LocatorField(Order());
  // As the list sorts: "o" steps through "Otto" and "Özdemir" alike.
  auto begins = [&] {
    // Each call copies the row highlighted at that moment, so the second test sees the new row.
    CopySelectedIntoBuffer();
    return text::BeginsWithLetter(text::ToText(f.get(s_.file->buffer())), e.keyChar);
  };
  if (begins()) {
    if (static_cast<std::size_t>(selected_) < page_.size()) ++selected_;
    else Fill(1, true);
    ShowPage();
  }
  if (begins()) {
    ShowPage();
    return;
  }
  SetLocatorField(e.keyChar);
  Locate(LocateBy::KeyValues);
}

void BrowseList::LocatorEntry(const SortOrderSetting& o) {
  const text::Value typed = LocatorField(o).get(s_.file->buffer());
  const std::string shown(text::TrimRight(text::ToText(typed)));
  // A blank text or a number read as 0 is no search: page, highlight and focus stay as they are.
  if (LocatorField(o).IsText() ? shown.empty() : text::ToInt(typed) == 0) return;
  Locate(LocateBy::KeyValues);
  // Kept so that Refresh can put the typed text back into its field.
  locator_[OrderIndex()] = text::CutTo(shown, kLocatorChars);
  window_->Select(c_.list);
  PostNewSelection();
}

void BrowseList::ShowPopup() {
  auto caption = [&](int button) { return button ? (*window_)[button].caption : std::string(); };
  const ListPopup popup = BuildListPopup({.updateButtons = c_.insert || c_.change || c_.remove,
                                          .insert = caption(c_.insert),
                                          .change = caption(c_.change),
                                          .remove = caption(c_.remove),
                                          .hasSelect = c_.select != 0,
                                          .selectMode = owner_.SelectMode(),
                                          .rows = !page_.empty(),
                                          .select = caption(c_.select),
                                          .help = s_.popupHelp});
  const int chosen = ui::Popup(popup.items);
  if (chosen < 1 || static_cast<std::size_t>(chosen) > popup.actions.size()) return;
  // The items are parsed again to find the chosen one's state, and a disabled choice does nothing.
  // Choices count from 1, so choice 2 is actions[1].
  const std::vector<ui::PopupItem> items = ui::ParsePopup(popup.items);
  const auto item = std::find_if(items.begin(), items.end(), [&](const ui::PopupItem& i) { return i.number == chosen; });
  if (item == items.end() || !item->enabled) return;
  switch (popup.actions[static_cast<std::size_t>(chosen - 1)]) {
    case PopupAction::Insert: window_->Post(ui::ev::Accepted, c_.insert); break;
    case PopupAction::Change: window_->Post(ui::ev::Accepted, c_.change); break;
    case PopupAction::Delete: window_->Post(ui::ev::Accepted, c_.remove); break;
    case PopupAction::Select: window_->Post(ui::ev::Accepted, c_.select); break;
    case PopupAction::Help: owner_.ShowControlTip(c_.list); break;
  }
}

void BrowseList::SheetEvent(const runtime::Event& e) {
  if (e.code == ui::ev::Accepted || e.code == ui::ev::TabChanging || e.code == ui::ev::Selected) {
    owner_.RunRefresh();
    return;
  }
  if (e.code != ui::ev::NewSelection) return;
  // The title needs the picked tab's order before the refresh has run, so it is asked of the tab;
  // the lent text check below reads order_ after the refresh.
  const int order = OrderFromTab();
  const std::string& suffix = s_.orders[static_cast<std::size_t>(order - 1)].title;
  if (s_.titleRule == TitleRule::WordPlusSuffix) window_->title = s_.titleWord + suffix;
  else if (s_.titleRule == TitleRule::Whole) window_->title = suffix;
  if (s_.focusListOnTabPick) window_->Select(c_.list);
  owner_.RunRefresh();
  if (s_.lentTab && s_.lentTab->order == order_) ShowLentText();
}

ListResult BrowseList::ButtonEvent(int control) {
  // Buttons the window lacks are 0 and cannot match, because Handle turns away control 0
  // beforehand.
  const bool select = control == c_.select, close = control == c_.close;
  const std::int32_t request = control == c_.insert   ? request::kInsert
                               : control == c_.change ? request::kChange
                               : control == c_.remove ? request::kDelete
                                                      : request::kNone;
  if (!select && !close && request == request::kNone) return ListResult::NotMine;
  // A change, delete or select acts only on the record the row shows; an insert and the
  // close go on whatever became of it.
  if (request == request::kInsert || close) RereadSelected();
  else if (!RereadOrRebuild()) return ListResult::Handled;
  if (request != request::kNone) {
    CallForm(request);
    return ListResult::Handled;
  }
  // Reached with the row's record already in the buffer, where the window finds its answer.
  return select ? ListResult::Selected : ListResult::Closed;
}

}  // namespace lrd
