/*
 * Shows the category files of the address book, the collections and the cash book in one window, a
 * tab for each. Boxes gathers what differs between the tabs; KategorieWindow turns that into
 * controls and BoxList into list settings. Both build control names from the same tab number
 * through Suffix, and that is what ties a list to its controls. KategorieProcedure owns the lists,
 * attaches them once the window is open, passes events to them and closes them on return.
 */
#include "collections/categories/browse_kategorie.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "address/update_adress_kategorie.h"
#include "collections/books/books.h"
#include "collections/engine/category_windows.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "core/browse/browse_buttons.h"
#include "core/browse/browse_list.h"
#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/cash_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "core/window/window_procedure.h"
#include "household/cashbook/cash_categories.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

// One tab of the window: a category file's list with its buttons and its form.
struct CategoryBox {
  std::string tab;    // "Adressen"
  std::string title;  // the window title while the tab is shown: "Kategorie (Adressen)"
  // Points to a declaration that lives elsewhere; the box does not own it.
  const store::Declaration* file = nullptr;
  std::string fileLabel;  // named by message 35
  std::string key;
  // Describes the same columns in the same order as `columns` below.
  std::string format;
  // Must not be empty: BoxList takes the locator field from the last entry, so the category text
  // goes last.
  std::vector<ListColumnSetting> columns;
  std::function<void()> form;
  std::string deleteCaption = "&Löschen";
  bool listFirst = false;  // the list comes before the buttons in control order
};

// Derives a tab from a collection's own category settings: the tab "Bücher" with a length of 20
// gets the title "Kategorie (Bücher)" and the picture "@s20". The form callback captures the
// collection by reference, so it must outlive the window; a temporary would leave the callback
// dangling.
CategoryBox OfCollection(const collections::Collection& c, std::string tab, std::string format) {
  const collections::CollectionCategory& k = c.category;
  return {.tab = tab,
          .title = "Kategorie (" + tab + ")",
          .file = k.file,
          .fileLabel = k.file->label(),
          .key = k.key,
          .format = std::move(format),
          .columns = {{.field = k.field, .picture = "@s" + std::to_string(k.length)}},
          .form = [&c] { collections::RunCategoryForm(c); }};
}

// The seven boxes in tab order.
std::vector<CategoryBox> Boxes() {
  // The place in this vector becomes the tab number and so part of the control names: Video is
  // third and owns "?List:3". Inserting a box renumbers all that follow.
  std::vector<CategoryBox> boxes;
  boxes.push_back({.tab = "Adressen",
                   .title = "Kategorie (Adressen)",
                   .file = &db::AdressKategorie,
                   .fileLabel = "AdressKategorie",
                   .key = "ADR1:KEYKATEGORIE",
                   .format = "80L(1)|M~Kategorie~C@s20@",
                   .columns = {{.field = "ADR1:Kategorie", .picture = "@s20"}},
                   .form = UpdateAdressKategorie});
  boxes.push_back(OfCollection(MusicCollection(), "Musik", "40L(1)|M~Kategorie~C@s10@"));
  // Adjusts the box just added, so such a line has to follow its own push_back directly.
  boxes.back().listFirst = true;
  boxes.push_back(OfCollection(VideoCollection(), "Video", "60L(1)|M~Kategorie~C@s15@"));
  boxes.back().deleteCaption = "Löschen";
  boxes.push_back(OfCollection(BookCollection(), "Bücher", "80L(1)|M~Kategorie~C@s20@"));
  boxes.push_back(OfCollection(SoftwareCollection(), "Software", "80L(1)|M~Kategorie~C@s20@"));
  boxes.push_back(OfCollection(ToolsCollection(), "Werkzeug", "120L(1)|~Kategorie~C@s30@"));
  // Written out in full because its title says "Kasse" where the tab says "Kassenbuch", and
  // because it has two columns. Typ comes first so that Kategorie stays last for the locator.
  boxes.push_back({.tab = "Kassenbuch",
                   .title = "Kategorie (Kasse)",
                   .file = &db::KassenKategorie,
                   .fileLabel = "KassenKategorie",
                   .key = "KAS1:KEYKATEGORIE",
                   .format = "21L(1)|M~Typ~@n3@80L(1)|M~Kategorie~C@s20@",
                   .columns = {{.field = "KAS1:Typ", .picture = "@n3"}, {.field = "KAS1:Kategorie", .picture = "@s20"}},
                   .form = UpdateKassenKategorie});
  return boxes;
}

