#pragma once
// The action a tip's button carries in its CALL setting: "EXE" + a command line,
// "MSG" + event number "," thread number, "HLP" + help file "," topic.
#include <string>
#include <string_view>
#include <vector>

namespace lrd {

struct TipButtonCall {
  enum class Kind { None, Program, Message, Help };
  Kind kind = Kind::None;
  std::vector<std::string> argv;  // Program
  int event = 0;                  // Message
  int thread = 0;
  std::string helpFile;  // Help: a bare file name inside the help folder
  std::string helpTopic;
};

// A value of another prefix, numbers that are not whole numbers and help names with a
// path give Kind::None.
TipButtonCall ParseTipButtonCall(std::string_view value);

// The help of a help file ("TRUV.HLP") is its page in the data folder's "help" folder
// ("help/TRUV.html"), opened by the desktop at the topic's anchor (at its top without a
// topic); a missing page gives a message naming the help file. The frame's help menu
// opens the program's help the same way.
void OpenHelpFile(std::string_view file, std::string_view topic);

// The anchor of a topic in its help page: ASCII letters in lower case, digits and
// other letters kept, every other run of characters one "-" ("Control Formatting":
// "control-formatting").
std::string HelpAnchor(std::string_view topic);

// Topics every help page has: its index and its page on using the help.
inline constexpr const char* kHelpIndexTopic = "Stichwortverzeichnis";
inline constexpr const char* kHelpOnHelpTopic = "Hilfe benutzen";

}  // namespace lrd
