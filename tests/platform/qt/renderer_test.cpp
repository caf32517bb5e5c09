/*
 * Runs small test windows on real program threads and checks that a Renderer mirrors them as Qt
 * widgets and carries user input back. Frame() opens the frame and starts Child() on its own
 * thread, which opens the child window and, from its buttons, a message box or Picker(). The tests
 * act on the widgets from the main thread, call Settle() so that both sides finish, then look at
 * the widgets, at `seen` or at the ui::Window objects. The last two are read under the global
 * lock, which a test releases before it pumps again, as the program threads need it to go on.
 */
#include "platform/qt/renderer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "platform/qt/list_view.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::qt {
namespace {

using ui::ControlDef;
using ui::ControlType;
using ui::WindowDef;
namespace ev = ui::ev;

// What the program saw; touched only under the global lock.
struct Seen {
  // Child() stores each event it accepts, Frame() just its AlertKey events. Control numbers are
  // therefore the child's, except for the frame's alert, which comes with control -1.
  std::vector<runtime::Event> events;
  // Bound to the ?Name entry in ChildDef(), so accepted text lands here; it has to outlive the
  // child window.
  std::string name;
  // Stays 0 until the message box has been answered.
  int answer = 0;
  int frameSized = 0;
};
Seen seen;

// The use name ?Windows is the one given as windowListMenu in the renderer's options, which makes
// that menu list the open children after its own items. An item captioned "-" becomes a separator.
WindowDef FrameDef() {
  return WindowDef{
      .label = "TEST$FRAME", .kind = ui::WindowKind::Frame, .caption = "Test frame", .at = {10, 10, 400, 250},
      .menu = {ControlDef{.type = ControlType::Menu, .caption = "&Datei",
                          .children = {ControlDef{.type = ControlType::Item, .caption = "&Neu", .status = "New window"},
                                       ControlDef{.type = ControlType::Item, .caption = "-"},
                                       ControlDef{.type = ControlType::Item, .caption = "B&eenden", .disabled = true}}},
               ControlDef{.type = ControlType::Menu, .use = "?Windows", .caption = "&Fenster",
                          .children = {ControlDef{.type = ControlType::Item, .caption = "&Kacheln"}}}},
      .toolbar = {ControlDef{.type = ControlType::Button, .use = "?Tool1", .tip = "Adressen", .icon = "PHONE3.ICO"}}};
}

// The order of the controls sets their numbers, and the tests use some of them as literals: ?Name
// is 1 and ?List is 3. A control put in before them would shift those, so add new ones at the end,
// as ?Pick is.
WindowDef ChildDef() {
  return WindowDef{
      .label = "TEST$CHILD", .kind = ui::WindowKind::MdiChild, .caption = "Child", .at = {20, 10, 200, 120},
      .controls = {
          ControlDef{.type = ControlType::Entry, .use = "?Name", .at = {8, 8, 80, 12}, .bound = ui::Bind(seen.name)},
          ControlDef{.type = ControlType::Button, .use = "?Ask", .caption = "&Fragen", .at = {100, 8, 40, 14}},
          ControlDef{.type = ControlType::List, .use = "?List", .at = {8, 30, 120, 40}, .format = "60L~Name~@s20@40R~Ort~@s10@"},
          ControlDef{.type = ControlType::Sheet, .use = "?Sheet", .at = {8, 74, 180, 40},
                     .children = {ControlDef{.type = ControlType::Tab, .caption = "Eins"},
                                  ControlDef{.type = ControlType::Tab, .caption = "Zwei",
                                             .children = {ControlDef{.type = ControlType::Check, .use = "?OnTwo",
                                                                     .caption = "Zwei", .at = {12, 92, 50, 10}}}}}},
          ControlDef{.type = ControlType::Button, .use = "?Pick", .caption = "&Wählen", .at = {144, 8, 40, 14}},
      }};
}

// A modal picker nested on the child's thread, as a select list called as a dialog.
void Picker() {
  ui::Window w(WindowDef{.label = "TEST$PICKER", .kind = ui::WindowKind::StandAlone, .caption = "Picker",
                         .at = {40, 40, 120, 60}, .modal = true});
  w.Open();
  // Handles no event itself; the loop keeps the window running until Accept() returns nothing,
  // which ends it once the window is closed.
  while (w.Accept()) {
  }
}

// The rows, the thumb and the sheet's tab are set after Open() and before the first Accept(), so
// they are part of what the tests find once Settle() returns. Value 1 puts the sheet on its first
// tab, which keeps ?OnTwo hidden.
void Child() {
  ui::Window w(ChildDef());
  w.Open();
  w.Find("?List")->rows = {{"Meier", "Bonn"}, {"Müller", "Köln"}};
  w.Find("?List")->thumb = 40;
  w.Find("?Sheet")->value = 1;
  const int ask = w.NumberOf("?Ask");
  const int pick = w.NumberOf("?Pick");
  while (auto e = w.Accept()) {
    seen.events.push_back(*e);
    // ui::Message() holds this thread until the user answers, and its "|" becomes a line break in
    // the box. Both it and Picker() below run inside this loop, so the child takes no further
    // event until they return.
    if (e->code == ev::Accepted && e->control == ask)
      seen.answer = ui::Message("Weiter?|Sicher?", "Frage", ui::Icon::Question, ui::button::Yes + ui::button::No, ui::button::No);
    if (e->code == ev::Accepted && e->control == pick) Picker();
  }
}

void Frame() {
  ui::Window f(FrameDef());
  f.Open();
  // Number -1 is where the alert for the toolbar is set: a right click on a toolbar button arrives
  // as an AlertKey with control -1.
  f.Find(-1)->alertKeys.insert(ui::key::MouseRight);
  while (auto e = f.Accept()) {
    // The child is started from the frame's own OpenWindow event, so the frame is open before the
    // child's thread begins.
    if (e->code == ev::OpenWindow) runtime::Start(Child, 25000, "Child");
    if (e->code == ev::AlertKey) seen.events.push_back(*e);
    if (e->code == ev::Sized) ++seen.frameSized;
  }
}

// Takes the lock itself, so the tests call it without holding one. It searches the whole history
// since `seen` was last reset, so an earlier event also counts as a hit; keyCode 0 accepts any
// key.
bool SawEvent(int code, int control, int keyCode = 0) {
  runtime::LockScope lock;
  for (const runtime::Event& e : seen.events)
    if (e.code == code && e.control == control && (keyCode == 0 || e.keyCode == keyCode)) return true;
  return false;
}

class RendererTest : public ::testing::Test {
 protected:
  // The order matters: the runtime and `seen` are reset before any program thread runs, and the
  // renderer exists before Frame() opens its first window. If an ASSERT fails here, frame_ may
  // still be null, which TearDown() allows for.
  void SetUp() override {
    testing::TestApplication();
    runtime::ResetRuntime();
    seen = Seen{};
    renderer_ = std::make_unique<Renderer>(RendererOptions{.windowListMenu = "?Windows"});
    ASSERT_NE(runtime::Start(Frame, 25000, "Frame"), 0);
    ASSERT_TRUE(testing::PumpUntil([&] { return renderer_->WidgetOf("Child") != nullptr; }));
    ASSERT_TRUE(testing::Settle());
    frame_ = static_cast<FrameView*>(renderer_->ViewOf("Test frame"));
    child_ = renderer_->ViewOf("Child");
    ASSERT_TRUE(frame_ && child_);
  }
  // Closing the frame must end the program's threads. The main thread keeps pumping meanwhile,
  // because their last steps are queued to it, and the renderer is destroyed after they are gone.
  void TearDown() override {
    if (frame_) frame_->close();
    EXPECT_TRUE(testing::PumpUntil([] { return runtime::RunningThreads() == 0; }));
    runtime::WaitForAllThreads(std::chrono::seconds(5));
    renderer_.reset();
  }
  // Looks up the control's number in the model under the lock, releases the lock and then asks the
  // view for the widget. A widget of another type than W gives null.
  template <class W>
  W* ChildWidget(const char* use) {
    int number = 0;
    {
      runtime::LockScope lock;
      for (ui::Window* w : ui::OpenWindows())
        if (w->title == "Child") number = w->NumberOf(use);
    }
    return dynamic_cast<W*>(child_->Controls().WidgetOf(number));
  }

