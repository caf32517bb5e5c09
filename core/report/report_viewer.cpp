/*
 * Shows the pages of a finished report in a preview window and returns 1 when the user confirms
 * printing, else 2. ViewerState holds the current page, the display mode, the thumbnail grid and
 * the marks, while ReportViewer turns buttons, keys and mouse clicks into changes of that state.
 * Build then lays the window out afresh from the state, so a handler that changes what is shown
 * has to end in it. The result starts as 2, and Close copies it to ResponseCode.
 */
#include "core/report/report_viewer.h"

#include <algorithm>
#include <array>

#include "core/placement/window_placement.h"
#include "core/report/print_options.h"
#include "core/report/viewer_state.h"
#include "core/window/wait_cursor.h"
#include "platform/report/page.h"
#include "platform/report/page_view.h"
#include "platform/runtime/thread_globals.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using ui::ControlType;

// The largest grid the two spins allow is 10 by 10, and Build needs one image per cell; a higher
// spin limit needs more images here.
constexpr int kMaxThumbs = 100;
constexpr int kToolbarHeight = 18;
constexpr int kStatusHeight = 11;
constexpr std::int32_t kWhite = 0xFFFFFF;
// Scrolling by key: 51 and 52 hundredths of an inch.
constexpr int kScrollDown = 510;
constexpr int kScrollAcross = 520;

// This list, kModeTexts and kZoomPercent run in step, indexed by the value of DisplayMode: index 3
// is "75%", "Zoom (75%)" and 75. A mode added or moved has to change in all three.
constexpr const char* kZoomItems = "Zoom aus-|Seite|50%|75%|100%|200%|300%";
constexpr std::array<const char*, 7> kModeTexts = {"No Zoom",      "Page Width",    "Zoom (50%)", "Zoom (75%)",
                                                   "Zoom (100%)", "Zoom (200%)", "Zoom (300%)"};
constexpr std::array<int, 7> kZoomPercent = {0, -1, 50, 75, 100, 200, 300};

ui::ControlDef Tool(const char* use, const char* icon, const char* tip, int x) {
  return {.type = ControlType::Button, .use = use, .at = {x, 1, 18, 15}, .tip = tip, .icon = icon};
}

ui::WindowDef ViewerWindow() {
  ui::WindowDef def{.label = "QOR_REPORTVIEWER$WINDOW",
                    .kind = ui::WindowKind::StandAlone,
                    .caption = "Report Preview",
                    .at = {0, 0, 420, 300},
                    .resizable = true,
                    .controls = {
                        Tool("?Print", "PRINT.ICO", "Report drucken", 1),
                        Tool("?Exit", "EXIT.ICO", "Beenden ohne Reportdruck", 19),
                        Tool("?First", "VCRFIRST.ICO", "Erste Seite", 41),
                        Tool("?Previous", "VCRBACK.ICO", "Seite zurück", 59),
                        Tool("?Next", "VCRPLAY.ICO", "Seite vor", 77),
                        Tool("?Last", "VCRLAST.ICO", "Letzte Seite", 95),
                        Tool("?Jump", "JUMPPAGE.ICO", "Seite Nr. ??", 113),
                        Tool("?Mark", "UNMARKED.ICO", "Markieren/Demarkieren für Druck", 135),
                        Tool("?Delete", "DELETE.ICO", "Seite löschen", 153),
                        Tool("?Zoom", "ZOOM.ICO", "Vergrößern/Verkleinern", 175),
                        Tool("?Display", "THUMBS.ICO", "", 193),
                        {.type = ControlType::Prompt, .caption = "&Horizontal", .at = {215, 4, 38, 10}},
                        {.type = ControlType::Spin, .use = "?Across", .at = {253, 3, 26, 12}, .picture = "@n2",
                         .tip = "Select the number of thumbnails in a row", .low = 1, .high = 10},
                        {.type = ControlType::Prompt, .caption = "&Vertikal", .at = {284, 4, 30, 10}},
                        {.type = ControlType::Spin, .use = "?Down", .at = {314, 3, 26, 12}, .picture = "@n2",
                         .tip = "Select the number of thumbnails in a column", .low = 1, .high = 10},
                        {.type = ControlType::String, .use = "?Mode"},
                        {.type = ControlType::String, .use = "?Position"},
                        {.type = ControlType::Image, .use = "?Page", .picture = report::kPageImagePicture, .hidden = true,
                         .background = kWhite},
                    }};
  // The thumbnails are added in one unbroken run, because Build finds the k-th one by adding k to
  // the number of the first.
  for (int i = 1; i <= kMaxThumbs; ++i)
    def.controls.push_back(
        {.type = ControlType::Image, .use = "?Thumb:" + std::to_string(i), .hidden = true, .background = kWhite});
  return def;
}

