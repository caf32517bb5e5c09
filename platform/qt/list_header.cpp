/*
 * Draws a list's column headings, with group headings on an upper line above the columns they
 * span. SetHeadings stores what both painting and the height depend on. Qt then calls paintSection
 * for the single columns, and paintEvent lays the groups over the finished sections; both draw
 * through Paint.
 */
#include "platform/qt/list_header.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <optional>

#include "platform/text/picture.h"

namespace lrd::qt {

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
}

void ListHeader::SetHeadings(std::vector<ListHeading> columns, std::vector<Group> groups) {
  columns_ = std::move(columns);
  groups_ = std::move(groups);
  // The height hint doubles once there are groups, so the layout has to ask for it again.
  updateGeometry();
  viewport()->update();
}

// One line of header text, from the style: the view's own hint is empty until it first shows.
QSize ListHeader::sizeHint() const {
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.text = QStringLiteral("Xg");
  const int line = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this).height();
  return {QHeaderView::sizeHint().width(), groups_.empty() ? line : 2 * line};
}

// Starts from the format's width and only ever widens it; a formatWidth of 0 therefore yields the
// least width that heading and values need.
int ListHeader::ColumnWidth(int formatWidth, const ListHeading& heading, const std::string& picture,
                            const QFontMetrics& values) const {
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  int width = formatWidth;
  if (!heading.text.isEmpty())
    width = std::max(width, fontMetrics().horizontalAdvance(heading.text) + 2 * margin + heading.indent + 2);
  if (const std::optional<text::Picture> p = text::ParsePicture(picture)) {
    // Stays 0 for other pictures, which then widen nothing. A date of style 6 is measured as ten
    // zeros in the values' font: at 7 pixels each and a margin of 4, at least 80 pixels.
    int digits = 0;
    if (p->kind == text::Picture::Kind::Number && p->places > 0) digits = p->width;  // an amount, not a record number
    else if (p->kind == text::Picture::Kind::Date) digits = p->style == 6 ? 10 : 8;
    else if (p->kind == text::Picture::Kind::Time) digits = p->style == 4 ? 8 : 5;
    if (digits > 0) width = std::max(width, values.horizontalAdvance(QString(digits, '0')) + 2 * margin + 2);
  }
  return width;
}

// The first group holding the column wins: first 2 and count 3 take columns 2 to 4. The pointer is
// into groups_, so SetHeadings invalidates it.
const ListHeader::Group* ListHeader::GroupOf(int column) const {
  for (const Group& g : groups_)
    if (column >= g.first && column < g.first + g.count) return &g;
  return nullptr;
}

void ListHeader::Paint(QPainter* painter, const QRect& rect, const ListHeading& heading, int section) const {
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.rect = rect;
  opt.section = section;
  opt.state |= QStyle::State_Raised;
  style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  QRect label = rect.adjusted(margin, 0, -margin, 0);
  if (heading.alignment & Qt::AlignRight) label.adjust(0, 0, -heading.indent, 0);
  else if (heading.alignment & Qt::AlignHCenter) label.translate(heading.indent, 0);
  else label.adjust(heading.indent, 0, 0, 0);
  opt.rect = label;
  // Elided after the indent is taken off, so the text is cut to the room really left.
  opt.text = opt.fontMetrics.elidedText(heading.text, Qt::ElideRight, label.width());
  opt.textAlignment = heading.alignment | Qt::AlignVCenter;
  style()->drawControl(QStyle::CE_HeaderLabel, &opt, painter, this);
}

void ListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (logicalIndex < 0 || static_cast<size_t>(logicalIndex) >= columns_.size()) {
    Paint(painter, rect, {}, logicalIndex);
    return;
  }
  QRect r = rect;
  // A grouped column keeps the lower half: of 41 pixels the group takes rows 0 to 19, the column
  // starts at 20.
  if (GroupOf(logicalIndex)) r.setTop(rect.top() + rect.height() / 2);
  Paint(painter, r, columns_[static_cast<size_t>(logicalIndex)], logicalIndex);
}

void ListHeader::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  if (groups_.empty()) return;
  QPainter painter(viewport());
  for (const Group& g : groups_) {
    int width = 0;
    // Bounded by count(), as a group may name more columns than the table has.
    for (int k = g.first; k < g.first + g.count && k < count(); ++k) width += sectionSize(k);
    if (g.first >= count() || width == 0) continue;
    Paint(&painter, QRect(sectionViewportPosition(g.first), 0, width, height() / 2), g.heading, g.first);
  }
}

}  // namespace lrd::qt
