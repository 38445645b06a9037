// The expression language's reader: one token at a time from the text, recursive descent over seven
// precedence levels, constant folding while the tree is built, and the cross-reference check.
#include <charconv>
#include <string>
#include <unordered_set>

#include "RvDbExpressionStorage.h"
#include "RvRsExpression.h"

using ExprNode = RvRsExpression::RvRsExpressionTree::RvRsExpressionNode;
using ExprNodePtr = RvRsExpression::RvRsExpressionTree::NodePtr;
using ExprTree = RvRsExpression::RvRsExpressionTree;

namespace rvexpr_parse {
// Thrown with the language's message; caught by isValid, nothing escapes the record.
struct ParseError {
  // Only the pointer travels; it refers to one of the record's constant messages, so nothing has
  // to be freed.
  const char16_t* message;
};

struct Keyword {
  const char16_t* text;
  RvRsExpression::TokenType type;
};

// Words of the language; compared without regard to case.
constexpr Keyword kKeywords[] = {
    {u"PI", RvRsExpression::kPi},
    {u"Истина", RvRsExpression::kTrue},
    {u"Ложь", RvRsExpression::kFalse},
    {u"ACOS", RvRsExpression::kAcos},
    {u"ABS", RvRsExpression::kAbs},
    {u"ASIN", RvRsExpression::kAsin},
    {u"ATAN", RvRsExpression::kAtan},
    {u"CEIL", RvRsExpression::kCeil},
    {u"COS", RvRsExpression::kCos},
    {u"SEC", RvRsExpression::kSec},
    {u"COSH", RvRsExpression::kCosh},
    {u"SECH", RvRsExpression::kSech},
    {u"DEG2GRAD", RvRsExpression::kDeg2Grad},
    {u"DEG2RAD", RvRsExpression::kDeg2Rad},
    {u"EXP", RvRsExpression::kExp},
    {u"FLOOR", RvRsExpression::kFloor},
    {u"GRAD2DEG", RvRsExpression::kGrad2Deg},
    {u"GRAD2RAD", RvRsExpression::kGrad2Rad},
    {u"LOG", RvRsExpression::kLog},
    {u"LOG10", RvRsExpression::kLog10},
    {u"POW10", RvRsExpression::kPow10},
    {u"RAD2DEG", RvRsExpression::kRad2Deg},
    {u"RAD2GRAD", RvRsExpression::kRad2Grad},
    {u"ROUND", RvRsExpression::kRound},
    {u"SIN", RvRsExpression::kSin},
    {u"CSC", RvRsExpression::kCsc},
    {u"SINH", RvRsExpression::kSinh},
    {u"CSCH", RvRsExpression::kCsch},
    {u"SQR", RvRsExpression::kSqr},
    {u"SQRT", RvRsExpression::kSqrt},
    {u"TAN", RvRsExpression::kTan},
    {u"COT", RvRsExpression::kCot},
    {u"TANH", RvRsExpression::kTanh},
    {u"COTH", RvRsExpression::kCoth},
    {u"НЕ", RvRsExpression::kNot},
    {u"TRUNC", RvRsExpression::kTrunc},
    {u"ATAN2", RvRsExpression::kAtan2},
    {u"FMOD", RvRsExpression::kFmod},
    {u"POW", RvRsExpression::kPow},
    {u"И", RvRsExpression::kAnd},
    {u"ИЛИ", RvRsExpression::kOr},
    {u"MIN", RvRsExpression::kMin},
    {u"MAX", RvRsExpression::kMax},
    {u"ЕСЛИ", RvRsExpression::kIf},
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Letters of any cased alphabet (Latin, Greek, Cyrillic ...) and the ASCII letters.
bool isWordLetter(char16_t c) {
  // ASCII is settled first by its ranges. Beyond it a letter is recognised by having two cases, so
  // letters of scripts without case cannot form a word.
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  return rv::toUpper(c) != rv::toLower(c);
}

// The range starts at kAcos and so leaves out kNegate, which isUnaryType includes: a minus sign is
// an operator, not a name followed by parentheses.
bool isOneArgumentFunction(RvRsExpression::TokenType t) {
  return t >= RvRsExpression::kAcos && t <= RvRsExpression::kTrunc;
}
bool isTwoArgumentFunction(RvRsExpression::TokenType t) {
  return t >= RvRsExpression::kAtan2 && t <= RvRsExpression::kMax;
}
bool isComparison(RvRsExpression::TokenType t) {
  return t >= RvRsExpression::kEqual && t <= RvRsExpression::kLessEqual;
}

// Deepest nesting of parentheses and function arguments the reader follows.
constexpr int kMaxNesting = 100;
}  // namespace rvexpr_parse

// Reads the text once, with one token of lookahead: mType always describes the token not yet
// consumed, and each level returns with the token after its part loaded. A parser serves a single
// parse. It refers to the expression's own text, which must not change meanwhile.
class RvRsExpression::Parser {
public:
  explicit Parser(RvRsExpression& expression)
      : mExpr(expression), mText(expression.mText.str()), mStorage(expression.storage()) {}