// The USE names of tab n's controls: "?List", "?List:2", ...
std::string Suffix(std::size_t n) { return n == 1 ? std::string() : ":" + std::to_string(n); }

// The buttons are wide enough for their icon and text side by side, as in the browses.
constexpr int kButton = 46;
// Wide enough for the seven tabs' captions side by side.
constexpr int kWidth = 300;

ui::WindowDef KategorieWindow(const std::vector<CategoryBox>& boxes) {
  ui::ControlDef sheet{.type = ControlType::Sheet, .use = "?Sheet1", .at = {1, 4, kWidth - 2, 161}, .value = 1};
  for (std::size_t n = 1; n <= boxes.size(); ++n) {
    const CategoryBox& b = boxes[n - 1];
    ui::ControlDef list{.type = ControlType::List, .use = "?List" + Suffix(n), .at = {4, 45, 150, 115},
                        .format = b.format, .status = "Browsing Records"};
    std::vector<ui::ControlDef> buttons =
        BrowseButtonRow({.x = 4, .y = 24, .width = kButton, .gap = 3, .suffix = Suffix(n)});
    // Relies on the delete button being the last in the row.
    buttons.back().caption = b.deleteCaption;
    ui::ControlDef tab{.type = ControlType::Tab, .use = "?Tab" + std::to_string(n), .caption = b.tab};
    // The order of the children is the control order, so the list goes in either before or after
    // the buttons, never twice.
    if (b.listFirst) tab.children.push_back(list);
    tab.children.insert(tab.children.end(), buttons.begin(), buttons.end());
    if (!b.listFirst) tab.children.push_back(list);
    sheet.children.push_back(std::move(tab));
  }
  // The close button lies outside the sheet and so belongs to no single tab. Its x of 151 is 4 + 3
  // × (46 + 3), just past three buttons of kButton width; a new button width or gap has to move it
  // too.
  return {.label = "BROWSEKATEGORIE$KATEGORIEWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Larido Kategorien",
          .icon = "CATEGORY.ICO",
          .at = {0, 0, kWidth, 168},
          .font = {.face = "Arial", .size = 8, .weight = 700},
          .resizable = true,
          .controls = {std::move(sheet),
                       {.type = ControlType::Button, .use = "?Close", .at = {151, 24, 24, 14},
                        .tip = "Fenster schließen", .icon = "EXIT.ICO"}}};
}

// Names the controls exactly as KategorieWindow does: for n = 2 the list is "?List:2" and its
// insert button "?Insert:2".
ListSettings BoxList(const CategoryBox& b, std::size_t n) {
  const std::string sx = Suffix(n);
  return {.file = b.file,
          .fileLabel = b.fileLabel,
          .columns = b.columns,
          // The first-letter locator works on the category text, also on the cash tab.
          .orders = {{.key = b.key, .locator = LocatorKind::FirstLetter, .locatorField = b.columns.back().field}},
          .list = "?List" + sx,
          .insertButton = "?Insert" + sx,
          .changeButton = "?Change" + sx,
          .deleteButton = "?Delete" + sx,
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .form = b.form};
}

