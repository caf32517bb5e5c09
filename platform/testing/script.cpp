/*
 * Reads a script line by line, splits each line into words and turns the first word into one call
 * on a Driver that lives for the whole run. RunScript echoes a step, Step dispatches it, and
 * "expect" and "show" steps go on to Look and Show, which read the driver's state. Failures travel
 * as exceptions from the helpers up to RunScript, which adds the line number and returns 1. Later
 * steps depend on the windows and messages earlier ones left, so the first failure stops the run.
 */
#include "platform/testing/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <ostream>

#include "platform/testing/driver.h"
#include "platform/text/clock.h"
#include "platform/text/picture.h"
#include "platform/text/value.h"

namespace lrd::testing {
namespace {

using Words = std::vector<std::string>;

// std::stoi stops at the first character it cannot use, so the length check is what rejects "12x".
// Text with no leading number throws stoi's own exception, which RunScript catches as a
// std::exception too.
int Number(const std::string& s) {
  size_t used = 0;
  const int n = std::stoi(s, &used);
  if (used != s.size()) throw DriverError("not a number: " + s);
  return n;
}

// Seconds with a point ("0.5") whatever the C library's locale.
double Seconds(const std::string& s) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), seconds);
  // The error code covers text without a number or out of range; the end pointer covers trailing
  // text, as in "0.5s".
  if (error != std::errc() || end != s.data() + s.size()) throw DriverError("not a number: " + s);
  return seconds;
}

// Gives "A", "B" with the quotes kept, so blank or empty items stay visible in a failure text; an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "\"" : ", \"") + i + "\"";
  return out;
}

// Callers build both texts before the call, even when the check passes. What they pass as seen
// must therefore be valid in either case, which is why Look tests box before describing it.
void Expect(bool ok, const std::string& what, const std::string& seen) {
  if (!ok) throw DriverError("expected " + what + ", saw " + seen);
}

// Each branch compares one thing the driver shows with the script's words. A mismatch throws out
// of Expect, so the "ok" at the end is reached just when the whole check held.
void Look(Driver& d, const Words& w, std::ostream& out) {
  auto arg = [&](size_t i) -> const std::string& {
    if (i >= w.size()) throw DriverError("expect " + w[1] + " needs more words");
    return w[i];
  };
  const std::string& what = arg(1);
  auto q = [](const std::string& s) { return "\"" + s + "\""; };
  if (what == "title") {
    Expect(d.Title() == arg(2), "title " + q(w[2]), q(d.Title()));
  } else if (what == "windows") {
    const auto titles = d.WindowTitles();
    Expect(static_cast<int>(titles.size()) == Number(arg(2)), w[2] + " windows", Joined(titles));
  } else if (what == "text") {
    const std::string text = d.Text(arg(2));
    Expect(text == arg(3), "text " + q(w[3]) + " in " + w[2], q(text));
  } else if (what == "enabled" || what == "disabled") {
    Expect(d.Enabled(arg(2)) == (what == "enabled"), w[2] + " " + what, d.Enabled(w[2]) ? "enabled" : "disabled");
  } else if (what == "hidden" || what == "shown") {
    Expect(d.Hidden(arg(2)) == (what == "hidden"), w[2] + " " + what, d.Hidden(w[2]) ? "hidden" : "shown");
  } else if (what == "value" || what == "selected") {
    const int v = d.Value(arg(2));
    Expect(v == Number(arg(3)), what + " " + w[3] + " of " + w[2], std::to_string(v));
  } else if (what == "rows") {
    const auto rows = d.Rows(arg(2));
    Expect(static_cast<int>(rows.size()) == Number(arg(3)), w[3] + " rows in " + w[2], Joined(rows));
  } else if (what == "row") {
    const auto rows = d.Rows(arg(2));
    const int n = Number(arg(3));
    // Script rows count from 1, the vector from 0. With three rows, row 3 reads rows[2], while 0
    // and 4 give "no such row", which is then compared like any other text.
    const std::string seen = n >= 1 && n <= static_cast<int>(rows.size()) ? rows[n - 1] : "no such row";
    Expect(seen == arg(4), "row " + w[3] + " of " + w[2] + " = " + q(w[4]), q(seen));
  } else if (what == "message") {
    const auto pending = d.PendingModal();
    // Null both when nothing is pending and when the pending modal is of another kind, so a dialog
    // does not count as a message box.
    const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
    Expect(box && box->text == arg(2), "message box " + q(w[2]), box ? DescribeMessage(*box) : "none");
    // The caption is an optional extra word. Expect has already thrown if box is null, so it can
    // be dereferenced here.
    if (w.size() > 3) Expect(box->caption == w[3], "caption " + q(w[3]), q(box->caption));
  } else if (what == "halt") {
    Expect(d.Halted() && d.HaltText() == arg(2), "halt " + q(w[2]), d.Halted() ? q(d.HaltText()) : "no halt");
  } else if (what == "beeps") {
    Expect(d.Beeps() == Number(arg(2)), w[2] + " beeps", std::to_string(d.Beeps()));
  } else if (what == "ini") {
    const std::string v = d.Ini(arg(2), arg(3), arg(4));
    Expect(v == arg(5), w[2] + " [" + w[3] + "] " + w[4] + "=" + q(w[5]), q(v));
  } else {
    throw DriverError("cannot expect " + q(what));
  }
  out << "  ok\n";
}

