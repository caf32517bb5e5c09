#include "platform/qt/list_cells.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace lrd::qt {

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const bool selected = opt.state & QStyle::State_Selected;
  if (selected) {
    if (const QVariant b = index.data(kSelectedBackgroundRole); b.isValid()) opt.palette.setBrush(QPalette::Highlight, b.value<QBrush>());
    if (const QVariant f = index.data(kSelectedForegroundRole); f.isValid())
      opt.palette.setBrush(QPalette::HighlightedText, f.value<QBrush>());
  }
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

  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  int indent = index.data(kIndentRole).toInt();
  if (index.data(kDecimalRole).toBool()) {
    const qsizetype point = text.lastIndexOf('.');
    if (point >= 0) indent = std::max(0, indent - opt.fontMetrics.horizontalAdvance(text.mid(point)));
  }
  QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
  if (opt.displayAlignment & Qt::AlignRight) r.adjust(0, 0, -indent, 0);
  else if (opt.displayAlignment & Qt::AlignHCenter) r.translate(indent, 0);
  else r.adjust(indent, 0, 0, 0);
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
