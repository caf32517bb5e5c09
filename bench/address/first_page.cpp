// Opens the address browse in the folder it is given and ends at its first page: one
// fresh process's first open of the address book, as the program's first window has it.
#include <unistd.h>

#include <cstdio>

#include "address/adressen.h"
#include "platform/testing/driver.h"

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) return 2;
  lrd::testing::Driver driver;
  driver.Start(lrd::Adressen, "Adressen");
  const bool shown = !driver.Rows("?Browse:1").empty();
  driver.CloseWindow();
  if (!shown) std::fprintf(stderr, "no first page\n");
  return shown ? 0 : 1;
}
