// Filter trees to SQL (bound values only) and to a value in memory.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/binding.h"
#include "platform/store/error.h"
#include "platform/store/filter.h"
#include "platform/store/names.h"
#include "platform/store/schema.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/text.h"

namespace lrd::store {

namespace {

bool Bad(const std::string& why) {
  SetError(kInvalidFilter, "Invalid Filter Expression: " + why);
  return false;
}

int DayPart(const text::Value& v, int (*part)(text::Day)) {
  auto day = static_cast<text::Day>(text::ToInt(v));
  return text::IsValidDay(day) ? part(day) : 0;
}

bool IsNumber(const text::Value& v) { return !std::holds_alternative<std::string>(v); }

int CompareValues(const text::Value& a, const text::Value& b) {
  if (!IsNumber(a) && !IsNumber(b)) return text::CompareExact(std::get<std::string>(a), std::get<std::string>(b));
  auto x = text::ToDecimal(a), y = text::ToDecimal(b);
  return x < y ? -1 : (x == y ? 0 : 1);
}

bool Truth(const text::Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return !text::IsBlank(*s);
  return !text::ToDecimal(v).IsZero();
}

bool Holds(const std::string& op, int cmp) {
  if (op == "=") return cmp == 0;
  if (op == "<>") return cmp != 0;
  if (op == "<") return cmp < 0;
  if (op == "<=") return cmp <= 0;
  if (op == ">") return cmp > 0;
  return cmp >= 0;  // ">="
}

bool CallValue(const FilterNode& n, const std::vector<text::Value>& args, text::Value* out) {
  std::size_t want = n.text == "TODAY" ? 0 : 1;
  if (n.text != "TODAY" && n.text != "UPPER" && n.text != "YEAR" && n.text != "MONTH") return Bad("no function " + n.text);
  if (args.size() != want) return Bad(n.text + " takes " + std::to_string(want) + " argument(s)");
  if (n.text == "TODAY") *out = static_cast<int64_t>(text::Today());
  else if (n.text == "UPPER") *out = NoCaseText(text::ToText(args[0]));
  else if (n.text == "YEAR") *out = static_cast<int64_t>(DayPart(args[0], text::Year));
  else *out = static_cast<int64_t>(DayPart(args[0], text::Month));
  return true;
}

text::Value Literal(const FilterNode& n) {
  if (n.kind == FilterNode::Text) return n.text;
  if (n.text.find('.') == std::string::npos) return text::ToInt(n.text);
  auto d = text::Decimal::FromText(n.text);
  return d ? text::Value(*d) : text::Value(std::string(n.text));
}

bool Evaluate(const FilterNode& n, text::Value* out) {
  switch (n.kind) {
    case FilterNode::Number:
    case FilterNode::Text: *out = Literal(n); return true;
    case FilterNode::Name: {
      const Binding* b = BindingScope::Find(n.text);
      if (!b) return Bad("unknown name " + n.text);
      *out = ValueOf(*b);
      if (auto* s = std::get_if<std::string>(out)) *s = std::string(text::TrimRight(*s));
      return true;
    }
    case FilterNode::Call: {
      std::vector<text::Value> args(n.args.size());
      for (std::size_t i = 0; i < n.args.size(); ++i)
        if (!Evaluate(n.args[i], &args[i])) return false;
      return CallValue(n, args, out);
    }
    case FilterNode::Compare: {
      text::Value a, b;
      if (!Evaluate(n.args[0], &a) || !Evaluate(n.args[1], &b)) return false;
      *out = static_cast<int64_t>(Holds(n.text, CompareValues(a, b)));
      return true;
    }
    case FilterNode::Not: {
      text::Value a;
      if (!Evaluate(n.args[0], &a)) return false;
      *out = static_cast<int64_t>(!Truth(a));
      return true;
    }
    case FilterNode::And:
    case FilterNode::Or: {
      text::Value a, b;
      if (!Evaluate(n.args[0], &a) || !Evaluate(n.args[1], &b)) return false;
      bool r = n.kind == FilterNode::And ? Truth(a) && Truth(b) : Truth(a) || Truth(b);
      *out = static_cast<int64_t>(r);
      return true;
    }
  }
  return false;
}

Cell ParamOf(const text::Value& v) {
  if (auto* i = std::get_if<int64_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* d = std::get_if<text::Decimal>(&v)) return d->ToDouble();
  if (auto* s = std::get_if<std::string>(&v)) return std::string(text::TrimRight(*s));
  return std::int64_t{0};
}

// The field of `d` a name names, -1 when it names none of them.
int FieldOf(const Declaration& d, const std::string& name) {
  auto colon = name.find(':');
  if (colon == std::string::npos || !SameName(name.substr(0, colon), d.prefix())) return -1;
  return d.fieldIndex(name);
}

// A value known when the filter is compiled: a literal, a bound name, or a function of them.
bool KnownValue(const FilterNode& a, const Declaration& d) {
  if (a.kind == FilterNode::Number || a.kind == FilterNode::Text) return true;
  if (a.kind == FilterNode::Name) return FieldOf(d, a.text) < 0;
  if (a.kind != FilterNode::Call) return false;
  for (const FilterNode& arg : a.args)
    if (!KnownValue(arg, d)) return false;
  return true;
}

// The field a conjunct "field = value" (either way round) tests, -1 for any other
// conjunct; the value a name or a literal, or with `calls` any value known now.
int EqualityField(const FilterNode& n, const Declaration& d, bool calls) {
  if (n.kind != FilterNode::Compare || n.text != "=") return -1;
  auto field = [&](const FilterNode& a) { return a.kind == FilterNode::Name ? FieldOf(d, a.text) : -1; };
  auto plain = [&](const FilterNode& a) {
    return calls ? KnownValue(a, d)
                 : a.kind == FilterNode::Name || a.kind == FilterNode::Number || a.kind == FilterNode::Text;
  };
  const int left = field(n.args[0]), right = field(n.args[1]);
  if (left >= 0 && right < 0 && plain(n.args[1])) return left;
  if (right >= 0 && left < 0 && plain(n.args[0])) return right;
  return -1;
}

void Conjuncts(const FilterNode& n, std::vector<const FilterNode*>* out) {
  if (n.kind != FilterNode::And) {
    out->push_back(&n);
    return;
  }
  for (const FilterNode& a : n.args) Conjuncts(a, out);
}

// The equality conjuncts to write as closed ranges for reading in `order`: those on a
// key part after the leading parts that every row has one value of. SQLite takes such a
// part for a constant of the order, yet cannot seek by it, and so sorts every row of the
// range to give the first few instead of reading the index in order.
std::set<const FilterNode*> RangeConjuncts(const FilterNode& tree, const Declaration& d, const KeyDef* order) {
  std::set<const FilterNode*> out;
  if (!order || order->parts.size() < 2) return out;  // a lone part has nothing before it
  std::map<std::size_t, std::vector<const FilterNode*>> equal;  // by field
  std::set<std::size_t> fixed;  // fields equal to any value known now, functions included
  std::vector<const FilterNode*> conjuncts;
  Conjuncts(tree, &conjuncts);
  for (const FilterNode* c : conjuncts) {
    if (int f = EqualityField(*c, d, false); f >= 0) equal[static_cast<std::size_t>(f)].push_back(c);
    if (int f = EqualityField(*c, d, true); f >= 0) fixed.insert(static_cast<std::size_t>(f));
  }
  // A part over a computed column (a case-blind key's) is not the field's own column.
  auto plainPart = [&](const KeyDef& k, std::size_t part, bool isFixed) {
    const std::size_t f = k.fieldIndex.at(part);
    return (isFixed ? fixed.count(f) : equal.count(f)) && detail::KeyExpr(d, k, part) == detail::Column(d.fields()[f]);
  };
  auto plainEqual = [&](const KeyDef& k, std::size_t part) { return plainPart(k, part, false); };
  auto plainFixed = [&](const KeyDef& k, std::size_t part) { return plainPart(k, part, true); };
  // Another key whose index holds every row, whose leading parts are equalities here and
  // whose next parts are the order's other parts gives the rows in order without a sort
  // (a month's bookings by date): there the equalities must stay equalities.
  auto givesTheOrder = [&](const KeyDef& k) {
    if (&k == order || k.optional()) return false;
    std::size_t i = 0;
    while (i < k.parts.size() && plainFixed(k, i)) ++i;
    if (i == 0) return false;  // no range of its own: SQLite would read it whole
    for (std::size_t part = 0; part < order->parts.size(); ++part) {
      if (plainFixed(*order, part)) continue;
      if (i == k.parts.size() || k.parts[i].descending != order->parts[part].descending ||
          detail::KeyExpr(d, k, i) != detail::KeyExpr(d, *order, part))
        return false;
      ++i;
    }
    return true;
  };
  for (const KeyDef& k : d.keys())
    if (givesTheOrder(k)) return out;
  std::size_t part = 0;
  while (part < order->parts.size() && plainEqual(*order, part)) ++part;
  for (; part < order->parts.size(); ++part)
    if (plainEqual(*order, part))
      for (const FilterNode* c : equal[order->fieldIndex[part]]) out.insert(c);
  return out;
}

// One compiled operand: either a value known when the filter opens (the node that gives
// it) or SQL over the row. The SQL never depends on the values, so a filter compiled once
// takes new values by evaluating its sources again.
struct Part {
  bool isValue = true;
  const FilterNode* source = nullptr;
  std::string sql;
  std::vector<CompiledFilter::Source> params;
  int field = -1;  // a plain column of this field
  bool readsRow = false;  // needs a column the order's index does not hold
};

class Compiler {
 public:
  Compiler(const Declaration& d, const KeyDef* order, std::set<const FilterNode*> ranges)
      : d_(d), ranges_(std::move(ranges)) {
    indexed_.insert("\"_id\"");
    if (order)
      for (std::size_t i = 0; i < order->parts.size(); ++i) indexed_.insert(detail::KeyExpr(d, *order, i));
  }

