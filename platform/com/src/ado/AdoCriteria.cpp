/*
 * Turns a filter text into a one-row SQL SELECT that SQLite evaluates against the values of a
 * record, and a sort text into a list of keys. The lexer cuts the text into tokens, and a
 * recursive-descent parser builds the SQL while collecting parameters, each standing for a column
 * or a literal. Names and literals reach SQLite only as bound parameters; of the text itself, just
 * a comparison operator is copied into the SQL. The evaluator binds the parameters in the order
 * they were collected, so that list and the numbers in the SQL must agree. Text that does not fit
 * the grammar raises adErrInvalidArgument.
 */
#include "AdoCriteria.h"

#include "../rvcomText.h"
#include "rvtext.h"

namespace rvado {

namespace {

// Bounds that keep a crafted text from exhausting the stack or the statement's parameters.
constexpr int kMaxDepth = 32;
// A clause uses at most two parameters, so a filter needs no more than 512. parseSort applies the
// same limit to its keys.
constexpr int kMaxClauses = 256;

[[noreturn]] void refuse() { failAdo(adErrInvalidArgument); }

enum class Tok {
  End,
  Ident,
  String,
  Number,
  Date,
  LParen,
  RParen,
  Comma,
  Op,
  And,
  Or,
  Like,
  Null,
  True,
  False,
  Is,
  Not
};

struct Token {
  Tok kind = Tok::End;
  std::u16string text;  // identifier, string, operator
  _variant_t value;     // number or date
};

using rvcom::isWordChar;

class Lexer {
public:
  explicit Lexer(std::u16string_view text) : text_(text) {}

  // Returns the next token and moves past it; at the end of the text it returns End, however often
  // it is called. A character that starts no token is refused.
  Token next() {
    while (pos_ < text_.size() &&
           (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\r' || text_[pos_] == u'\n'))
      ++pos_;
    Token t;
    if (pos_ >= text_.size()) return t;
    const char16_t c = text_[pos_];
    switch (c) {
      case u'(':
        ++pos_;
        t.kind = Tok::LParen;
        return t;
      case u')':
        ++pos_;
        t.kind = Tok::RParen;
        return t;
      case u',':
        ++pos_;
        t.kind = Tok::Comma;
        return t;
      case u'=':
        ++pos_;
        t.kind = Tok::Op;
        t.text = u"=";
        return t;
      case u'<':
      case u'>': {
        ++pos_;
        t.kind = Tok::Op;
        t.text = c;
        // Joins "<=", "<>" and ">=" into one token. With a space between, as in "> =", they are
        // two operators, and the parser refuses the second.
        if (pos_ < text_.size() && (text_[pos_] == u'=' || (c == u'<' && text_[pos_] == u'>'))) t.text += text_[pos_++];
        return t;
      }
      case u'\'':
        t.kind = Tok::String;
        t.text = quoted(u'\'');
        return t;
      // A name in brackets skips the keyword test, so [Like] can name a column.
      case u'[':
        t.kind = Tok::Ident;
        t.text = bracketed();
        return t;
      case u'#': {
        const std::u16string body = delimited(u'#');
        DATE d;
        if (!rvcom::parseDate(body, d)) refuse();
        t.kind = Tok::Date;
        t.value = _variant_t(d, VT_DATE);
        return t;
      }
      default: break;
    }
    // Tested before the word rule, so that a run of digits becomes a number. A sign belongs to the
    // number, as the grammar has no arithmetic: "-5" and "-.5" are single tokens.
    if ((c >= u'0' && c <= u'9') || ((c == u'-' || c == u'+' || c == u'.') && pos_ + 1 < text_.size() &&
                                     ((text_[pos_ + 1] >= u'0' && text_[pos_ + 1] <= u'9') || text_[pos_ + 1] == u'.')))
      return number();
    if (!isWordChar(c)) refuse();
    const size_t start = pos_;
    while (pos_ < text_.size() && isWordChar(text_[pos_])) ++pos_;
    t.text = std::u16string(text_.substr(start, pos_ - start));
    t.kind = keyword(t.text);
    return t;
  }

private:
  // ASC and DESC are missing here on purpose of the grammar: they stay identifiers, which a filter
  // may use as column names and parseSort recognises by their text.
  static Tok keyword(const std::u16string& w) {
    auto is = [&](std::u16string_view k) { return rv::compareNoCase(w, k) == 0; };
    if (is(u"AND")) return Tok::And;
    if (is(u"OR")) return Tok::Or;
    if (is(u"LIKE")) return Tok::Like;
    if (is(u"NULL")) return Tok::Null;
    if (is(u"TRUE")) return Tok::True;
    if (is(u"FALSE")) return Tok::False;
    if (is(u"IS")) return Tok::Is;
    if (is(u"NOT")) return Tok::Not;
    return Tok::Ident;
  }

  // A run closed by `quote`, the quote doubled inside.
  std::u16string quoted(char16_t quote) {
    ++pos_;
    std::u16string out;
    for (;;) {
      if (pos_ >= text_.size()) refuse();
      if (text_[pos_] == quote) {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
          out += quote;
          pos_ += 2;
          continue;
        }
        ++pos_;
        return out;
      }
      out += text_[pos_++];
    }
  }

  // A closing bracket inside the name is written twice: [a]]b] gives a]b.
  std::u16string bracketed() {
    ++pos_;
    std::u16string out;
    for (;;) {
      if (pos_ >= text_.size()) refuse();
      if (text_[pos_] == u']') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u']') {
          out += u']';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return out;
      }
      out += text_[pos_++];
    }
  }

