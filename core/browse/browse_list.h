// The one list engine: a page of one file's records in the order of one key, read
// from the store only as far as the list shows it. It runs browses, select lists and
// child lists in forms alike; each list gives its settings (list_settings.h) and the
// window procedure it lives in (list_procedure.h runs a list window):
//
//   BrowseList list(settings, procedure);   // the procedure's window is built
//   list.Attach();                          // after the window opened
//   procedure's Refresh hook:  list.Refresh();
//   procedure's OnEvent hook:  list.Handle(e);   // what the event meant to the list
//
// The first refresh (OpenWindow or GainFocus) builds the first page; GainFocus and
// Sized rebuild it through the procedure's ForceRefresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/browse/list_settings.h"
#include "core/browse/page_queue.h"
#include "core/keydist/thumb_stops.h"
#include "core/window/window_procedure.h"
#include "platform/runtime/event.h"
#include "platform/store/view.h"
#include "platform/ui/window.h"

namespace lrd {

// What an event meant to the list; a chosen or closing list leaves its answer to its window.
enum class ListResult {
  NotMine,   // the event was not the list's
  Handled,
  Selected,  // the select button: the highlighted record is the answer
  Closed,    // the close button
};

class BrowseList {
 public:
  BrowseList(ListSettings settings, WindowProcedure& procedure);
  ~BrowseList();
  BrowseList(const BrowseList&) = delete;
  BrowseList& operator=(const BrowseList&) = delete;

  // After the window opened: alert keys, the select button's state, the page size,
  // the reset copies bound by name.
  void Attach();
  // Events of the list, its sheet, its buttons and its locator entries.
  ListResult Handle(const runtime::Event& e);
  // The list's part of the procedure's refresh: the reset check, the thumb and the
  // typed locator text back into its field.
  void Refresh();
  // The return routine: the view and the page are freed.
  void Close();
  // The selected row's full record into the buffer, with change watching; every
  // button of the window does this before its own action. False when the record is no
  // longer the one the row shows (deleted or changed elsewhere): the buffer then holds
  // the row's copy.
  bool RereadSelected();
  // The re-read for an action on the selected record: a record changed elsewhere is
  // acted on as stored now (the page is rebuilt at the next refresh); when it is gone, a
  // beep and the page rebuilt, and false (the action does not go on).
  bool RereadOrRebuild();

  // The page and its selected row (1-based, 0 on an empty page), for the window's own code.
  const PageQueue& Page() const { return page_; }
  int Selected() const { return selected_; }

 private:
  // The selected row's record, rewritten elsewhere (not one that took its place), read
  // as stored now; else the row's copy stays in the buffer.
  bool RereadChanged();

  // The typed locator text is kept to this many characters (a number field has no width).
  static constexpr std::size_t kLocatorChars = 30;
  // Posted to the list for totals summed after the page is shown.
  static constexpr int kTotalsDue = 1401;

  int VisibleRows() const;
  // The current sort order's place in the per-order tables.
  std::size_t OrderIndex() const { return static_cast<std::size_t>(order_ - 1); }
  const SortOrderSetting& Order() const { return s_.orders.at(OrderIndex()); }
  // The place of one of the settings' orders in the per-order tables.
  std::size_t IndexOf(const SortOrderSetting& o) const;
  const store::KeyDef& KeyOf(const SortOrderSetting& o) const;
  const store::FieldDef& LocatorField(const SortOrderSetting& o) const;
  ui::Control& List() const { return (*window_)[c_.list]; }
  // A control of the settings by its USE name: 0 for an empty name.
  int ControlNamed(const std::string& use) const;

  // Reading.
  void OpenView();
  void ViewFromStart();
  void OpenFiltered(const SortOrderSetting& o);
  int Fill(int count, bool forward);
  // Where a page rebuild anchors itself.
  enum class RebuildFrom {
    Located,   // where the view was set: the page from the first record there, else the last page
    Selected,  // the selected row
    First,
    Last,
  };
  // Where a locate puts the view.
  enum class LocateBy {
    KeyValues,   // the first record not less than the buffer's key values
    ExactPlace,  // the record in the buffer, where it now stands in the order
  };
  // False only when a located page could not be read (the list then closes).
  bool Rebuild(RebuildFrom from);
  void Locate(LocateBy by);
  void ResetCheck();
  void ShowPage();
  void CopySelectedIntoBuffer();
  void PostNewSelection();
  void SetLocatorField(const text::Value& value);
  void ClearLocator(int order, bool clearField);
  void CopyLiveIntoKeyField();
  // A filtered order's live filter variable back to the value the page was built for.
  void RestoreLiveFilter();
  void ReadFailed();
  int OrderFromTab() const;

  // Thumb stops, totals and the lent text.
  void BuildStops();
  void ComputeTotals();
  void ShowLentText();
  std::optional<text::Value> ReadKeyValue(bool last);

  // Events.
  void Scroll(int event);
  void ThumbDrag();
  void NewSelection(int keyCode);
  void ListKey(const runtime::Event& e);
  void Incremental(const runtime::Event& e);
  void FirstLetter(const runtime::Event& e);
  void LocatorEntry(const SortOrderSetting& o);
  void ShowPopup();
  void SheetEvent(const runtime::Event& e);
  ListResult ButtonEvent(int control);
  void CallForm(std::int32_t request);

  // The settings' controls by number, found once.
  struct Controls {
    int list = 0, sheet = 0, insert = 0, change = 0, remove = 0, select = 0, close = 0, lentText = 0;
    std::vector<int> locatorEntry;  // per order
  };

  ListSettings s_;
  WindowProcedure& owner_;
  RowMaker rows_;
  ui::Window* window_;
  Controls c_;
  std::unique_ptr<store::View> view_;
  bool viewOpened_ = false;  // view_ was opened for the event or rebuild under way
  PageQueue page_;
  int selected_ = 0;
  int order_ = 0;
  bool posted_ = false;
  bool totalsDue_ = false;  // kTotalsDue posted and not yet handled
  bool failed_ = false;
  int thumb_ = 0;
  // The fields a page reads of each record: those its rows are built from and those the
  // list itself reads or sets in the buffer (keys, locators, links).
  std::vector<std::size_t> readFields_;
  std::vector<const store::KeyDef*> keys_;             // per order
  std::vector<const store::FieldDef*> locatorFields_;  // per order; nullptr: no such field
  std::vector<text::Value> resetCopy_;  // per order
  std::vector<std::string> locator_;    // LocatorText per order
  std::vector<ThumbStops> stops_;
  std::vector<std::pair<text::Value, text::Value>> stopsFrom_;  // per order: the first and last key the stops were made for
};

}  // namespace lrd
