#include "platform/qt/control_set.h"

#include <algorithm>
#include <utility>
#include <limits>

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>

#include "platform/qt/accessible_names.h"
#include "platform/qt/colour.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/list_view.h"
#include "platform/qt/page_image.h"
#include "platform/qt/pictures.h"
#include "platform/qt/sheet_bar.h"
#include "platform/qt/typed_text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"

namespace lrd::qt {
namespace {

using ui::ControlType;

constexpr char kNumberProperty[] = "lrdControl";
constexpr char kPartProperty[] = "lrdControlPart";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The letter "&x" marks in a caption, lower case; null for none.
QChar MnemonicOf(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// The letter of Alt plus a letter key, lower case; null for any other key.
QChar AltLetter(const QKeyEvent& key) {
  if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::AltModifier) return {};
  if (key.key() < Qt::Key_0 || key.key() > 0xFF) return {};  // letters, digits and umlauts
  return QChar(key.key()).toLower();
}

// Radios of an option box, in order.
std::vector<const ui::Control*> RadiosOf(const std::vector<ui::Control>& controls, int option) {
  std::vector<const ui::Control*> radios;
  for (const ui::Control& c : controls)
    if (c.parent == option && c.type == ControlType::Radio) radios.push_back(&c);
  return radios;
}

// -1 for the arrow keys that go back, 1 for those that go on, 0 for any other key.
int ArrowStep(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return 0;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
      return 1;
    default:
      return 0;
  }
}

// Tabs of a sheet, in order.
std::vector<const ui::Control*> TabsOf(const std::vector<ui::Control>& controls, int sheet) {
  std::vector<const ui::Control*> tabs;
  for (const ui::Control& c : controls)
    if (c.parent == sheet && c.type == ControlType::Tab) tabs.push_back(&c);
  return tabs;
}

// A focus a person gave with the mouse, Tab or a mnemonic, not one Qt or the program gave.
bool ByPerson(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

void SetTextKeepingUserEdits(QLineEdit* edit, const std::string& now) {
  // What the user typed and has not left yet stays, also against a text the program set
  // meanwhile (a refresh it ran before it saw the typing): leaving the entry hands it on.
  if (edit->isModified()) return;
  if (edit->text() != Q(now)) {
    edit->setText(Q(now));
    // An entry the user is not in shows a text wider than itself from its start.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  }
  edit->setModified(false);
}

// A control's own background colour (0x00BBGGRR); -1 gives the style's back.
void SetBackground(QWidget* w, std::int32_t colour) {
  if (colour < 0) {
    w->setPalette(QPalette());
    w->setAutoFillBackground(false);
    return;
  }
  const QColor c = ColourOfBgr(colour);
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);    // entries, texts, spins, combos
  p.setColor(QPalette::Window, c);  // strings, prompts, boxes
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A control's own font and text colour (a tip's pieces and links).
void SetOwnFont(QWidget* w, const ui::Control& c) {
  if (c.font) w->setFont(QtFont(*c.font));
  if (c.foreground < 0) return;
  QPalette p = w->palette();
  const QColor colour = ColourOfBgr(c.foreground);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, colour);
  w->setPalette(p);
}

}  // namespace

ControlSet::ControlSet(QWidget* client, WindowId id, ModelLink& link) : QObject(client), client_(client), id_(id), link_(link) {
  connect(qApp, &QApplication::focusChanged, this, &ControlSet::FocusChanged);
  // Keys no control used come up to the client: the window's mnemonics are seen there.
  client_->installEventFilter(this);
}

const ui::Control* ControlSet::MnemonicControl(QChar letter) const {
  if (letter.isNull()) return nullptr;
  for (const ui::Control& c : current_) {
    switch (c.type) {
      case ControlType::Button:
      case ControlType::Check:
      case ControlType::Radio:
      case ControlType::Prompt:
        break;
      default:
        continue;
    }
    if (c.number > 0 && MnemonicOf(c.caption) == letter && ShownIn(current_, c.number) && EnabledIn(current_, c.number)) return &c;
  }
  return nullptr;
}

