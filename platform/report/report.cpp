#include "platform/report/report.h"

#include <algorithm>

#include "platform/report/printing.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"

namespace lrd::report {
namespace {

// A text that takes the size of its text: the width of its characters in a font whose
// characters are 0.6 of the size wide, one and a third of the size high.
Rect SizedToText(Rect at, const std::string& text, const Font& font) {
  at.width = static_cast<int>(text.size()) * font.size * 25 / 3;
  at.height = font.size * 16;
  return at;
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
  if (c.bound) return text::Format(c.bound->Get(), c.picture);
  return c.text;
}

void Report::LayBand(const BandDef& band, int x, int y) {
  const Font& bandFont = band.font ? *band.font : def_.font;
  for (const ControlDef& c : band.controls) {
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
      item.text = TextOf(c);
      if (c.sizeToText) {
        const Rect sized = SizedToText(c.at, item.text, item.font);
        item.width = sized.width;
        item.height = sized.height;
      }
    }
    page_.items.push_back(std::move(item));
  }
}

void Report::StartPage() {
  page_ = Page{};
  pageOpen_ = true;
  x_ = y_ = rowHeight_ = 0;
  if (def_.header) LayBand(*def_.header, def_.header->at.x, def_.header->at.y);
  if (def_.footer) LayBand(*def_.footer, def_.footer->at.x, def_.footer->at.y);
}

bool Report::PrintDetail() {
  if (!open_) return false;
  const Rect& area = def_.printArea;
  const int w = def_.detail.at.width;
  const int h = def_.detail.at.height;
  if (!pageOpen_) {
    StartPage();
  } else if (x_ > 0 && x_ + w > area.width) {
    x_ = 0;
    y_ += rowHeight_;
    rowHeight_ = 0;
  }
  if ((x_ > 0 || y_ > 0) && y_ + h > area.height) {
    if (!EndPage()) return false;
    StartPage();
  }
  LayBand(def_.detail, area.x + x_, area.y + y_);
  x_ += w;
  rowHeight_ = std::max(rowHeight_, h);
  return true;
}

bool Report::EndPage() {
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
