/*
 * Draws a list cell in two passes: the style paints background, selection and icon from an option
 * whose text was emptied, then the text is painted by hand in the rectangle from CellTextRect,
 * followed by the optional right border. Row colours arrive as item data and go into a local copy
 * of the palette first, so both passes use them.
 */
#include "platform/qt/list_cells.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace lrd::qt {

QRect CellTextRect(const QRect& cell, Qt::Alignment alignment, int indent) {
  constexpr int kMargin = 1;
  QRect r = cell.adjusted(kMargin, 0, -kMargin, 0);
  // In a 100 pixel cell with indent 8, left-aligned text keeps 90 pixels starting at offset 9.
  // Centred text shifts the whole rectangle, because narrowing one side would move the centre by
  // only half the indent.
  if (alignment & Qt::AlignRight) r.adjust(0, 0, -indent, 0);
  else if (alignment & Qt::AlignHCenter) r.translate(indent, 0);
  else r.adjust(indent, 0, 0, 0);
  return r;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const bool selected = opt.state & QStyle::State_Selected;
  if (selected) {
    if (const QVariant b = index.data(kSelectedBackgroundRole); b.isValid()) opt.palette.setBrush(QPalette::Highlight, b.value<QBrush>());
    if (const QVariant f = index.data(kSelectedForegroundRole); f.isValid())
      opt.palette.setBrush(QPalette::HighlightedText, f.value<QBrush>());
  }
  // The hand-drawn text needs the colour group that fits the cell's state, or it would look active
  // in a disabled or inactive list.
  const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                          : QPalette::Inactive;
  const QString text = opt.text;
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The style paints the background and the selection; the text goes in by hand, moved
  // in by the column's indent.
  opt.text.clear();
  opt.state &= ~QStyle::State_HasFocus;
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  // A cell without the indent role gives 0 here. With an icon ending at x 19, the text starts at
  // 22 or at its indent, whichever is further right.
  QRect r = CellTextRect(opt.rect, opt.displayAlignment, index.data(kIndentRole).toInt());
  // The style draws a cell's icon at its left; the text follows it.
  if (opt.features & QStyleOptionViewItem::HasDecoration)
    r.setLeft(std::max(r.left(), style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget).right() + 3));
  // The view shares this painter between cells, so font and pen must not leak into the next one.
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(r, static_cast<int>(opt.displayAlignment), opt.fontMetrics.elidedText(text, Qt::ElideRight, r.width()));
  if (index.data(kRightBorderRole).toBool()) {
    painter->setPen(opt.palette.color(group, QPalette::Mid));
    painter->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
  }
  painter->restore();
}

}  // namespace lrd::qt
