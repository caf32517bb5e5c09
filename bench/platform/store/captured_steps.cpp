/*
 * Records the statements an engine runs and plays them back on a second connection. CaptureSteps
 * hangs a trace callback on the store's connection and points it at the current step's list. For
 * each statement kept, Split walks the SQL and its expanded text side by side to recover the bound
 * values. RawReplay prepares each distinct text once, and each Step binds and runs one step's
 * statements in their captured order.
 */
#include "bench/platform/store/captured_steps.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/store/connection.h"

namespace lrd::bench {

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// The quoted text or name at `at` (the same in the statement and its expanded text):
// its length, or 0 when none starts there.
std::size_t Quoted(const std::string& s, std::size_t at) {
  // The closing quote counts in the length, and a doubled quote stays inside: 'it''s' gives 7. A
  // bracketed name ends at its first ].
  const char open = s[at];
  if (open != '\'' && open != '"' && open != '`' && open != '[') return 0;
  const char close = open == '[' ? ']' : open;
  std::size_t i = at + 1;
  for (; i < s.size(); ++i)
    if (s[i] == close) {
      if (close != ']' && i + 1 < s.size() && s[i + 1] == close) ++i;  // a doubled quote
      else break;
    }
  return i + 1 - at;
}

// The literal SQLite wrote for a value at `at` of the expanded text; `at` moves past it.
CapturedValue Literal(const std::string& e, std::size_t& at) {
  CapturedValue v;
  if (e.compare(at, 4, "NULL") == 0) {
    at += 4;
    return v;
  }
  if (e[at] == '\'') {
    const std::size_t n = Quoted(e, at);
    v.type = SQLITE_TEXT;
    for (std::size_t i = at + 1; i + 1 < at + n; ++i) {
      v.bytes += e[i];
      // The expanded text doubles each quote within a text; one is kept and its twin skipped.
      if (e[i] == '\'') ++i;
    }
    at += n;
    return v;
  }
  if ((e[at] == 'x' || e[at] == 'X') && at + 1 < e.size() && e[at + 1] == '\'') {
    const std::size_t n = Quoted(e, at + 1);
    v.type = SQLITE_BLOB;
    // Two hex digits make one byte: for x'4142', n is 6, the loop reads 41 and 42, and `at` moves
    // on by 7.
    for (std::size_t i = at + 2; i + 2 < at + 1 + n; i += 2)
      v.bytes += static_cast<char>(std::stoi(e.substr(i, 2), nullptr, 16));
    at += 1 + n;
    return v;
  }
  std::size_t end = at + (e[at] == '-' ? 1 : 0);
  bool real = false;
  // A sign belongs to the number only right after an e, as in 1.5e-07. Any character that is not a
  // digit makes the value real; the leading minus is stepped over first, so -5 stays an integer.
  while (end < e.size() && (std::isalnum(static_cast<unsigned char>(e[end])) || e[end] == '.' ||
                            ((e[end] == '-' || e[end] == '+') && (e[end - 1] == 'e' || e[end - 1] == 'E')))) {
    real = real || !std::isdigit(static_cast<unsigned char>(e[end]));
    ++end;
  }
  const std::string number = e.substr(at, end - at);
  if (number.empty() || number == "-") Fail("no value in expanded statement", e);
  if (real) {
    v.type = SQLITE_FLOAT;
    v.real = std::strtod(number.c_str(), nullptr);  // "Inf" too
  } else {
    v.type = SQLITE_INTEGER;
    v.integer = std::strtoll(number.c_str(), nullptr, 10);
  }
  at = end;
  return v;
}

// The statement's values, read from its text with them written in: at each parameter
// of the text, the literal the expanded text holds there.
CapturedStatement Split(sqlite3_stmt* st, const std::string& sql, const std::string& expanded) {
  CapturedStatement out{sql, {}};
  std::size_t e = 0;
  int highest = 0;
  for (std::size_t s = 0; s < sql.size();) {
    // Quoted parts are skipped whole in both texts, so a ? or : inside them is not taken for a
    // parameter.
    if (const std::size_t n = Quoted(sql, s)) {
      s += n;
      e += n;
      continue;
    }
    const char c = sql[s];
    if (c != '?' && c != ':' && c != '@' && c != '$') {
      if (e >= expanded.size() || expanded[e] != c) Fail("expanded statement differs", sql + "\n" + expanded);
      ++s, ++e;
      continue;
    }
    std::size_t end = s + 1;
    while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
    const std::string name = sql.substr(s, end - s);
    // A bare ? takes the number after the highest so far, as SQLite counts: in "a = ?5 AND b = ?"
    // the second is 6. A name used twice gets the same number and stores the same value again.
    const int number = name == "?" ? highest + 1 : sqlite3_bind_parameter_index(st, name.c_str());
    if (number <= 0) Fail("unknown parameter", name + " in " + sql);
    highest = std::max(highest, number);
    out.values[number] = Literal(expanded, e);
    s = end;
  }
  return out;
}

// The list of the step now running; while it is null, Traced records nothing.
std::vector<CapturedStatement>* capturing = nullptr;

// The reads, and the transactions around them: a page read in one snapshot starts one
// read transaction, where statements on their own start one each.
bool Captured(const char* sql) {
  // The match is on the exact first letters, so a statement starting with WITH or in lower case is
  // not captured.
  for (const char* start : {"SELECT", "BEGIN", "COMMIT"})
    if (std::strncmp(sql, start, std::strlen(start)) == 0) return true;
  return false;
}

// SQLite calls this as a statement starts to run, when its values are already bound.
int Traced(unsigned, void*, void* statement, void*) {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  const char* sql = sqlite3_sql(st);
  if (!capturing || !Captured(sql)) return 0;
  char* expanded = sqlite3_expanded_sql(st);
  if (!expanded) Fail("expanded statement", sql);
  capturing->push_back(Split(st, sql, expanded));
  // The expanded text belongs to the caller and must be freed with sqlite3_free.
  sqlite3_free(expanded);
  return 0;
}

void Bind(sqlite3_stmt* st, int number, const CapturedValue& v) {
  switch (v.type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(st, number, v.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(st, number, v.real); break;
    case SQLITE_TEXT:
      // SQLITE_STATIC makes no copy: the bytes must stay in place while they are bound.
      sqlite3_bind_text(st, number, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC);
      break;
    case SQLITE_BLOB:
      sqlite3_bind_blob(st, number, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC);
      break;
    default: sqlite3_bind_null(st, number);
  }
}

}  // namespace

CapturedSteps CaptureSteps(const std::string& storePath, int steps, const std::function<void(int)>& step) {
  store::detail::Connection* c = store::detail::Connection::For(storePath);
  if (!c) Fail("capture", "the store is not open");
  CapturedSteps out(static_cast<std::size_t>(steps));
  sqlite3_trace_v2(c->db(), SQLITE_TRACE_STMT, Traced, nullptr);
  for (int i = 0; i < steps; ++i) {
    capturing = &out[static_cast<std::size_t>(i)];
    step(i);
  }
  capturing = nullptr;
  sqlite3_trace_v2(c->db(), 0, nullptr, nullptr);
  return out;
}

// The plan points into `steps` instead of copying the values, so the caller must keep `steps`
// alive and unchanged as long as the replay is used.
RawReplay::RawReplay(const std::string& storePath, const CapturedSteps& steps, Columns columns) : columns_(columns) {
  // The page cache of the store's own connections (16 MB), so both keep the same pages.
  if (sqlite3_open_v2(storePath.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail("raw open", sqlite3_errmsg(db_));
  for (const auto& step : steps) {
    auto& runs = plan_.emplace_back();
    for (const CapturedStatement& s : step) {
      // Steps that ran the same text share one prepared statement and differ only in the values
      // bound before each run.
      sqlite3_stmt*& st = prepared_[s.sql];
      if (!st && sqlite3_prepare_v2(db_, s.sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        Fail(sqlite3_errmsg(db_), s.sql);
      runs.push_back({st, &s.values});
    }
  }
  // Step takes next_ modulo the plan's size, which must not be zero.
  if (plan_.empty()) Fail("raw replay", "no steps");
}

RawReplay::~RawReplay() {
  // sqlite3_close refuses a connection that still has statements, so they are finalized first.
  for (auto& [sql, st] : prepared_) sqlite3_finalize(st);
  sqlite3_close(db_);
}

std::size_t RawReplay::Step() {
  std::size_t read = 0;
  for (const Run& run : plan_[next_]) {
    sqlite3_stmt* st = run.statement;
    for (const auto& [number, value] : *run.values) Bind(st, number, value);
    for (; sqlite3_step(st) == SQLITE_ROW; ++read)
      for (int col = 0; col < sqlite3_column_count(st); ++col) {
        // A text is taken, as every reader takes it, not only pointed at.
        if (columns_ == Columns::AsText || sqlite3_column_type(st, col) == SQLITE_TEXT) {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
          // The length is asked for after the text, so it is that of the converted text; a NULL
          // column gives an empty string.
          taken_.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
          benchmark::DoNotOptimize(taken_.data());
        } else
          benchmark::DoNotOptimize(sqlite3_column_int64(st, col));
      }
    // Without the reset, SQLite would reject the next binding on this statement.
    sqlite3_reset(st);
  }
  next_ = (next_ + 1) % plan_.size();
  return read;
}

}  // namespace lrd::bench
