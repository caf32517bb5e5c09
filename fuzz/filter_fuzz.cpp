// Filter expressions: parsed, compiled to SQL over the address declaration and
// evaluated over the thread's buffers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/store/address_files.h"
#include "platform/store/binding.h"
#include "platform/store/filter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view expression(reinterpret_cast<const char*>(data), size);
  lrd::store::BindingScope scope;
  auto tree = lrd::store::ParseFilter(expression);
  if (!tree) return 0;
  lrd::store::CompiledFilter compiled;
  lrd::store::CompileFilter(*tree, lrd::db::Adressen, &compiled);
  bool result = false;
  lrd::store::EvaluateFilter(*tree, &result);
  return 0;
}
