// What a person types into a form right after it opens, while the program is still
// filling it from the record: the typed value is what the form saves, whatever the order
// in which the program's refresh and the typing reach each other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/store/address_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/qt/snapshot.h"
#include "platform/runtime/idle.h"
#include "platform/store/file.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kBrowse[] = "ADRESSEN$QUICKWINDOW";
constexpr char kForm[] = "UPDATEADRESSEN$QUICKWINDOW";

void StoreOneAddress(const char* name) {
  runtime::LockScope lock;
  ASSERT_TRUE(store::Create(db::Adressen));
  ASSERT_TRUE(store::Open(db::Adressen));
  store::Clear(db::Adressen);
  ADR.AdressNr = 1;
  ADR.Name = name;
  ASSERT_TRUE(store::Add(db::Adressen));
  store::Close(db::Adressen);
}

std::string StoredName() {
  runtime::LockScope lock;
  if (!store::Open(db::Adressen)) return "(no file)";
  store::SetRecordOrder(db::Adressen);
  const std::string name = store::Next(db::Adressen) ? ADR.Name.str() : "(no address)";
  store::Close(db::Adressen);
  return name;
}

// Holds the form's program thread right after the form showed, before it fills the
// fields from the record: the slow program of a busy desktop, made certain.
class HoldFormOpening : public ui::Observer {
 public:
  HoldFormOpening() { ui::AddObserver(this); }
  ~HoldFormOpening() override {
    Release();
    ui::RemoveObserver(this);
  }
  void Opened(const ui::Window& w) override {
    if (w.Label() != kForm) return;
    runtime::WaitUntil([this] { return released_; });
  }
  void Release() {
    runtime::Change([this] { released_ = true; });
  }

 private:
  bool released_ = false;
};

// Keeps the form's program thread busy for a while (a few milliseconds, varied) after
// the form showed, so the typing meets the program's refresh at every point of it.
class SlowFormOpening : public ui::Observer {
 public:
  SlowFormOpening() { ui::AddObserver(this); }
  ~SlowFormOpening() override { ui::RemoveObserver(this); }
  void Opened(const ui::Window& w) override {
    if (w.Label() == kForm) std::this_thread::sleep_for(std::chrono::microseconds(++count_ % 8 * 400));
  }

 private:
  int count_ = 0;
};

// The form opened on the stored address by the browse's "Bearbeiten".
void ClickChange(qt::Renderer& r, qt::WindowView& browse) {
  QTableWidget* table = ListTable(r, browse);
  ASSERT_TRUE(table && table->rowCount() > 0);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 0)).center());
  ASSERT_TRUE(qt::testing::Settle());
  Click(ControlWidget(r, browse, "?Change"));
}

// The typing comes before the program's refresh from the record: left with Tab, so the
// program has it queued, or still in the entry when the refresh shows.
TEST(TypedWhileRefreshing, ANameTypedBeforeTheFormFilledItselfIsTheOneSaved) {
  for (const bool leftWithTab : {true, false}) {
    SCOPED_TRACE(leftWithTab ? "left with Tab" : "still in the entry");
    StoreOneAddress("Alt");
    const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
      qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
      ASSERT_TRUE(browse);
      HoldFormOpening hold;
      ClickChange(r, *browse);
      qt::WindowView* form = WaitForWindow(r, kForm);
      ASSERT_TRUE(form);
      auto* name = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name"));
      ASSERT_TRUE(name);
      Retype(name, "Neu");
      if (leftWithTab) Press(Qt::Key_Tab);
      hold.Release();
      ASSERT_TRUE(qt::testing::Settle());
      EXPECT_EQ(name->text().trimmed(), "Neu") << "the refresh kept what was typed";
      if (!leftWithTab) {
        EXPECT_EQ(QApplication::focusWidget(), name) << "the form's first field gave way to the one clicked into";
      }
      Click(ControlWidget(r, *form, "?OK"));
      ASSERT_TRUE(WaitForClose(r, kForm));
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(StoredName(), "Neu");
  }
}