class ReportViewer {
 public:
  ReportViewer(std::vector<std::string>& queue, std::uint8_t flag, std::string_view title)
      : state_(queue), window_(ViewerWindow()), flag_(flag), title_(title) {}

  std::int32_t Run() {
    {
      // The wait cursor lasts for this block and is gone before the event loop starts.
      const WaitCursor wait;
      window_.Open();
      // Placed before the first Build, so that the layout is made for the restored size.
      RestoreWindowPlacement(window_, "ReportViewerWindow", "QORSUITE.INI");
      // The caller's title replaces "Report Preview" only with flag 0 and a title that isn't
      // blank.
      if (flag_ == 0 && !text::IsBlank(title_)) window_.title = std::string(text::TrimRight(title_));
      window_.minWidth = 315;
      Measure();
      SetAlerts();
    }
    Build();
    while (const auto e = window_.Accept()) OnEvent(*e);
    return result_;
  }

 private:
  int N(std::string_view use) const { return window_.NumberOf(use); }
  ui::Control& C(std::string_view use) { return window_[N(use)]; }

  // Takes the page shape from page 1 alone; thumbnails of other pages get the same proportions,
  // and the scroll limits come from it too. There must be a first page, which QOR_REPORTVIEWER
  // checks before it creates the viewer.
  void Measure() {
    const auto page = report::ReadPageFile(state_.PageFile(1));
    // A page that cannot be read takes the paper's shape.
    const double w = page && page->width > 0 ? page->width : report::kPageWidth;
    const double h = page && page->height > 0 ? page->height : report::kPageHeight;
    aspect_ = h / w;
    pageHeight_ = static_cast<int>(h);
    pageWidth_ = static_cast<int>(w);
  }

  // Paging and arrow keys are caught on buttons and images but not on the spins, so pressing them
  // there doesn't reach Key.
  void SetAlerts() {
    for (ui::Control& c : window_.Controls()) {
      if (c.type == ControlType::Image) c.alertKeys.insert(ui::key::MouseLeft);
      if (c.type == ControlType::Button || c.type == ControlType::Image)
        for (int key : {ui::key::PgUp, ui::key::PgDn, ui::key::Up, ui::key::Down, ui::key::Left, ui::key::Right})
          c.alertKeys.insert(key);
    }
  }

  void OnEvent(const ui::Event& e) {
    switch (e.code) {
      case ui::ev::OpenWindow: window_.Select(N("?Next")); break;
      case ui::ev::Sized: Build(); break;
      case ui::ev::CloseWindow: Close(); break;
      case ui::ev::AlertKey: Key(e.control, ui::KeyCode()); break;
      case ui::ev::ScrollDrag: Scrolled(e.control); break;
      case ui::ev::Accepted: Accepted(e.control); break;
      default: break;
    }
  }

  void Accepted(int control) {
    const std::string& use = window_[control].use;
    if (use == "?Print") {
      // A cancelled print window leaves the viewer open with its result still 2.
      if (AskPrintOptions(state_)) {
        state_.StampAll();  // the pages print as they then stand
        result_ = 1;
        window_.Post(ui::ev::CloseWindow);
      }
      return;
    }
    if (use == "?Exit") {
      window_.Post(ui::ev::CloseWindow);
      return;
    }
    if (use == "?First") state_.First();
    else if (use == "?Previous") state_.Previous();
    else if (use == "?Next") state_.Next();
    else if (use == "?Last") state_.Last();
    else if (use == "?Jump") state_.JumpTo(PreviewJumpToPage(state_.Current(), state_.Pages()));
    else if (use == "?Mark") state_.ToggleMark();
    else if (use == "?Delete") state_.DeletePage();
    else if (use == "?Zoom") ChooseZoom();
    else if (use == "?Display") {
      // The locals start from the present grid, and SetGrid receives what they hold once the
      // selection window is done.
      std::int32_t across = state_.Across(), down = state_.Down();
      PreviewSelectDisplay(across, down);
      state_.SetGrid(across, down);
    } else if (use == "?Across" || use == "?Down") {
      // Only a changed value switches to the overview (a spin left again re-accepts).
      if (SpinOf("?Across") != state_.Across() || SpinOf("?Down") != state_.Down())
        state_.SetGrid(SpinOf("?Across"), SpinOf("?Down"));
    } else {
      return;
    }
    // Build also writes the grid back into the spins, replacing whatever was typed there.
    Build();
  }

