#pragma once
// Filter expressions as the windows and reports write them:
//   "UPPER(ADR:Kategorie) = UPPER(BRW1::Sort1:Reset:ADR1:Kategorie)"
//   "(KAS:Monat = SelectedMonth AND KAS:Jahr = YEAR(TODAY()))"
// Comparisons = <> < <= > >=, AND, OR, NOT, parentheses, the functions UPPER, YEAR,
// MONTH and TODAY, numbers and 'quoted' text over field and bound names. Compiled to SQL,
// field names become columns of the declaration and everything else a bound value;
// no value is ever part of the SQL text.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/cell.h"
#include "platform/store/declaration.h"
#include "platform/text/value.h"

namespace lrd::store {


struct FilterNode {
  enum Kind { Or, And, Not, Compare, Call, Name, Number, Text };
  Kind kind = Name;
  std::string text;  // operator, function (upper-case), name or literal
  std::vector<FilterNode> args;
};

// The tree of an expression; nullptr with error 801 (and the reason as its text) when
// it does not parse.
std::unique_ptr<FilterNode> ParseFilter(std::string_view expression);

struct CompiledFilter {
  std::string sql;  // with '?' for each value, in order
  std::vector<Cell> params;
  // Where each value comes from: a node of the compiled tree, or the truth of a node
  // (a filter that is a value alone).
  struct Source {
    const FilterNode* node;
    bool truth;
  };
  std::vector<Source> sources;
};

// SQL over the columns of `d`; other names take their bound values now (BindingScope).
// With the order the rows are read in, written so that SQLite reads them in its index.
// False with error 801 for an unknown name or function.
bool CompileFilter(const FilterNode& tree, const Declaration& d, CompiledFilter* out, const KeyDef* order = nullptr);
// The values of a compiled filter again, as the bound names hold them now; the tree it
// was compiled from must still exist. False with error 801 as CompileFilter.
bool RebindFilter(CompiledFilter* filter);

// The value a filter "UPPER(field) = value" compares field `field` of `d` with, as the
// compiled filter binds it; nullopt for any other filter.
std::optional<std::string> UpperEqualsValue(const FilterNode& tree, const Declaration& d, std::size_t field,
                                            const CompiledFilter& compiled);

// Evaluates over the bound names' current values (fields read from their buffers).
// False with error 801 for an unknown name or function.
bool EvaluateFilter(const FilterNode& tree, bool* result);

}  // namespace lrd::store
