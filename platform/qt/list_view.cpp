#include "platform/qt/list_view.h"

#include <QColor>
#include <QHeaderView>
#include <cstdlib>
#include <optional>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "platform/qt/list_format.h"
#include "platform/ui/events.h"

namespace lrd::qt {
namespace {

// A colour value of a queue row: a Windows RGB value (red in the low byte), or -1 (and
// anything unreadable) for the list's default.
std::optional<QColor> WindowsColour(const std::string& cell) {
  char* end = nullptr;
  const long v = std::strtol(cell.c_str(), &end, 10);
  if (end == cell.c_str() || v < 0) return std::nullopt;
  return QColor(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>((v >> 16) & 0xff));
}

}  // namespace

ListView::ListView(QWidget* parent, Input input)
    : QWidget(parent), table_(new QTableWidget(this)), thumb_(new QScrollBar(Qt::Vertical, this)), input_(std::move(input)) {
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setShowGrid(false);
  table_->setWordWrap(false);
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  thumb_->setRange(0, 100);
  thumb_->setPageStep(10);

  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!applying_ && row >= 0) input_.select(row + 1);
  });
  connect(thumb_, &QScrollBar::actionTriggered, this, [this](int action) {
    if (applying_) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: input_.post(ui::ev::ScrollDown, 0); break;
      case QAbstractSlider::SliderSingleStepSub: input_.post(ui::ev::ScrollUp, 0); break;
      case QAbstractSlider::SliderPageStepAdd: input_.post(ui::ev::PageDown, 0); break;
      case QAbstractSlider::SliderPageStepSub: input_.post(ui::ev::PageUp, 0); break;
      case QAbstractSlider::SliderToMinimum: input_.post(ui::ev::ScrollTop, 0); break;
      case QAbstractSlider::SliderToMaximum: input_.post(ui::ev::ScrollBottom, 0); break;
      default: break;
    }
  });
  connect(thumb_, &QScrollBar::sliderReleased, this, [this] { input_.drag(thumb_->sliderPosition()); });
}

int ListView::PageRows() const {
  const int rowHeight = table_->verticalHeader()->defaultSectionSize();
  const int height = table_->viewport()->height();
  return rowHeight > 0 ? std::max(1, height / rowHeight) : 1;
}

void ListView::Apply(const ui::Control& c, const DialogUnits& units) {
  applying_ = true;
  const QSignalBlocker blockTable(table_);
  const std::vector<ListColumn> columns = ParseListFormat(c.format);
  size_t cells = columns.size();
  if (cells == 0)
    for (const auto& row : c.rows) cells = std::max(cells, row.size());
  table_->setColumnCount(static_cast<int>(cells));
  bool headers = false;
  for (size_t i = 0; i < columns.size(); ++i) {
    table_->setColumnWidth(static_cast<int>(i), units.X(columns[i].width));
    auto* item = new QTableWidgetItem(columns[i].header);
    item->setTextAlignment(columns[i].alignment | Qt::AlignVCenter);
    table_->setHorizontalHeaderItem(static_cast<int>(i), item);
    headers = headers || !columns[i].header.isEmpty();
  }
  table_->horizontalHeader()->setVisible(headers);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setRowCount(static_cast<int>(c.rows.size()));
  for (size_t r = 0; r < c.rows.size(); ++r)
    for (size_t k = 0; k < cells; ++k) {
      const std::vector<std::string>& row = c.rows[r];
      const size_t at = k < columns.size() ? static_cast<size_t>(columns[k].valueField) : k;
      auto* item = new QTableWidgetItem(at < row.size() ? QString::fromStdString(row[at]) : QString());
      if (k < columns.size()) {
        item->setTextAlignment(columns[k].alignment | Qt::AlignVCenter);
        if (const int colour = columns[k].colourField; colour >= 0 && static_cast<size_t>(colour) + 1 < row.size()) {
          if (const auto fg = WindowsColour(row[static_cast<size_t>(colour)])) item->setForeground(*fg);
          if (const auto bg = WindowsColour(row[static_cast<size_t>(colour) + 1])) item->setBackground(*bg);
        }
      }
      table_->setItem(static_cast<int>(r), static_cast<int>(k), item);
    }
  if (c.value >= 1 && c.value <= static_cast<int>(c.rows.size()))
    table_->setCurrentCell(c.value - 1, 0);
  else
    table_->clearSelection();
  thumb_->setVisible(c.scrollBar);
  thumb_->setValue(c.thumb);
  applying_ = false;
  Layout();
}

void ListView::Layout() {
  const int bar = thumb_->isVisible() ? thumb_->sizeHint().width() : 0;
  table_->setGeometry(0, 0, width() - bar, height());
  thumb_->setGeometry(width() - bar, 0, bar, height());
  const int rows = PageRows();
  if (rows != reportedRows_) {
    reportedRows_ = rows;
    input_.visibleRows(rows);
  }
}

void ListView::resizeEvent(QResizeEvent*) { Layout(); }

bool ListView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched == table_->viewport()) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) input_.post(delta > 0 ? ui::ev::ScrollUp : ui::ev::ScrollDown, 0);
    return true;
  }
  if (event->type() != QEvent::KeyPress || watched != table_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int row = table_->currentRow();
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  switch (key->key()) {
    case Qt::Key_Up:
      if (row > 0) return false;
      input_.post(ui::ev::ScrollUp, 0);
      return true;
    case Qt::Key_Down:
      if (row >= 0 && row + 1 < table_->rowCount()) return false;
      input_.post(ui::ev::ScrollDown, 0);
      return true;
    case Qt::Key_PageUp: input_.post(ui::ev::PageUp, 0); return true;
    case Qt::Key_PageDown: input_.post(ui::ev::PageDown, 0); return true;
    case Qt::Key_Home:
      if (!ctrl) return false;
      input_.post(ui::ev::ScrollTop, 0);
      return true;
    case Qt::Key_End:
      if (!ctrl) return false;
      input_.post(ui::ev::ScrollBottom, 0);
      return true;
    default: return false;
  }
}

}  // namespace lrd::qt
