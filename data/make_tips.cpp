// Build tool: writes the tip file Larido.tpx into the current directory from its text
// source ("@tip procedure | control | type" starts a tip, its text follows; "@set
// group | key | value" gives it a setting; "#" starts a comment line).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/text.h"
#include "tips/file/tip_file.h"
#include "tips/markup/tip_piece_settings.h"

namespace {

using lrd::TPX;

// Returns one part more than there are bars, each passed through Trim. "A | B | C" gives three
// parts, "A||C" has an empty middle one, and an empty string gives a single empty part.
std::vector<std::string> SplitBars(std::string_view s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = s.find('|', start);
    // Without a further bar the count is npos, which takes the rest of the string.
    parts.emplace_back(lrd::text::Trim(s.substr(start, bar == std::string_view::npos ? bar : bar - start)));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

struct Tip {
  std::string procedure, control, type, text;
  lrd::TipSettings settings;
};

// Changes the tip it is given: line ends at the end of the text are cut, so blank lines before the
// next "@tip" are not stored, while those inside the text stay.
bool Write(const lrd::store::Declaration& f, Tip& tip) {
  while (!tip.text.empty() && (tip.text.back() == '\n' || tip.text.back() == '\r')) tip.text.pop_back();
  lrd::store::Clear(f);
  TPX.PROCEDURENAME = tip.procedure;
  TPX.CONTROLNAME = tip.control;
  TPX.CONTROLTYPE = tip.type;
  TPX.HELPTIP = tip.text;
  TPX.SETTINGS = lrd::WriteTipSettings(tip.settings, lrd::kTipSettingsChars);
  return lrd::store::Add(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_tips TIPS.TXT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "make_tips: cannot read %s\n", argv[1]);
    return 1;
  }
  constexpr const char* kName = "Larido.tpx";
  // An old file goes first, so tips no longer in the source do not survive.
  std::filesystem::remove(kName);
  const lrd::store::Declaration& f = lrd::db::TipFile(kName);
  if (!lrd::store::Create(f) || !lrd::store::Open(f)) {
    std::fprintf(stderr, "make_tips: %s\n", lrd::store::Error().c_str());
    return 1;
  }
  // Tips are collected here and written only after the whole source is read, because "@set" lines
  // add to a tip after it has begun. A malformed line therefore ends the run before any tip is
  // added.
  std::vector<Tip> tips;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Holds inside a tip's text as well, so a text line cannot begin with "#".
    if (line.rfind("#", 0) == 0) continue;
    if (line.rfind("@tip", 0) == 0 || line.rfind("@set", 0) == 0) {
      const std::vector<std::string> parts = SplitBars(std::string_view(line).substr(4));
      // A "@set" needs a tip to belong to; tips.back() on an empty vector would be undefined.
      // line[1] tells the two apart, 't' for "@tip" and 's' for "@set".
      if (parts.size() != 3 || (line[1] == 's' && tips.empty())) {
        std::fprintf(stderr, "%s:%d: three parts separated by | expected\n", argv[1], number);
        return 1;
      }
      if (line[1] == 't')
        tips.push_back({parts[0], parts[1], parts[2], {}, {}});
      else
        tips.back().settings.Store({parts[0], parts[1], parts[2], {}});
    } else if (!tips.empty()) {
      // Lines before the first "@tip" are dropped without a message.
      tips.back().text += line + "\r\n";
    }
  }
  for (Tip& tip : tips)
    if (!Write(f, tip)) {
      std::fprintf(stderr, "make_tips: %s\n", lrd::store::Error().c_str());
      return 1;
    }
  lrd::store::Close(f);
  return 0;
}
