// Build tool: writes the date-name file DATETIME into the current directory from its
// text source (one name a line: language, subject, number, name, abbreviation, tab-
// separated; "#" starts a comment line).
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/datenames/date_name_file.h"
#include "platform/store/error.h"
#include "platform/store/file.h"

namespace {

using lrd::DT;

// std::getline yields no last part after a closing tab, so it is added by hand: "a<tab>b<tab>"
// gives "a", "b" and "". A line may thus end in an empty abbreviation and still count five parts.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, '\t')) parts.push_back(part);
  if (!line.empty() && line.back() == '\t') parts.emplace_back();
  return parts;
}

// Accepts whole numbers from 1 to max and leaves out untouched otherwise. max must fit a byte; the
// callers pass 5 and 12.
bool ParseSmall(const std::string& s, int max, std::uint8_t& out) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    // stoi stops at the first non-digit: for "12x" used is 2 but the size is 3, so the text is
    // refused.
    if (used != s.size() || v < 1 || v > max) return false;
    out = static_cast<std::uint8_t>(v);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Returns false so that callers can report and leave in one statement.
bool Fail(const std::string& what) {
  std::fprintf(stderr, "make_datetime: %s\n", what.c_str());
  return false;
}

bool Generate(const char* source) {
  std::ifstream in(source);
  if (!in) return Fail(std::string("cannot read ") + source);
  const auto& file = lrd::db::DateTime;
  std::error_code ec;
  // The error code overload does not throw, and a file that is not there is no error.
  std::filesystem::remove(file.storePath(), ec);
  if (!lrd::store::Create(file) || !lrd::store::Open(file)) return Fail("cannot create DATETIME: " + lrd::store::Error());
  std::string line;
  // Skipped lines are counted too, so the number in a message matches the source.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    auto parts = SplitTabs(line);
    // Add stores the shared DT record, so without this a four-part line would keep the
    // abbreviation of the line before. It must precede ParseSmall, which writes straight into DT.
    lrd::store::Clear(file);
    // The size test comes first because the later operands index parts.
    if (parts.size() < 4 || parts.size() > 5 || !ParseSmall(parts[1], 5, DT.SUBJECT) ||
        !ParseSmall(parts[2], 12, DT.NUMBER))
      return Fail(std::string(source) + ":" + std::to_string(number) + ": malformed line");
    DT.LANGUAGE = parts[0];
    DT.TRANSLATION = parts[3];
    if (parts.size() == 5) DT.ABBREVIATION = parts[4];
    if (!lrd::store::Add(file))
      return Fail(std::string(source) + ":" + std::to_string(number) + ": " + lrd::store::Error());
  }
  // Closed before SQLite reopens it, since a database can leave WAL mode only when no other
  // connection uses it.
  if (!lrd::store::Close(file)) return Fail("cannot close DATETIME: " + lrd::store::Error());
  // The program reads the file without writing to it: one self-contained file, no log.
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.storePath().c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Also needed after a failed open, which usually still yields a handle; closing a null one does
  // nothing.
  sqlite3_close(db);
  return ok || Fail("cannot finish DATETIME");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_datetime SOURCE (writes DATETIME into the current directory)\n");
    return 2;
  }
  return Generate(argv[1]) ? 0 : 1;
}