// "clock 03.12.2025 10:29:30": the date and time of day from now on; timers are not moved.
void SetClock(const std::string& date, const std::string& time) {
  const auto day = text::Deformat(date, "@D6.");
  const auto at = text::Deformat(time, "@T4");
  // Clock times count from 1 at midnight, so 0 is no time of day, just as day 0 is taken as no
  // date.
  if (!day || !at || text::ToInt(*day) == 0 || text::ToInt(*at) == 0)
    throw DriverError("not a date and time: " + date + " " + time);
  text::SetTestClock(static_cast<text::Day>(text::ToInt(*day)), static_cast<text::Time>(text::ToInt(*at)));
}

// Looks without judging: a missing message box is printed, not raised. A word other than "windows"
// or "message" falls through to the window description.
void Show(Driver& d, const Words& w, std::ostream& out) {
  const std::string what = w.size() > 1 ? w[1] : "window";
  if (what == "windows") {
    for (const auto& t : d.WindowTitles()) out << "  \"" << t << "\"\n";
  } else if (what == "message") {
    const auto pending = d.PendingModal();
    const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
    out << "  " << (box ? DescribeMessage(*box) : "no message box") << '\n';
  } else {
    out << d.Describe();
  }
}

// Maps the verb to a driver call. The built-in verbs are tried first, so extra cannot replace one;
// it sees just the verbs unknown here, and an empty extra or one returning false ends in "unknown
// step". "wait" takes seconds and passes rounded hundredths: 0.5 becomes 50. "clock" without a
// time means midnight.
void Step(Driver& d, const Words& w, std::ostream& out, const ExtraStep& extra) {
  auto arg = [&](size_t i) -> const std::string& {
    if (i >= w.size()) throw DriverError(w[0] + " needs more words");
    return w[i];
  };
  const std::string& verb = w[0];
  if (verb == "start") d.StartProcedure(arg(1), w.size() > 2 ? Number(arg(2)) : 0);
  else if (verb == "window") d.UseWindow(w.size() > 1 ? w[1] : "");
  else if (verb == "menu") d.ChooseMenu(arg(1));
  else if (verb == "press") d.Press(arg(1));
  else if (verb == "type") d.Type(arg(1), arg(2));
  else if (verb == "check") d.Check(arg(1));
  else if (verb == "radio") d.ChooseRadio(arg(1), arg(2));
  else if (verb == "tab") d.ChooseTab(arg(1));
  else if (verb == "choose") d.ChooseEntry(arg(1), arg(2));
  else if (verb == "row") d.ChooseRow(arg(1), Number(arg(2)));
  else if (verb == "key") d.Key(arg(1), arg(2));
  else if (verb == "post") d.Post(arg(1), w.size() > 2 ? w[2] : "");
  else if (verb == "resize") d.Resize(Number(arg(1)), Number(arg(2)));
  else if (verb == "close") d.CloseWindow();
  else if (verb == "wait") d.Pass(std::llround(Seconds(arg(1)) * 100));
  else if (verb == "clock") SetClock(arg(1), w.size() > 2 ? w[2] : "00:00:00");
  else if (verb == "answer") d.AnswerMessage(arg(1));
  else if (verb == "popup") d.ChoosePopup(arg(1));
  else if (verb == "dialog") d.AnswerDialog(Number(arg(1)));
  else if (verb == "idle") d.WaitIdle();
  else if (verb == "expect") Look(d, w, out);
  else if (verb == "show") Show(d, w, out);
  else if (extra && extra(w, out)) return;
  else throw DriverError("unknown step \"" + verb + "\"");
}

}  // namespace

// A quote opens a quoted word just at the word's start; inside an unquoted word, quotes and
// backslashes are ordinary characters. The word is pushed even when empty, so "" can stand for an
// empty text argument. A blank line gives no words.
std::vector<std::string> SplitStep(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // Skips the backslash and takes the next character as it is, so an escaped quote does not
        // end the word.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) throw DriverError("unclosed quote");
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

int RunScript(std::istream& script, std::ostream& out, std::ostream& err, const ExtraStep& extra) {
  // Declared outside the try block so that it outlives the handler; its destructor ends what still
  // runs on both return paths.
  Driver driver;
  std::string line;
  int number = 0;
  try {
    while (std::getline(script, line)) {
      // Counts blank and comment lines as well, so the number reported matches the line in the
      // script file.
      ++number;
      // getline leaves the carriage return of a CRLF file in place, where it would become part of
      // the last word.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const Words words = SplitStep(line);
      if (words.empty() || words[0].starts_with('#')) continue;
      // Echoed before the step runs, so the output shows which step was under way when it failed.
      out << "> " << line << '\n';
      Step(driver, words, out, extra);
    }
    // Runs inside the try block, so a modal left open is reported like a failing step, with the
    // number of the last line read.
    if (const auto pending = driver.PendingModal(); pending) {
      const auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request);
      throw DriverError(box ? "unanswered message box at the end: " + DescribeMessage(*box) : "an unanswered dialog at the end");
    }
  } catch (const std::exception& e) {
    err << "line " << number << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}

int RunScriptWithoutScreenshots(const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream script(path);
  if (!script) {
    err << "cannot read " << path << '\n';
    return 1;
  }
  // Returning true marks the step as taken without doing anything; other unknown verbs still fail.
  // words[0] exists because RunScript drops empty lines before Step.
  return RunScript(script, out, err, [](const Words& words, std::ostream&) { return words[0] == "screenshot"; });
}

}  // namespace lrd::testing
