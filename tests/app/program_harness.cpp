/*
 * Runs the whole program inside a test process and gives tests the means to drive its windows.
 * RunProgram queues a zero-delay timer before the program starts; inside Qt's loop that timer
 * finds the frame, runs the caller's steps and closes the frame. The other helpers look up views
 * in the renderer, turn a control's USE name into its Qt widget and send mouse or key events to
 * it. As the steps themselves run inside the loop, they wait by pumping events through PumpUntil
 * and Settle, never by blocking.
 */
#include "tests/app/program_harness.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "app/larido_program.h"
#include "platform/qt/list_view.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/timer_clock.h"
#include "platform/ui/window.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {

namespace {
// The frame is looked up by this exact text, both spaces included.
constexpr char kFrameTitle[] = "Larido  1.0";
}  // namespace

int RunProgram(const std::function<void(qt::Renderer&, qt::FrameView&)>& steps) {
  QApplication& app = qt::testing::TestApplication();
  std::filesystem::copy_file(std::filesystem::path(LARIDO_GENERATED_DATA) / "DATETIME", "DATETIME",
                             std::filesystem::copy_options::skip_existing);
  // One test process may run the program many times, so each run starts from a reset runtime and
  // the test clock.
  runtime::ResetRuntime();
  runtime::UseTestTimerClock();
  qt::Renderer* renderer = nullptr;
  // Queued now, run once Qt's loop turns. By then RunLarido must have passed its renderer to the
  // callback below, because the first thing done here is to dereference it.
  QTimer::singleShot(0, &app, [&] {
    auto* frame = static_cast<qt::FrameView*>(WaitForWindow(*renderer, kFrameTitle));
    if (!frame) {
      ADD_FAILURE() << "the frame never showed";
      QApplication::exit(2);
      return;
    }
    frame->activateWindow();
    EXPECT_TRUE(qt::testing::PumpUntil([&] { return frame->isActiveWindow(); })) << "the frame never became active";
    steps(*renderer, *frame);
    // A failed ASSERT in the steps only leaves the steps, so this still ends the program. The
    // frame is looked up again because the steps may have closed it, and the old pointer would
    // then be stale.
    if (qt::testing::Settle() && renderer->ViewOf(kFrameTitle)) frame->close();
  });
  const int code = RunLarido(app, [&](qt::Renderer& r) { renderer = &r; });
  runtime::UseRealTimerClock();
  return code;
}

qt::WindowView* WaitForWindow(qt::Renderer& renderer, std::string_view name) {
  qt::WindowView* view = nullptr;
  qt::testing::PumpUntil([&] { return (view = renderer.ViewOf(name)) != nullptr; });
  // Looked up a second time because the window may have closed or been replaced while the program
  // settled.
  return view && qt::testing::Settle() ? renderer.ViewOf(name) : nullptr;
}

QWidget* ControlWidget(qt::Renderer& renderer, qt::WindowView& view, std::string_view use) {
  int number = 0;
  // The number is read on the next line, so this relies on Edit having run the function when it
  // returns. 0 stands for no such control.
  renderer.Edit(view.Id(), [&](ui::Window& w) { number = w.NumberOf(use); });
  return number ? view.Controls().WidgetOf(number) : nullptr;
}

QTableWidget* ListTable(qt::Renderer& renderer, qt::WindowView& view, std::string_view use) {
  auto* list = dynamic_cast<qt::ListView*>(ControlWidget(renderer, view, use));
  return list ? list->Table() : nullptr;
}

bool WaitForClose(qt::Renderer& renderer, std::string_view name) {
  return qt::testing::PumpUntil([&] { return renderer.ViewOf(name) == nullptr; }) && qt::testing::Settle();
}

// Captions are compared with their & marks, and only a menu's direct entries are searched, not its
// submenus.
QAction* MenuEntry(qt::FrameView& frame, const QString& menu, const QString& entry) {
  for (QAction* top : frame.menuBar()->actions())
    if (top->text() == menu)
      for (QAction* a : top->menu()->actions())
        if (a->text() == entry) return a;
  return nullptr;
}

qt::WindowView* OpenFromMenu(qt::Renderer& renderer, qt::FrameView& frame, const QString& menu, const QString& entry,
                             std::string_view window) {
  QAction* action = MenuEntry(frame, menu, entry);
  // A disabled action ignores trigger(), so the wait would only run into its time-out.
  if (!action || !action->isEnabled()) return nullptr;
  action->trigger();
  return WaitForWindow(renderer, window);
}