  bool Compile(const FilterNode& n, Part* out) {
    switch (n.kind) {
      case FilterNode::Name: {
        int f = OwnField(n.text);
        if (f < 0) {
          out->source = &n;
          return true;
        }
        out->isValue = false;
        out->field = f;
        out->sql = detail::Column(d_.fields()[static_cast<std::size_t>(f)]);
        out->readsRow = !indexed_.count(out->sql);
        return true;
      }
      case FilterNode::Number:
      case FilterNode::Text: out->source = &n; return true;
      case FilterNode::Call: return CompileCall(n, out);
      default: return CompileOperator(n, out);
    }
  }

  // Values become bound parameters.
  static void AsSql(Part& p, bool truth = false) {
    if (!p.isValue) return;
    p.isValue = false;
    p.sql = "?";
    p.params = {{p.source, truth}};
  }

 private:
  int OwnField(const std::string& name) const { return FieldOf(d_, name); }

  // Each argument compiled; allValues when every one is a value known now.
  bool CompileArgs(const FilterNode& n, std::vector<Part>* args, bool* allValues) {
    args->resize(n.args.size());
    for (std::size_t i = 0; i < n.args.size(); ++i) {
      if (!Compile(n.args[i], &(*args)[i])) return false;
      *allValues = *allValues && (*args)[i].isValue;
    }
    return true;
  }

