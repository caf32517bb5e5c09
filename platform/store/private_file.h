#pragma once
// The store holds the family's most private data: its file and the files SQLite keeps
// beside it are for their owner only.
#include <string>

namespace lrd::store::detail {

// Creates a missing store file empty with mode 0600 (SQLite gives its log and
// shared-memory files the mode of the store file), and, unless `keepMode`, takes the
// group's and others' rights from an existing store file and its side files.
void KeepPrivate(const std::string& path, bool keepMode = false);

// Writes text to a new file of mode 0600, replacing what was there.
bool WritePrivateFile(const std::string& path, const std::string& text);

}  // namespace lrd::store::detail
