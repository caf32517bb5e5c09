// UTF-8 text helpers. Text is UTF-8 everywhere; capacities count characters
// (code points), trailing blanks are never significant.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lrd::text {

// Number of characters (code points); a stray byte of bad UTF-8 counts as one.
size_t CharCount(std::string_view s);

// The first `chars` characters of s, never splitting a character.
std::string CutTo(std::string_view s, size_t chars);
// The same cut as a view into s.
std::string_view CutView(std::string_view s, size_t chars);

// Text as it comes in from outside (typed, pasted, scripted), made valid: each byte
// that starts no valid character (the encoding of a lone surrogate among them) becomes
// U+FFFD, counted as one character as a stray byte is everywhere, and NUL is dropped,
// since the store and every C string would end the text there.
std::string CleanInput(std::string_view s);

// s without trailing blanks.
std::string_view TrimRight(std::string_view s);
// s without blanks on either side.
std::string_view Trim(std::string_view s);

// True when s is empty after cutting trailing blanks.
bool IsBlank(std::string_view s);

// Unicode simple upper-case mapping per code point (so "ß" stays "ß").
std::string Upper(std::string_view s);
char32_t UpperChar(char32_t c);

// Key order: German, case ignored, trailing blanks ignored (see collation.h). <0, 0, >0.
int CompareNoCase(std::string_view a, std::string_view b);
// Case-sensitive, by code point, trailing blanks ignored. <0, 0, >0.
int CompareExact(std::string_view a, std::string_view b);

// Decodes the character at s[pos] and advances pos past it. A byte that does not
// start a valid sequence decodes to U+FFFD and advances one byte.
char32_t NextChar(std::string_view s, size_t& pos);
void AppendChar(std::string& out, char32_t c);
std::u32string ToCodePoints(std::string_view s);
std::string FromCodePoints(std::u32string_view s);

}  // namespace lrd::text