  ExprNodePtr parse() {
    next();
    // A text of spaces only passes the emptiness test in isValid and is refused here.
    if (mType == kEnd) fail(kMessageSyntax);
    ExprNodePtr root = comparison();
    // Whatever is left over is an error. There is no implied multiplication: "2 PI" stops here
    // with PI unread.
    if (mType != kEnd) fail(kMessageSyntax);
    return root;
  }

private:
  // Marked noreturn because callers rely on it: primary has no return after its default case.
  [[noreturn]] static void fail(const char16_t* message) { throw rvexpr_parse::ParseError{message}; }

  // ---- tokens ----

  char16_t at(size_t i) const { return i < mText.size() ? mText[i] : u'\0'; }

  // Only the space character separates tokens; a tab or a line break ends in the invalid-token
  // message. On return mPos stands just behind the token.
  void next() {
    while (mPos < mText.size() && mText[mPos] == u' ') ++mPos;
    mToken.clear();
    if (mPos >= mText.size()) {
      mType = kEnd;
      return;
    }
    const char16_t c = mText[mPos];
    if (delimiter(c)) return;
    if (rvexpr_parse::isDigit(c)) return number();
    if (c == u'{') return reference(u'}', kPropertyRef);
    if (c == u'[') return reference(u']', kExpressionRef);
    if (rvexpr_parse::isWordLetter(c)) return word();
    fail(kMessageInvalidToken);
  }

  bool delimiter(char16_t c) {
    const char16_t after = at(mPos + 1);
    TokenType type = kInvalid;
    size_t length = 1;
    switch (c) {
      case u'(': type = kOpenParen; break;
      case u')': type = kCloseParen; break;
      case u',': type = kComma; break;
      case u'+': type = kPlus; break;
      case u'-': type = kMinus; break;
      case u'*': type = kMultiply; break;
      case u'/': type = kDivide; break;
      case u'^': type = kPower; break;
      case u'=': type = kEqual; break;
      case u'!':
        // A single exclamation mark means nothing in the language; negation is the function НЕ.
        if (after != u'=') fail(kMessageInvalidToken);
        type = kNotEqual;
        length = 2;
        break;
      case u'>':
        // The longer operator is tried first, so ">=" is one token. With a space between the two
        // characters they are read as ">" and "=", which the grammar refuses.
        type = after == u'=' ? kGreaterEqual : kGreater;
        length = after == u'=' ? 2 : 1;
        break;
      case u'<':
        type = after == u'=' ? kLessEqual : kLess;
        length = after == u'=' ? 2 : 1;
        break;
      default: return false;
    }
    mType = type;
    mPos += length;
    return true;
  }

  // Appends to the token text, refusing a token longer than the language reads.
  void take(char16_t c) {
    // The limit covers names inside braces and brackets as well as numbers and words.
    if (static_cast<int>(mToken.size()) >= kMaxTokenLength) fail(kMessageInvalidToken);
    mToken.push_back(c);
  }

