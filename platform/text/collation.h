// The German case-insensitive order of texts (DIN 5007-1: ICU's "de" collation at
// secondary strength): case is ignored, an umlaut sorts with its base letter, "ß" as
// "ss", trailing blanks do not count. Keys, lookups and in-memory comparisons use it.
#pragma once

#include <string>
#include <string_view>

namespace lrd::text {

// The text's sort key as UTF-8 text: two keys compare bytewise (SQLite's BINARY, memcmp)
// as their texts collate, so an index over them needs no collation of its own.
std::string NoCaseSortKey(std::string_view s);
void NoCaseSortKeyInto(std::string_view s, std::string& out);

// Whether the text's first character is the letter at the order's first level: case and
// accents aside, so "Özdemir" begins with "o" as it sorts among the O's.
bool BeginsWithLetter(std::string_view text, std::string_view letter);

// The version of the collation's rules: sort keys made under another version must be
// made again.
std::string NoCaseOrderVersion();

}  // namespace lrd::text
