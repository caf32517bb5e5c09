// The tip window in the real program: a right click on a toolbar button or on a
// window's control, then the tip's link, history arrow and button by mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QToolBar>
#include <filesystem>
#include <memory>

#include "platform/os/program_start.h"
#include "platform/qt/tip_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/file.h"
#include "tips/file/tip_file.h"
#include "tips/tip_calls.h"
#include "tests/platform/os/desktop_without_handler.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

using lrd::testing::DesktopWithoutHandler;
using lrd::testing::Opener;

// The shipped tip file in the data folder, as the start script puts it there.
void ShipTipFile() {
  // The target is relative, so the copy lands in the current directory. With skip_existing a
  // Larido.tpx already lying there stays as it is; without it copy_file would throw on the second
  // call.
  std::filesystem::copy_file(std::filesystem::path(LARIDO_GENERATED_DATA) / "Larido.tpx", "Larido.tpx",
                             std::filesystem::copy_options::skip_existing);
}

// Chooses the tip item of the popup a right click on the widget brings up.
void AskForTip(QWidget* widget) {
  const QPoint at = widget->rect().center();
  // The press goes straight to this widget and skips Qt's search for what lies under the pointer,
  // so callers must pass the very widget that handles the click, such as the viewport of a text
  // control.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &right);
  QMenu* popup = nullptr;
  // The popup may show only later, so the loop keeps looking for it among the top-level widgets. A
  // failed ASSERT leaves only this helper; callers go on and notice it at their own wait for the
  // tip window.
  ASSERT_TRUE(qt::testing::PumpUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) popup = m;
    return popup != nullptr;
  }));
  // The tip item is taken by position: it has to stay the popup's first entry.
  popup->actions()[0]->trigger();
  ASSERT_TRUE(qt::testing::Settle());
}

// The visible label of the tip window showing that text.
QLabel* LabelShowing(QWidget* tip, const QString& text) {
  // The whole text must match, and hidden labels are passed over. Null therefore means that the
  // text is not on show, even if a label with it still exists.
  for (QLabel* l : tip->findChildren<QLabel*>())
    if (l->isVisible() && l->text() == text) return l;
  return nullptr;
}

// A left click where the person sees the label: on whatever lies on top there.
void ClickOn(QWidget* tip, QLabel* label) {
  // The label's geometry is relative to its parent but is used here as a point in the tip, which
  // holds for labels that are direct children of the tip.
  const QPoint at = label->geometry().center();
  QWidget* top = tip->childAt(at);
  ASSERT_TRUE(top);
  // The widget found on top may start elsewhere than the label, so the point is converted into its
  // own coordinates before the click.
  QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(tip, at));
  ASSERT_TRUE(qt::testing::Settle());
}

// The tip of the toolbar's address button, once it shows; null after the time-out.
qt::WindowView* OpenAddressesTip(qt::Renderer& r, qt::FrameView& frame) {
  // The button is found by its index among the toolbar's actions, so an action put in before it
  // would make the helper ask for another tip.
  AskForTip(frame.Tools()->widgetForAction(frame.Tools()->actions()[1]));
  qt::WindowView* view = WaitForWindow(r, qt::kTipViewLabel);
  // The window can exist before its text does, hence a second wait for the title. After it callers
  // may use the "Adressen" label without a null check.
  if (!view || !qt::testing::PumpUntil([&] { return LabelShowing(view->Widget(), "Adressen") != nullptr; }))
    return nullptr;
  return view;
}

// The tip's button that opens the address book's help; null when none shows.
QPushButton* AddressBookHelp(QWidget* tip) {
  for (QPushButton* b : tip->findChildren<QPushButton*>())
    if (b->isVisible() && b->toolTip() == "Öffnet die Hilfe zum Adressbuch") return b;
  return nullptr;
}

