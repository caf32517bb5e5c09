#include <string>

#include "app/larido_program.h"
#include "tips/tip_globals.h"

int main(int argc, char** argv) {
  // The tip library reads its "/EditTips" switch from the command line.
  std::string commandLine;
  for (int i = 0; i < argc; ++i) commandLine += std::string(i ? " " : "") + argv[i];
  lrd::SetTipCommandLine(commandLine);
  return lrd::app::RunLarido(argc, argv);
}
