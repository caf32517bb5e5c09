#pragma once
// One INI file's text in the Windows INI layout ("[section]" lines, "key=value" lines),
// kept line by line so that rewriting one value leaves every other line as it was.
// Section and key names compare case-insensitively.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::os {

class IniDocument {
 public:
  static IniDocument Parse(std::string_view text);
  std::string Text() const;

  // The value of the first such key in the first such section; nullopt when missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Replaces the key's value in place, or adds the key at the end of its section, or
  // adds the section at the end of the document.
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Line {
    std::string text;                 // the line as it stands (without line end)
    std::optional<std::string> section;  // set for "[name]" lines
    std::optional<std::string> key;      // set for "key=value" lines
    std::string value;
  };
  std::vector<Line> lines_;

  // Index of the first header line of the section, or lines_.size() when missing.
  std::size_t FindSection(std::string_view section) const;
  // End of the section that starts at header index h (next header or end).
  std::size_t SectionEnd(std::size_t h) const;
};

}  // namespace lrd::os
