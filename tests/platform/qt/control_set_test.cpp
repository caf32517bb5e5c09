#include "platform/qt/control_set.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "platform/qt/renderer.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::qt {
namespace {

using ui::ControlDef;
using ui::ControlType;

// What the program saw of its sheet; touched only under the global lock.
struct SheetSeen {
  int newSelections = 0;
  // Set by TearDown. The window loop looks at it after an event, so setting it alone does not end
  // the loop.
  bool quit = false;
};
// A global, because the window procedure is started as a plain function and has no parameter
// through which it could get it.
SheetSeen sheetSeen;

// A window whose sheet is disabled, as a form in delete mode has it; the number entry
// on the second tab has a red background (red in the low byte).
void SheetWindow() {
  // Controls are numbered in the order they are written, children before the next sibling: 1 the
  // sheet, 2 and 4 the tabs, 3 and 5 their entries, 6 the Name prompt, 7 its entry, 8 the centred
  // text, 9 the last prompt. The tests find widgets by these numbers, so a control inserted here
  // shifts them.
  ui::Window w(ui::WindowDef{
      .label = "TEST$SHEET", .kind = ui::WindowKind::StandAlone, .caption = "Sheet", .at = {10, 10, 200, 120},
      .controls = {
          ControlDef{.type = ControlType::Sheet, .use = "?Sheet", .at = {4, 4, 190, 100}, .disabled = true,
                     .children = {ControlDef{.type = ControlType::Tab, .caption = "Eins",
                                             .children = {ControlDef{.type = ControlType::Entry, .use = "?Plain",
                                                                     .at = {10, 22, 60, 10}}}},
                                  ControlDef{.type = ControlType::Tab, .caption = "Zwei",
                                             .children = {ControlDef{.type = ControlType::Entry, .use = "?Red",
                                                                     .at = {10, 22, 60, 10}, .background = 0x0000FF}}}}},
          ControlDef{.type = ControlType::Prompt, .caption = "&Name:", .at = {4, 106, 30, 8}},
          ControlDef{.type = ControlType::Entry, .use = "?Name", .at = {40, 106, 60, 10}},
          ControlDef{.type = ControlType::String, .caption = "Mitte", .at = {4, 92, 190, 8}, .centred = true},
          ControlDef{.type = ControlType::Prompt, .caption = "Soll && Haben", .at = {110, 106, 60, 8}},
      }});
  w.Open();
  w.Find("?Sheet")->value = 1;
  while (auto e = w.Accept()) {
    if (e->code == ui::ev::NewSelection && e->control == 1) ++sheetSeen.newSelections;
    if (sheetSeen.quit) w.Close();
  }
}

class ControlSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    runtime::ResetRuntime();
    sheetSeen = SheetSeen{};
    renderer_ = std::make_unique<Renderer>(RendererOptions{});
    ASSERT_NE(runtime::Start(SheetWindow, 25000, "Sheet"), 0);
    ASSERT_TRUE(testing::PumpUntil([&] { return renderer_->ViewOf("Sheet") != nullptr; }));
    ASSERT_TRUE(testing::Settle());
    view_ = renderer_->ViewOf("Sheet");
  }
  void TearDown() override {
    {
      runtime::LockScope lock;
      sheetSeen.quit = true;
      for (ui::Window* w : ui::OpenWindows()) w->Post(ui::ev::Timer);
    }
    EXPECT_TRUE(testing::PumpUntil([] { return runtime::RunningThreads() == 0; }));
    runtime::WaitForAllThreads(std::chrono::seconds(5));
    renderer_.reset();
  }
  template <class W>
  W* Widget(int number) {
    return dynamic_cast<W*>(view_->Controls().WidgetOf(number));
  }
  // The window of `widget`, made the active one as a click on it would.
  static QWidget* ActiveWindowOf(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
  }

  std::unique_ptr<Renderer> renderer_;
  WindowView* view_ = nullptr;
};

// The disabled state has to reach the entries but not the tab bar, or a user looking at a record
// in delete mode could not see its second page.
TEST_F(ControlSetTest, ADisabledSheetShowsEachPageButItsControlsStayDisabled) {
  auto* bar = Widget<QTabBar>(1);
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_TRUE(bar->isTabEnabled(1));
  auto* plain = Widget<QLineEdit>(3);
  auto* red = Widget<QLineEdit>(5);
  ASSERT_TRUE(plain && red);
  EXPECT_FALSE(plain->isEnabled());
  EXPECT_FALSE(red->isVisible());

  // Qt counts tabs from 0 and the sheet's value from 1, so index 1 must arrive in the model as 2.
  bar->setCurrentIndex(1);
  ASSERT_TRUE(testing::Settle());
  {
    runtime::LockScope lock;
    EXPECT_EQ(sheetSeen.newSelections, 1) << "the procedure hears the tab change";
    for (ui::Window* w : ui::OpenWindows()) EXPECT_EQ(w->Find("?Sheet")->value, 2);
  }
  EXPECT_TRUE(red->isVisible());
  EXPECT_FALSE(red->isEnabled());
  EXPECT_FALSE(plain->isVisible());
}