// The steps build on each other: the link is followed once by mouse and once by keyboard, and each
// time the history arrow leads back to the "Adressen" tip, where the next step starts. The help
// button comes last because it closes the tip.
TEST(TipWindowQt, ToolbarTipIsAFramelessWindowOnScreenWhoseLinkArrowAndButtonTakeMouseAndKeyboard) {
  ShipTipFile();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QWidget* button = frame.Tools()->widgetForAction(frame.Tools()->actions()[1]);  // Adressen
    AskForTip(button);
    qt::WindowView* view = WaitForWindow(r, qt::kTipViewLabel);
    ASSERT_TRUE(view);
    QWidget* tip = view->Widget();
    // The tip's top left corner is the button's bottom left one: a button 24 pixels high at (100,
    // 50) on the screen puts the tip at (100, 74).
    EXPECT_EQ(tip->pos(), button->mapToGlobal(QPoint(0, button->height()))) << "below its button";
    EXPECT_TRUE(tip->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tip->screen()->availableGeometry().contains(tip->geometry())) << "kept on the screen";
    ASSERT_TRUE(LabelShowing(tip, "Adressen"));

    QLabel* link = LabelShowing(tip, "Bedienung mit der Tastatur");
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    ClickOn(tip, link);
    // Both conditions are needed. The first tip already shows this text as its link, so finding it
    // proves nothing until the title "Adressen" is gone too.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return LabelShowing(tip, "Bedienung mit der Tastatur") && !LabelShowing(tip, "Adressen"); }));

    // The same link by keyboard: Tab reaches it, Enter follows it; then back by mouse.
    QLabel* back = LabelShowing(tip, "<<");
    ASSERT_TRUE(back);
    ClickOn(tip, back);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return LabelShowing(tip, "Adressen") != nullptr; }));
    // The link is looked up again, since the label found earlier belongs to the tip as it was
    // before two changes of page.
    link = LabelShowing(tip, "Bedienung mit der Tastatur");
    // Focus is expected on the widget lying over the link, not on the label itself, so that widget
    // is what the loop below compares with.
    QWidget* region = tip->childAt(link->geometry().center());
    // Each Tab goes to whatever holds the focus, or to the tip while nothing does. Eight tries
    // keep the loop from running forever if the link is never reached; the assertion after it then
    // fails.
    for (int tab = 0; tab < 8 && QApplication::focusWidget() != region; ++tab)
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tip, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), region) << "the link takes the focus";
    QTest::keyClick(region, Qt::Key_Return);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return !LabelShowing(tip, "Adressen"); }));

    back = LabelShowing(tip, "<<");
    ASSERT_TRUE(back) << "the history arrow shows after following a link";
    ClickOn(tip, back);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return LabelShowing(tip, "Adressen") != nullptr; }));

    QPushButton* help = AddressBookHelp(tip);
    ASSERT_TRUE(help);
    Click(help);
    // The tip closes; with no help page in this folder the message names the help file.
    QMessageBox* box = nullptr;
    ASSERT_TRUE(qt::testing::PumpUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) box = m;
      return box != nullptr;
    }));
    EXPECT_EQ(box->text(), "Die Hilfedatei TRUV.HLP ist nicht vorhanden.");
    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(r.ViewOf(qt::kTipViewLabel), nullptr);
  });
  EXPECT_EQ(code, 0);
}

// The tabs the tip's sheet shows, "|" between them; empty while it shows none.
QString ShownTabs(QWidget* tip) {
  // Hidden tabs are left out: a bar with "Tip Window" shown and "Edit Window" hidden gives "Tip
  // Window", both shown give "Tip Window|Edit Window".
  QStringList shown;
  for (QTabBar* bar : tip->findChildren<QTabBar*>())
    if (bar->isVisible())
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i)) shown << bar->tabText(i);
  return shown.join('|');
}

TEST(TipWindowQt, TheTipShowsBelowItsTabAndAltEShowsTheEditorsTabInstead) {
  ShipTipFile();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    {
      // The edit mode is set under the global lock, and the braces give the lock back before the
      // wait for the tip, which the program may need it for.
      runtime::LockScope lock;
      SetTipEditMode(0);  // the program itself never allows editing
    }
    qt::WindowView* view = OpenAddressesTip(r, frame);
    ASSERT_TRUE(view);
    QWidget* tip = view->Widget();
    EXPECT_EQ(ShownTabs(tip), "Tip Window");
    QTabBar* bar = tip->findChild<QTabBar*>();
    ASSERT_TRUE(bar);
    EXPECT_GE(LabelShowing(tip, "Adressen")->geometry().top(), bar->geometry().bottom()) << "the tip starts below its tab";
    EXPECT_GE(tip->height(), bar->geometry().bottom() + LabelShowing(tip, "Adressen")->height());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tip, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return ShownTabs(tip) == "Edit Window"; }));
    // findChild also returns hidden children, so finding the editor does not show that it is on
    // view; that is checked separately.
    QPlainTextEdit* text = tip->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->toPlainText().startsWith("Adressen"));
    EXPECT_EQ(LabelShowing(tip, "Adressen"), nullptr) << "the tip's pieces went with its tab";

    QPushButton* cancel = nullptr;
    for (QPushButton* b : tip->findChildren<QPushButton*>())
      if (b->isVisible() && b->text() == "&Cancel") cancel = b;
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The tab and the tip's label are awaited together, because the tab alone could be back before
    // the label that the click below needs.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return ShownTabs(tip) == "Tip Window" && LabelShowing(tip, "Adressen"); }));
    // The pointer from before Cancel is used again here, so the editor has to be hidden with its
    // tab and not destroyed.
    EXPECT_FALSE(text->isVisible());
    ClickOn(tip, LabelShowing(tip, "Adressen"));
    EXPECT_TRUE(WaitForClose(r, qt::kTipViewLabel)) << "a click on the tip still closes it";
  });
  EXPECT_EQ(code, 0);
}

