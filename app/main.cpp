#include <cstdio>

int main() {
  std::puts("Larido 1.0: the program has no window yet.");
  return 0;
}
