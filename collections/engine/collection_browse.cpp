/*
 * Turns a collection's table into a window definition and list settings and runs both as one
 * browse. The two halves meet through control names: the window creates the controls, and the list
 * settings name the same ones for the list engine to drive. Browse adds the collection's own
 * behaviour on top of ListProcedure: a title that follows the tab or category, the category pick,
 * the report start and the price total. Tabs count from 1 in table order, and sort orders follow
 * the same numbering.
 */
#include "collections/engine/collection_browse.h"

#include <string>
#include <utility>

#include "address/borrower_text.h"
#include "collections/engine/category_windows.h"
#include "collections/engine/field_binding.h"
#include "collections/engine/item_form.h"
#include "collections/engine/list_columns.h"
#include "core/browse/browse_buttons.h"
#include "core/browse/list_procedure.h"
#include "core/report/report_handover.h"
#include "platform/runtime/procedures.h"
#include "platform/store/field_access.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd::collections {
namespace {

using ui::ControlType;

constexpr const char* kList = "?Browse:1";
constexpr const char* kSheet = "?CurrentTab";
constexpr const char* kCategoryButton = "?Categorie";
constexpr const char* kLentInfo = "?VerleihInfo";
constexpr const char* kTotal = "?SummePreis";
constexpr const char* kClose = "?Close";
constexpr int kReportStack = 25000;
constexpr int kButton = 24;  // width of an icon button
constexpr int kRowHeight = 14;

// TabOf and OrderOf both name the locator entry through this, so the control on the tab and the
// one the locator looks for agree.
std::string ControlOf(const std::string& field) { return "?" + field; }

// What each tab holds: its locator entry, the category button or the lent text.
ui::ControlDef TabOf(const Collection& c, const CollectionTab& t) {
  ui::ControlDef tab{.type = ControlType::Tab, .use = t.use, .caption = t.caption, .tip = t.tip};
  // The kind is tested before the locator. A plain tab with FirstChar or None gets no control of
  // its own.
  if (t.kind == TabKind::Category) {
    tab.children.push_back({.type = ControlType::Button, .use = kCategoryButton,
                            .caption = c.category.buttonCaption, .at = {8, 17, 70, 12},
                            .tip = c.category.buttonTip});
  } else if (t.kind == TabKind::Lent) {
    tab.children.push_back({.type = ControlType::Text, .use = kLentInfo,
                            .at = {8, 18, c.browse.width - 60, 10}, .tip = c.browse.lentInfoTip, .readOnly = true});
  } else if (t.locator == TabLocator::Text || t.locator == TabLocator::Number) {
    tab.children.push_back({.type = ControlType::Entry, .use = ControlOf(t.locatorField),
                            .at = {8, 18, t.locator == TabLocator::Number ? 60 : 160, 10},
                            .picture = t.locatorPicture, .tip = t.locatorTip,
                            .bound = BindField(*c.file, t.locatorField)});
  }
  return tab;
}

SortOrderSetting OrderOf(const Collection& c, const CollectionTab& t, int tab) {
  SortOrderSetting o{.key = t.key, .stopsLength = t.stopsLength, .tab = tab, .title = t.suffix};
  o.stops = t.stops == TabStops::Text ? StopsKind::Text : t.stops == TabStops::Number ? StopsKind::Number : StopsKind::None;
  switch (t.locator) {
    case TabLocator::Text:
    case TabLocator::Number:
      // Text and Number get the same locator settings; the only difference their kind makes is the
      // entry's width in TabOf.
      o.locator = LocatorKind::Incremental;
      o.locatorField = t.locatorField;
      o.locatorEntry = ControlOf(t.locatorField);
      o.focusBackToList = true;
      break;
    case TabLocator::FirstChar: o.locator = LocatorKind::FirstLetter; break;
    case TabLocator::None: break;
  }
  // The category tab alone gets a filter. The lent tab needs none, since its key already leaves
  // out the items that are not lent.
  if (t.kind == TabKind::Category) {
    const CollectionCategory& k = c.category;
    // For music this reads UPPER(MTIT:Kategorie) = UPPER(BRW1::Sort1:Reset:MUS1:Kategorie), so
    // upper and lower case count as equal. The live field is the one CategorySuffix reads, which
    // ties filter and title to the same category buffer.
    o.filter = ListFilterSetting{.expression = "UPPER(" + k.itemField + ") = UPPER(" + k.boundName + ")",
                                 .resetName = k.boundName,
                                 .keyField = k.itemField,
                                 .liveFile = k.file,
                                 .liveField = k.field};
  }
  return o;
}

// Gives the 1-based number of the first tab of this kind, or 0 for none; BrowseListSettings takes
// the 0 as false and then sets up no lent tab.
int TabOfKind(const Collection& c, TabKind kind) {
  for (std::size_t i = 0; i < c.browse.tabs.size(); ++i)
    if (c.browse.tabs[i].kind == kind) return static_cast<int>(i) + 1;
  return 0;
}

// A total too wide for its picture widens; it is never cut. Like the picture, it
// blanks a zero.
std::string TotalText(const text::Decimal& sum) { return std::string(text::Trim(text::Format(sum, "@N-20.`2B"))); }

class Browse : public ListProcedure {
 public:
  explicit Browse(const Collection& c);

