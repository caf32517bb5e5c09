// How a list cell is drawn: the format's alignment, indent and right border, and the
// row's colours, with their own pair for the selected row.
#pragma once

#include <QStyledItemDelegate>

namespace lrd::qt {

// Item data a list cell may carry besides Qt's foreground and background.
inline constexpr int kSelectedForegroundRole = Qt::UserRole + 1;
inline constexpr int kSelectedBackgroundRole = Qt::UserRole + 2;
inline constexpr int kIndentRole = Qt::UserRole + 3;  // pixels from the aligned edge
inline constexpr int kRightBorderRole = Qt::UserRole + 4;  // a line at the cell's right edge

// Where a cell's text goes: inside a pixel's margin, moved in by the indent from the
// aligned edge. A column holds as many characters as the windows were designed for.
QRect CellTextRect(const QRect& cell, Qt::Alignment alignment, int indent);

class ListCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace lrd::qt
