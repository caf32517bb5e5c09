// A list control: shows only the page rows the program put into it, with the program's
// thumb (0..100) as its scroll bar. Scrolling never moves rows by itself; every scroll
// action becomes the model's scroll event, and the program answers with a new page.
// Cells are laid out, aligned, indented, headed and coloured as the list format says.
#pragma once

#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/dialog_units.h"
#include "platform/ui/control.h"

namespace lrd::qt {

class ListHeader;

class ListView : public QWidget {
 public:
  struct Input {
    // A scroll, NewSelection or AlertKey event with its key code and character.
    std::function<void(int event, int keyCode, const std::string& character)> post;
    std::function<void(int row)> select;    // row from 1, then NewSelection
    std::function<void(int thumb)> drag;    // thumb dropped, then ScrollDrag
    std::function<void(int rows)> visibleRows;  // the page size changed
    std::function<void()> returnPressed;     // Return that the list does not alert
  };
  ListView(QWidget* parent, Input input);

  void Apply(const ui::Control& c, const DialogUnits& units);
  QTableWidget* Table() const { return table_; }
  QScrollBar* Thumb() const { return thumb_; }
  ListHeader* Header() const { return header_; }
  int PageRows() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout();
  void FitColumns();
  void MeasureColumns();
  bool Key(const QKeyEvent& key);
  bool RightClick(const QPoint& at);

  QTableWidget* table_;
  ListHeader* header_;
  QScrollBar* thumb_;
  Input input_;
  std::set<int> alertKeys_;
  std::string format_;  // as last applied: widths are set anew only when it changes
  bool applying_ = false;
  int reportedRows_ = -1;
  // The columns side by side, in pixels: wider than the list, they scroll sideways.
  int columnsWidth_ = 0;
  int lastColumnWidth_ = 0;
  struct ColumnWidths {
    int format = 0;  // the format's own
    int wanted = 0;  // widened to its heading and values
    int least = 0;   // its heading and values alone
  };
  std::vector<ColumnWidths> widths_;
  int fittedTo_ = -1;  // the room the widths were last fitted to
  bool gaveBack_ = false;  // columns gave back room there
};

}  // namespace lrd::qt
