// The date-name file: any bytes as DATETIME load or end in the stop box, which is
// answered "Ignore"; the file is never changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/datenames/date_names.h"
#include "core/datenames/set_date_language.h"
#include "platform/testing/driver.h"

namespace {

std::string ReadAll() {
  std::ifstream in("DATETIME", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string dir = (std::filesystem::temp_directory_path() / "larido-fuzz-XXXXXX").string();
  if (!mkdtemp(dir.data())) std::abort();
  std::filesystem::current_path(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream("DATETIME", std::ios::binary | std::ios::trunc) << bytes;
  lrd::testing::Driver driver;
  lrd::InitDateNames();
  driver.Start([] { lrd::SetDateLanguage("german"); });
  if (driver.PendingModal()) driver.AnswerMessage("Ignore");
  if (driver.Running() || ReadAll() != bytes) std::abort();
  return 0;
}