qt::WindowView* OpenNewFromMenu(qt::Renderer& renderer, qt::FrameView& frame, const QString& menu,
                                const QString& entry, std::string_view browse, std::string_view form) {
  qt::WindowView* list = OpenFromMenu(renderer, frame, menu, entry, browse);
  if (!list) return nullptr;
  Click(ControlWidget(renderer, *list, "?Insert"));
  return WaitForWindow(renderer, form);
}

QAction* ToolbarButton(qt::FrameView& frame, const QString& tip) {
  for (QAction* a : frame.Tools()->actions())
    if (a->toolTip() == tip) return a;
  return nullptr;
}

int ColumnHeaded(const QTableWidget& table, const QString& header) {
  for (int k = 0; k < table.columnCount(); ++k)
    if (table.horizontalHeaderItem(k) && table.horizontalHeaderItem(k)->text() == header) return k;
  return -1;
}

void ClickTab(qt::WindowView& view, const QString& caption) {
  // The first match over all of the window's tab bars is clicked. Unlike ChooseTab this does not
  // settle, so callers do that before they use the new tab.
  for (QTabBar* tabs : view.Widget()->findChildren<QTabBar*>())
    for (int k = 0; k < tabs->count(); ++k)
      if (tabs->tabText(k) == caption) {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(k).center());
        return;
      }
  ADD_FAILURE() << "no tab " << caption.toStdString();
}

QStringList ColumnTexts(const QTableWidget& table, const QString& header) {
  const int column = ColumnHeaded(table, header);
  QStringList out;
  // An empty cell adds an empty text, so an index in the result is also the row number. A missing
  // column gives an empty list, as a table without rows does.
  for (int row = 0; column >= 0 && row < table.rowCount(); ++row)
    out << (table.item(row, column) ? table.item(row, column)->text() : QString());
  return out;
}

std::vector<qt::ChildView*> ChildWindows(qt::FrameView& frame, std::string_view label) {
  std::vector<qt::ChildView*> out;
  for (QMdiSubWindow* sub : frame.Area()->subWindowList(QMdiArea::CreationOrder))
    if (auto* child = dynamic_cast<qt::ChildView*>(sub); child && child->Last().label == label) out.push_back(child);
  return out;
}

void Type(const QString& text) {
  for (const QChar c : text) {
    // Asked again for each character, since a key may move the focus to another widget.
    QWidget* w = QApplication::focusWidget();
    // The char form of keyClick knows ASCII only; "ö" is 246 and goes the other way, as the
    // event's text.
    if (c.unicode() < 128) QTest::keyClick(w, static_cast<char>(c.unicode()));
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);  // umlauts and the like
  }
}

void Press(int qtKey, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(qtKey), modifiers);
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

void ChooseTab(qt::Renderer& renderer, qt::WindowView& view, const QString& caption) {
  auto* tabs = qobject_cast<QTabBar*>(ControlWidget(renderer, view, "?CurrentTab"));
  ASSERT_TRUE(tabs);
  int tab = -1;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == caption) tab = i;
  ASSERT_GE(tab, 0) << caption.toStdString();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
  ASSERT_TRUE(qt::testing::Settle());
}

void Retype(QLineEdit* entry, const QString& text) {
  ASSERT_TRUE(entry);
  entry->setFocus(Qt::MouseFocusReason);
  // Type sends to the focus widget, not to this entry, so the focus has to have arrived first.
  ASSERT_TRUE(qt::testing::Settle());
  // The first typed character replaces the selection. An empty text types nothing and leaves the
  // old one standing.
  QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
  Type(text);
}

QMessageBox* WaitForMessage() {
  QMessageBox* box = nullptr;
  qt::testing::PumpUntil([&] {
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr;
  });
  return box;
}

void Answer(QMessageBox& box, QMessageBox::StandardButton button) {
  QAbstractButton* b = box.button(button);
  ASSERT_TRUE(b) << box.windowTitle().toStdString();
  b->click();
  ASSERT_TRUE(qt::testing::Settle());
}

QStringList AnswerEveryMessage(QMessageBox::StandardButton button) {
  QStringList captions;
  // Once the program has settled after an answer, a box that follows is already shown.
  for (QMessageBox* box = WaitForMessage(); box; box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    // Read before the answer, after which the box may no longer exist.
    captions << box->windowTitle();
    Answer(*box, box->button(button) ? button : QMessageBox::Ok);
  }
  return captions;
}

}  // namespace lrd::app::testing