  // Reads a spin as a number from 1 to 10. Empty text, text without a leading number and a number
  // too large for int make stoi throw, which leaves 1; "0" gives 1 and "25" gives 10.
  int SpinOf(std::string_view use) {
    int v = 1;
    try {
      v = std::stoi(C(use).text);
    } catch (...) {
    }
    return std::clamp(v, 1, 10);
  }

  void Key(int control, int key) {
    const std::string& use = window_[control].use;
    if (key == ui::key::MouseLeft) {
      if (use == "?Page") {
        state_.SetMode(DisplayMode::Overview);
      } else if (use.starts_with("?Thumb:")) {
        // Thumbnails count from 1, starting at the current page: with page 5 current, a click on
        // "?Thumb:3" opens page 5 + 3 - 1 = 7. The 7 in substr is the length of "?Thumb:".
        state_.JumpTo(state_.Current() + std::stoi(use.substr(7)) - 1);
        state_.SetMode(DisplayMode::PageWidth);
      }
    } else if (key == ui::key::PgUp) {
      state_.Previous();
    } else if (key == ui::key::PgDn) {
      state_.Next();
    } else if (state_.Zoomed()) {
      // Arrow keys move the offsets in a zoomed mode only. They aren't reset when the page
      // changes, so the next page opens at the same spot.
      if (key == ui::key::Down) scrollY_ += kScrollDown;
      if (key == ui::key::Up) scrollY_ -= kScrollDown;
      if (key == ui::key::Right) scrollX_ += kScrollAcross;
      if (key == ui::key::Left) scrollX_ -= kScrollAcross;
      // Holds the offsets within the page's own size: Up at 0 stays at 0.
      scrollY_ = std::clamp(scrollY_, 0, pageHeight_);
      scrollX_ = std::clamp(scrollX_, 0, pageWidth_);
    }
    Build();
  }

  // The user moved the zoomed page's scroll bars: the positions stay for the next pages.
  void Scrolled(int control) {
    if (control != N("?Page")) return;
    // The control's text is the page view name, which carries the scroll position. Since the view
    // already stands there, the offsets are just stored and nothing is laid out again; a name that
    // can't be parsed leaves them as they were.
    if (const auto view = report::ParsePageViewName(window_[control].text)) {
      scrollX_ = std::clamp(view->scrollX, 0, pageWidth_);
      scrollY_ = std::clamp(view->scrollY, 0, pageHeight_);
    }
  }

  // Builds the popup with a "+" before the current mode and a "-" before the others: in mode 3 the
  // fourth item becomes "+75%".
  void ChooseZoom() {
    std::string items;
    const std::string_view all = kZoomItems;
    size_t start = 0;
    for (int i = 0; i < 7; ++i) {
      // After the last item no bar is found, and substr then takes the rest of the text. The loop
      // stops there, so the wrapped start isn't used.
      const size_t bar = all.find('|', start);
      items += (i ? "|" : "");
      items += (static_cast<int>(state_.Mode()) == i ? "+" : "-");
      items += all.substr(start, bar - start);
      start = bar + 1;
    }
    const int chosen = ui::Popup(items);
    // Popup items count from 1 and modes from 0, so choice 4 sets mode 3; any answer outside 1 to
    // 7 keeps the present mode.
    if (chosen >= 1 && chosen <= 7) state_.SetMode(static_cast<DisplayMode>(chosen - 1));
  }

  void Close() {
    // Saved while handling the close event, when the window's final position and size are known.
    SaveWindowPlacement(window_, "ReportViewerWindow", "QORSUITE.INI");
    ResponseCode = result_;
  }

