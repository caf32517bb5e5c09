// A list's column headers as its format heads them: each header with its own alignment
// and indent, and header groups as a second line spanning their columns.
#pragma once

#include <QHeaderView>
#include <string>
#include <vector>

namespace lrd::qt {

struct ListHeading {
  QString text;
  Qt::Alignment alignment = Qt::AlignLeft;
  int indent = 0;  // pixels
};

class ListHeader : public QHeaderView {
 public:
  struct Group {
    ListHeading heading;
    int first = 0;
    int count = 0;
  };
  explicit ListHeader(QWidget* parent);

  void SetHeadings(std::vector<ListHeading> columns, std::vector<Group> groups);
  const std::vector<ListHeading>& Columns() const { return columns_; }
  const std::vector<Group>& Groups() const { return groups_; }
  QSize sizeHint() const override;
  // A column's width: the format's (pixels), widened where its heading would be cut, or
  // where an amount, date or time of its picture would (a cut amount reads as another).
  int ColumnWidth(int formatWidth, const ListHeading& heading, const std::string& picture,
                  const QFontMetrics& values) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const Group* GroupOf(int column) const;
  void Paint(QPainter* painter, const QRect& rect, const ListHeading& heading, int section) const;

  std::vector<ListHeading> columns_;
  std::vector<Group> groups_;
};

}  // namespace lrd::qt