 protected:
  void AfterWindowOpens() override {
    ListProcedure::AfterWindowOpens();
    const CollectionBrowse& b = c_.browse;
    // Without an initialTitle the prefix and the default tab's suffix are joined, such as
    // "Tonträger " and "[Alle-Sortiert nach Musiker/Komponist]".
    Window().title = !b.initialTitle.empty() ? b.initialTitle : b.titlePrefix + TabSuffix(b.defaultTab);
    // The button works only if a procedure is registered under the report's name; otherwise it
    // stays visible but disabled.
    if (report_) Window()[report_].enabled = static_cast<bool>(runtime::FindProcedure(b.reportProcedure));
  }

  void OnEvent(const ui::Event& e) override {
    // The title follows the tab before the list rebuilds for it.
    if (e.code == ui::ev::NewSelection && e.control == sheet_) {
      const int tab = Window()[sheet_].value;
      // TabSuffix indexes the tabs without a check of its own: a tab of 0 would become index -1,
      // converted to a huge unsigned number.
      if (tab >= 1 && tab <= static_cast<int>(c_.browse.tabs.size()))
        Window().title = c_.browse.titlePrefix + TabSuffix(tab);
    }
    // The base class gets every event, including the tab change handled above; only Accepted goes
    // on to the collection's own buttons.
    ListProcedure::OnEvent(e);
    if (e.code != ui::ev::Accepted) return;
    // A button number of 0 stands for a button this collection does not have, so it is ruled out
    // before the comparison.
    if (categoryButton_ && e.control == categoryButton_) {
      PickFilter([this] { RunCategorySelect(c_); });
      // The select list leaves the chosen category in the category buffer, so the title has to be
      // built after the pick: "Rock" gives "Tonträger [Kategorie -Rock]".
      Window().title = c_.browse.categoryTitlePrefix + CategorySuffix();
    } else if (report_ && e.control == report_) {
      List().RereadSelected();
      // RunCollectionReport chooses its key and passes from ReportTab, so the tab must be stored
      // before the report is started.
      ReportTab = Window()[sheet_].value;
      StartReportWithHandover(c_.browse.reportProcedure, kReportStack);
    }
  }

 private:
  std::string TabSuffix(int tab) const {
    const CollectionTab& t = c_.browse.tabs[static_cast<std::size_t>(tab - 1)];
    return t.kind == TabKind::Category ? CategorySuffix() : t.suffix;
  }
  // Reads the category file's current buffer, not the list's filter. Trailing blanks are cut, so a
  // blank category gives "[Kategorie -]".
  std::string CategorySuffix() const {
    return "[Kategorie -" + std::string(text::TrimRight(text::ToText(store::GetField(*c_.category.file, c_.category.field)))) + "]";
  }

  void ShowTotal(const ListTotals& sums) { Window()[total_].text = TotalText(sums.sum); }

  // Members are initialised in the order they are declared, and report_ reads c_, so c_ must stay
  // ahead of it. The base class is complete by then, which is why Window() can already be asked
  // for control numbers.
  const Collection& c_;
  const int sheet_ = ControlNumber(kSheet);
  // TabOf creates this button only on a Category tab, so a collection without such a tab has no
  // number for it.
  const int categoryButton_ = Window().NumberOf(kCategoryButton);
  const int report_ = c_.browse.reportButton.empty() ? 0 : ControlNumber(c_.browse.reportButton);
  const int total_ = ControlNumber(kTotal);
};

WindowSettings SettingsOf(const Collection& c) {
  return {.procedure = c.browse.procedure,
          .window = BrowseWindow(c),
          .files = c.browse.files,
          .tipExclusions = {kList}};
}

// The total callback captures this while the base class is still being built. ShowTotal needs
// total_, which is set later, so the callback must not be called before construction has finished.
Browse::Browse(const Collection& c)
    : ListProcedure(SettingsOf(c), BrowseListSettings(c, [this](const ListTotals& s) { ShowTotal(s); })), c_(c) {}

}  // namespace