bool ControlSet::UseMnemonic(const ui::Control& c) {
  if (c.type == ControlType::Prompt) {
    auto* label = qobject_cast<QLabel*>(WidgetOf(c.number));
    if (!label || !label->buddy()) return false;
    label->buddy()->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  auto* button = qobject_cast<QAbstractButton*>(WidgetOf(c.number));
  if (!button) return false;
  if (c.type != ControlType::Button) button->setFocus(Qt::ShortcutFocusReason);
  button->click();
  return true;
}

bool ControlSet::MnemonicKey(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const ui::Control* c = MnemonicControl(AltLetter(*key));
  if (!c) return false;
  // Claimed before the shortcuts are looked up, so neither the frame's menu with the same
  // letter nor a second window's button takes it; the key press that follows acts.
  if (event->type() == QEvent::ShortcutOverride) {
    key->accept();
    return true;
  }
  return UseMnemonic(*c);
}

void ControlSet::PressDefaultButton() {
  for (const ui::Control& d : current_)
    if (d.type == ControlType::Button && d.isDefault && ShownIn(current_, d.number) && EnabledIn(current_, d.number)) {
      QMetaObject::invokeMethod(this, [this, n = d.number] {
        if (auto* b = qobject_cast<QPushButton*>(WidgetOf(n)); b && b->isEnabled()) b->click();
      }, Qt::QueuedConnection);
      return;
    }
}

int ControlSet::NumberAt(const QWidget* w) const {
  for (; w && w != client_; w = w->parentWidget()) {
    const QVariant property = w->property(kNumberProperty);
    if (!property.isValid()) continue;
    // A control of a window inside this one (a child in the frame's area) is not ours.
    if (auto it = views_.find(property.toInt()); it != views_.end() && it->second.widget == w) return it->first;
  }
  return 0;
}

void ControlSet::FocusChanged(QWidget* old, QWidget* now) {
  if (const int left = NumberAt(old)) AcceptComboText(left);
  // The program's own moves and what a snapshot's changes do to Qt's focus stay Qt's.
  if (applying_ || movingFocus_) return;
  const bool handedOn = std::exchange(handedOn_, false);
  const Qt::FocusReason reason = std::exchange(focusInReason_, Qt::OtherFocusReason);
  const bool byPerson = ByPerson(reason);
  if (const int number = NumberAt(now); number && number != focus_) {
    focus_ = number;
    int moves = focusMoves_;
    link_.Edit(id_, [number, byPerson, &moves](ui::Window& w) {
      w.FocusedByUser(number, byPerson);
      moves = w.FocusMoves();
    });
    // The program's moves made before a person's move reached it must not take the focus
    // back (the first focus of a form clicked into as it showed); a field left with new
    // text still lets the program's answer to it (a refusal) take the focus, and Qt's own
    // focus on an activated window protects nothing.
    if (byPerson && !handedOn) {
      // Also a move the view has seen but could not make yet (its window was not active).
      focusMoves_ = std::max(focusMoves_, moves);
      focusPending_ = false;
    }
  }
}

void ControlSet::AcceptComboText(int number) {
  View& view = views_.at(number);
  auto* box = qobject_cast<QComboBox*>(view.widget.data());
  if (!box || !box->isEditable() || box->currentText() == view.accepted) return;
  // A text that is one of the list's rows (the list completed what was typed) chooses it.
  if (const int row = box->findText(box->currentText()); row >= 0) {
    handedOn_ = true;
    ChooseComboRow(number, row);
    return;
  }
  handedOn_ = true;
  view.accepted = box->currentText();
  const std::string text = TypedText(view.accepted);
  SendInput(number, [text](ui::Control& c) {
    c.value = 0;
    c.text = text;
  });
}

void ControlSet::ChooseComboRow(int number, int index) {
  View& view = views_.at(number);
  auto* box = qobject_cast<QComboBox*>(view.widget.data());
  if (!box) return;
  view.accepted = box->itemText(index);
  const std::string text = box->itemText(index).toStdString();
  SendInput(number, [index, text](ui::Control& c) {
    c.value = index + 1;
    c.text = index < static_cast<int>(c.rows.size()) && !c.rows[index].empty() ? c.rows[index][0] : text;
  });
}

void ControlSet::MoveFocus() {
  QWidget* w = WidgetOf(focus_);
  if (!w || !w->isVisible() || !w->isEnabled()) return;
  // An option box, and a radio of it, take the focus on the box's one Tab stop (its
  // chosen radio, else its first), so the focus shows and the next Tab leaves the box.
  const ui::Control* c = FindControl(current_, focus_);
  if (c && (c->type == ControlType::Radio || c->type == ControlType::Option))
    for (const ui::Control* r : RadiosOf(current_, c->type == ControlType::Radio ? c->parent : c->number))
      if (QWidget* stop = WidgetOf(r->number); stop && stop->focusPolicy() == Qt::StrongFocus && stop->isVisible() &&
                                                stop->isEnabled())
        w = stop;
  focusPending_ = false;
  if (w->hasFocus()) return;
  // The field it leaves still takes what the user typed there.
  movingFocus_ = true;
  w->setFocus(Qt::OtherFocusReason);
  movingFocus_ = false;
  // As in a desktop dialog, the entry the program puts the focus on has its text chosen, so
  // typing replaces a preset such as "0"; what the user typed there, sent or not, stays.
  if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isModified() && !e->isReadOnly() && !views_.at(focus_).handedOnAt)
    e->selectAll();
}