  // Reads digits with at most one point. There is no exponent form: in "1e5" the number ends at 1
  // and "e5" is then refused as an unknown word. ".5" is refused too, since a number must begin
  // with a digit.
  void number() {
    while (rvexpr_parse::isDigit(at(mPos))) take(mText[mPos++]);
    if (at(mPos) == u'.') {
      take(mText[mPos++]);
      while (rvexpr_parse::isDigit(at(mPos))) take(mText[mPos++]);
    }
    // The token holds only digits and a point, so narrowing it to char loses nothing. from_chars
    // ignores the locale, so the point is the decimal mark on every system.
    std::string ascii(mToken.begin(), mToken.end());
    // "5." is accepted and read as 5.
    if (ascii.back() == '.') ascii.pop_back();
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // A value outside the range of a double is refused too.
    if (result.ec != std::errc()) fail(kMessageInvalidToken);
    mValue = value;
    mType = kNumber;
  }

  void reference(char16_t close, TokenType type) {
    ++mPos;
    while (mPos < mText.size() && mText[mPos] != close) take(mText[mPos++]);
    // Fails when the closing character is missing, and also when there is no storage to look the
    // name up in. Texts without references can be parsed without a storage.
    if (mPos >= mText.size() || !mStorage) fail(kMessageInvalidToken);
    ++mPos;
    const CString name(mToken);
    // The name is taken literally, spaces included, and must be known now. A property may come
    // from any of the three sources; an expression has to be in the same storage.
    const bool known = type == kPropertyRef
                           ? (mStorage->propertyIsExist(name) || mStorage->semanticDataPropertyIsExist(name) ||
                              mStorage->objectDataPropertyIsExist(name))
                           : mStorage->isExist(name);
    if (!known) fail(kMessageInvalidToken);
    mType = type;
  }

  void word() {
    while (rvexpr_parse::isWordLetter(at(mPos)) || rvexpr_parse::isDigit(at(mPos))) take(mText[mPos++]);
    for (const rvexpr_parse::Keyword& keyword : rvexpr_parse::kKeywords) {
      // The whole word is compared, so LOG10 is never taken for LOG followed by 10, and the order
      // of the table does not matter.
      if (rv::compareNoCase(mToken, keyword.text) == 0) {
        mType = keyword.type;
        return;
      }
    }
    fail(kMessageInvalidToken);
  }

  // ---- tree building ----

  static ExprNodePtr node(TokenType type, ExprNodePtr left, ExprNodePtr right = nullptr) {
    ExprNodePtr built = ExprTree::createNode(type, std::move(left), std::move(right));
    // The nesting limit alone is not enough: a long flat sum such as {a}+{a}+{a} adds one level
    // per operator without any parentheses. This bound keeps evaluation, copying and destruction
    // of the tree from recursing too deeply.
    if (built->depth > kMaxTreeDepth) fail(kMessageSyntax);
    return built;
  }

  static bool isNumber(const ExprNodePtr& n) { return n && n->type == kNumber; }

  static ExprNodePtr folded(double value) { return ExprTree::createNode(kNumber, value); }

  static ExprNodePtr binary(TokenType type, ExprNodePtr left, ExprNodePtr right) {
    // Two constants are computed at once, so {x}+2*3 is stored as {x}+6. An error shows up at once
    // as well: 1/0 makes the text invalid, while 1/{x} fails only when evaluated with x = 0.
    if (isNumber(left) && isNumber(right)) {
      double result = 0.0;
      if (const char16_t* error = applyBinary(type, left->value, right->value, result)) fail(error);
      return folded(result);
    }
    return node(type, std::move(left), std::move(right));
  }

  // ---- levels, lowest precedence first ----

  ExprNodePtr comparison() {
    // The whole text counts as the first level, so 99 nested parentheses are accepted and 100 are
    // not. An error skips the decrement below, which does no harm because the parser is then
    // discarded.
    if (++mNesting > rvexpr_parse::kMaxNesting) fail(kMessageSyntax);
    ExprNodePtr left = additive();
    while (rvexpr_parse::isComparison(mType)) {
      const TokenType op = mType;
      next();
      // Built with node and not binary, so constants are not folded: a folded 1<2 would become a
      // plain number, isBooleanNode would no longer recognise it, and НЕ(1<2) would be refused.
      // Chains group to the left: 3>2>1 is (3>2)>1, that is 1>1, which is 0.
      left = node(op, std::move(left), additive());
    }
    --mNesting;
    return left;
  }

