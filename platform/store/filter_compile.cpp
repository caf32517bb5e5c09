// Filter trees to SQL (bound values only) and to a value in memory.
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

// One compiled operand: either a value known now or SQL over the row.
struct Part {
  bool isValue = true;
  text::Value value;
  std::string sql;
  std::vector<Cell> params;
  int field = -1;  // a plain column of this field
};

class Compiler {
 public:
  explicit Compiler(const Declaration& d) : d_(d) {}

  bool Compile(const FilterNode& n, Part* out) {
    switch (n.kind) {
      case FilterNode::Name: {
        int f = OwnField(n.text);
        if (f < 0) return Evaluate(n, &out->value);
        out->isValue = false;
        out->field = f;
        out->sql = detail::Column(d_.fields()[static_cast<std::size_t>(f)]);
        return true;
      }
      case FilterNode::Number:
      case FilterNode::Text: out->value = Literal(n); return true;
      case FilterNode::Call: return CompileCall(n, out);
      default: return CompileOperator(n, out);
    }
  }

  // Values become bound parameters.
  static void AsSql(Part& p) {
    if (!p.isValue) return;
    p.isValue = false;
    p.sql = "?";
    p.params = {ParamOf(p.value)};
  }

 private:
  int OwnField(const std::string& name) const {
    auto colon = name.find(':');
    if (colon == std::string::npos || !SameName(name.substr(0, colon), d_.prefix())) return -1;
    return d_.fieldIndex(name);
  }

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
      std::vector<text::Value> vals;
      for (auto& a : args) vals.push_back(a.value);
      return CallValue(n, vals, &out->value);
    }
    if (args.size() != 1 || (n.text != "UPPER" && n.text != "YEAR" && n.text != "MONTH"))
      return Bad("no function " + n.text + " over fields");
    Part& a = args[0];
    out->isValue = false;
    out->params = a.params;
    if (n.text == "UPPER" && a.field >= 0 && detail::HasShadow(d_, static_cast<std::size_t>(a.field))) {
      out->sql = detail::ShadowColumn(d_.fields()[static_cast<std::size_t>(a.field)]);  // indexed
    } else {
      static const char* sqlName[] = {"lrd_upper(", "lrd_year(", "lrd_month("};
      out->sql = std::string(sqlName[n.text == "UPPER" ? 0 : n.text == "YEAR" ? 1 : 2]) + a.sql + ")";
    }
    return true;
  }

  bool CompileOperator(const FilterNode& n, Part* out) {
    std::vector<Part> args;
    bool allValues = true;
    if (!CompileArgs(n, &args, &allValues)) return false;
    if (allValues) return Evaluate(n, &out->value);
    for (auto& a : args) AsSql(a);
    out->isValue = false;
    if (n.kind == FilterNode::Not) {
      out->sql = "(NOT " + args[0].sql + ")";
    } else {
      std::string op = n.kind == FilterNode::Compare ? n.text : n.kind == FilterNode::And ? "AND" : "OR";
      out->sql = "(" + args[0].sql + " " + op + " " + args[1].sql + ")";
    }
    for (auto& a : args) out->params.insert(out->params.end(), a.params.begin(), a.params.end());
    return true;
  }

  const Declaration& d_;
};

}  // namespace

bool CompileFilter(const FilterNode& tree, const Declaration& d, CompiledFilter* out) {
  ClearError();
  Part p;
  if (!Compiler(d).Compile(tree, &p)) return false;
  if (p.isValue) p.value = static_cast<int64_t>(Truth(p.value));
  Compiler::AsSql(p);
  out->sql = p.sql;
  out->params = std::move(p.params);
  return true;
}

bool EvaluateFilter(const FilterNode& tree, bool* result) {
  ClearError();
  text::Value v;
  if (!Evaluate(tree, &v)) return false;
  *result = Truth(v);
  return true;
}

}  // namespace lrd::store
