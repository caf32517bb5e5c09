/*
 * Turns the CALL text of a tip's button into a typed action and opens help pages on the desktop.
 * Parsing starts nothing: it hands back a TipButtonCall whose kind stays None until the parts it
 * needs have passed their checks, so a caller can act on the kind alone. Help takes its own path,
 * from file name and topic to an HTML page and an address with an anchor, and ends in a message
 * box when the page is missing or nothing opens it.
 */
#include "tips/window/tip_calls_of_buttons.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "platform/os/program_start.h"
#include "platform/runtime/global_lock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace lrd {

namespace {

constexpr std::size_t kCommandChars = 55;  // characters 4 to 58
constexpr std::size_t kNumberChars = 10;
constexpr std::size_t kHelpNameChars = 25;
constexpr const char* kHelpFolder = "help";

// The part up to `stop` (at most `most` characters) and the position after the stop.
std::string_view PartUpTo(std::string_view s, std::size_t& at, char stop, std::size_t most) {
  // After the last part `at` lies one past the end, so a further call gives an empty part.
  // "MSG1025,3" with `at` 3 gives "1025" and moves `at` to 8; the next call gives "3".
  if (at > s.size()) return {};
  const std::size_t end = std::min(s.find(stop, at), s.size());
  std::string_view part = s.substr(at, std::min(end - at, most));
  at = end + 1;
  return part;
}

bool WholeNumber(std::string_view s, int& out) {
  s = text::Trim(s);
  if (s.empty()) return false;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Both checks count: "12a" stops before the end, and a number too large for an int sets the
  // error.
  return error == std::errc() && end == s.data() + s.size();
}

bool BareName(std::string_view name) {
  // A slash or a dot folder could lead the path built in OpenHelpFile out of the help folder.
  return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

TipButtonCall ParseTipButtonCall(std::string_view value) {
  TipButtonCall call;
  value = text::TrimRight(value);
  if (value.size() < 3) return call;
  const std::string prefix = text::Upper(value.substr(0, 3));
  std::size_t at = 3;
  if (prefix == "EXE") {
    call.argv = os::SplitCommandLine(text::TrimRight(text::CutTo(value.substr(3), kCommandChars)));
    if (!call.argv.empty()) call.kind = TipButtonCall::Kind::Program;
  } else if (prefix == "MSG") {
    const std::string_view event = PartUpTo(value, at, ',', kNumberChars);
    const std::string_view thread = PartUpTo(value, at, ' ', kNumberChars);
    if (WholeNumber(event, call.event) && WholeNumber(thread, call.thread)) call.kind = TipButtonCall::Kind::Message;
  } else if (prefix == "HLP") {
    call.helpFile = std::string(text::Trim(PartUpTo(value, at, ',', kHelpNameChars)));
    call.helpTopic = std::string(text::Trim(PartUpTo(value, at, ' ', kHelpNameChars)));
    if (BareName(call.helpFile)) call.kind = TipButtonCall::Kind::Help;
  }
  return call;
}

std::string HelpAnchor(std::string_view topic) {
  std::string anchor;
  bool gap = false;
  for (const char c : text::Trim(topic)) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || u >= 0x80) {
      // The gap is written only before the next kept character, so an anchor neither starts nor
      // ends with "-".
      if (gap && !anchor.empty()) anchor += '-';
      anchor += static_cast<char>(std::tolower(u));
      gap = false;
    } else {
      gap = true;
    }
  }
  return anchor;
}

namespace {

// A file address for the desktop, with the topic's anchor.
std::string PageAddress(const std::filesystem::path& page, std::string_view topic) {
  const std::string anchor = HelpAnchor(topic);
  if (anchor.empty()) return page.string();
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char c : page.string() + "#" + anchor) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || std::strchr("/-._~#", c)) {
      address += c;
    } else {
      // Each byte is escaped by itself: a blank becomes %20, a UTF-8 "ü" %C3%BC.
      address += '%';
      address += kHex[u >> 4];
      address += kHex[u & 15];
    }
  }
  return address;
}

}  // namespace

void OpenHelpFile(std::string_view file, std::string_view topic) {
  if (!BareName(file)) return;
  // The old help format has no viewer here: each help file has an HTML page instead.
  const std::filesystem::path path = std::filesystem::absolute(
      std::filesystem::path(kHelpFolder) / std::filesystem::path(std::string(file)).replace_extension(".html"));
  std::error_code error;
  // With the error argument a path that cannot be examined counts as missing instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    ui::Message("Die Hilfedatei " + std::string(file) + " ist nicht vorhanden.", "Hilfe", ui::Icon::Exclamation);
    return;
  }
  bool opened = false;
  {
    const runtime::BlockingWait wait;
    opened = os::StartProgramChecked({"xdg-open", PageAddress(path, topic)}, os::kOpenerAnswer);
  }
  if (!opened)
    ui::Message("Die Hilfe " + path.filename().string() +
                    " kann nicht angezeigt werden: Auf diesem Rechner ist kein Programm für HTML-Seiten eingerichtet.",
                "Hilfe", ui::Icon::Exclamation);
}

}  // namespace lrd