  // Grouping to the left matters for the minus: 10-3-2 is (10-3)-2 = 5.
  ExprNodePtr additive() {
    ExprNodePtr left = multiplicative();
    while (mType == kPlus || mType == kMinus) {
      const TokenType op = mType;
      next();
      ExprNodePtr right = multiplicative();
      left = binary(op, std::move(left), std::move(right));
    }
    return left;
  }

  ExprNodePtr multiplicative() {
    ExprNodePtr left = power();
    while (mType == kMultiply || mType == kDivide) {
      const TokenType op = mType;
      next();
      ExprNodePtr right = power();
      left = binary(op, std::move(left), std::move(right));
    }
    return left;
  }

  // Left-associative: 2^3^2 is (2^3)^2; the exponent may carry one sign.
  ExprNodePtr power() {
    ExprNodePtr left = sign();
    while (mType == kPower) {
      next();
      const TokenType exponentSign = mType;
      if (mType == kPlus || mType == kMinus) next();
      // Calls function and not sign, so a second sign is refused. In 2^-2 the exponent becomes a
      // negation of 2, and the power is worked out on evaluation as 0.25.
      ExprNodePtr right = function();
      if (exponentSign == kMinus) right = node(kNegate, std::move(right));
      left = binary(kPower, std::move(left), std::move(right));
    }
    return left;
  }

  // One sign only, binding tighter than the power: -2^2 is 4.
  ExprNodePtr sign() {
    if (mType == kPlus) {
      next();
      return function();
    }
    if (mType == kMinus) {
      next();
      // The negation stays a node even over a constant, so isNumber is false for -1. SQRT(-1) is
      // therefore accepted by the parser and fails on evaluation, whereas SQRT(0-1) is folded and
      // refused here.
      return node(kNegate, function());
    }
    return function();
  }

  ExprNodePtr function() {
    const TokenType type = mType;
    const bool one = rvexpr_parse::isOneArgumentFunction(type);
    const bool two = rvexpr_parse::isTwoArgumentFunction(type);
    // Anything that is not a function name is left to primary, with the token still unread.
    if (!one && !two && type != kIf) return primary();
    next();
    if (mType != kOpenParen) fail(kMessageFunctionUse);
    next();
    if (type == kIf) return ifFunction();
    ExprNodePtr first = comparison();
    if (one) {
      if (mType != kCloseParen) fail(kMessageFunctionUse);
      next();
      // НЕ(1=1) is accepted and НЕ(1) is not: a number does not stand for a truth value.
      if (type == kNot && !isBooleanNode(first.get())) fail(kMessageFunctionUse);
      return unary(type, std::move(first));
    }
    if (mType != kComma) fail(kMessageFunctionUse);
    next();
    ExprNodePtr second = comparison();
    // Two arguments are exact: MIN(1, 2, 3) stops here at the second comma.
    if (mType != kCloseParen) fail(kMessageFunctionUse);
    next();
    // As both operands must be boolean nodes, neither is a kNumber, so binary never folds AND or
    // OR and the result keeps its boolean type.
    if ((type == kAnd || type == kOr) && (!isBooleanNode(first.get()) || !isBooleanNode(second.get()))) {
      fail(kMessageFunctionUse);
    }
    return binary(type, std::move(first), std::move(second));
  }

  ExprNodePtr unary(TokenType type, ExprNodePtr argument) {
    if (isNumber(argument)) {
      double result = 0.0;
      if (const char16_t* error = applyUnary(type, argument->value, result)) fail(error);
      return folded(result);
    }
    return node(type, std::move(argument));
  }

  ExprNodePtr ifFunction() {
    ExprNodePtr condition = comparison();
    if (mType != kComma) fail(kMessageFunctionUse);
    next();
    ExprNodePtr then = comparison();
    if (mType != kComma) fail(kMessageFunctionUse);
    next();
    ExprNodePtr otherwise = comparison();
    if (mType != kCloseParen) fail(kMessageParenthesis);
    next();
    // Both branches must be of one kind, which lets isBooleanNode judge an IF by its second branch
    // alone.
    if (isBooleanNode(then.get()) != isBooleanNode(otherwise.get())) fail(kMessageFunctionUse);
    // Folds only when all three parts are plain numbers: ЕСЛИ(1, 2, 3) becomes 2, but ЕСЛИ(1=1, 2,
    // 3) keeps its nodes because the comparison is not folded.
    if (isNumber(condition) && isNumber(then) && isNumber(otherwise)) {
      return folded(condition->value != 0.0 ? then->value : otherwise->value);
    }
    // A node has two children and an IF needs three, so the branches share a kComma node. This
    // adds two levels above the deeper branch, and both count towards the depth limit.
    ExprNodePtr branches = node(kComma, std::move(then), std::move(otherwise));
    return node(kIf, std::move(condition), std::move(branches));
  }