void ControlSet::Activated() {
  // A click into a field of the window activates it before the focus change is reported:
  // the move waiting for the activation was made before the click and gives way to it.
  if (focusPending_ && !(NumberAt(QApplication::focusWidget()) && ByPerson(focusInReason_))) MoveFocus();
}

QWidget* ControlSet::WidgetOf(int number) const {
  auto it = views_.find(number);
  return it == views_.end() ? nullptr : it->second.widget.data();
}

void ControlSet::Send(int number, const std::function<void(ui::Control&)>& change, int event) {
  if (applying_) return;
  link_.Edit(id_, [&](ui::Window& w) {
    if (ui::Control* c = w.Find(number)) change(*c);
    w.Post(event, number);
  });
}

void ControlSet::SendInput(int number, std::function<void(ui::Control&)> change) {
  if (applying_) return;
  link_.Edit(id_, [&](ui::Window& w) {
    w.PostInput(number, std::move(change));
    if (auto it = views_.find(number); it != views_.end()) it->second.handedOnAt = w.Inputs();
  });
}

void ControlSet::WatchInput(QWidget* widget, int number) {
  widget->setProperty(kNumberProperty, number);
  widget->installEventFilter(this);
  // The mouse meets the editing part inside an editable combo, a spin or a memo.
  QWidget* part = nullptr;
  if (auto* box = qobject_cast<QComboBox*>(widget)) part = box->lineEdit();
  else if (qobject_cast<QSpinBox*>(widget)) part = widget->findChild<QLineEdit*>();
  else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) part = text->viewport();
  if (!part) return;
  part->setProperty(kPartProperty, number);
  part->installEventFilter(this);
}

bool ControlSet::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) focusInReason_ = static_cast<QFocusEvent*>(event)->reason();
  if (watched == client_) return MnemonicKey(event);
  const QVariant part = watched->property(kPartProperty);
  const QVariant property = part.isValid() ? part : watched->property(kNumberProperty);
  if (!property.isValid()) return false;
  const int number = property.toInt();
  const ui::Control* c = FindControl(current_, number);
  if (!c) return false;
  // The program's own popup wins over the widget's context menu.
  if (event->type() == QEvent::ContextMenu) return c->Alerted(ui::key::MouseRight);
  if (part.isValid() && event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
    return false;
  if (event->type() == QEvent::FocusOut && c->type == ControlType::Text) {
    HandOnTyping(number);
    return false;
  }
  if (c->type == ControlType::List) return false;  // the list view reports its own input
  // A left click where the program alerted the left button reaches it instead of the
  // control; on a region without that alert it accepts the region.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      (c->Alerted(ui::key::MouseLeft) || c->type == ControlType::Region)) {
    if (c->Alerted(ui::key::MouseLeft))
      link_.Post(id_, ui::ev::AlertKey, number, ui::key::MouseLeft, {});
    else
      link_.Post(id_, ui::ev::Accepted, number, 0, {});
    return true;
  }
  if (MnemonicKey(event)) return true;
  int code = 0;
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    code = ui::key::MouseRight;
  else if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    code = ui::key::MouseLeft;
  else if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    code = ui::key::MouseLeft2;
  else if (event->type() == QEvent::KeyPress)
    code = KeyCodeOf(*static_cast<QKeyEvent*>(event));
  if (code == ui::key::Enter && !c->Alerted(code)) return PressedReturn(*c);
  if (c->type == ControlType::Radio && event->type() == QEvent::KeyPress && !c->Alerted(code))
    if (const int step = ArrowStep(*static_cast<QKeyEvent*>(event))) return ChooseNextRadio(*c, step);
  if (code == 0 || !c->Alerted(code)) return false;
  std::string character;
  if (event->type() == QEvent::KeyPress && ui::IsPrintableKey(code))
    character = TypedText(static_cast<QKeyEvent*>(event)->text());
  // A key the program answers in the field (the last record's value) comes after what
  // was typed there, and what the program then shows replaces the typing.
  if (event->type() == QEvent::KeyPress) HandOnTyping(number);
  link_.Post(id_, ui::ev::AlertKey, number, code, character);
  return true;
}

