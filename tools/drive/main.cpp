// larido-drive SCRIPT: runs a driver script (docs/DRIVER.md) against the program's
// procedures, headless. Exit code 0 when every step passed, 1 on a failed step, 2 on
// wrong use.
#include <clocale>
#include <fstream>
#include <iostream>

#include "platform/testing/sample_window.h"
#include "platform/testing/script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: larido-drive SCRIPT   (\"-\" reads the script from standard input)\n";
    return 2;
  }
  // The desktop's language reaches the C library as in the program, where Qt sets it.
  std::setlocale(LC_ALL, "");
  lrd::testing::RegisterSampleWindow();
  const std::string path = argv[1];
  if (path == "-") return lrd::testing::RunScript(std::cin, std::cout, std::cerr);
  std::ifstream script(path);
  if (!script) {
    std::cerr << "larido-drive: cannot read " << path << '\n';
    return 2;
  }
  return lrd::testing::RunScript(script, std::cout, std::cerr);
}
