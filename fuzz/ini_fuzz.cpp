// The INI reader: any text parses, keeps its lines through a rewrite, and a value set
// reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/os/ini_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = lrd::os::IniDocument::Parse(text);
  doc.Get("Main", "XPosit");
  doc.Set("Main", "XPosit", "10");
  auto again = lrd::os::IniDocument::Parse(doc.Text());
  if (again.Get("Main", "XPosit") != "10") std::abort();
  return 0;
}