void ControlSet::HandOnTyping(int number) {
  QWidget* w = WidgetOf(number);
  if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isModified()) {
    handedOn_ = true;
    e->setModified(false);
    const std::string text = TypedText(e->text());
    SendInput(number, [text](ui::Control& c) { c.text = text; });
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && t->document()->isModified()) {
    handedOn_ = true;
    t->document()->setModified(false);
    const std::string text = TypedText(t->toPlainText());
    SendInput(number, [text](ui::Control& c) { c.text = text; });
  } else if (qobject_cast<QComboBox*>(w)) {
    AcceptComboText(number);
  }
}

bool ControlSet::ChooseNextRadio(const ui::Control& radio, int step) {
  std::vector<const ui::Control*> radios;
  for (const ui::Control* r : RadiosOf(current_, radio.parent))
    if (r == &radio || (ShownIn(current_, r->number) && EnabledIn(current_, r->number))) radios.push_back(r);
  const auto at = std::find(radios.begin(), radios.end(), &radio) - radios.begin();
  const auto count = static_cast<std::ptrdiff_t>(radios.size());
  auto* next = qobject_cast<QRadioButton*>(WidgetOf(radios[static_cast<std::size_t>((at + step + count) % count)]->number));
  if (!next) return false;
  next->setFocus(Qt::TabFocusReason);
  next->click();  // the choice follows the focus, and the option box is told
  return true;
}

bool ControlSet::PressedReturn(const ui::Control& c) {
  // Return presses the focused button, or from an entry, spin or check box the window's
  // default button once the field has taken its text (the field sees the key first). In
  // a combo or drop list it only takes the choice.
  if (c.type == ControlType::Button) {
    if (auto* b = qobject_cast<QPushButton*>(WidgetOf(c.number))) b->click();
    return true;
  }
  if (c.type == ControlType::Text || c.type == ControlType::List || c.type == ControlType::Combo ||
      c.type == ControlType::DropList)
    return false;
  PressDefaultButton();
  return false;
}