  bool CompileCall(const FilterNode& n, Part* out) {
    std::vector<Part> args;
    bool allValues = true;
    if (!CompileArgs(n, &args, &allValues)) return false;
    if (allValues) {
      out->source = &n;
      return true;
    }
    if (args.size() != 1 || (n.text != "UPPER" && n.text != "YEAR" && n.text != "MONTH"))
      return Bad("no function " + n.text + " over fields");
    Part& a = args[0];
    out->isValue = false;
    out->params = a.params;
    if (n.text == "UPPER" && a.field >= 0 && detail::HasShadow(d_, static_cast<std::size_t>(a.field))) {
      out->sql = detail::ShadowColumn(d_.fields()[static_cast<std::size_t>(a.field)]);  // indexed
      out->readsRow = !indexed_.count(out->sql);
    } else {
      out->readsRow = a.readsRow;
      static const char* sqlName[] = {"lrd_upper(", "lrd_year(", "lrd_month("};
      out->sql = std::string(sqlName[n.text == "UPPER" ? 0 : n.text == "YEAR" ? 1 : 2]) + a.sql + ")";
    }
    return true;
  }

  bool CompileOperator(const FilterNode& n, Part* out) {
    std::vector<Part> args;
    bool allValues = true;
    if (!CompileArgs(n, &args, &allValues)) return false;
    if (allValues) {
      out->source = &n;
      return true;
    }
    for (auto& a : args) AsSql(a);
    out->isValue = false;
    for (const auto& a : args) out->readsRow = out->readsRow || a.readsRow;
    // What the index holds is tested first: SQLite reads the row itself only for the
    // index entries that pass it (an event list's status before its week counters).
    if (n.kind == FilterNode::And && args[0].readsRow && !args[1].readsRow) std::swap(args[0], args[1]);
    if (n.kind == FilterNode::Not) {
      out->sql = "(NOT " + args[0].sql + ")";
    } else if (ranges_.count(&n)) {
      out->sql = "(" + args[0].sql + " >= " + args[1].sql + " AND " + args[0].sql + " <= " + args[1].sql + ")";
      for (int twice = 0; twice < 2; ++twice)
        for (auto& a : args) out->params.insert(out->params.end(), a.params.begin(), a.params.end());
      return true;
    } else {
      std::string op = n.kind == FilterNode::Compare ? n.text : n.kind == FilterNode::And ? "AND" : "OR";
      out->sql = "(" + args[0].sql + " " + op + " " + args[1].sql + ")";
    }
    for (auto& a : args) out->params.insert(out->params.end(), a.params.begin(), a.params.end());
    return true;
  }

