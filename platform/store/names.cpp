#include "platform/store/names.h"

#include <cctype>

namespace lrd::store {

std::string NameKey(std::string_view name) { return NoCaseText(name); }

std::string NoCaseText(std::string_view text) {
  std::string s(Trimmed(text));
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string_view Trimmed(std::string_view text) {
  auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace lrd::store