QWidget* ControlSet::Create(const ui::Control& c) {
  const int n = c.number;
  switch (c.type) {
    case ControlType::Button: {
      auto* b = new QPushButton(client_);
      connect(b, &QPushButton::clicked, this, [this, n] { Send(n, [](ui::Control&) {}, ui::ev::Accepted); });
      return b;
    }
    case ControlType::Entry: {
      auto* e = new QLineEdit(client_);
      connect(e, &QLineEdit::editingFinished, this, [this, n] { HandOnTyping(n); });
      return e;
    }
    case ControlType::Text: {
      auto* t = new QPlainTextEdit(client_);  // taken back when it loses the focus
      t->setTabChangesFocus(true);  // Tab leaves the text for the next control, as in any form
      return t;
    }
    case ControlType::Spin: {
      auto* s = new QSpinBox(client_);
      s->setLocale(QLocale::c());  // the program's own digits, not the desktop's grouping
      connect(s, &QSpinBox::editingFinished, this, [this, n, s] {
        const std::string text = std::to_string(s->value());
        SendInput(n, [text](ui::Control& c) { c.text = text; });
      });
      return s;
    }
    case ControlType::Combo:
    case ControlType::DropList: {
      auto* box = new QComboBox(client_);
      box->setEditable(c.type == ControlType::Combo);
      if (box->isEditable()) {
        // A new text stays the program's to judge; Return takes it as leaving the box does.
        box->setInsertPolicy(QComboBox::NoInsert);
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, n] { AcceptComboText(n); });
        // The row the list completed the typing to is the current one, so the arrow keys
        // go on from the row shown.
        connect(box->lineEdit(), &QLineEdit::textChanged, this, [this, box](const QString& text) {
          if (applying_) return;
          if (const int row = box->findText(text); row >= 0 && row != box->currentIndex()) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(row);
          }
        });
      }
      connect(box, &QComboBox::activated, this, [this, n](int index) { ChooseComboRow(n, index); });
      return box;
    }
    case ControlType::Check: {
      auto* check = new QCheckBox(client_);
      connect(check, &QCheckBox::clicked, this, [this, n](bool on) {
        SendInput(n, [on](ui::Control& c) { c.value = on ? 1 : 0; });
      });
      return check;
    }
    case ControlType::Radio: {
      auto* radio = new QRadioButton(client_);
      const int option = c.parent;
      // The option box's value decides which is on: its radios share a group that leaves
      // that to the program (and keeps radios of other boxes apart), and are announced as
      // radio buttons.
      if (QWidget* box = WidgetOf(option)) {
        auto* group = box->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!group) {
          group = new QButtonGroup(box);
          group->setExclusive(false);
        }
        group->addButton(radio);
      } else {
        radio->setAutoExclusive(false);
      }
      const int value = c.value;
      connect(radio, &QRadioButton::clicked, this, [this, option, value] {
        SendInput(option, [value](ui::Control& c) { c.value = value; });
      });
      return radio;
    }
    case ControlType::Option:
    case ControlType::Group: {
      // The frame line runs through the middle of the title, as the windows were laid out
      // for: the style's own box starts its line below the title, on the first row.
      auto* box = new QGroupBox(client_);
      const int half = box->fontMetrics().height() / 2;
      const int top = c.caption.empty() ? 0 : half;  // a box without a title has its line at its top
      box->setStyleSheet(QString("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                 " left: %2px; top: 0px; padding: 0px 2px; }")
                             .arg(top)
                             .arg(half));
      return box;
    }
    case ControlType::Box:
    case ControlType::Panel: {
      auto* frame = new QFrame(client_);
      frame->setFrameShape(c.type == ControlType::Box ? QFrame::Box : QFrame::StyledPanel);
      return frame;
    }
    case ControlType::Line: {
      auto* line = new QFrame(client_);
      line->setFrameShape(QFrame::HLine);
      return line;
    }
    case ControlType::Image:
      if (c.picture == report::kPageImagePicture) {
        return new PageImage(client_, {.scrolled = [this, n](const std::string& view) {
                                         Send(n, [&](ui::Control& m) { m.text = view; }, ui::ev::ScrollDrag);
                                       },
                                       .clicked = [this, n] { link_.Post(id_, ui::ev::AlertKey, n, ui::key::MouseLeft, {}); }});
      }
      return new QLabel(client_);
    case ControlType::Prompt:
    case ControlType::String:
      return new QLabel(client_);
    case ControlType::Progress:
      return new QProgressBar(client_);
    case ControlType::Region:
      return new QWidget(client_);
    case ControlType::Sheet: {
      auto* bar = new SheetBar(client_);
      connect(bar, &QTabBar::currentChanged, this, [this, n](int index) {
        if (index >= 0) Send(n, [index](ui::Control& c) { c.value = index + 1; }, ui::ev::NewSelection);
      });
      return bar;
    }
    case ControlType::List: {
      ListView::Input input;
      input.post = [this, n](int event, int keyCode, const std::string& character) {
        link_.Post(id_, event, n, keyCode, character);
      };
      input.returnPressed = [this] { PressDefaultButton(); };
      input.select = [this, n](int row) { Send(n, [row](ui::Control& c) { c.value = row; }, ui::ev::NewSelection); };
      input.drag = [this, n](int thumb) { Send(n, [thumb](ui::Control& c) { c.thumb = thumb; }, ui::ev::ScrollDrag); };
      input.visibleRows = [this, n](int rows) {
        // A page the program built for another size is built again: the list took its
        // size after the program laid the window out.
        link_.Edit(id_, [&](ui::Window& w) {
          ui::Control* c = w.Find(n);
          if (!c || c->visibleRows == rows) return;
          const bool built = c->visibleRows > 0;
          c->visibleRows = rows;
          if (built) w.Post(ui::ev::Sized);
        });
      };
      return new ListView(client_, std::move(input));  // it reports its own keys and clicks
    }
    case ControlType::Tab:
    case ControlType::Menu:
    case ControlType::Item:
      return nullptr;
  }
  return nullptr;
}