  ExprNodePtr primary() {
    const TokenType type = mType;
    switch (type) {
      case kNumber: {
        // Saved before next, which overwrites mValue if another number follows.
        const double value = mValue;
        next();
        return folded(value);
      }
      // PI enters the tree as an ordinary number, so 2*PI is folded too.
      case kPi: next(); return folded(3.141592653589793);
      case kTrue:
      // Kept as kBoolean and not as a number, so the words may stand where НЕ, И and ИЛИ ask for a
      // boolean.
      case kFalse: next(); return ExprTree::createNode(kBoolean, type == kTrue ? 1.0 : 0.0);
      case kPropertyRef:
      case kExpressionRef: return referenceNode(type);
      case kOpenParen: {
        next();
        ExprNodePtr inner = comparison();
        if (mType != kCloseParen) fail(kMessageParenthesis);
        next();
        // Parentheses leave no node of their own: (1<2) is still a comparison and counts as
        // boolean.
        return inner;
      }
      default: fail(kMessageSyntax);
    }
  }

  ExprNodePtr referenceNode(TokenType type) {
    // Copied before next, which clears the token text.
    const CString name(mToken);
    if (type == kExpressionRef) {
      // The name has to be listed before the check, since hasCycle starts from this list. Checking
      // after each reference stops the parse at the first one that closes a loop.
      mExpr.mReferences.append(name);
      if (mExpr.hasCycle()) fail(kMessageCrossReference);
    }
    next();
    return ExprTree::createNode(type, name);
  }

  RvRsExpression& mExpr;
  const std::u16string& mText;
  RvDbExpressionStorage* mStorage;
  size_t mPos = 0;
  std::u16string mToken;
  TokenType mType = kEnd;
  double mValue = 0.0;
  int mNesting = 0;
};

bool RvRsExpression::isValid(CString* message) {
  assertReadEnabled();
  // These two refusals leave the message untouched, so a caller that shows it should set it
  // beforehand.
  if (mName.IsEmpty() || mText.IsEmpty()) return false;
  // The list holds the names this text references; names of earlier texts would report stale cycles.
  mReferences.removeAll();
  try {
    Parser parser(*this);
    // The root is replaced only after the whole text has been read, so a failed parse leaves the
    // tree as it was. The reference list, by then, holds the names met before the error.
    mTree.setRoot(parser.parse());
    return true;
  } catch (const rvexpr_parse::ParseError& error) {
    if (message) *message = error.message;
    return false;
  }
}

// A cycle: the own name among the names referenced directly or through the referenced expressions'
// lists. Each expression is visited once; names of expressions that no longer exist are skipped.
bool RvRsExpression::hasCycle() const {
  const RvDbExpressionStorage* owner = storage();
  // A list of names still to visit takes the place of recursion, so a long chain of references
  // costs no stack.
  std::vector<CString> pending(mReferences.begin(), mReferences.end());
  std::unordered_set<std::u16string> visited;
  while (!pending.empty()) {
    const CString name = pending.back();
    pending.pop_back();
    // With A using B, B using C and C using A, a check on A takes B, then C, then finds its own
    // name.
    if (name.CompareNoCase(mName) == 0) return true;
    CString folded = name;
    // Names compare without regard to case, so the visited set needs one spelling; otherwise "_a"
    // and "_A" would be followed separately.
    folded.MakeLower();
    // Without a storage nothing can be looked up, and only the names used directly are compared.
    if (!visited.insert(folded.str()).second || !owner) continue;
    const RvRsExpression* referenced = owner->at(name);
    if (!referenced || referenced == this) continue;
    // The lists are used as their last parse left them; nothing is parsed here. Loops that arise
    // later are stopped by the flag in getValue.
    for (const CString& further : referenced->mReferences) pending.push_back(further);
  }
  return false;
}