  std::unique_ptr<Renderer> renderer_;
  FrameView* frame_ = nullptr;
  WindowView* child_ = nullptr;
};

TEST_F(RendererTest, MirrorsTheFrameItsChildAndTheControlsInDialogUnits) {
  EXPECT_EQ(frame_->windowTitle(), "Test frame");
  const QList<QAction*> menus = frame_->menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&Datei");
  const QList<QAction*> items = menus[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "&Neu");
  EXPECT_EQ(items[0]->statusTip(), "New window");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_FALSE(items[2]->isEnabled());
  QMenu* windows = menus[1]->menu();
  // Emitted by hand in place of opening the menu, which is when the window list is filled in.
  emit windows->aboutToShow();
  emit windows->aboutToShow();  // filled anew each time, never twice
  QStringList listed;
  for (QAction* a : windows->actions()) listed << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(listed, QStringList({"&Kacheln", "-", "&1 Child"}));
  ASSERT_EQ(frame_->Tools()->actions().size(), 1);
  EXPECT_EQ(frame_->Tools()->actions()[0]->toolTip(), "Adressen");
  EXPECT_FALSE(frame_->Tools()->actions()[0]->icon().isNull());

  ASSERT_EQ(frame_->Area()->subWindowList().size(), 1);
  EXPECT_EQ(frame_->Area()->subWindowList()[0]->windowTitle(), "Child");
  auto* entry = ChildWidget<QLineEdit>("?Name");
  ASSERT_TRUE(entry);
  const DialogUnits& u = child_->Units();
  // The view's own units turn the definition's {8, 8, 80, 12} into pixels, so the check holds for
  // whatever font is in use.
  EXPECT_EQ(entry->geometry(), QRect(u.X(8), u.Y(8), u.X(80), u.Y(12)));

  auto* list = ChildWidget<ListView>("?List");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Table()->rowCount(), 2) << "only the page rows";
  EXPECT_EQ(list->Table()->item(1, 1)->text(), "Köln");
  EXPECT_EQ(list->Table()->horizontalHeaderItem(0)->text(), "Name");
  EXPECT_EQ(list->Table()->columnWidth(0), u.X(60));
  EXPECT_EQ(list->Thumb()->value(), 40);
  // The sheet's value is 1, so its first tab is shown and the check box belongs to the second.
  EXPECT_FALSE(ChildWidget<QWidget>("?OnTwo")->isVisible()) << "a control on the tab not shown";
  {
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows())
      if (w->title == "Child") {
        EXPECT_GT(w->Find("?List")->visibleRows, 0) << "the page size reaches the model";
      }
  }
  const QImage shot = renderer_->Grab("Test frame");
  EXPECT_EQ(shot.size(), frame_->size());
}

