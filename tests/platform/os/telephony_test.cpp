/*
 * Checks how a phone number becomes a tel: address and how that address reaches the program that
 * starts the call. A small script stands in for the desktop's opener and writes what it was given
 * to seen.txt, so the file's content proves a call and its absence proves that none was started.
 * The handler setting is global, so the tests set it back to xdg-open.
 */
#include "platform/os/telephony.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace lrd::os;

namespace {

// Polls for up to five seconds, because the shell creates the file before printf fills it. "end"
// is the last line written, so its presence means the text is complete; a timeout gives "".
std::string ReadWhenThere(const std::filesystem::path& file) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    if (s.str().find("end") != std::string::npos) return s.str();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

// A handler that writes how many arguments it got and the first one.
std::filesystem::path WriteHandler() {
  const auto dir = std::filesystem::current_path();
  const auto path = dir / "handler.sh";
  std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n%s\\nend\\n' \"$#\" \"$1\" > '" << (dir / "seen.txt").string() << "'\n";
  // A new file has no execute bit. The stream is already closed here, which matters because Linux
  // will not run a file still open for writing.
  chmod(path.c_str(), 0700);
  return path;
}

}  // namespace

TEST(Telephony, TheNumberBecomesATelAddressThatCannotTurnIntoAnythingElse) {
  struct Case {
    const char* number;
    const char* uri;
  } cases[] = {
      {"+49 (711) 123-45", "tel:+49(711)123-45"},
      {"0711/12345", "tel:071112345"},
      {"-x; rm -rf ~", "tel:--"},
      {"*31#0711.99", "tel:*31%230711.99"},
      {"1#2?3&4", "tel:1%23234"},
      {"über 0228\t5", "tel:02285"},
  };
  // Digits and + - ( ) * stay, # becomes %23 and the rest is dropped, so "-x; rm -rf ~" leaves
  // just its two hyphens.
  for (const Case& c : cases) EXPECT_EQ(TelUri(c.number), c.uri) << c.number;
}

TEST(Telephony, TheHandlerGetsTheAddressAsItsOnlyArgumentWithoutAShell) {
  SetCallHandlerProgram(WriteHandler().string());
  EXPECT_TRUE(RequestMakeCall({"0711 1234; touch -pwned", "Meier", "Schmidt", "Eva"}));
  const std::string seen = ReadWhenThere("seen.txt");
  SetCallHandlerProgram("xdg-open");
  // The 1 is the argument count: the names are not passed on, and the text after ";" shrinks to
  // its hyphen.
  EXPECT_EQ(seen, "1\ntel:07111234-\nend\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Telephony, AMissingOrFailingHandlerIsReportedAndABlankNumberChangesNothing) {
  SetCallHandlerProgram("/nonexistent/handler");
  EXPECT_FALSE(RequestMakeCall({"0711", "", "", ""}));
  SetCallHandlerProgram("false");  // as the desktop's opener ends without a handler for tel:
  EXPECT_FALSE(RequestMakeCall({"0711", "", "", ""}));
  SetCallHandlerProgram(WriteHandler().string());
  EXPECT_TRUE(RequestMakeCall({"   ", "", "", ""}));
  // No character of this text may stand in the address, so it counts as blank: success, but no
  // handler.
  EXPECT_TRUE(RequestMakeCall({"Fax: keine", "", "", ""}));
  // Gives a handler started by mistake the time to write seen.txt.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  SetCallHandlerProgram("xdg-open");
  EXPECT_FALSE(std::filesystem::exists("seen.txt"));
}

TEST(Telephony, ARecorderKeepsTheRequestsInsteadOfStartingAnything) {
  // A working handler is set, so a request that got past the recorder would leave seen.txt.
  SetCallHandlerProgram(WriteHandler().string());
  {
    CallRecorder calls;
    RequestMakeCall({"0711", "Meier", "Schmidt", "Eva"});
    ASSERT_EQ(calls.Calls().size(), 1u);
    EXPECT_EQ(calls.Calls()[0], (CallRequest{"0711", "Meier", "Schmidt", "Eva"}));
  }
  SetCallHandlerProgram("xdg-open");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists("seen.txt"));
}