// The help pages in the data folder, as the start script puts them there.
std::string ShipHelpPage(const char* page) {
  namespace fs = std::filesystem;
  fs::create_directories("help");
  // An older copy is replaced, so the page is always the one from the source tree.
  fs::copy_file(fs::path(LARIDO_SOURCE) / "resources/data/help" / page, fs::path("help") / page,
                fs::copy_options::overwrite_existing);
  // The result is the page's address without a topic; tests append one, as in "#contents". It is
  // absolute because the expected command line carries the full path.
  return "file://" + fs::absolute(fs::path("help") / page).string();
}

TEST(TipWindowQt, F1AndAltHOpenTheTipLibrarysHelpAndAHelpButtonItsTopic) {
  ShipTipFile();
  const std::string tiplex = ShipHelpPage("Tiplex.html");
  const std::string truv = ShipHelpPage("TRUV.html");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* view = OpenAddressesTip(r, frame);
    ASSERT_TRUE(view);
    QWidget* tip = view->Widget();
    // Two rounds: without a modifier the key is F1, with Alt it is H. Both must lead to the same
    // page and topic.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
      const Qt::Key key = modifiers == Qt::NoModifier ? Qt::Key_F1 : Qt::Key_H;
      const std::unique_ptr<char[]> name(QTest::toString(key));  // Qt leaves it to us to free
      SCOPED_TRACE(name.get());
      // A new recorder in each round starts with an empty list. One shared by both rounds would
      // end the second wait at once with the start from the first.
      os::ProgramStartRecorder starts;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tip, key, modifiers);
      ASSERT_TRUE(qt::testing::PumpUntil([&] { return !starts.Starts().empty(); }));
      // The whole list is compared, so a second start of the opener by the same key would fail as
      // well.
      EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"xdg-open", tiplex + "#contents"}}));
      ASSERT_TRUE(qt::testing::Settle());
      // Comparing the pointer also rules out that the tip was closed and another one opened in its
      // place.
      EXPECT_EQ(r.ViewOf(qt::kTipViewLabel), view) << "the tip stays open beside its help";
    }

    QPushButton* help = AddressBookHelp(tip);
    ASSERT_TRUE(help);
    os::ProgramStartRecorder starts;
    Click(help);
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return !starts.Starts().empty(); }));
    EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"xdg-open", truv + "#adressen"}}));
  });
  EXPECT_EQ(code, 0);
}

// On a desktop that cannot show the help page, the tip's help button and F1 in the tip
// say so in a message box instead of doing nothing.
TEST(TipWindowQt, TheTipsHelpSaysWhyNoPageShowsOnADesktopWithoutAHandler) {
  ShipTipFile();
  ShipHelpPage("Tiplex.html");
  ShipHelpPage("TRUV.html");
  for (const Opener opener : {Opener::FindsNoHandler, Opener::Missing}) {
    SCOPED_TRACE(opener == Opener::Missing ? "no opener" : "no handler");
    // It is made before the program starts and lives until the end of the round, so the whole run
    // sees this desktop and the next round sets up its own.
    const DesktopWithoutHandler desktop(opener);
    const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
      qt::WindowView* view = OpenAddressesTip(r, frame);
      ASSERT_TRUE(view);
      QWidget* tip = view->Widget();
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tip, Qt::Key_F1);
      QMessageBox* box = WaitForMessage();
      ASSERT_TRUE(box) << "F1: a message, not silence";
      EXPECT_TRUE(box->text().contains("Tiplex.html kann nicht angezeigt werden")) << box->text().toStdString();
      // The first message has to be gone before the help button is tried, or the next wait could
      // find it again.
      Answer(*box, QMessageBox::Ok);

      QPushButton* help = AddressBookHelp(tip);
      ASSERT_TRUE(help);
      Click(help);
      box = WaitForMessage();
      ASSERT_TRUE(box) << "the help button: a message, not silence";
      EXPECT_TRUE(box->text().contains("TRUV.html kann nicht angezeigt werden")) << box->text().toStdString();
      Answer(*box, QMessageBox::Ok);
    });
    EXPECT_EQ(code, 0);
  }
}