  const Declaration& d_;
  std::set<const FilterNode*> ranges_;  // "=" conjuncts written as closed ranges
  std::set<std::string> indexed_;       // the columns of the order's index
};

}  // namespace

bool CompileFilter(const FilterNode& tree, const Declaration& d, CompiledFilter* out, const KeyDef* order) {
  ClearError();
  Part p;
  if (!Compiler(d, order, RangeConjuncts(tree, d, order)).Compile(tree, &p)) return false;
  Compiler::AsSql(p, true);  // a filter that is a value alone passes every row or none
  out->sql = p.sql;
  out->sources = std::move(p.params);
  return RebindFilter(out);
}

bool RebindFilter(CompiledFilter* filter) {
  filter->params.clear();
  for (const CompiledFilter::Source& s : filter->sources) {
    text::Value v;
    if (!Evaluate(*s.node, &v)) return false;
    filter->params.push_back(s.truth ? Cell{static_cast<int64_t>(Truth(v))} : ParamOf(v));
  }
  return true;
}

std::optional<std::string> UpperEqualsValue(const FilterNode& tree, const Declaration& d, std::size_t field,
                                            const CompiledFilter& compiled) {
  if (tree.kind != FilterNode::Compare || tree.text != "=" || tree.args.size() != 2) return std::nullopt;
  for (std::size_t side = 0; side < 2; ++side) {
    const FilterNode &upper = tree.args[side], &value = tree.args[1 - side];
    if (upper.kind != FilterNode::Call || upper.text != "UPPER" || upper.args.size() != 1 ||
        upper.args[0].kind != FilterNode::Name || FieldOf(d, upper.args[0].text) != static_cast<int>(field) ||
        !KnownValue(value, d))
      continue;
    for (std::size_t i = 0; i < compiled.sources.size() && i < compiled.params.size(); ++i)
      if (compiled.sources[i].node == &value && !compiled.sources[i].truth)
        if (const auto* text = std::get_if<std::string>(&compiled.params[i])) return *text;
  }
  return std::nullopt;
}

bool EvaluateFilter(const FilterNode& tree, bool* result) {
  ClearError();
  text::Value v;
  if (!Evaluate(tree, &v)) return false;
  *result = Truth(v);
  return true;
}

}  // namespace lrd::store