TEST_F(ControlSetTest, AControlsBackgroundColourIsDrawnAndMinusOneKeepsTheStyles) {
  auto* plain = Widget<QLineEdit>(3);
  auto* red = Widget<QLineEdit>(5);
  ASSERT_TRUE(plain && red);
  // The model keeps red in the low byte, so 0x0000FF is pure red and would come out as blue if
  // read in the usual RGB order.
  EXPECT_EQ(red->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_NE(plain->palette().color(QPalette::Base), QColor(255, 0, 0));
  // Taken while the plain entry still has no colour of its own, since that entry is recoloured
  // below. It is what the red one must return to once its background is -1.
  const QColor styled = plain->palette().color(QPalette::Base);
  {
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows()) {
      w->Find("?Red")->background = -1;
      w->Find("?Plain")->background = 0xC0C0C0;
      // Changing a field of the model draws nothing by itself. The event makes the procedure run
      // once more, after which the widgets follow.
      w->Post(ui::ev::Timer);
    }
  }
  ASSERT_TRUE(testing::Settle());
  EXPECT_EQ(red->palette().color(QPalette::Base), styled);
  EXPECT_EQ(plain->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
}

// A prompt's "&" is Qt's mnemonic: it is not shown, and Alt with its letter moves to the
// control after the prompt; "&&" shows one "&".
TEST_F(ControlSetTest, APromptsMnemonicMovesToTheNextControlAndIsNotShown) {
  auto* name = Widget<QLabel>(6);
  auto* entry = Widget<QLineEdit>(7);
  auto* lone = Widget<QLabel>(9);
  ASSERT_TRUE(name && entry && lone);
  EXPECT_EQ(name->buddy(), entry);
  EXPECT_EQ(lone->buddy(), nullptr);
  EXPECT_EQ(lone->text(), "Soll & Haben");

  QWidget* window = ActiveWindowOf(name);
  ASSERT_TRUE(window);
  ASSERT_NE(QApplication::focusWidget(), entry);
  QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
  ASSERT_TRUE(testing::Settle());
  EXPECT_EQ(QApplication::focusWidget(), entry);
  {
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows()) EXPECT_EQ(w->Focus(), 7) << "the model follows the user's move";
  }
}

// What the user pastes may hold a NUL or half of a surrogate pair; the program gets
// valid text without NUL.
TEST_F(ControlSetTest, APastedNulAndLoneSurrogateReachTheProgramAsValidText) {
  auto* entry = Widget<QLineEdit>(7);
  ASSERT_TRUE(entry);
  ASSERT_TRUE(ActiveWindowOf(entry));
  entry->setFocus();
  QString pasted = QStringLiteral("Ab");
  pasted += QChar(0);
  pasted += QStringLiteral("cd");
  pasted += QChar(0xD83D);  // a high surrogate without its low half
  pasted += QStringLiteral("ü");
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(entry->text(), pasted) << "the widget holds what was pasted";
  QTest::keyClick(entry, Qt::Key_Return);
  ASSERT_TRUE(testing::Settle());
  runtime::LockScope lock;
  for (ui::Window* w : ui::OpenWindows()) EXPECT_EQ(w->Find(7)->text, "Abcd\uFFFDü");
}

// A picture of the window taken before it took what was typed in a field reaches the view
// only after the field handed its text on: the field keeps the typing, and a later
// picture with the program's own new text shows that.
TEST_F(ControlSetTest, APictureTakenBeforeTheTypingWasTakenLeavesTheTypedText) {
  auto* entry = Widget<QLineEdit>(7);
  ASSERT_TRUE(entry);
  ASSERT_TRUE(ActiveWindowOf(entry));
  const auto picture = [](const char* text) {
    runtime::LockScope lock;
    ui::Window* w = ui::OpenWindows().front();
    if (text) w->Find(7)->text = text;
    return Snapshot(*w);
  };
  const WindowSnapshot before = picture("Alt");
  view_->Apply(before);
  ASSERT_EQ(entry->text(), "Alt");

  QTest::mouseClick(entry, Qt::LeftButton);
  QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(entry, "Neu");
  QTest::keyClick(entry, Qt::Key_Return);  // handed on
  view_->Apply(before);
  EXPECT_EQ(entry->text(), "Neu") << "the late picture took the typing back";
  QTest::keyClick(entry, Qt::Key_End);
  QTest::keyClicks(entry, "e");
  QTest::keyClick(entry, Qt::Key_Return);
  ASSERT_TRUE(testing::Settle());
  EXPECT_EQ(picture(nullptr).controls[6].text, "Neue");
  EXPECT_EQ(entry->text(), "Neue");

  view_->Apply(picture("Anders"));
  EXPECT_EQ(entry->text(), "Anders") << "the program's answer after the typing shows";
}

// The left-aligned prompt is the counterpart: it shows that centring comes from the flag in the
// definition and is not given to labels in general.
TEST_F(ControlSetTest, ACentredStringIsCentred) {
  auto* centred = Widget<QLabel>(8);
  auto* prompt = Widget<QLabel>(6);
  ASSERT_TRUE(centred && prompt);
  EXPECT_TRUE(centred->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(prompt->alignment() & Qt::AlignLeft);
}

}  // namespace
}  // namespace lrd::qt
