#include "platform/qt/list_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/qt/colour.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/list_cells.h"
#include "platform/qt/list_header.h"
#include "platform/qt/pictures.h"
#include "platform/qt/typed_text.h"
#include "platform/text/list_format.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd::qt {
namespace {

// Where a shown column finds its entries in a page row, and how it lays them out.
struct Column {
  int valueField = 0;
  int colourField = -1;
  int iconField = -1;
  Qt::Alignment alignment = Qt::AlignLeft;
  int indent = 0;  // pixels
  bool rightBorder = false;
  QChar decimalPoint;  // set on a decimal-aligned column: its indent places this character
};

Qt::Alignment AlignmentOf(text::Align a) {
  switch (a) {
    case text::Align::Right:
    case text::Align::Decimal: return Qt::AlignRight;
    case text::Align::Center: return Qt::AlignHCenter;
    case text::Align::Left: break;
  }
  return Qt::AlignLeft;
}

// A decimal-aligned column's indent is where its decimal point sits from the right edge:
// the places after the point fill that room, so the amount's digits before it keep the
// column's width.
int DecimalIndent(const Column& col, const QString& text, const QFontMetrics& metrics) {
  const qsizetype point = text.lastIndexOf(col.decimalPoint);
  if (point < 0) return col.indent;
  return std::max(0, col.indent - metrics.horizontalAdvance(text.mid(point)));
}

const std::string* Entry(const std::vector<std::string>& row, int field) {
  return field >= 0 && static_cast<size_t>(field) < row.size() ? &row[static_cast<size_t>(field)] : nullptr;
}

// A colour entry (0x00BBGGRR); nothing for -1, the list's default, or a malformed one.
std::optional<QColor> ColourOf(const std::vector<std::string>& row, int field) {
  const std::string* s = Entry(row, field);
  if (!s) return std::nullopt;
  long long v = -1;
  const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  if (ec != std::errc{} || end != s->data() + s->size() || v < 0 || v > 0xFFFFFF) return std::nullopt;
  return ColourOfBgr(v);
}

// The icon a row's icon number names in the list's icon list; none for 0 or a number
// outside it.
QIcon IconOf(const std::vector<std::string>& icons, const std::string* number) {
  int n = 0;
  if (!number || std::from_chars(number->data(), number->data() + number->size(), n).ec != std::errc{}) return {};
  if (n < 1 || static_cast<std::size_t>(n) > icons.size()) return {};
  return qt::IconOf(icons[static_cast<std::size_t>(n - 1)]);
}

void SetColour(QTableWidgetItem* item, int role, const std::optional<QColor>& colour) {
  if (colour) item->setData(role, QBrush(*colour));
}

// Scroll keys, with or without modifiers, and the scroll event each becomes.
constexpr std::pair<int, int> kScrollKeys[] = {
    {ui::key::Up, ui::ev::ScrollUp},     {ui::key::Down, ui::ev::ScrollDown},  {ui::key::PgUp, ui::ev::PageUp},
    {ui::key::PgDn, ui::ev::PageDown},   {ui::key::Home, ui::ev::ScrollTop},   {ui::key::End, ui::ev::ScrollBottom},
};

// The list's thumb stands for a position in the file: an empty list has none to show, and
// its bar shows disabled without a thumb, as a scroll bar with nothing to scroll does.
class ListThumb : public QScrollBar {
 public:
  explicit ListThumb(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (isEnabled()) return QScrollBar::paintEvent(event);
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls &= ~QStyle::SC_ScrollBarSlider;
    opt.activeSubControls = QStyle::SC_None;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &painter, this);
  }
};

}  // namespace