void ControlSet::Apply(const WindowSnapshot& s, const DialogUnits& units, bool active) {
  applying_ = true;
  current_ = s.controls;
  // Controls the program took away, or made anew as another kind, lose their widgets.
  std::erase_if(views_, [&](auto& entry) {
    const ui::Control* c = FindControl(s.controls, entry.first);
    if (c && !(entry.second.applied && entry.second.last.type != c->type)) return false;
    if (QWidget* gone = entry.second.widget.data()) {
      gone->hide();
      gone->deleteLater();
    }
    return true;
  });
  for (const ui::Control& c : s.controls) {
    if (c.number <= 0) continue;
    auto it = views_.find(c.number);
    if (it == views_.end()) {
      View view;
      view.widget = Create(c);
      if (view.widget) WatchInput(view.widget, c.number);
      it = views_.emplace(c.number, std::move(view)).first;
    }
    if (it->second.widget) Update(it->second, c, s, units);
  }
  FitSheets(s.controls);
  StackBoxes(s.controls);
  LinkPrompts(s.controls);
  for (const ui::Control& c : s.controls)
    if (QWidget* w = c.number > 0 ? WidgetOf(c.number) : nullptr) {
      const QString name = Q(AccessibleNameOf(s.controls, c));
      // A list's focus is on its table: that is what a screen reader announces.
      for (QWidget* named : {w, w->focusProxy()})
        if (named && named->accessibleName() != name) named->setAccessibleName(name);
    }
  // Qt's focus follows the program's moves only: the user's own moves are in the model
  // already, and a snapshot taken before one of them must not undo it.
  applying_ = false;
  focus_ = s.focus;
  if (s.focusMoves > focusMoves_) {
    focusMoves_ = s.focusMoves;
    focusPending_ = true;
  }
  if (focusPending_ && active) MoveFocus();
}

void ControlSet::FitSheets(const std::vector<ui::Control>& controls) {
  for (const ui::Control& sheet : controls) {
    auto* bar = sheet.type == ControlType::Sheet ? dynamic_cast<SheetBar*>(WidgetOf(sheet.number)) : nullptr;
    if (!bar) continue;
    // The highest control on any of its pages, so the bar keeps one height from tab to tab.
    int top = std::numeric_limits<int>::max();
    for (const ui::Control& c : controls) {
      if (c.type == ControlType::Tab || c.number <= 0) continue;
      const ui::Control* tab = FindControl(controls, c.parent);
      while (tab && tab->type != ControlType::Tab) tab = tab->parent ? FindControl(controls, tab->parent) : nullptr;
      if (tab && tab->parent == sheet.number)
        if (QWidget* w = WidgetOf(c.number)) top = std::min(top, w->y());
    }
    if (top != std::numeric_limits<int>::max()) bar->FitAbove(top - bar->y());
  }
}

void ControlSet::StackBoxes(const std::vector<ui::Control>& controls) {
  // Frames stand behind the controls they hold; a frame holding another stands behind it.
  for (auto c = controls.rbegin(); c != controls.rend(); ++c)
    if (c->number > 0 && (c->type == ControlType::Option || c->type == ControlType::Group ||
                          c->type == ControlType::Box || c->type == ControlType::Panel))
      if (QWidget* w = WidgetOf(c->number)) w->lower();
}

void ControlSet::LinkPrompts(const std::vector<ui::Control>& controls) {
  for (auto c = controls.begin(); c != controls.end(); ++c) {
    if (c->type != ControlType::Prompt) continue;
    auto* label = qobject_cast<QLabel*>(WidgetOf(c->number));
    if (!label) continue;
    // The prompt's mnemonic moves to the control that follows it, as the user expects.
    const auto next = std::find_if(c + 1, controls.end(), [](const ui::Control& n) { return TakesInput(n.type); });
    QWidget* buddy = next == controls.end() ? nullptr : WidgetOf(next->number);
    label->setBuddy(buddy);
    // Without a buddy QLabel would show the marks: show the text they mark instead.
    label->setText(Q(buddy ? c->caption : WithoutMnemonics(c->caption)));
  }
}