// The timing repeated: Bearbeiten, the name typed the moment the form shows while the
// program is still busy opening it, saved with Return. LARIDO_TYPING_RUNS sets the count
// for a longer run from a shell.
TEST(TypedWhileRefreshing, ManySavesTypedTheMomentTheFormShowsLoseNothing) {
  const char* runs = std::getenv("LARIDO_TYPING_RUNS");
  const int count = runs ? std::atoi(runs) : 150;
  StoreOneAddress("Start");
  int saved = 0;
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    QTableWidget* table = ListTable(r, *browse);
    ASSERT_TRUE(table);
    SlowFormOpening slow;
    for (int i = 0; i < count; ++i) {
      const QString typed = QString("Name %1").arg(i);
      QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                        table->visualItemRect(table->item(0, 0)).center());
      Click(ControlWidget(r, *browse, "?Change"));
      // No settling: the typing starts as soon as the form's widgets exist.
      ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.ViewOf(kForm) != nullptr; }));
      qt::WindowView* form = r.ViewOf(kForm);
      auto* name = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name"));
      ASSERT_TRUE(name);
      name->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
      // Key by key with Qt's loop running between them, as a person's keys arrive.
      for (const QChar ch : typed) {
        QTest::keyClick(name, ch.toLatin1());
        QCoreApplication::processEvents();
      }
      QTest::keyClick(name, Qt::Key_Return);
      ASSERT_TRUE(WaitForClose(r, kForm)) << "run " << i;
      ASSERT_EQ(StoredName(), typed.toStdString()) << "run " << i << " of " << count;
      ++saved;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(saved, count);
}

// The program moved the focus while its form was not the active window, so the move waits
// for the form's activation; a person's click into another field of the form activates it
// and keeps the keyboard there.
TEST(TypedWhileRefreshing, AClickIntoAFormThatWaitsToMoveTheFocusKeepsTheKeyboard) {
  StoreOneAddress("Alt");
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    ClickChange(r, *browse);
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    ASSERT_TRUE(qt::testing::Settle());
    auto* name = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name"));
    QWidget* other = ControlWidget(r, *form, "?ADR:Vorname");
    ASSERT_TRUE(name && other && QApplication::focusWidget() != name && QApplication::focusWidget() != other);
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(browse->Widget()));
    ASSERT_FALSE(form->Widget()->isAncestorOf(QApplication::focusWidget()));
    qt::WindowSnapshot moved;
    {
      runtime::LockScope lock;
      for (ui::Window* w : ui::OpenWindows())
        if (w->Label() == kForm) {
          w->Select(w->NumberOf("?ADR:Vorname"));
          moved = qt::Snapshot(*w);
        }
    }
    form->Apply(moved);
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), name);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(QApplication::focusWidget(), name) << "the waiting move took the keyboard";
    Retype(name, "Neu");
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(StoredName(), "Neu");
}

// Ctrl+' while typing in a field: the program's answer (the last address's value)
// replaces what was typed, as it does in a field left before.
TEST(TypedWhileRefreshing, AKeyTheProgramAnswersInTheFieldReplacesTheTyping) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", "&Adressen", kBrowse);
    ASSERT_TRUE(browse);
    for (const char* typed : {"Meier", "Sch"}) {
      Click(ControlWidget(r, *browse, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, kForm);
      ASSERT_TRUE(form);
      auto* name = qobject_cast<QLineEdit*>(ControlWidget(r, *form, "?ADR:Name"));
      ASSERT_TRUE(name);
      Retype(name, typed);
      if (std::string(typed) == "Sch") {
        Press(Qt::Key_Apostrophe, Qt::ControlModifier);
        ASSERT_TRUE(qt::testing::Settle());
        EXPECT_EQ(name->text().trimmed(), "Meier");
      }
      Click(ControlWidget(r, *form, "?OK"));
      ASSERT_TRUE(WaitForClose(r, kForm));
    }
  });
  EXPECT_EQ(code, 0);
  runtime::LockScope lock;
  ASSERT_TRUE(store::Open(db::Adressen));
  store::SetRecordOrder(db::Adressen);
  std::vector<std::string> names;
  while (store::Next(db::Adressen)) names.push_back(ADR.Name.str());
  store::Close(db::Adressen);
  EXPECT_EQ(names, (std::vector<std::string>{"Meier", "Meier"}));
}

}  // namespace
}  // namespace lrd::app::testing