ListView::ListView(QWidget* parent, Input input)
    : QWidget(parent),
      table_(new QTableWidget(this)),
      header_(new ListHeader(table_)),
      thumb_(new ListThumb(this)),
      input_(std::move(input)) {
  table_->setHorizontalHeader(header_);
  table_->setItemDelegate(new ListCellDelegate(table_));
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Columns wider than the list scroll sideways; the rows never scroll by themselves.
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAutoScroll(false);
  table_->setTabKeyNavigation(false);  // Tab leaves the list
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setMinimumSectionSize(1);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  table_->setShowGrid(false);
  table_->setWordWrap(false);
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  setFocusProxy(table_);
  thumb_->setPageStep(10);

  // The page holds only the rows that fit: the view itself never scrolls.
  connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (v != 0) table_->verticalScrollBar()->setValue(0);
  });
  // Only a new row is a new selection, not the column a Left or Right moved to.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
    if (!applying_ && row >= 0 && row != previousRow) input_.select(row + 1);
  });
  connect(thumb_, &QScrollBar::actionTriggered, this, [this](int action) {
    if (applying_) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: input_.post(ui::ev::ScrollDown, 0, {}); break;
      case QAbstractSlider::SliderSingleStepSub: input_.post(ui::ev::ScrollUp, 0, {}); break;
      case QAbstractSlider::SliderPageStepAdd: input_.post(ui::ev::PageDown, 0, {}); break;
      case QAbstractSlider::SliderPageStepSub: input_.post(ui::ev::PageUp, 0, {}); break;
      case QAbstractSlider::SliderToMinimum: input_.post(ui::ev::ScrollTop, 0, {}); break;
      case QAbstractSlider::SliderToMaximum: input_.post(ui::ev::ScrollBottom, 0, {}); break;
      default: break;
    }
  });
  // A column the user widens may push the others beyond the edge: the page loses the
  // row the sideways scroll bar covers.
  connect(header_, &QHeaderView::sectionResized, this, [this] {
    if (!applying_) Layout();
  });
  connect(thumb_, &QScrollBar::sliderReleased, this, [this] { input_.drag(thumb_->sliderPosition()); });
}

int ListView::PageRows() const {
  // From the sizes, not the viewport: it follows a header shown or hidden only later.
  const int rowHeight = table_->verticalHeader()->defaultSectionSize();
  const int header = header_->isHidden() ? 0 : header_->sizeHint().height();
  const int sideways = columnsWidth_ > table_->width() - 2 * table_->frameWidth()
                           ? table_->horizontalScrollBar()->sizeHint().height()
                           : 0;
  const int height = table_->height() - 2 * table_->frameWidth() - header - sideways;
  return rowHeight > 0 ? std::max(1, height / rowHeight) : 1;
}