ui::WindowDef BrowseWindow(const Collection& c) {
  const CollectionBrowse& b = c.browse;
  // The button row sits 4 units above the bottom edge. With a height of 240 it starts at 222, and
  // the list, 182 high from 36, ends at 218, 4 units above it.
  const int row = b.height - kRowHeight - 4;
  ui::WindowDef w{.label = b.label,
                  .kind = ui::WindowKind::MdiChild,
                  .caption = b.caption,
                  .icon = b.icon,
                  .at = {0, 0, b.width, b.height},
                  .resizable = true};
  w.controls.push_back({.type = ControlType::List, .use = kList, .at = {4, 36, b.width - 8, row - 40},
                        .tip = b.listTip, .format = b.listFormat, .status = b.listStatus});
  for (ui::ControlDef& button : BrowseButtonRow({.y = row})) {
    if (button.use == "?Delete") button.tip = b.deleteTip;
    w.controls.push_back(std::move(button));
  }
  // The next free place in the button row, moved on by 28 for each button: the report button takes
  // 166 and the disabled ones 194, 222 and so on. Without a report button the first disabled one
  // takes 166.
  int x = 166;
  if (!b.reportButton.empty()) {
    w.controls.push_back({.type = ControlType::Button, .use = b.reportButton, .at = {x, row, kButton, kRowHeight},
                          .tip = b.reportTip, .icon = "PRINT1.ICO"});
    x += kButton + 4;
  }
  // The sheet ends at 34, just above the list at 36: one list serves all tabs, and the tabs hold
  // only their locator, button or lent text.
  ui::ControlDef sheet{.type = ControlType::Sheet, .use = kSheet, .at = {4, 2, b.width - 30, 32}, .value = b.defaultTab};
  for (const CollectionTab& t : b.tabs) sheet.children.push_back(TabOf(c, t));
  w.controls.push_back(std::move(sheet));
  for (const CollectionBrowse::DisabledButton& button : b.disabledButtons) {
    w.controls.push_back({.type = ControlType::Button, .use = button.use, .at = {x, row, kButton, kRowHeight},
                          .tip = button.tip, .icon = button.icon, .disabled = true});
    x += kButton + 4;
  }
  w.controls.push_back({.type = ControlType::Button, .use = kClose, .at = {b.width - 4 - kButton, row, kButton, kRowHeight},
                        .tip = "Fenster schließen", .icon = "EXIT.ICO"});
  w.controls.push_back({.type = ControlType::Prompt, .caption = "Total (DM)", .at = {b.width - 150, row + 2, 40, 10}});
  // ShowTotal writes this entry's text itself, formatted through the wider picture in TotalText.
  w.controls.push_back({.type = ControlType::Entry, .use = kTotal, .at = {b.width - 106, row + 2, 70, 10},
                        .picture = "@N-10.`2B", .readOnly = true});
  w.controls.push_back({.type = ControlType::Image, .use = "?Image1", .at = {b.width - 22, 8, 16, 16}, .icon = "FIND.ICO"});
  return w;
}

// The form callback keeps a reference to c, so the table must outlive the returned settings. The
// list, sheet and close button named here are those BrowseWindow creates.
ListSettings BrowseListSettings(const Collection& c, std::function<void(const ListTotals&)> showTotal) {
  const CollectionBrowse& b = c.browse;
  ListSettings s{.file = c.file,
                 .fileLabel = c.file->label(),
                 .hiddenFields = b.hiddenFields,
                 .list = kList,
                 .sheet = kSheet,
                 .insertButton = "?Insert",
                 .changeButton = "?Change",
                 .deleteButton = "?Delete",
                 .closeButton = kClose,
                 .alertKeys = {ui::key::MouseLeft2, ui::key::BackSpace, ui::key::Space, ui::key::Insert,
                               ui::key::Delete, ui::key::CtrlEnter},
                 .totals = {.kind = TotalsKind::Sum, .field = b.priceField, .show = std::move(showTotal), .afterPage = true},
                 .titleRule = TitleRule::None,
                 .focusListOnTabPick = true,
                 .form = [&c] { RunItemForm(c); }};
  s.columns = ListColumns(b.listFormat, b.columns, c.category.itemField);
  // Orders are added in tab order and numbered from 1, so order n belongs to tab n; the lent tab's
  // number below can therefore serve as its order number.
  int n = 0;
  for (const CollectionTab& t : b.tabs) s.orders.push_back(OrderOf(c, t, ++n));
  if (const int lent = TabOfKind(c, TabKind::Lent)) {
    const store::Declaration& file = *c.file;
    const store::KeyDef* key = file.key(b.tabs[static_cast<std::size_t>(lent - 1)].key);
    // The lending field is taken from the first part of the lent tab's key: prefix MTIT and part
    // VerliehenAn give "MTIT:VerliehenAn". That key must therefore be declared in the item file
    // and begin with the borrower's number.
    s.lentTab = LentTabSetting{.order = lent,
                               .lendingField = file.prefix() + ":" + key->parts.front().field,
                               .borrowerText = BorrowerText,
                               .textControl = kLentInfo,
                               .emptyText = b.lentEmptyText,
                               // Every new selection, so the text always names the selected item's borrower.
                               .everySelection = true};
  }
  return s;
}

// The browse lives only for this call, but it and its callbacks refer to c, so the table must
// outlast the run.
void RunCollectionBrowse(const Collection& c) {
  Browse browse(c);
  browse.Run();
}

}  // namespace lrd::collections
