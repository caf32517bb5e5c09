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
// A decimal-aligned cell: its indent is the decimal point's distance from the right edge.
inline constexpr int kDecimalRole = Qt::UserRole + 5;

class ListCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace lrd::qt