void ControlSet::Update(View& view, const ui::Control& c, const WindowSnapshot& s, const DialogUnits& units) {
  QWidget* w = view.widget;
  const ui::Control* before = view.applied ? &view.last : nullptr;
  // A picture taken before the window took the user's last input here shows the value the
  // user replaced: the field keeps what was handed on until a later picture.
  const bool stale = s.inputs < view.handedOnAt;
  const QSignalBlocker block(w);
  w->setGeometry(units.Pixels(c.at));
  w->setVisible(ShownIn(s.controls, c.number));
  // A disabled sheet's tabs can still be chosen: its pages show, their controls stay disabled.
  w->setEnabled(c.type == ControlType::Sheet || EnabledIn(s.controls, c.number));
  w->setToolTip(Q(c.tip));
  w->setStatusTip(Q(c.status));  // the frame's status bar shows it while the mouse is over the control
  if (before ? before->background != c.background : c.background != -1) SetBackground(w, c.background);
  if (!before || before->font != c.font || before->foreground != c.foreground) SetOwnFont(w, c);
  if (c.type == ControlType::Region) w->setCursor(c.tip.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  switch (c.type) {
    case ControlType::Button: {
      auto* b = static_cast<QPushButton*>(w);
      b->setText(Q(c.caption));
      // The icon lookup searches the theme and the resources: only for a new name.
      if (!before || before->icon != c.icon) b->setIcon(c.icon.empty() ? QIcon() : IconOf(c.icon));
      b->setDefault(c.isDefault);
      if (!before || before->fontWeight != c.fontWeight || before->underline != c.underline) {
        QFont font = client_->font();
        if (c.fontWeight > 0) font.setWeight(static_cast<QFont::Weight>(c.fontWeight));
        font.setUnderline(c.underline);
        b->setFont(font);
      }
      break;
    }
    case ControlType::Entry: {
      auto* e = static_cast<QLineEdit*>(w);
      if (!stale) SetTextKeepingUserEdits(e, c.text);
      e->setReadOnly(c.readOnly);
      // The Tab key passes over a read-only entry (a record's number); a click still selects it.
      e->setFocusPolicy(c.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
      break;
    }
    case ControlType::Text: {
      auto* t = static_cast<QPlainTextEdit*>(w);
      if (!stale && !t->document()->isModified()) {  // as in an entry, unsent typing stays
        if (t->toPlainText() != Q(c.text)) t->setPlainText(Q(c.text));
        t->document()->setModified(false);
      }
      t->setReadOnly(c.readOnly);
      break;
    }
    case ControlType::Spin: {
      auto* sp = static_cast<QSpinBox*>(w);
      if (c.low != 0 || c.high != 0) sp->setRange(static_cast<int>(c.low), static_cast<int>(c.high));
      sp->setSingleStep(std::max(1, static_cast<int>(c.step)));
      if (!stale) sp->setValue(QString::fromStdString(c.text).trimmed().toInt());
      break;
    }
    case ControlType::Combo:
    case ControlType::DropList: {
      auto* box = static_cast<QComboBox*>(w);
      // Text the user is typing stays, as in an entry, also when the list is built anew:
      // leaving the box hands it on.
      const bool typing = box->isEditable() && box->currentText() != view.accepted;
      const QString typed = box->currentText();
      const int chosen = box->currentIndex();
      if (!before || before->rows != c.rows) {
        box->clear();
        for (const auto& row : c.rows) {
          QStringList cells;
          for (const auto& cell : row) cells << Q(cell);
          box->addItem(cells.join("  "));
        }
        if (typing || (stale && box->isEditable())) box->setEditText(typed);
        else if (stale) box->setCurrentIndex(chosen);
      }
      if (!typing && !stale) {
        box->setCurrentIndex(c.value - 1);
        if (box->isEditable() && c.value == 0) box->setEditText(Q(c.text));
        // A stored value the list does not hold still shows where it cannot be typed.
        if (!box->isEditable()) box->setPlaceholderText(c.value == 0 ? Q(c.text) : QString());
        view.accepted = box->currentText();
      }
      break;
    }
    case ControlType::Check: {
      auto* check = static_cast<QCheckBox*>(w);
      check->setText(Q(c.caption));
      if (!stale) check->setChecked(c.value != 0);
      break;
    }
    case ControlType::Radio: {
      auto* radio = static_cast<QRadioButton*>(w);
      radio->setText(Q(c.caption));
      const ui::Control* option = FindControl(s.controls, c.parent);
      radio->setChecked(option && option->value == c.value);
      // An option box is one Tab stop, as on the desktop: its chosen radio (the first when
      // none is chosen); the arrow keys move the choice between its radios.
      const std::vector<const ui::Control*> radios = RadiosOf(s.controls, c.parent);
      const bool chosen = std::any_of(radios.begin(), radios.end(),
                                      [&](const ui::Control* r) { return option && option->value == r->value; });
      const bool stop = chosen ? option->value == c.value : radios.front() == &c;
      radio->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
      break;
    }
    case ControlType::Option:
    case ControlType::Group: {
      static_cast<QGroupBox*>(w)->setTitle(Q(c.caption));
      // A title taller than the room above the box's first radio lifts the box's top.
      int first = std::numeric_limits<int>::max();
      for (const ui::Control& r : s.controls)
        if (r.parent == c.number) first = std::min(first, units.Y(r.at.y));
      const int room = c.caption.empty() ? 0 : w->fontMetrics().height() + 1;
      if (first != std::numeric_limits<int>::max() && first - w->y() < room) {
        QRect lifted = w->geometry();
        lifted.setTop(std::max(0, first - room));
        w->setGeometry(lifted);
      }
      break;
    }
    case ControlType::Box:
    case ControlType::Panel:
      break;
    case ControlType::Prompt:
    case ControlType::String:
      // A string shows data as it is; a prompt's "&" is its mnemonic (LinkPrompts).
      if (c.type == ControlType::String) static_cast<QLabel*>(w)->setText(Q(c.text.empty() ? c.caption : c.text));
      static_cast<QLabel*>(w)->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      break;
    case ControlType::Image: {
      if (auto* page = dynamic_cast<PageImage*>(w)) {
        if (!before || before->text != c.text) page->Apply(c.text);
        break;
      }
      auto* label = static_cast<QLabel*>(w);
      const std::string& picture = c.icon.empty() ? c.text : c.icon;
      if (!before || before->icon != c.icon || before->text != c.text || before->at != c.at)
        label->setPixmap(PictureOf(picture, w->size(), w->devicePixelRatioF()));
      break;
    }
    case ControlType::Progress: {
      auto* bar = static_cast<QProgressBar*>(w);
      bar->setRange(static_cast<int>(c.low), static_cast<int>(c.high > c.low ? c.high : 100));
      bar->setValue(c.value);
      break;
    }
    case ControlType::Sheet: {
      auto* bar = static_cast<SheetBar*>(w);
      const auto tabs = TabsOf(s.controls, c.number);
      while (bar->count() > static_cast<int>(tabs.size())) bar->removeTab(bar->count() - 1);
      for (size_t i = 0; i < tabs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index >= bar->count()) bar->addTab(Q(tabs[i]->caption));
        bar->setTabText(index, Q(tabs[i]->caption));
        bar->setTabToolTip(index, Q(tabs[i]->tip));
        bar->setTabEnabled(index, tabs[i]->enabled);
        bar->setTabVisible(index, !tabs[i]->hidden);
      }
      bar->setCurrentIndex(c.value - 1);
      w->setGeometry(units.Pixels(c.at).adjusted(0, 0, 0, -units.Pixels(c.at).height() + bar->sizeHint().height()));
      break;
    }
    case ControlType::List:
      static_cast<ListView*>(w)->Apply(c, units);
      break;
    case ControlType::Region:
    case ControlType::Line:
    case ControlType::Tab:
    case ControlType::Menu:
    case ControlType::Item:
      break;
  }
  view.last = c;
  view.applied = true;
}

}  // namespace lrd::qt
