// What a screen reader hears of the real windows: every control by its prompt or tooltip,
// with its real role.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRadioButton>
#include <vector>

#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Qt returns null for a null widget and the result is dereferenced at once, so the widget must
// exist before either helper is called.
QString NameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QAccessible::Role RoleOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); }

TEST(Accessibility, TheAddressFormsFieldsAreNamedByTheirPromptsAndItsIconButtonsByTheirTips) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Adressen", "ADRESSEN$QUICKWINDOW", "UPDATEADRESSEN$QUICKWINDOW");
    // A failed ASSERT leaves only this script, not the test; the exit code is still compared after
    // RunProgram returns.
    ASSERT_TRUE(form);
    struct Case {
      const char* use;
      const char* name;
    } cases[] = {
        {"?ADR:AdressNr", "Adress Nr:"}, {"?ADR:Kategorie", "Kategorie:"}, {"?ADR:Anrede", "Anrede:"},
        {"?ADR:Name", "Name:"},          {"?Insert:3", "Daten erfassen"},  {"?Cancel", "Aktion abbrechen"},
    };
    // Names are compared exactly, colon included: a name taken from a prompt keeps the prompt's
    // punctuation, while the button names come from tooltips and have none.
    for (const Case& c : cases) {
      QWidget* w = ControlWidget(r, *form, c.use);
      ASSERT_TRUE(w) << c.use;
      EXPECT_EQ(NameOf(w), c.name) << c.use;
    }
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATEADRESSEN$QUICKWINDOW"));
  });
  EXPECT_EQ(code, 0);
}

// Fields without a prompt beside them go by the caption over them or by their group box,
// as a sighted user reads them; icon-only buttons and lists by their tooltips.
TEST(Accessibility, FieldsWithoutAPromptBesideThemAreNamedByTheCaptionOverThemOrTheirGroup) {
  struct Case {
    const char* use;
    const char* name;
    QAccessible::Role role;
  };
  // One browse, with an optional form behind it. An empty browseCases means the browse is opened
  // only to reach its form.
  struct Window {
    const char* menu;
    const char* browse;
    std::vector<Case> browseCases;
    const char* form;  // opened with the browse's insert button; null: none
    std::vector<Case> formCases;
  };
  // The expected names repeat the texts of the windows letter by letter, so a changed caption or
  // tooltip has to be changed here too.
  const Window windows[] = {
      {"&Kassenbuch",
       "KASSENBUCH$KASSEWINDOW",
       {{"?EinnahmeTotal", "Einnahmen Total", QAccessible::EditableText},
        {"?AusgabeTotal", "Augaben Total", QAccessible::EditableText},
        {"?Calc", "Taschenrechner", QAccessible::Button}},
       nullptr,
       {}},
      {"&Videos",
       "BROWSEVIDEOS$QUICKWINDOW",
       {{"?Browse:1", "Browsing Records", QAccessible::Table}},
       "UPDATEVIDEO$QUICKWINDOW",
       {{"?VID:VerliehenAn", "Verleihdaten", QAccessible::EditableText},
        {"?CallLookup", "Adresstabelle/Übersicht", QAccessible::Button},
        {"?DateLookup", "Kalender", QAccessible::Button}}},
      {"&Software",
       "SOFTWARE$QUICKWINDOW",
       {},
       "UPDATESOFTWARE$QUICKWINDOW",
       {{"?SW:VertriebNr", "AdressNr", QAccessible::EditableText},  // its tooltip comes first
        {"?ADR:Name", "Vertrieb", QAccessible::EditableText},
        {"?VER1:Name", "Verleihdaten", QAccessible::EditableText}}},
  };
  // What takes the focus is what a screen reader announces: a list's table.
  auto check = [&](qt::Renderer& r, qt::WindowView& view, const std::vector<Case>& cases) {
    // The ASSERT inside this loop returns from check alone, so after a missing control the script
    // goes on with the next step while the test is already marked as failed.
    for (const Case& c : cases) {
      QWidget* widget = ControlWidget(r, view, c.use);
      ASSERT_TRUE(widget) << c.use;
      // A control's widget can be a container that hands the focus to an inner widget. Name and
      // role are then read from the inner one.
      if (widget->focusProxy()) widget = widget->focusProxy();
      EXPECT_EQ(NameOf(widget), QString(c.name)) << c.use;
      EXPECT_EQ(RoleOf(widget), c.role) << c.use;
    }
  };
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    for (const Window& w : windows) {
      // Several windows share this loop and some have alike controls, so the trace names the
      // browse in which a check failed.
      SCOPED_TRACE(w.browse);
      qt::WindowView* browse = OpenFromMenu(r, frame, "Lar&ido", w.menu, w.browse);
      ASSERT_TRUE(browse);
      check(r, *browse, w.browseCases);
      // The cash book has no form in the table; its browse stays open while the next window is
      // opened.
      if (!w.form) continue;
      Click(ControlWidget(r, *browse, "?Insert"));
      qt::WindowView* form = WaitForWindow(r, w.form);
      ASSERT_TRUE(form);
      check(r, *form, w.formCases);
      Press(Qt::Key_Escape);
      // The script waits until the form is really gone, so the next pass does not start its menu
      // command while this form is still closing.
      ASSERT_TRUE(WaitForClose(r, w.form));
    }
  });
  EXPECT_EQ(code, 0);
}

TEST(Accessibility, RadiosAreRadioButtonsAndTheClickedOneIsTheOnlyOneOn) {
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* form = OpenNewFromMenu(r, frame, "Lar&ido", "&Kassenbuch", "KASSENBUCH$KASSEWINDOW", "UPDATEKASSE$QUICKWINDOW");
    ASSERT_TRUE(form);
    auto* income = Control<QRadioButton>(r, *form, "?KAS:Typ:Radio1");
    auto* expense = Control<QRadioButton>(r, *form, "?KAS:Typ:Radio2");
    ASSERT_TRUE(income && expense);
    EXPECT_EQ(RoleOf(income), QAccessible::RadioButton);
    EXPECT_EQ(NameOf(expense), "Ausgabe");
    EXPECT_EQ(NameOf(ControlWidget(r, *form, "?KAS:Datum")), "Datum");
    // Both radios are clicked in turn. Whichever one the form starts with, at least one of the two
    // clicks has to move the mark, so the checks cannot pass on the initial state alone.
    Click(expense);
    // The click is answered by the program, so the events are worked off before the two states are
    // read.
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(expense->isChecked());
    EXPECT_FALSE(income->isChecked());
    Click(income);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_TRUE(income->isChecked());
    EXPECT_FALSE(expense->isChecked());
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, "UPDATEKASSE$QUICKWINDOW"));
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
