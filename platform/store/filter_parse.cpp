// The filter expression parser: tokens, then recursive descent
// (OR over AND over NOT over one comparison of two operands).
#include <cctype>

#include "platform/store/error.h"
#include "platform/store/filter.h"
#include "platform/store/names.h"

namespace lrd::store {

namespace {

// Turns filter text into a FilterNode tree through a single token of lookahead. Each parse method
// finds the current token in tok_, consumes what belongs to it and leaves the next one there for
// its caller. Failures travel up as false, with the message kept in the parser. ParseFilter runs
// the parser, then rewrites comparisons that have UPPER on one side, and hands the tree to the
// caller or returns null with the store error set.
struct Token {
  enum Kind { End, Name, Number, Text, Op, Open, Close, Comma } kind = End;
  std::string text;
};

bool NameChar(char c) {
  auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == ':' || u >= 0x80;
}

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) { Advance(); }

  bool Parse(FilterNode* out) {
    if (!ParseOr(out)) return false;
    // The whole text must be used up: a = 1 b parses as a comparison, then fails here on b.
    if (tok_.kind != Token::End) return Fail("unexpected \"" + tok_.text + "\"");
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  // Keeps the first message, the one nearest the cause, and returns false so that callers can
  // return it directly.
  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  // Only a Name token can be an operator word, so the quoted text 'AND' stays a value.
  bool IsWord(const char* w) const { return tok_.kind == Token::Name && NameKey(tok_.text) == w; }

  void Advance() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    // The reset kind is End, so running out of input needs no further step.
    tok_ = {};
    if (pos_ >= s_.size()) return;
    char c = s_[pos_];
    std::size_t start = pos_;
    // Digits are tested before NameChar, which accepts them too: 12ab gives the number 12, then
    // the name ab. A dot starts a number only when a digit follows.
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
      tok_ = {Token::Number, std::string(s_.substr(start, pos_ - start))};
    } else if (NameChar(c)) {
      while (pos_ < s_.size() && NameChar(s_[pos_])) ++pos_;
      tok_ = {Token::Name, std::string(s_.substr(start, pos_ - start))};
    } else if (c == '\'') {
      std::string text;
      ++pos_;
      // A doubled quote stands for one quote inside the text: 'it''s' yields it's. A single one
      // closes it.
      for (;;) {
        if (pos_ >= s_.size()) {
          tok_ = {Token::Op, "'"};  // unterminated: reported by the caller as unexpected
          bad_ = true;
          return;
        }
        if (s_[pos_] == '\'') {
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
            text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += s_[pos_++];
      }
      tok_ = {Token::Text, text};
    } else if (c == '(' || c == ')' || c == ',') {
      ++pos_;
      tok_ = {c == '(' ? Token::Open : c == ')' ? Token::Close : Token::Comma, std::string(1, c)};
    } else {
      // Two-character operators come first, otherwise <= would be read as < followed by =.
      static const char* ops[] = {"<>", "<=", ">=", "=", "<", ">"};
      for (const char* op : ops) {
        std::string_view o(op);
        if (s_.substr(pos_, o.size()) == o) {
          pos_ += o.size();
          tok_ = {Token::Op, std::string(o)};
          return;
        }
      }
      // Steps over the unknown character and marks the input bad, which ParseNot and ParseOperand
      // check before using the token.
      ++pos_;
      tok_ = {Token::Op, std::string(1, c)};
      bad_ = true;
    }
  }

  // Parentheses, calls and NOTs nest at most this deep: the parser and every walk over
  // the tree recurse once per level.
  static constexpr int kMaxDepth = 64;
  // The destructor gives the level back on every return path, including the one that reports the
  // nesting as too deep.
  struct Nesting {
    Parser& p;
    explicit Nesting(Parser& parser) : p(parser) { ++p.depth_; }
    ~Nesting() { --p.depth_; }
    bool tooDeep() const { return p.depth_ > kMaxDepth; }
  };