TEST_F(RendererTest, UserInputBecomesModelEvents) {
  auto* entry = ChildWidget<QLineEdit>("?Name");
  entry->setText("Anna");
  // setText() clears the modified flag that real typing would set, so it is set again to make the
  // text count as the user's.
  entry->setModified(true);
  // Stands for the user leaving the field or pressing Enter, which is when the text goes to the
  // program.
  emit entry->editingFinished();
  ASSERT_TRUE(testing::Settle());
  {
    runtime::LockScope lock;
    EXPECT_EQ(seen.name, "Anna") << "the typed text went into the bound variable";
  }
  EXPECT_TRUE(SawEvent(ev::Accepted, 1));

  auto* list = ChildWidget<ListView>("?List");
  list->Thumb()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  list->Table()->setCurrentCell(1, 0);
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::PageDown, 3));
  EXPECT_TRUE(SawEvent(ev::NewSelection, 3));
  EXPECT_EQ(list->Table()->rowCount(), 2) << "scrolling moved no rows by itself";

  // The event goes to the button the toolbar made for the action, since an action is no widget and
  // cannot take a mouse press.
  QWidget* tool = frame_->Tools()->widgetForAction(frame_->Tools()->actions()[0]);
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), tool->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(tool, &right);
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::AlertKey, -1, ui::key::MouseRight)) << "the alerted right click on a toolbar button";

  // Closing the widget sends the program a CloseWindow event. Child() then leaves its loop and the
  // window goes, taking its view along, which is why the view is gone after Settle().
  child_->Widget()->close();
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::CloseWindow, 0));
  EXPECT_EQ(renderer_->WidgetOf("Child"), nullptr) << "the program closed it, the view went with it";
}

TEST_F(RendererTest, AListHearsTypedCharactersAndTakesARightClickAsANewSelection) {
  auto* list = ChildWidget<ListView>("?List");
  // The list has no alerted keys here, so this shows that typed characters get through without an
  // alert.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
  QApplication::sendEvent(list->Table(), &letter);
  QWidget* viewport = list->Table()->viewport();
  // The point (2, 2) lies in the first row, which is why the list's value is checked as 1 at the
  // end.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), viewport->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &right);
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::AlertKey, 3, 'M')) << "the locator's key, though not alerted";
  EXPECT_TRUE(SawEvent(ev::NewSelection, 3, ui::key::MouseRight)) << "the list's popup";

  // The dropped thumb reaches the model before its ScrollDrag, as the clicked row did.
  list->Thumb()->setSliderDown(true);
  list->Thumb()->setSliderPosition(70);
  list->Thumb()->setSliderDown(false);
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::ScrollDrag, 3));
  // Held to the end of the test, which is fine because nothing is pumped after it.
  runtime::LockScope lock;
  for (ui::Window* w : ui::OpenWindows())
    if (w->title == "Child") {
      EXPECT_EQ(w->Find("?List")->thumb, 70);
      EXPECT_EQ(w->Find("?List")->value, 1) << "the right click selected the row under it";
    }
}