void ListView::Apply(const ui::Control& c, const DialogUnits& units) {
  applying_ = true;
  const QSignalBlocker blockTable(table_);
  alertKeys_ = c.alertKeys;
  const std::optional<text::ListFormat> format = text::ParseListFormat(c.format);
  std::vector<Column> columns;
  if (format) {
    for (const text::ListColumn& f : format->columns) {
      columns.push_back(
          {f.valueField, f.colourField, f.iconField, AlignmentOf(f.align), units.X(f.indent), f.rightBorder});
      // A picture with "`" writes a decimal comma.
      if (f.align == text::Align::Decimal)
        columns.back().decimalPoint = f.picture.find('`') == std::string::npos ? QChar('.') : QChar(',');
    }
  } else {
    size_t cells = 0;
    for (const auto& row : c.rows) cells = std::max(cells, row.size());
    for (size_t k = 0; k < cells; ++k) columns.push_back({static_cast<int>(k)});
  }
  table_->setColumnCount(static_cast<int>(columns.size()));
  if (c.format != format_) {
    format_ = c.format;
    std::vector<ListHeading> headings;
    std::vector<ListHeader::Group> groups;
    bool headed = false;
    lastColumnWidth_ = 0;
    widths_.clear();
    fittedTo_ = -1;
    gaveBack_ = false;
    if (format) {
      for (size_t k = 0; k < format->columns.size(); ++k) {
        const text::ListColumn& f = format->columns[k];
        const int section = static_cast<int>(k);
        headings.push_back({QString::fromStdString(f.header), AlignmentOf(f.headerAlign), units.X(f.headerIndent)});
        // Qt's header keeps no section narrower than its minimum.
        const auto shown = [&](int formatWidth) {
          return std::max(header_->ColumnWidth(formatWidth, headings.back(), f.picture, table_->fontMetrics()),
                          header_->minimumSectionSize());
        };
        const int width = shown(units.X(f.width));
        widths_.push_back({units.X(f.width), width, shown(0)});
        table_->setColumnWidth(section, width);
        lastColumnWidth_ = width;
        header_->setSectionResizeMode(section, f.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        headed = headed || !f.header.empty();
      }
      for (const text::ListGroup& g : format->groups) {
        groups.push_back({{QString::fromStdString(g.header), AlignmentOf(g.headerAlign), units.X(g.headerIndent)},
                          g.firstColumn, g.columnCount});
        headed = headed || !g.header.empty();
      }
    }
    // Header items carry the texts too, for accessibility and tests.
    for (size_t k = 0; k < headings.size(); ++k)
      table_->setHorizontalHeaderItem(static_cast<int>(k), new QTableWidgetItem(headings[k].text));
    header_->SetHeadings(std::move(headings), headed ? std::move(groups) : std::vector<ListHeader::Group>{});
    header_->setVisible(headed);
    header_->setStretchLastSection(true);
  }
  table_->setRowCount(static_cast<int>(c.rows.size()));
  for (size_t r = 0; r < c.rows.size(); ++r) {
    const std::vector<std::string>& row = c.rows[r];
    for (size_t k = 0; k < columns.size(); ++k) {
      const Column& col = columns[k];
      const std::string* value = Entry(row, col.valueField);
      // Pictures pad their text; the column's alignment places it.
      auto* item = new QTableWidgetItem(value ? QString::fromStdString(*value).trimmed() : QString());
      item->setTextAlignment(col.alignment | Qt::AlignVCenter);
      item->setData(kIndentRole,
                    col.decimalPoint.isNull() ? col.indent : DecimalIndent(col, item->text(), table_->fontMetrics()));
      if (col.rightBorder) item->setData(kRightBorderRole, true);
      if (col.colourField >= 0) {
        SetColour(item, Qt::ForegroundRole, ColourOf(row, col.colourField));
        SetColour(item, Qt::BackgroundRole, ColourOf(row, col.colourField + 1));
        SetColour(item, kSelectedForegroundRole, ColourOf(row, col.colourField + 2));
        SetColour(item, kSelectedBackgroundRole, ColourOf(row, col.colourField + 3));
      }
      if (const QIcon icon = IconOf(c.icons, Entry(row, col.iconField)); !icon.isNull()) item->setIcon(icon);
      table_->setItem(static_cast<int>(r), static_cast<int>(k), item);
    }
  }
  if (c.value >= 1 && c.value <= static_cast<int>(c.rows.size()))
    table_->setCurrentCell(c.value - 1, 0);
  else
    table_->clearSelection();
  thumb_->setVisible(c.scrollBar);
  // An empty list has nothing to scroll: its bar takes no clicks and shows no thumb.
  const bool empty = c.rows.empty();
  thumb_->setRange(0, empty ? 0 : 100);
  thumb_->setEnabled(!empty);
  if (!thumb_->isSliderDown()) thumb_->setValue(c.thumb);  // the user's drag stays until dropped
  applying_ = false;
  Layout();
}

void ListView::FitColumns() {
  const int room = table_->width() - 2 * table_->frameWidth();
  if (room == fittedTo_ || widths_.empty()) return;
  fittedTo_ = room;
  std::vector<int> fitted;
  int wanted = 0;
  int format = 0;
  for (const ColumnWidths& w : widths_) {
    fitted.push_back(w.wanted);
    wanted += w.wanted;
    format += w.format;
  }
  // Columns the format laid out side by side within the list (its scroll bar aside) stay
  // within it once widened to their headings and values: the roomy columns give back
  // what they can spare. A format wider than its list scrolls sideways as laid out.
  int excess = format <= width() ? wanted - room : 0;
  // Widths of their own (the format's, the user's) stay while nothing has to give back.
  if (excess <= 0 && !gaveBack_) return;
  gaveBack_ = excess > 0;
  // A pixel at a time, so the roomy columns end up sparing alike.
  for (; excess > 0; --excess) {
    size_t roomiest = 0;
    for (size_t k = 1; k < fitted.size(); ++k)
      if (fitted[k] - widths_[k].least > fitted[roomiest] - widths_[roomiest].least) roomiest = k;
    if (fitted[roomiest] <= widths_[roomiest].least) break;
    --fitted[roomiest];
  }
  const bool applying = std::exchange(applying_, true);  // no Layout again from the resized sections
  for (size_t k = 0; k < fitted.size(); ++k) table_->setColumnWidth(static_cast<int>(k), fitted[k]);
  applying_ = applying;
  lastColumnWidth_ = fitted.back();
}

void ListView::MeasureColumns() {
  // The last column stretches to the list's edge: its own width is the format's.
  const int count = table_->columnCount();
  columnsWidth_ = count > 0 ? lastColumnWidth_ : 0;
  for (int k = 0; k + 1 < count; ++k) columnsWidth_ += header_->sectionSize(k);
}

void ListView::Layout() {
  const int bar = thumb_->isVisible() ? thumb_->sizeHint().width() : 0;
  table_->setGeometry(0, 0, width() - bar, height());
  thumb_->setGeometry(width() - bar, 0, bar, height());
  FitColumns();
  MeasureColumns();
  const int rows = PageRows();
  if (rows != reportedRows_) {
    reportedRows_ = rows;
    input_.visibleRows(rows);
  }
}

void ListView::resizeEvent(QResizeEvent*) { Layout(); }

// Alerted keys first; then the scroll keys as scroll events; every typed character,
// Space and BackSpace reach the list whether alerted or not; Return presses the
// window's default button.
bool ListView::Key(const QKeyEvent& key) {
  const int code = KeyCodeOf(key);
  if (code == 0) return false;
  const bool typed = ui::IsPrintableKey(code) || code == ui::key::Space;
  const std::string character = typed ? TypedText(key.text()) : std::string();
  if (alertKeys_.contains(code)) {
    input_.post(ui::ev::AlertKey, code, character);
    return true;
  }
  const int plain = code < ui::key::CharBase ? code & 0xFF : code;
  for (const auto& [scrollKey, event] : kScrollKeys)
    if (plain == scrollKey) {
      input_.post(event, 0, {});
      return true;
    }
  if (typed || code == ui::key::BackSpace) {
    input_.post(ui::ev::AlertKey, code, character);
    return true;
  }
  // As from a field: the window's default button.
  if (code == ui::key::Enter && input_.returnPressed) {
    input_.returnPressed();
    return true;
  }
  return false;
}

// The clicked row is selected first; the click itself is a NewSelection with the right
// button's key code, as the list engine takes it (an AlertKey where alerted).
bool ListView::RightClick(const QPoint& at) {
  const int row = table_->rowAt(at.y());
  if (row >= 0 && row != table_->currentRow()) table_->setCurrentCell(row, 0);
  const bool alerted = alertKeys_.contains(ui::key::MouseRight);
  input_.post(alerted ? ui::ev::AlertKey : ui::ev::NewSelection, ui::key::MouseRight, {});
  return true;
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport()) {
    switch (event->type()) {
      case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) input_.post(delta > 0 ? ui::ev::ScrollUp : ui::ev::ScrollDown, 0, {});
        return true;
      }
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return mouse->button() == Qt::RightButton && RightClick(mouse->position().toPoint());
      }
      case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !alertKeys_.contains(ui::key::MouseLeft2)) return false;
        // The row under the mouse is selected before the double click acts, so the form
        // opens on the row clicked even where no press selected it first.
        const int row = table_->rowAt(mouse->position().toPoint().y());
        if (row >= 0 && row != table_->currentRow()) table_->setCurrentCell(row, 0);
        input_.post(ui::ev::AlertKey, ui::key::MouseLeft2, {});
        return true;
      }
      default: return false;
    }
  }
  if (watched == table_ && event->type() == QEvent::KeyPress) return Key(*static_cast<QKeyEvent*>(event));
  return false;
}

}  // namespace lrd::qt