  // Entered for the whole expression, each parenthesis and each call argument, so the outermost
  // expression already takes one level.
  bool ParseOr(FilterNode* out) {
    Nesting nesting(*this);
    if (nesting.tooDeep()) return Fail("nested too deeply");
    FilterNode left;
    if (!ParseAnd(&left)) return false;
    while (IsWord("OR")) {
      Advance();
      FilterNode right;
      if (!ParseAnd(&right)) return false;
      // Chains group to the left: a OR b OR c becomes (a OR b) OR c.
      left = FilterNode{FilterNode::Or, "OR", {std::move(left), std::move(right)}};
    }
    *out = std::move(left);
    return true;
  }
  bool ParseAnd(FilterNode* out) {
    FilterNode left;
    if (!ParseNot(&left)) return false;
    while (IsWord("AND")) {
      Advance();
      FilterNode right;
      if (!ParseNot(&right)) return false;
      left = FilterNode{FilterNode::And, "AND", {std::move(left), std::move(right)}};
    }
    *out = std::move(left);
    return true;
  }
  // NOT takes in a whole comparison: NOT a = 1 means NOT (a = 1).
  bool ParseNot(FilterNode* out) {
    if (IsWord("NOT")) {
      Advance();
      Nesting nesting(*this);
      if (nesting.tooDeep()) return Fail("nested too deeply");
      FilterNode inner;
      if (!ParseNot(&inner)) return false;
      *out = FilterNode{FilterNode::Not, "NOT", {std::move(inner)}};
      return true;
    }
    FilterNode left;
    if (!ParseOperand(&left)) return false;
    // At most one operator is taken, so a = b = c stops at the second = and is refused by the
    // caller.
    if (tok_.kind == Token::Op && !bad_) {
      std::string op = tok_.text;
      Advance();
      FilterNode right;
      if (!ParseOperand(&right)) return false;
      left = FilterNode{FilterNode::Compare, op, {std::move(left), std::move(right)}};
    }
    *out = std::move(left);
    return true;
  }
  bool ParseOperand(FilterNode* out) {
    if (bad_) return Fail("unexpected \"" + tok_.text + "\"");
    // A copy, because Advance replaces tok_ while the text is still needed.
    Token t = tok_;
    switch (t.kind) {
      case Token::Number:
        Advance();
        *out = {FilterNode::Number, t.text, {}};
        return true;
      case Token::Text:
        Advance();
        *out = {FilterNode::Text, t.text, {}};
        return true;
      case Token::Open:
        Advance();
        // Parentheses add no node; the shape of the tree alone carries the grouping.
        if (!ParseOr(out)) return false;
        if (tok_.kind != Token::Close) return Fail("missing )");
        Advance();
        return true;
      case Token::Name: {
        if (IsWord("AND") || IsWord("OR") || IsWord("NOT")) return Fail("unexpected \"" + t.text + "\"");
        Advance();
        if (tok_.kind != Token::Open) {
          *out = {FilterNode::Name, t.text, {}};
          return true;
        }
        Advance();
        // A call's name is stored in its NameKey form, which IsUpper relies on, while a plain name
        // keeps its spelling.
        FilterNode call{FilterNode::Call, NameKey(t.text), {}};
        while (tok_.kind != Token::Close) {
          FilterNode arg;
          if (!ParseOr(&arg)) return false;
          call.args.push_back(std::move(arg));
          if (tok_.kind == Token::Comma) Advance();
          else if (tok_.kind != Token::Close) return Fail("missing ) after the arguments of " + t.text);
        }
        Advance();
        *out = std::move(call);
        return true;
      }
      default:
        return Fail(t.kind == Token::End ? "expression ends early" : "unexpected \"" + t.text + "\"");
    }
  }

  // Only a view: the expression's characters must outlive the parser. Tokens hold their own
  // copies.
  std::string_view s_;
  std::size_t pos_ = 0;
  Token tok_;
  // Never reset once set, so parsing cannot succeed past a bad token.
  bool bad_ = false;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

namespace {

bool IsUpper(const FilterNode& n) { return n.kind == FilterNode::Call && n.text == "UPPER"; }

// UPPER gives a text's comparison form in the key order, not readable text: a
// comparison with UPPER on one side only compares the other side's form too, so
// UPPER(name) = 'MÜLLER' holds for every case of the name.
void CompareUpperWithUpper(FilterNode& n) {
  // Children go first, so comparisons nested in calls, NOT, AND and OR are reached as well.
  for (auto& a : n.args) CompareUpperWithUpper(a);
  if (n.kind != FilterNode::Compare || n.args.size() != 2 || IsUpper(n.args[0]) == IsUpper(n.args[1])) return;
  FilterNode& plain = IsUpper(n.args[0]) ? n.args[1] : n.args[0];
  FilterNode upper{FilterNode::Call, "UPPER", {}};
  // The operand moves into the new call before the call takes its slot, so left and right keep
  // their places: 'x' < UPPER(n) becomes UPPER('x') < UPPER(n).
  upper.args.push_back(std::move(plain));
  plain = std::move(upper);
}

}  // namespace

std::unique_ptr<FilterNode> ParseFilter(std::string_view expression) {
  ClearError();
  Parser p(expression);
  auto node = std::make_unique<FilterNode>();
  if (!p.Parse(node.get())) {
    SetError(kInvalidFilter, "Invalid Filter Expression: " + p.error());
    return nullptr;
  }
  CompareUpperWithUpper(*node);
  return node;
}

}  // namespace lrd::store