TEST_F(RendererTest, AListThatTakesAnotherPageSizeHasItsWindowRebuildThePage) {
  // Opening the child already told the model how many rows fit; that first report must not look
  // like a resize.
  EXPECT_FALSE(SawEvent(ev::Sized, 0)) << "the first page size is no change";
  auto* list = ChildWidget<ListView>("?List");
  // Five more row heights make sure that the number of rows that fit changes.
  list->resize(list->width(), list->height() + 5 * list->Table()->verticalHeader()->defaultSectionSize());
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::Sized, 0));
}

TEST_F(RendererTest, MessageBoxAnswersTheWaitingThreadAndTheFrameIsInertMeanwhile) {
  ChildWidget<QPushButton>("?Ask")->click();
  QMessageBox* box = nullptr;
  // The click just posts an event; the box appears after the child's thread has handled it and
  // called ui::Message(), so the test pumps until the box is found.
  ASSERT_TRUE(testing::PumpUntil([&] { return (box = frame_->findChild<QMessageBox*>()) != nullptr; }));
  EXPECT_EQ(box->windowTitle(), "Frage");
  EXPECT_EQ(box->text(), "Weiter?\nSicher?");
  EXPECT_EQ(box->icon(), QMessageBox::Question);
  EXPECT_EQ(box->buttons().size(), 2);
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
  EXPECT_FALSE(frame_->menuBar()->isEnabled());
  EXPECT_FALSE(frame_->Tools()->isEnabled());
  // Yes is not the default button and `answer` starts at 0, so finding Yes proves that this click
  // reached the waiting thread.
  box->button(QMessageBox::Yes)->click();
  ASSERT_TRUE(testing::Settle());
  {
    runtime::LockScope lock;
    EXPECT_EQ(seen.answer, ui::button::Yes);
  }
  EXPECT_TRUE(frame_->menuBar()->isEnabled());
  EXPECT_TRUE(frame_->Tools()->isEnabled());
}

TEST_F(RendererTest, AModalWindowMakesTheFramesMenuAndToolbarInertWhileItIsOpen) {
  ChildWidget<QPushButton>("?Pick")->click();
  // The picker opens on the child's thread, so its widget has to be waited for; Settle() then lets
  // the change to the frame's menu and toolbar arrive.
  ASSERT_TRUE(testing::PumpUntil([&] { return renderer_->WidgetOf("Picker") != nullptr; }));
  ASSERT_TRUE(testing::Settle());
  EXPECT_FALSE(frame_->menuBar()->isEnabled());
  EXPECT_FALSE(frame_->Tools()->isEnabled());
  renderer_->WidgetOf("Picker")->close();
  ASSERT_TRUE(testing::PumpUntil([&] { return renderer_->WidgetOf("Picker") == nullptr; }));
  EXPECT_TRUE(frame_->menuBar()->isEnabled());
  EXPECT_TRUE(frame_->Tools()->isEnabled());
}

TEST_F(RendererTest, TheFrameReportsItsClientAreaWithSizedAndChildrenCentreInIt) {
  {
    runtime::LockScope lock;
    // Opening the frame may have counted already, so the count restarts right before the resize.
    seen.frameSized = 0;
  }
  frame_->resize(frame_->width() + 120, frame_->height() + 80);
  ASSERT_TRUE(testing::Settle());
  const QSize client = frame_->Area()->viewport()->size();
  const DialogUnits& u = frame_->Units();
  runtime::LockScope lock;
  EXPECT_GT(seen.frameSized, 0);
  ui::Window* frame = nullptr;
  ui::Window* child = nullptr;
  // Two windows are open, so the one not titled "Child" is the frame.
  for (ui::Window* w : ui::OpenWindows()) (w->title == "Child" ? child : frame) = w;
  ASSERT_TRUE(frame && child);
  EXPECT_EQ(frame->clientWidth, u.UnitsX(client.width()));
  EXPECT_EQ(frame->clientHeight, u.UnitsY(client.height()));
  EXPECT_LT(frame->clientHeight, frame->at.h) << "menu, toolbar and status bar are outside the client area";
  // Centre() works on the model alone, so its result can be checked under the lock without
  // pumping. The child's position is relative to the frame's client area, not to the whole frame.
  child->Centre();
  EXPECT_EQ(child->at.x, (frame->clientWidth - child->at.w) / 2);
  EXPECT_EQ(child->at.y, (frame->clientHeight - child->at.h) / 2);
}

}  // namespace
}  // namespace lrd::qt