TEST(TipWindowQt, ControlOfAWindowShowsItsTypeTipAndAClickOnTheTipClosesIt) {
  ShipTipFile();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "Lar&ido", "&Adressen");
    ASSERT_TRUE(entry);
    entry->trigger();
    qt::WindowView* browse = WaitForWindow(r, "ADRESSEN$QUICKWINDOW");
    ASSERT_TRUE(browse);
    QWidget* button = ControlWidget(r, *browse, "?Insert");
    AskForTip(button);
    qt::WindowView* view = WaitForWindow(r, qt::kTipViewLabel);
    ASSERT_TRUE(view);
    QWidget* tip = view->Widget();
    // Beside the button it explains, not over it nor at the screen's corner.
    const QRect control(button->mapToGlobal(QPoint()), button->size());
    // Only the edges are compared from here on, as the tip may open on either side of the button.
    EXPECT_FALSE(tip->frameGeometry().intersects(control));
    EXPECT_EQ(tip->x(), control.left());
    // QRect's bottom is its last row of pixels, not the one after it. A button from 100 to 123
    // allows a tip that starts at 124 or one whose last row is 99.
    EXPECT_TRUE(tip->y() == control.bottom() + 1 || tip->geometry().bottom() == control.top() - 1) << tip->y();
    QLabel* title = LabelShowing(tip, "Schaltfläche");
    ASSERT_TRUE(title) << "the type tip of every button";
    ClickOn(tip, title);
    EXPECT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(qt::kTipViewLabel) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

TEST(TipWindowQt, TheLentTextOfACollectionShowsTheTipOfItsTextControl) {
  ShipTipFile();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Musik", "MUSIK$QUICKWINDOW");
    ASSERT_TRUE(browse);
    // The text control lies on this tab, and the check below requires it to be visible before the
    // tip is asked for.
    ChooseTab(r, *browse, "Verliehen");
    auto* line = qobject_cast<QPlainTextEdit*>(ControlWidget(r, *browse, "?VerleihInfo"));
    ASSERT_TRUE(line && line->isVisible());
    AskForTip(line->viewport());  // where the click lands
    qt::WindowView* view = WaitForWindow(r, qt::kTipViewLabel);
    ASSERT_TRUE(view) << "a tip for the text control";
    // This text would mean that a tip window opened but no tip was found for the control.
    EXPECT_FALSE(LabelShowing(view->Widget(), "No Help for this Topic"));
    view->Widget()->close();
  });
  EXPECT_EQ(code, 0);
}

// It writes a tip file of its own with a single long record instead of taking the shipped one, so
// the height of the tip is known to exceed the window.
TEST(TipWindowQt, TipTallerThanTheWindowScrollsWithTheWheel) {
  {
    const store::Declaration& f = db::TipFile("Larido.tpx");
    ASSERT_TRUE(store::Create(f) && store::Open(f));
    // The record is emptied first because the loop below appends to HELPTIP and would otherwise
    // add to whatever it still held.
    store::Clear(f);
    // These three values make the record the tip of the toolbar button that is right-clicked
    // below.
    TPX.PROCEDURENAME = "Main";
    TPX.CONTROLNAME = "?ButtonAdress";
    TPX.CONTROLTYPE = "BUTTON";
    for (int line = 1; line <= 40; ++line) TPX.HELPTIP += "Zeile " + std::to_string(line) + "\r\n";
    ASSERT_TRUE(store::Add(f));
    // The file is closed again before the program starts and opens it for itself.
    store::Close(f);
  }
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    AskForTip(frame.Tools()->widgetForAction(frame.Tools()->actions()[1]));
    // The cast of a null pointer is null, so the one assertion below covers both a time-out and a
    // window of another type.
    auto* tip = dynamic_cast<qt::TipView*>(WaitForWindow(r, qt::kTipViewLabel));
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->Scroll()->isVisible()) << "40 lines do not fit into the window";
    // A label beyond the window's lower edge still counts as visible to Qt, so it is found before
    // any scrolling. Its geometry, not its visibility, tells whether it is in view.
    QLabel* last = LabelShowing(tip, "Zeile 40");
    ASSERT_TRUE(last);
    EXPECT_GT(last->geometry().bottom(), tip->height());
    const QPoint at = tip->rect().center();
    // One notch of a wheel is 120, negative towards the person, which scrolls down. Twenty notches
    // are meant to go past the end, so the value must stop at the maximum.
    for (int turn = 0; turn < 20; ++turn) {
      QWheelEvent wheel(QPointF(at), tip->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(tip, &wheel);
    }
    EXPECT_EQ(tip->Scroll()->value(), tip->Scroll()->maximum());
    EXPECT_LE(last->geometry().bottom(), tip->height()) << "the last line scrolled into view";
    tip->close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