  // Takes the text up to the next mark; unlike quoted, it has no way to write the mark inside.
  std::u16string delimited(char16_t mark) {
    ++pos_;
    const size_t end = text_.find(mark, pos_);
    if (end == std::u16string_view::npos) refuse();
    std::u16string out(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return out;
  }

  Token number() {
    const size_t start = pos_;
    ++pos_;
    while (pos_ < text_.size()) {
      const char16_t c = text_[pos_];
      // A sign continues the number only right after an exponent letter: "1e-5" is one number,
      // while "1-5" stops after the 1. Looking back one character is always possible, as the first
      // was consumed above.
      const bool exponentSign = (c == u'-' || c == u'+') && (text_[pos_ - 1] == u'e' || text_[pos_ - 1] == u'E');
      if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || exponentSign) ++pos_;
      else break;
    }
    if (pos_ < text_.size() && isWordChar(text_[pos_])) refuse();
    const std::u16string digits(text_.substr(start, pos_ - start));
    _variant_t text(digits.c_str());
    Token t;
    t.kind = Tok::Number;
    // Whole numbers stay 64-bit integers, which keeps digits a double would round away. Those that
    // do not convert fall through to VT_R8, as do numbers with a point or exponent.
    if (digits.find_first_of(u".eE") == std::u16string::npos && SUCCEEDED(VariantChangeType(&t.value, &text, 0, VT_I8)))
      return t;
    if (FAILED(VariantChangeType(&t.value, &text, 0, VT_R8))) refuse();
    return t;
  }

  std::u16string_view text_;
  size_t pos_ = 0;
};

// Column names match without regard to case, and the first of several equal names wins. An unknown
// name raises, so the returned index is valid.
int findColumn(const std::vector<CriteriaColumn>& columns, std::u16string_view name) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (rv::compareNoCase(columns[i].name, name) == 0) return static_cast<int>(i);
  refuse();
}

}  // namespace

// The parsing methods expect token_ to be the first token not yet used and leave it on the one
// after their part; the constructor reads the first. The parser keeps references to the columns
// and the result, so both must outlive it.
class CriteriaParser {
public:
  CriteriaParser(std::u16string_view text, const std::vector<CriteriaColumn>& columns, Criteria& out)
      : lexer_(text), columns_(columns), out_(out) {
    advance();
  }

  // With singleClause set, AND, OR and parentheses are refused: clause() needs a column first, and
  // whatever follows it fails the End test. A comparison with a Null field gives NULL in SQL,
  // which coalesce turns into 0, so the record does not match.
  void parse(bool singleClause) {
    std::string expr = singleClause ? clause() : disjunction(0);
    if (token_.kind != Tok::End) refuse();
    out_.sql_ = "SELECT coalesce(" + expr + ", 0)";
  }

private:
  void advance() { token_ = lexer_.next(); }

  // OR binds weaker than AND: a OR b AND c becomes (a OR (b AND c)). Only parentheses raise the
  // depth, so 32 nested pairs pass and the 33rd is refused.
  std::string disjunction(int depth) {
    if (depth > kMaxDepth) refuse();
    std::string sql = conjunction(depth);
    while (token_.kind == Tok::Or) {
      advance();
      sql = "(" + sql + " OR " + conjunction(depth) + ")";
    }
    return sql;
  }

  std::string conjunction(int depth) {
    std::string sql = factor(depth);
    while (token_.kind == Tok::And) {
      advance();
      sql = "(" + sql + " AND " + factor(depth) + ")";
    }
    return sql;
  }

  std::string factor(int depth) {
    if (token_.kind != Tok::LParen) return clause();
    advance();
    std::string sql = disjunction(depth + 1);
    if (token_.kind != Tok::RParen) refuse();
    advance();
    return sql;
  }

  // Numbers start at 1, so parameter n is params_[n - 1], as matches binds them. Column -1 marks a
  // literal. A column used twice gets two parameters.
  std::string param(int column, _variant_t literal = _variant_t()) {
    out_.params_.push_back({column, std::move(literal)});
    return "?" + std::to_string(out_.params_.size());
  }

