#include "platform/report/report.h"

#include <algorithm>

#include "platform/report/printing.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"

namespace lrd::report {
namespace {

constexpr int kWidestNumber = 40;

// A text that takes the size of its text: the width of its characters in a font whose
// characters are 0.6 of the size wide, one and a third of the size high.
int TextWidth(std::size_t chars, const Font& font) { return static_cast<int>(chars) * font.size * 25 / 3; }

Rect SizedToText(Rect at, const std::string& text, const Font& font) {
  at.width = TextWidth(text.size(), font);
  at.height = font.size * 16;
  return at;
}

// Cuts a text sized to itself at its band's right edge (a label's), so it never runs
// into what lies beside the band.
void ClipToBand(PageItem& item, int room) {
  if (item.width <= room || item.font.size <= 0) return;
  std::size_t chars = 0;
  while (TextWidth(chars + 1, item.font) <= room) ++chars;
  item.text = text::CutTo(item.text, chars);
  item.width = TextWidth(chars, item.font);
}

// A value through its picture; a number too wide for it is shown wider, never as "#"s
// in place of an amount. A grouping picture groups every number it prints, also one
// that would fit its width only ungrouped, so a column reads the same from row to row.
std::string Shown(const text::Value& value, const std::string& picture) {
  std::optional<text::Picture> p = text::ParsePicture(picture);
  if (p && p->kind == text::Picture::Kind::Number && p->grouping != 0) {
    p->width = kWidestNumber;
    return text::Format(value, *p);
  }
  std::string shown = text::Format(value, picture);
  if (shown.empty() || shown.find_first_not_of('#') != std::string::npos) return shown;
  if (!p || p->kind != text::Picture::Kind::Number) return shown;
  p->width = kWidestNumber;
  return text::Format(value, *p);
}

}  // namespace

bool Report::Open() {
  if (!folder_.Create()) {
    error_ = folder_.Error();
    return false;
  }
  open_ = true;
  return true;
}

std::string Report::TextOf(const ControlDef& c) const {
  if (c.pageNumber) return text::Format(static_cast<int64_t>(pagesWritten_ + 1), c.picture);
  if (c.bound) return Shown(c.bound->Get(), c.picture);
  return c.text;
}

void Report::LayBand(const BandDef& band, int x, int y, const std::vector<std::string>* texts) {
  const Font& bandFont = band.font ? *band.font : def_.font;
  for (std::size_t i = 0; i < band.controls.size(); ++i) {
    const ControlDef& c = band.controls[i];
    PageItem item{.kind = c.kind,
                  .x = x + c.at.x,
                  .y = y + c.at.y,
                  .width = c.at.width,
                  .height = c.at.height,
                  .text = {},
                  .font = c.font ? *c.font : bandFont,
                  .align = c.align,
                  .fill = c.fill};
    if (c.kind == ItemKind::Text) {
      item.text = texts ? (*texts)[i] : TextOf(c);
      if (c.sizeToText) {
        const Rect sized = SizedToText(c.at, item.text, item.font);
        item.width = sized.width;
        item.height = sized.height;
        ClipToBand(item, std::max(0, band.at.width - c.at.x));
      }
    }
    page_.items.push_back(std::move(item));
  }
}

void Report::StartPage() {
  page_ = Page{};
  pageOpen_ = true;
  x_ = y_ = rowHeight_ = 0;
  if (def_.header) LayBand(*def_.header, def_.header->at.x, def_.header->at.y, nullptr);
  if (def_.footer) LayBand(*def_.footer, def_.footer->at.x, def_.footer->at.y, nullptr);
}

bool Report::PrintDetail() {
  if (!open_) return false;
  const std::vector<GroupDef>& groups = def_.groups;
  std::size_t broken = 0;
  if (!groups_.empty()) {
    while (broken < groups.size() && groups[broken].on->Get() == groups_[broken].value) ++broken;
    if (!CloseGroupsFrom(broken)) return false;
  }
  groups_.resize(groups.size());
  // Group headers stay with their group's first record: where they would end a page
  // without it, they all start the next one.
  int heading = 0;
  for (std::size_t g = broken; g < groups.size(); ++g)
    if (groups[g].header) heading += groups[g].header->at.height;
  if (heading > 0 && !KeepsBelow(heading + def_.detail.at.height)) {
    if (!WritePage()) return false;
    StartPage();
  }
  for (std::size_t g = broken; g < groups.size(); ++g) {
    groups_[g] = {.value = groups[g].on->Get(),
                  .sums = std::vector<text::Decimal>(groups[g].footer ? groups[g].footer->controls.size() : 0),
                  .footer = {}};
    if (groups[g].header && !Flow(*groups[g].header)) return false;
  }
  if (!Flow(def_.detail)) return false;
  TakeFooterValues();
  return true;
}

// The footers of the groups from `outermost` in, innermost first.
bool Report::CloseGroupsFrom(std::size_t outermost) {
  for (std::size_t g = groups_.size(); g-- > outermost;)
    if (def_.groups[g].footer && !Flow(*def_.groups[g].footer, &groups_[g].footer)) return false;
  groups_.resize(outermost);
  return true;
}

// The footers show the values of their group's last record: taken after each record,
// before the next one replaces them in the buffers.
void Report::TakeFooterValues() {
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    if (!def_.groups[g].footer) continue;
    const std::vector<ControlDef>& controls = def_.groups[g].footer->controls;
    OpenGroup& open = groups_[g];
    open.footer.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const ControlDef& c = controls[i];
      if (c.sum && c.bound) {
        open.sums[i] = open.sums[i] + text::ToDecimal(c.bound->Get());
        open.footer[i] = Shown(open.sums[i], c.picture);
      } else {
        open.footer[i] = TextOf(c);
      }
    }
  }
}

bool Report::KeepsBelow(int height) const {
  if (!pageOpen_ || (x_ == 0 && y_ == 0)) return true;  // an empty page takes what comes
  return y_ + rowHeight_ + height <= def_.printArea.height;
}

bool Report::Flow(const BandDef& band, const std::vector<std::string>* texts) {
  const Rect& area = def_.printArea;
  const int w = band.at.width;
  const int h = band.at.height;
  if (!pageOpen_) {
    StartPage();
  } else if (x_ > 0 && x_ + w > area.width) {
    x_ = 0;
    y_ += rowHeight_;
    rowHeight_ = 0;
  }
  if ((x_ > 0 || y_ > 0) && y_ + h > area.height) {
    if (!WritePage()) return false;
    StartPage();
  }
  LayBand(band, area.x + x_, area.y + y_, texts);
  x_ += w;
  rowHeight_ = std::max(rowHeight_, h);
  return true;
}

bool Report::EndPage() {
  if (!CloseGroupsFrom(0)) return false;
  return WritePage();
}

bool Report::WritePage() {
  if (!pageOpen_) return true;
  pageOpen_ = false;
  const std::string path = folder_.Write(pagesWritten_ + 1, page_);
  page_ = Page{};
  if (path.empty()) {
    error_ = folder_.Error();
    return false;
  }
  ++pagesWritten_;
  (queue_ ? *queue_ : unqueued_).push_back(path);
  return true;
}

bool Report::Close() {
  if (!open_) return true;
  open_ = false;
  pageOpen_ = false;
  bool printed = true;
  if (printPreviewed_ && queue_ && !queue_->empty()) printed = Print({.title = def_.title, .pages = *queue_});
  if (!printed) error_ = "the printer did not take the pages";
  folder_.Remove();
  if (queue_) queue_->clear();
  unqueued_.clear();
  return printed;
}

}  // namespace lrd::report
