/*
 * Drives the script runner with whole scripts given as text and checks its return code, its echo
 * and its error text. RunText is the way in for these cases: it registers the sample window, feeds
 * the text to RunScript and hands back the code and both streams together. A script that goes
 * through returns 0; one that fails returns 1 and leaves a single line naming the step. The
 * splitting of a step into words is checked directly, without a window.
 */
#include "platform/testing/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/testing/driver.h"
#include "platform/ui/window.h"
#include "platform/testing/sample_window.h"

namespace lrd::testing {
namespace {

struct ScriptRun {
  int code;
  std::string out;
  std::string err;
};

ScriptRun RunText(const std::string& text) {
  RegisterSampleWindow();
  std::istringstream in(text);
  std::ostringstream out, err;
  const int code = RunScript(in, out, err);
  return {code, out.str(), err.str()};
}

TEST(Script, StartHandsTheProcedureItsRequest) {
  runtime::RegisterProcedure("RequestProbe", [] {
    ui::Window w(ui::WindowDef{.label = "PROBE$WINDOW", .caption = "Anfrage " + std::to_string(RequestCode)});
    w.Open();
    while (w.Accept()) {
    }
  });
  // The second start gives no number and must see 0, not the 2 of the start before it.
  const ScriptRun r = RunText("start RequestProbe 2\nexpect title \"Anfrage 2\"\nclose\nstart RequestProbe\nexpect title \"Anfrage 0\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST(Script, RunsTheSampleWindowEndToEnd) {
  // Each step relies on those before it: zwölf is refused with one beep, so ?Number must still
  // hold the 12 typed earlier.
  const ScriptRun r = RunText(R"(# a whole session
start SampleWindow
expect title Beispiel
expect text ?Number 7
type ?Number 12
type ?Name "Eva Müller"
expect text ?Name "Eva Müller"
type ?Number zwölf
expect beeps 1
expect text ?Number 12
row ?List 2
expect selected ?List 2
expect row ?List 2 "Müller | Eva"
expect hidden ?Inner
tab Zweite
expect shown ?Inner
press ?Ask
expect message "Wirklich?|Sicher?" Frage
answer No
expect title Nein
press ?Menu
popup &Hilfe!
wait 2.5
press ?OK
expect windows 0
)");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("> tab Zweite"), std::string::npos);
}

TEST(Script, FailuresNameTheLineAndQuoteWhatWasSeen) {
  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"start SampleWindow\nexpect title Anders\n", "line 2: expected title \"Anders\", saw \"Beispiel\""},
      {"start SampleWindow\npress ?Ask\npress ?OK\n",
       "line 3: unanswered message box \"Frage\": \"Wirklich?|Sicher?\" [question; Yes, No]"},
      {"start SampleWindow\npress ?Ask\n",
       "line 2: unanswered message box at the end: \"Frage\": \"Wirklich?|Sicher?\" [question; Yes, No]"},
      {"start Unbekannt\n", "line 1: no procedure \"Unbekannt\""},
      {"start SampleWindow\npress ?Nichts\n", "line 2: no control \"?Nichts\" in window \"Beispiel\""},
      {"hüpfen\n", "line 1: unknown step \"hüpfen\""},
  };
  for (const Case& c : cases) {
    const ScriptRun r = RunText(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_EQ(r.err, c.error + "\n") << c.script;
  }
}

TEST(Script, SplitsQuotedWords) {
  // The outer quotes go, \" becomes a plain quote, and the two blanks before x make no empty word.
  EXPECT_EQ(SplitStep(R"(type ?ADR:Name "Hans \"Hansi\" Meier"  x)"),
            (std::vector<std::string>{"type", "?ADR:Name", "Hans \"Hansi\" Meier", "x"}));
  EXPECT_THROW(SplitStep("type \"open"), DriverError);
}

}  // namespace
}  // namespace lrd::testing