  // For an integer column, Qty > 5 becomes (?1 > ?2 COLLATE RVNOCASE), with ?1 filled from the
  // record and ?2 holding 5.
  std::string clause() {
    if (++clauses_ > kMaxClauses || token_.kind != Tok::Ident) refuse();
    const int column = findColumn(columns_, token_.text);
    advance();
    if (token_.kind == Tok::Is) {  // IS [NOT] NULL
      advance();
      const bool negated = token_.kind == Tok::Not;
      if (negated) advance();
      if (token_.kind != Tok::Null) refuse();
      advance();
      return "(" + param(column) + (negated ? " IS NOT NULL)" : " IS NULL)");
    }
    if (token_.kind == Tok::Like) {
      advance();
      if (token_.kind != Tok::String) refuse();
      _variant_t pattern(token_.text.c_str());
      advance();
      // Taken in a statement of its own, so the field gets the lower number whatever order the
      // operands below are evaluated in.
      const std::string field = param(column);
      return "rv_like(" + field + ", " + param(-1, std::move(pattern)) + ")";
    }
    if (token_.kind != Tok::Op) refuse();
    const std::string op = rv::toUtf8(token_.text);
    advance();
    if (token_.kind == Tok::Null) {  // "Field = Null" and "Field <> Null" test for Null, as ADO does
      advance();
      if (op == "=") return "(" + param(column) + " IS NULL)";
      if (op == "<>") return "(" + param(column) + " IS NOT NULL)";
      // Other operators have no meaning with Null.
      refuse();
    }
    // literalFor reads the current token without consuming it, so advance must come after.
    _variant_t literal = literalFor(column);
    advance();
    const std::string field = param(column);
    return "(" + field + " " + op + " " + param(-1, std::move(literal)) + " COLLATE RVNOCASE)";
  }

  // The literal converted to the column's type, as ADO compares a field with a value.
  _variant_t literalFor(int column) {
    _variant_t raw;
    switch (token_.kind) {
      case Tok::String: raw = _variant_t(token_.text.c_str()); break;
      case Tok::Number:
      case Tok::Date: raw = token_.value; break;
      case Tok::True: raw = _variant_t(true); break;
      case Tok::False: raw = _variant_t(false); break;
      default: refuse();
    }
    const DataTypeEnum type = columns_[column].type;
    if (isBinaryType(type)) refuse();
    _variant_t out;
    if (isTextType(type)) {
      if (raw.vt == VT_DATE) return _variant_t(_bstr_t(rvcom::formatDate(raw.date, false).c_str()));
      if (FAILED(VariantChangeType(&out, &raw, 0, VT_BSTR))) refuse();
      return out;
    }
    if (!convertForColumn(raw, type, 0, out)) refuse();
    return out;
  }

  Lexer lexer_;
  const std::vector<CriteriaColumn>& columns_;
  Criteria& out_;
  Token token_;
  int clauses_ = 0;
};

Criteria Criteria::parse(std::u16string_view text, const std::vector<CriteriaColumn>& columns, bool singleClause) {
  Criteria c;
  CriteriaParser(text, columns, c).parse(singleClause);
  return c;
}

Criteria::Evaluator::Evaluator(const Criteria& criteria, Database& db)
    : criteria_(criteria), db_(db), stmt_(db, criteria.sql_) {}

bool Criteria::Evaluator::matches(const std::vector<_variant_t>& values) {
  // SQLite refuses to bind values to a statement that has been stepped and not reset.
  stmt_.reset();
  for (size_t i = 0; i < criteria_.params_.size(); ++i) {
    const Param& p = criteria_.params_[i];
    // The values must be in the order of the columns given to parse, as the stored index is used
    // directly.
    const VARIANT& v = p.column >= 0 ? values[p.column] : p.literal;
    bindVariant(db_, stmt_.get(), static_cast<int>(i + 1), v, true);
  }
  if (stmt_.step() != SQLITE_ROW) return false;
  return sqlite3_column_int(stmt_.get(), 0) != 0;
}

// "Name DESC, Id" gives Name descending, then Id ascending. Blank text gives no keys, and a
// trailing comma is refused because a name must follow it.
std::vector<SortKey> parseSort(std::u16string_view text, const std::vector<CriteriaColumn>& columns) {
  std::vector<SortKey> keys;
  Lexer lexer(text);
  Token t = lexer.next();
  if (t.kind == Tok::End) return keys;
  for (;;) {
    if (t.kind != Tok::Ident || keys.size() >= static_cast<size_t>(kMaxClauses)) refuse();
    SortKey key{findColumn(columns, t.text), false};
    t = lexer.next();
    if (t.kind == Tok::Ident && rv::compareNoCase(t.text, u"DESC") == 0) {
      key.descending = true;
      t = lexer.next();
    } else if (t.kind == Tok::Ident && rv::compareNoCase(t.text, u"ASC") == 0) {
      t = lexer.next();
    }
    keys.push_back(key);
    if (t.kind == Tok::End) return keys;
    if (t.kind != Tok::Comma) refuse();
    t = lexer.next();
  }
}

}  // namespace rvado