namespace lrd::qt {
namespace {

// The program moving the focus never loses what the user typed in the field it leaves,
// and the user's own moves reach the model as Selected without Qt's focus jumping back.
TEST_F(RendererTest, FocusIsOneTruthBetweenTheUserAndTheProgram) {
  // A widget has keyboard focus only in the active window, so the focus checks below would fail
  // without waiting for this.
  frame_->activateWindow();
  ASSERT_TRUE(testing::PumpUntil([&] { return frame_->isActiveWindow(); }));
  auto* entry = ChildWidget<QLineEdit>("?Name");
  auto* list = ChildWidget<ListView>("?List");
  ASSERT_TRUE(entry && list);
  int name = 0, listNumber = 0;
  // The numbers are fetched through Edit(), which hands the lambda the window behind the view.
  renderer_->Edit(child_->Id(), [&](ui::Window& w) {
    name = w.NumberOf("?Name");
    listNumber = w.NumberOf("?List");
  });
  QTest::mouseClick(entry, Qt::LeftButton);
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(SawEvent(ev::Selected, name)) << "the user's move reaches the model";
  // The text is typed but the field not yet left, so the program does not have it at this point.
  QTest::keyClicks(entry, "Eva");
  renderer_->Edit(child_->Id(), [&](ui::Window& w) {
    // The program moves the focus while the entry still holds unsaved text. That text must be
    // accepted first, and the move must not come back as a Selected event of the user's.
    w.Select(listNumber);
    w.Post(ev::Timer);  // anything, so the program mirrors its window again
  });
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(list->Table()->hasFocus()) << "Qt's focus follows the program's move";
  EXPECT_TRUE(SawEvent(ev::Accepted, name)) << "the field left takes its text";
  {
    runtime::LockScope lock;
    EXPECT_EQ(seen.name, "Eva");
  }
  EXPECT_FALSE(SawEvent(ev::Selected, listNumber)) << "the program's own move is no Selected";
  // A later snapshot leaves the focus where the user put it.
  QTest::mouseClick(entry, Qt::LeftButton);
  // Makes the program mirror its window again without a new Select(); the earlier move to the list
  // must not be carried out a second time.
  renderer_->Edit(child_->Id(), [](ui::Window& w) { w.Post(ev::Timer); });
  ASSERT_TRUE(testing::Settle());
  EXPECT_TRUE(entry->hasFocus());
}

// Made before Qt's application object (the program as main() starts it), a renderer
// holds what the program shows until it is attached, then shows it in the order it came:
// the child lands in the frame's MDI area, not as a window of its own.
TEST(HeldRenderer, ShowsNothingBeforeItIsAttachedThenEverythingInOrder) {
  // Does without the fixture, whose SetUp() waits for the child's widget, and that cannot appear
  // before Attach().
  testing::TestApplication();
  runtime::ResetRuntime();
  seen = Seen{};
  Renderer renderer(RendererOptions{.windowListMenu = "?Windows", .holdUntilAttached = true});
  ASSERT_NE(runtime::Start(Frame, 25000, "Frame"), 0);
  // Asks the model whether the child is open, as there is no widget to look for yet.
  const auto childOpen = [] {
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows())
      if (w->title == "Child") return true;
    return false;
  };
  ASSERT_TRUE(testing::PumpUntil(childOpen));
  ASSERT_TRUE(testing::Settle());
  EXPECT_EQ(renderer.WidgetOf("Test frame"), nullptr) << "nothing is shown before the renderer is attached";

  // From here the held steps are carried out; the frame's has to come before the child's, or there
  // would be no MDI area to put the child in.
  renderer.Attach();
  ASSERT_TRUE(testing::PumpUntil([&] { return renderer.WidgetOf("Child") != nullptr; }));
  ASSERT_TRUE(testing::Settle());
  auto* frame = static_cast<FrameView*>(renderer.ViewOf("Test frame"));
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(frame->Area()->subWindowList().size(), 1);
  EXPECT_EQ(frame->Area()->subWindowList()[0]->windowTitle(), "Child");

  // The same ending as in TearDown(): the threads are finished before the local renderer goes out
  // of scope.
  frame->close();
  EXPECT_TRUE(testing::PumpUntil([] { return runtime::RunningThreads() == 0; }));
  runtime::WaitForAllThreads(std::chrono::seconds(5));
}

}  // namespace
}  // namespace lrd::qt