class KategorieProcedure : public WindowProcedure {
 public:
  // The base is initialised first and reads the parameter `boxes` for the window and the list
  // names; only then is it moved into the member. After that move the body must use `boxes_`. The
  // control numbers are looked up once the base exists.
  explicit KategorieProcedure(std::vector<CategoryBox> boxes)
      : WindowProcedure({.procedure = "BrowseKategorie",
                         .window = KategorieWindow(boxes),
                         // Opened in the order of their names, as always.
                         .files = {&db::AdressKategorie, &db::Buchkategorie, &db::KassenKategorie, &db::MusikKategorie,
                                   &db::SoftwareKategorie, &db::Videokategorie, &db::WerkzeugKategorie},
                         .tipExclusions = Lists(boxes.size()),
                         .resizer = ResizerMode::Once,
                         .firstFocus = "?Insert"}),
        boxes_(std::move(boxes)),
        sheet_(ControlNumber("?Sheet1")),
        close_(ControlNumber("?Close")) {
    // Counts from 1 for the names and from 0 for the vector: boxes_[1] belongs to tab 2.
    for (std::size_t n = 1; n <= boxes_.size(); ++n)
      lists_.push_back(std::make_unique<BrowseList>(BoxList(boxes_[n - 1], n), *this));
  }

 protected:
  void AfterWindowOpens() override {
    for (auto& list : lists_) list->Attach();
  }

  // Each box in tab order; without ForceRefresh nothing is read.
  void Refresh() override {
    for (auto& list : lists_) list->Refresh();
  }

  // Ignores its argument: the selected records are reread however the window closes.
  void OnClose(bool) override { RereadAll(); }

  void OnReturn() override {
    for (auto& list : lists_) list->Close();
  }

  // Order matters: a button press first rereads the records and then continues to its handler, so
  // a form opened by a list starts from fresh buffers. Sheet and close button come next, and the
  // lists get what is left.
  void OnEvent(const ui::Event& e) override {
    // Find guards the lookup after it, as an event's control need not be in the window.
    ui::Window& w = Window();
    // A button's form may read any category file: every buffer holds its box's record.
    if (e.code == ui::ev::Accepted && w.Find(e.control) && w[e.control].type == ControlType::Button) RereadAll();
    if (e.control == sheet_) {
      if (e.code == ui::ev::NewSelection) {
        RunRefresh();
        const int tab = w[sheet_].value;
        // The sheet's value counts from 1, and the range is checked before the cast and the index.
        // Value 3 reads boxes_[2] and sets the title "Kategorie (Video)".
        if (tab >= 1 && static_cast<std::size_t>(tab) <= boxes_.size())
          w.title = boxes_[static_cast<std::size_t>(tab - 1)].title;
      } else if (e.code == ui::ev::Accepted || e.code == ui::ev::TabChanging || e.code == ui::ev::Selected) {
        // These events refresh the lists but leave the title alone.
        RunRefresh();
      }
      return;
    }
    if (e.control == close_ && e.code == ui::ev::Accepted) {
      Finish(response::kCancelled);
      return;
    }
    // The first list that claims the event ends the search; an event that none claims is dropped.
    for (auto& list : lists_)
      if (list->Handle(e) != ListResult::NotMine) return;
  }

 private:
  // Static because the constructor calls it while the base is still being initialised, before any
  // member exists.
  static std::vector<std::string> Lists(std::size_t count) {
    std::vector<std::string> uses;
    for (std::size_t n = 1; n <= count; ++n) uses.push_back("?List" + Suffix(n));
    return uses;
  }

  // Covers all tabs, not just the one shown, since each list has its own file.
  void RereadAll() {
    for (auto& list : lists_) list->RereadSelected();
  }

  std::vector<CategoryBox> boxes_;
  int sheet_;
  int close_;
  std::vector<std::unique_ptr<BrowseList>> lists_;
};

const runtime::ProcedureRegistration registration{"BrowseKategorie", BrowseKategorie};

}  // namespace

void BrowseKategorie() {
  // The boxes are built anew for each call, and the procedure object lives until Run returns.
  KategorieProcedure p(Boxes());
  p.Run();
}

}  // namespace lrd