  // Lays out the page area for the mode, the grid and the page shown.
  void Build() {
    const int width = window_.at.w;
    const int height = window_.at.h;
    // At least 1, so that a very low window never gives the page a zero or negative height.
    const int areaHeight = std::max(1, height - kToolbarHeight - kStatusHeight);
    C("?Mode").at = {2, height - kStatusHeight + 1, 90, 9};
    C("?Position").at = {100, height - kStatusHeight + 1, 150, 9};
    // The shown range is stamped before the view names of its pages are handed to the controls.
    state_.Stamp(state_.Current(), state_.LastShown());
    ui::Control& page = C("?Page");
    const int first = N("?Thumb:1");
    // Hiding the whole run first clears thumbnails left from a larger grid or from the overview.
    for (int k = 0; k < kMaxThumbs; ++k) window_[first + k].hidden = true;
    if (state_.Zoomed()) {
      page.hidden = false;
      page.at = {0, kToolbarHeight, width, areaHeight};
      // Page width mode starts at the left edge whatever scrollX_ holds; the stored offset is used
      // again in the percentage modes.
      page.text = report::PageViewName({.path = state_.PageFile(state_.Current()),
                                        .zoom = kZoomPercent[static_cast<size_t>(state_.Mode())],
                                        .scrollX = state_.Mode() == DisplayMode::PageWidth ? 0 : scrollX_,
                                        .scrollY = scrollY_});
    } else {
      page.hidden = true;
      const int across = state_.Across();
      const int down = state_.Down();
      // Leaves 3 units between cells and 1 at either edge. In a 420 by 300 window the page area is
      // 271 high, so 3 across and 2 down give w = (420 - 8) / 3 = 137 and h = (271 - 5) / 2 = 133.
      int w = std::max(1, (width - ((across - 1) * 3 + 2)) / across);
      int h = std::max(1, (areaHeight - ((down - 1) * 3 + 2)) / down);
      // Shrinks one side of the cell to the page's proportions. A 137 by 133 cell with aspect 1.5
      // is limited by its height, so w becomes 133 / 1.5 = 88; a page flatter than the cell keeps
      // the width and loses height.
      if (aspect_ > static_cast<double>(h) / w) w = std::max(1, static_cast<int>(h / aspect_));
      else h = std::max(1, static_cast<int>(w * aspect_));
      for (int k = 0; k < across * down; ++k) {
        ui::Control& t = window_[first + k];
        const int shown = state_.Current() + k;
        // Cells past the last page stay hidden: six cells from page 5 of 8 show pages 5 to 8 and
        // leave two empty.
        t.hidden = shown > state_.Pages();
        t.at = {1 + (k % across) * (w + 3), kToolbarHeight + 1 + (k / across) * (h + 3), w, h};
        if (!t.hidden) t.text = report::PageViewName({.path = state_.PageFile(shown)});
      }
    }
    C("?Mode").text = kModeTexts[static_cast<size_t>(state_.Mode())];
    const int last = state_.LastShown();
    C("?Position").text = last > state_.Current()
                              ? "Pages " + std::to_string(state_.Current()) + "-" + std::to_string(last) + " of " +
                                    std::to_string(state_.Pages())
                              : "Page " + std::to_string(state_.Current()) + " of " + std::to_string(state_.Pages());
    // The mark button reflects one page, so its icon is left alone while several are shown.
    if (state_.SinglePage()) C("?Mark").icon = state_.Marked(state_.Current()) ? "MARKED.ICO" : "UNMARKED.ICO";
    if (state_.Pages() >= 2) {
      C("?Previous").enabled = state_.CanGoBack();
      C("?Next").enabled = state_.CanGoOn();
    }
    C("?Across").text = std::to_string(state_.Across());
    C("?Down").text = std::to_string(state_.Down());
  }

  ViewerState state_;
  ui::Window window_;
  std::uint8_t flag_;
  std::string title_;
  // Height divided by width of page 1, so above 1 for upright pages; Measure sets it before the
  // first Build.
  double aspect_ = 1;
  int pageWidth_ = report::kPageWidth;
  int pageHeight_ = report::kPageHeight;
  // Offsets into the zoomed page, in the same units as pageWidth_ and pageHeight_, which limit
  // them.
  int scrollX_ = 0;
  int scrollY_ = 0;
  // Stays 2 on every way out except a confirmed print.
  std::int32_t result_ = 2;
};

}  // namespace

// An empty queue is turned away before a window is made, since the viewer reads page 1 while
// opening. ResponseCode is set here because Close, which does it otherwise, doesn't run.
std::int32_t QOR_REPORTVIEWER(std::vector<std::string>& queue, std::uint8_t flag, std::string_view title) {
  if (queue.empty()) {
    ResponseCode = 2;
    return 2;
  }
  ReportViewer viewer(queue, flag, title);
  return viewer.Run();
}

}  // namespace lrd
