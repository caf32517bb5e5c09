/*
 * Turns a pending modal request into a Qt dialog and reports the user's answer through `done`
 * under the request's id. ShowModalDialog picks the function for the request's type, which builds
 * the dialog on the heap, connects its signals, opens it and returns at once. The dialogs delete
 * themselves on closing, so what an answer needs later is kept in the connected lambdas, by value
 * or by shared pointer.
 */
#include "platform/qt/modal_dialogs.h"

#include <QCursor>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <utility>

#include "platform/qt/dialog_units.h"
#include "platform/qt/printer_choice.h"
#include "platform/ui/message_box.h"

namespace lrd::qt {
namespace {

using ui::button::Abort;
using ui::button::Cancel;
using ui::button::Ignore;
using ui::button::No;
using ui::button::Ok;
using ui::button::Retry;
using ui::button::Yes;

// Each value is tested as a bit of the request's button set and is also the number handed back. Qt
// arranges buttons by role, so the order here does not decide their order on screen.
constexpr std::pair<int, QMessageBox::StandardButton> kButtons[] = {
    {Ok, QMessageBox::Ok},       {Yes, QMessageBox::Yes},       {No, QMessageBox::No},
    {Abort, QMessageBox::Abort}, {Retry, QMessageBox::Retry},   {Ignore, QMessageBox::Ignore},
    {Cancel, QMessageBox::Cancel},
};

QMessageBox::Icon IconOf(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Exclamation: return QMessageBox::Warning;
    case ui::Icon::Question: return QMessageBox::Question;
    case ui::Icon::Stop: return QMessageBox::Critical;
    case ui::Icon::Asterisk: return QMessageBox::Information;
    case ui::Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

void ShowMessage(int id, const ui::MessageBoxRequest& r, QWidget* parent, ModalDone done) {
  auto* box = new QMessageBox(IconOf(r.icon), QString::fromStdString(r.caption),
                              QString::fromStdString(r.text).replace('|', '\n'), QMessageBox::NoButton, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  std::map<QAbstractButton*, int> values;
  for (const auto& [value, standard] : kButtons)
    if (r.buttons & value) {
      QPushButton* b = box->addButton(standard);
      values[b] = value;
      if (value == r.defaultButton) box->setDefaultButton(b);
    }
  // With none of the known bits set, the box still gets one button, reported as Ok.
  if (values.empty()) values[box->addButton(QMessageBox::Ok)] = Ok;
  // Shared by both handlers, since one click raises buttonClicked as well as finished. They copy
  // `values`, so they must be connected after the buttons are added.
  auto answered = std::make_shared<bool>(false);
  QObject::connect(box, &QMessageBox::buttonClicked, box, [=](QAbstractButton* b) {
    if (*answered) return;
    *answered = true;
    auto it = values.find(b);
    done(id, ui::ModalAnswer{it == values.end() ? 0 : it->second});
  });
  // A box closed without a button (Escape with no escape button): its last button.
  QObject::connect(box, &QDialog::finished, box, [=](int) {
    if (*answered) return;
    *answered = true;
    done(id, ui::ModalAnswer{r.buttons & Cancel ? Cancel : values.rbegin()->second});
  });
  box->open();
}

void ShowPopup(int id, const ui::PopupRequest& r, QWidget* parent, ModalDone done) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Stays 0 when the menu is dismissed without a choice.
  auto chosen = std::make_shared<int>(0);
  auto answered = std::make_shared<bool>(false);
  // A click hides the menu before it reports the item, so the answer waits one turn.
  auto finish = [=, menu = QPointer<QMenu>(menu)] {
    if (*answered) return;
    *answered = true;
    // The closed menu may have deleted itself by now, which leaves the QPointer null.
    if (menu) menu->close();
    done(id, ui::ModalAnswer{*chosen});
  };
  for (const ui::PopupItem& item : ui::ParsePopup(r.items)) {
    if (item.number == 0) {
      menu->addSeparator();
      continue;
    }
    // Qt reads a single '&' as the shortcut mark, so literal ones are doubled before the
    // accelerator's own is inserted: "Save & Quit" with 'Q' becomes "Save && &Quit".
    QString text = QString::fromStdString(item.text).replace("&", "&&");
    if (item.accelerator) {
      const qsizetype at = text.indexOf(QChar(item.accelerator));
      if (at >= 0) text.insert(at, '&');
    }
    QAction* a = menu->addAction(text);
    a->setEnabled(item.enabled);
    a->setCheckable(item.checkable);
    a->setChecked(item.checked);
    const int number = item.number;
    QObject::connect(a, &QAction::triggered, menu, [=] {
      *chosen = number;
      QTimer::singleShot(0, finish);
    });
  }
  // A click queues `finish` twice, here and from triggered. Both run after `chosen` is set, and
  // the second finds `answered` true. Dismissing the menu queues it here alone.
  QObject::connect(menu, &QMenu::aboutToHide, [=] { QTimer::singleShot(0, finish); });
  menu->popup(QCursor::pos());
}

void ShowPrinterSetup(int id, QWidget* parent, ModalDone done) {
  std::shared_ptr<QPrinter> printer = ChosenPrinter();
  auto* dialog = new QPrintDialog(printer.get(), parent);
  dialog->setWindowTitle("Drucker einrichten");  // it prints nothing: it chooses the printer
  // Nor does its confirming button print.
  for (QDialogButtonBox* buttons : dialog->findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The handler's copy of the shared pointer keeps the printer alive while the dialog works on it
  // through a raw pointer.
  QObject::connect(dialog, &QDialog::finished, dialog, [=](int result) {
    if (result == QDialog::Accepted) KeepPrinterChoice(*printer);
    done(id, ui::ModalAnswer{result == QDialog::Accepted ? 1 : 0});
  });
  dialog->open();
}

void ShowFont(int id, const ui::FontRequest& r, QWidget* parent, ModalDone done) {
  auto* dialog = new QFontDialog(QtFont(r.font), parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QString::fromStdString(r.title));
  QObject::connect(dialog, &QDialog::finished, dialog, [=](int result) {
    // Starts from the request's font and colour: cancelling hands them back unchanged with value
    // 0, accepting replaces face, size and weight alone.
    ui::ModalAnswer answer{result == QDialog::Accepted ? 1 : 0, r.font, r.colour};
    if (answer.value) {
      const QFont f = dialog->selectedFont();
      answer.font.face = f.family().toStdString();
      answer.font.size = f.pointSize();
      answer.font.weight = f.weight();
    }
    done(id, answer);
  });
  dialog->open();
}

}  // namespace

void ShowModalDialog(const ui::PendingModal& pending, QWidget* parent, ModalDone done) {
  std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        // A request type without a branch here would open nothing and never be answered.
        if constexpr (std::is_same_v<T, ui::MessageBoxRequest>) ShowMessage(pending.id, r, parent, done);
        if constexpr (std::is_same_v<T, ui::PopupRequest>) ShowPopup(pending.id, r, parent, done);
        if constexpr (std::is_same_v<T, ui::PrinterSetupRequest>) ShowPrinterSetup(pending.id, parent, done);
        if constexpr (std::is_same_v<T, ui::FontRequest>) ShowFont(pending.id, r, parent, done);
      },
      pending.request);
}

}  // namespace lrd::qt
