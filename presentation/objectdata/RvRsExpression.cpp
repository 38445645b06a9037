// The expression record: names, texts, filing and the evaluation of the parsed tree.
#include "RvRsExpression.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "RvDbExpressionStorage.h"
#include "RvFilingChecks.h"
#include "RvStObjectDataManager.h"
#include "RvStSemanticDataManager.h"
#include "rvutSymbolTables.h"
#include "rvstValueFactory.h"

using Node = RvRsExpression::RvRsExpressionTree::RvRsExpressionNode;
using NodePtr = RvRsExpression::RvRsExpressionTree::NodePtr;

// ---- tree ----

RvRsExpression::RvRsExpressionTree::RvRsExpressionTree(const RvRsExpressionTree& other)
    : mRoot(deepCopyNode(other.mRoot.get())) {}

// The self-assignment test only saves a needless copy. Otherwise the new tree is complete before
// the old root is released, so the two trees never share nodes.
RvRsExpression::RvRsExpressionTree& RvRsExpression::RvRsExpressionTree::operator=(const RvRsExpressionTree& other) {
  if (this != &other) mRoot = deepCopyNode(other.mRoot.get());
  return *this;
}

RvRsExpression::RvRsExpressionTree::~RvRsExpressionTree() = default;

// Every node is made here, so depth is right by construction: a leaf has 1, and a + b * c has 3,
// since the product has 2 and the sum adds one. The parser compares this number with its limit.
NodePtr RvRsExpression::RvRsExpressionTree::createNode(TokenType type, NodePtr left, NodePtr right) {
  auto node = std::make_unique<Node>();
  node->type = type;
  // The children's depths have to be read before the moves below, which leave both pointers null.
  // A missing child counts as 0.
  const int below = std::max(left ? left->depth : 0, right ? right->depth : 0);
  node->depth = below + 1;
  node->left = std::move(left);
  node->right = std::move(right);
  return node;
}

NodePtr RvRsExpression::RvRsExpressionTree::createNode(TokenType type, double value, NodePtr left, NodePtr right) {
  NodePtr node = createNode(type, std::move(left), std::move(right));
  node->value = value;
  return node;
}

NodePtr RvRsExpression::RvRsExpressionTree::createNode(TokenType type, const CString& name, NodePtr left,
                                                       NodePtr right) {
  NodePtr node = createNode(type, std::move(left), std::move(right));
  node->name = name;
  return node;
}

// The depth of a tree is bounded by the parser, so the recursion here is bounded too.
NodePtr RvRsExpression::RvRsExpressionTree::deepCopyNode(const RvRsExpressionNode* node) {
  if (!node) return nullptr;
  // Children are copied first, and createNode works out the depth again from them, so it needs no
  // copying of its own.
  NodePtr copy = createNode(node->type, deepCopyNode(node->left.get()), deepCopyNode(node->right.get()));
  copy->value = node->value;
  copy->name = node->name;
  return copy;
}

// ---- record ----

RvRsExpression::RvRsExpression() = default;

// The name is stored exactly as given; the leading underscore is added in setName only. A null
// pointer leaves the name empty, and isValid refuses an expression without a name.
RvRsExpression::RvRsExpression(const CString* name, AcDbObject* owner) : RvRsObject(owner) {
  if (name) mName = *name;
}

// The tree is copied node by node, so each record owns its own. mEvaluating is left out because it
// describes a getValue call running on one particular object.
RvRsExpression::RvRsExpression(const RvRsExpression& other)
    : RvRsObject(other),
      mName(other.mName),
      mDescription(other.mDescription),
      mText(other.mText),
      mType(other.mType),
      mTree(other.mTree),
      mReferences(other.mReferences) {}

RvRsExpression& RvRsExpression::operator=(const RvRsExpression& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mDescription = other.mDescription;
  mText = other.mText;
  mType = other.mType;
  mTree = other.mTree;
  // The references have to travel with the tree: ensureParsed does not parse again while a tree
  // exists, so a list left behind would stay wrong for hasCycle.
  mReferences = other.mReferences;
  return *this;
}

RvRsExpression::~RvRsExpression() = default;

CString RvRsExpression::name() const {
  assertReadEnabled();
  return mName;
}

CString RvRsExpression::description() const {
  assertReadEnabled();
  return mDescription;
}

CString RvRsExpression::expression() const {
  assertReadEnabled();
  return mText;
}

RvSt::ValueType RvRsExpression::type() const {
  assertReadEnabled();
  return mType;
}

// The result is null when the owner is not an expression storage, so callers test it before use.
RvDbExpressionStorage* RvRsExpression::storage() const { return RvDbExpressionStorage::cast(ownerDbObject()); }

bool RvRsExpression::setName(const CString& name) {
  assertWriteEnabled();
  RvDbExpressionStorage* owner = storage();
  // Without a storage the name cannot be checked for duplicates, so the change is refused.
  if (name.IsEmpty() || !owner) return false;
  // Stored names begin with an underscore: "Area" becomes "_Area", while "_Area" stays as it is.
  // The checks below have to use this final form.
  const CString wanted = name[0] == u'_' ? name : CString(u"_") + name;
  // The present name is accepted before the storage is asked about duplicates. A name differing
  // only in case also succeeds, but the stored spelling stays.
  if (wanted.CompareNoCase(mName) == 0) return true;
  if (owner->isExist(wanted)) return false;
  mName = wanted;
  return true;
}

void RvRsExpression::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}

void RvRsExpression::setExpression(const CString& text) {
  assertWriteEnabled();
  // Text that differs only in case counts as unchanged: the old spelling, the tree and the
  // references all stay.
  if (text.CompareNoCase(mText) == 0) return;
  mText = text;
  // ensureParsed takes any tree it finds as the parse of the current text, so a new text must drop
  // the old tree or getValue would go on computing the old formula.
  mTree.deleteTree();
  // The names met in the old text no longer stand in it: a cycle check must not see them.
  mReferences.removeAll();
}

// Kinds below Double cannot show a number; kinds above the last one do not fit the filed byte.
bool RvRsExpression::setType(RvSt::ValueType type) {
  assertWriteEnabled();
  if (type < RvSt::kValueDouble || type > RvSt::kValueTime) return false;
  mType = type;
  return true;
}

// Parsing is put off until a result is needed, and the tree is then kept for later calls. A text
// that fails to parse leaves no tree behind here, so it is read again on the next call.
bool RvRsExpression::ensureParsed() {
  if (mText.IsEmpty()) return false;
  if (!mTree.isEmpty()) return true;
  return isValid(nullptr);
}

// A text that cannot be parsed gives 0, the same answer as a numeric one; isValid tells the two
// apart.
int RvRsExpression::isBooleanResult() {
  assertReadEnabled();
  if (!ensureParsed()) return 0;
  return isBooleanNode(mTree.root()) ? 1 : 0;
}

RvStValue* RvRsExpression::valueFormat() {
  assertReadEnabled();
  // A boolean result has no format. A text that does not parse also passes this test and gets the
  // default value of mType.
  if (isBooleanResult()) return nullptr;
  return rvstDefaultValue(mType, mName.GetString(), nullptr);
}

bool RvRsExpression::getValue(double& value) {
  assertReadEnabled();
  // Set before any test, so a caller that ignores the return value finds kNoValue and not a
  // leftover number.
  value = kNoValue;
  // A chain of references that loops back (possible after renames) fails instead of recursing forever.
  if (mEvaluating || !ensureParsed()) return false;
  // With A using B and B using A, A sets its flag, B asks A again, and that inner call returns
  // false at once. The failure then travels back through B to A, and each clears its own flag on
  // the way.
  mEvaluating = true;
  double result = 0.0;
  const bool ok = evaluate(mTree.root(), result);
  mEvaluating = false;
  if (ok) value = result;
  return ok;
}

bool RvRsExpression::getValue(int& value) {
  assertReadEnabled();
  // On failure this overload leaves the caller's value untouched, unlike the one for double. A
  // numeric expression is refused even when its result is 0 or 1.
  if (!isBooleanResult()) return false;
  double result = 0.0;
  if (!getValue(result)) return false;
  value = result != 0.0 ? 1 : 0;
  return true;
}

// ---- evaluation ----

bool RvRsExpression::isBooleanNode(const RvRsExpressionTree::RvRsExpressionNode* node) {
  if (!node) return false;
  switch (node->type) {
    case kBoolean:
    case kNot:
    case kEqual:
    case kNotEqual:
    case kGreater:
    case kLess:
    case kGreaterEqual:
    case kLessEqual:
    case kAnd:
    case kOr: return true;
    // The node under right holds the two branches. Looking at the second is enough, because the
    // parser refuses an IF whose branches differ in kind.
    case kIf: return node->right && isBooleanNode(node->right->right.get());
    default: return false;
  }
}

namespace rvexpr_math {
constexpr double kSmall = 1e-10;
constexpr double kPiNumber = 3.141592653589793;

const char16_t* invalidArgument() { return RvRsExpression::kMessageInvalidArgument; }

// The cosine as the language shows it: 0 when it is below kSmall in magnitude (so COS(PI/2) is 0).
double languageCos(double x) {
  const double c = std::cos(x);
  return std::fabs(c) < kSmall ? 0.0 : c;
}
}  // namespace rvexpr_math

// Returns null on success and otherwise the message to show, leaving r unwritten. The parser
// passes the message on when it folds constants; evaluate only tests for null. Angles are in
// radians.
const char16_t* RvRsExpression::applyUnary(TokenType type, double x, double& r) {
  using namespace rvexpr_math;
  switch (type) {
    case kNegate: r = -x; return nullptr;
    case kAcos:
      if (x < -1.0 || x > 1.0) return invalidArgument();
      r = std::acos(x);
      return nullptr;
    case kAbs: r = std::fabs(x); return nullptr;
    case kAsin:
      if (x < -1.0 || x > 1.0) return invalidArgument();
      r = std::asin(x);
      return nullptr;
    case kAtan: r = std::atan(x); return nullptr;
    case kCeil: r = std::ceil(x); return nullptr;
    case kCos: r = languageCos(x); return nullptr;
    case kSec:
      // The raw cosine is tested: in doubles the cosine of PI/2 is about 6e-17, not 0, so a
      // comparison with zero would let a huge result through.
      if (std::fabs(std::cos(x)) < kSmall) return invalidArgument();
      r = 1.0 / std::cos(x);
      return nullptr;
    case kCosh: r = std::cosh(x); return nullptr;
    // The hyperbolic cosine is at least 1, so this division needs no test, unlike those for CSCH
    // and COTH.
    case kSech: r = 1.0 / std::cosh(x); return nullptr;
    // 90 degrees are 100 grads, hence the factor 0.9: DEG2GRAD(90) gives 100 and GRAD2DEG(100)
    // gives 90.
    case kDeg2Grad: r = x / 0.9; return nullptr;
    case kDeg2Rad: r = x * kPiNumber / 180.0; return nullptr;
    case kExp: r = std::exp(x); return nullptr;
    case kFloor: r = std::floor(x); return nullptr;
    case kGrad2Deg: r = x * 0.9; return nullptr;
    case kGrad2Rad: r = x * 0.9 * kPiNumber / 180.0; return nullptr;
    case kLog:
      if (x <= 0.0) return invalidArgument();
      r = std::log(x);
      return nullptr;
    case kLog10:
      if (x <= 0.0) return invalidArgument();
      r = std::log10(x);
      return nullptr;
    case kPow10: r = std::pow(x, 10.0); return nullptr;
    case kRad2Deg: r = x * 180.0 / kPiNumber; return nullptr;
    case kRad2Grad: r = x * 180.0 / (0.9 * kPiNumber); return nullptr;
    // Halves go up, towards positive infinity: 2.5 gives 3, but -2.5 gives floor(-2.0), which is
    // -2.
    case kRound: r = std::floor(x + 0.5); return nullptr;
    case kSin: r = std::sin(x); return nullptr;
    case kCsc:
      if (std::fabs(std::sin(x)) < kSmall) return invalidArgument();
      r = 1.0 / std::sin(x);
      return nullptr;
    case kSinh: r = std::sinh(x); return nullptr;
    case kCsch:
      if (std::fabs(std::sinh(x)) < kSmall) return invalidArgument();
      r = 1.0 / std::sinh(x);
      return nullptr;
    case kSqr: r = x * x; return nullptr;
    case kSqrt:
      if (x < 0.0) return invalidArgument();
      r = std::sqrt(x);
      return nullptr;
    case kTan:
      if (std::fabs(std::cos(x)) < kSmall) return invalidArgument();
      r = std::sin(x) / std::cos(x);
      return nullptr;
    case kCot:
      // cos/sin: defined wherever the sine is not zero, and 0 where the cosine is (COT(PI/2) is 0).
      if (std::fabs(std::sin(x)) < kSmall) return invalidArgument();
      r = languageCos(x) / std::sin(x);
      return nullptr;
    case kTanh: r = std::tanh(x); return nullptr;
    case kCoth:
      if (std::fabs(std::tanh(x)) < kSmall) return invalidArgument();
      r = 1.0 / std::tanh(x);
      return nullptr;
    case kNot: r = x == 0.0 ? 1.0 : 0.0; return nullptr;
    // Truncated in doubles: every magnitude keeps its integer part (no 32-bit overflow).
    case kTrunc: r = std::trunc(x); return nullptr;
    default: return kMessageSyntax;
  }
}

// Follows the same convention as applyUnary: null means that r was set. Comparisons and logic give
// exactly 1.0 or 0.0.
const char16_t* RvRsExpression::applyBinary(TokenType type, double a, double b, double& r) {
  switch (type) {
    case kPlus: r = a + b; return nullptr;
    case kMinus: r = a - b; return nullptr;
    case kMultiply: r = a * b; return nullptr;
    case kDivide:
      // Only an exact zero is refused; a tiny divisor goes through and gives a large quotient.
      if (b == 0.0) return kMessageDivisionByZero;
      r = a / b;
      return nullptr;
    case kPower:
    case kPow: r = std::pow(a, b); return nullptr;
    case kEqual: r = a == b ? 1.0 : 0.0; return nullptr;
    case kNotEqual: r = a != b ? 1.0 : 0.0; return nullptr;
    case kGreater: r = a > b ? 1.0 : 0.0; return nullptr;
    case kLess: r = a < b ? 1.0 : 0.0; return nullptr;
    case kGreaterEqual: r = a >= b ? 1.0 : 0.0; return nullptr;
    case kLessEqual: r = a <= b ? 1.0 : 0.0; return nullptr;
    // The first argument is the ordinate: ATAN2(1, 0) is PI/2.
    case kAtan2: r = std::atan2(a, b); return nullptr;
    // The remainder takes the sign of the first argument: FMOD(-7, 3) is -1.
    case kFmod: r = std::fmod(a, b); return nullptr;
    case kAnd: r = (a != 0.0 && b != 0.0) ? 1.0 : 0.0; return nullptr;
    case kOr: r = (a != 0.0 || b != 0.0) ? 1.0 : 0.0; return nullptr;
    case kMin: r = std::min(a, b); return nullptr;
    case kMax: r = std::max(a, b); return nullptr;
    default: return kMessageSyntax;
  }
}

// These tests rely on the order of the TokenType values. A new operation must be placed inside the
// right range and also get a case in applyUnary or applyBinary, or it ends in the syntax message.
bool RvRsExpression::isUnaryType(TokenType type) { return type >= kNegate && type <= kTrunc; }
bool RvRsExpression::isBinaryType(TokenType type) { return type >= kPlus && type <= kMax; }

// Walks the tree depth first and gives up at the first part that fails. No message is kept, so the
// caller learns only that there is no value.
bool RvRsExpression::evaluate(const RvRsExpressionTree::RvRsExpressionNode* node, double& value) {
  if (!node) return false;
  const TokenType type = node->type;
  if (type == kNumber || type == kBoolean || type == kPi) {
    value = type == kPi ? rvexpr_math::kPiNumber : node->value;
    return true;
  }
  if (type == kPropertyRef) return referenceValue(node->name, value);
  if (type == kExpressionRef) {
    RvDbExpressionStorage* owner = storage();
    // The target is looked up by name on each evaluation, so an expression removed after the parse
    // makes this one fail instead of leaving a dangling pointer. Its getValue parses it if needed
    // and guards against loops.
    RvRsExpression* target = owner ? owner->at(node->name) : nullptr;
    return target && target->getValue(value);
  }
  if (type == kIf) {
    // Only the branch taken is evaluated, so ЕСЛИ(x=0, 0, 1/x) works for x = 0.
    double condition = 0.0;
    // The condition is the left child; right is a kComma node holding both branches. That node is
    // read only through its parent and is never evaluated itself.
    if (!node->right || !evaluate(node->left.get(), condition)) return false;
    return evaluate(condition != 0.0 ? node->right->left.get() : node->right->right.get(), value);
  }
  if (isUnaryType(type)) {
    double x = 0.0;
    return evaluate(node->left.get(), x) && applyUnary(type, x, value) == nullptr;
  }
  if (isBinaryType(type)) {
    double a = 0.0;
    double b = 0.0;
    // Both operands are always computed, for AND and OR too. A condition such as И({x}!=0,
    // 1/{x}>1) therefore fails for x = 0, where an IF would not.
    if (!evaluate(node->right.get(), b) || !evaluate(node->left.get(), a)) return false;
    return applyBinary(type, a, b, value) == nullptr;
  }
  return false;
}

namespace rvexpr_refs {
// A referenced value: a 32-bit integer or a double counts as itself, any other kind as 0.
double variantNumber(const COleVariant& variant) {
  if (variant.vt == VT_I4) return static_cast<double>(variant.lVal);
  if (variant.vt == VT_R8) return variant.dblVal;
  return 0.0;
}

// The semantic value of the object in the working drawing.
bool semanticValue(const AcDbObjectId& object, const CString& property, COleVariant& value) {
  return RvStSemanticDataManager::instance()->getValue(object, property, value, rvdbGetDb());
}
}  // namespace rvexpr_refs

bool RvRsExpression::referenceValue(const CString& name, double& value) {
  RvDbExpressionStorage* owner = storage();
  if (!owner) return false;
  if (name.Find(u"SD:") >= 0 || name.Find(u"OD:") >= 0) return dataReferenceValue(*owner, name, value);
  const RvDbExpressionStorage::ValueCallback& getValue = owner->expressionGetValueFunc();
  if (!getValue) return false;
  COleVariant variant;
  if (getValue(name, variant, nullptr) == 0) return false;
  value = rvexpr_refs::variantNumber(variant);
  return true;
}

// A semantic ("SD:property") or object-data ("OD:set:property") value of the object the storage's
// data-object callback names. A set missing from the drawing counts as 0.
bool RvRsExpression::dataReferenceValue(RvDbExpressionStorage& owner, const CString& name, double& value) {
  const RvDbExpressionStorage::DataObjectInfoCallback& dataObject = owner.expressionGetDataObjectInfoFunc();
  AcDbObjectId object;
  // Without a callback or an object the reference fails, and the whole expression with it; it does
  // not count as 0.
  if (!dataObject || dataObject(object) == 0 || object.isNull()) return false;
  const CString rest = name.Mid(3);
  COleVariant variant;
  if (name.Find(u"SD:") >= 0) {
    if (!rvexpr_refs::semanticValue(object, rest, variant)) return false;
    value = rvexpr_refs::variantNumber(variant);
    return true;
  }
  // The first colon ends the set's name: "OD:Walls:Area" leaves "Walls:Area", which gives the set
  // "Walls" and the property "Area". Further colons belong to the property.
  const int colon = rest.Find(u':');
  if (colon < 0) return false;
  RvStObjectDataManager* manager = RvStObjectDataManager::instance();
  const AcDbObjectId set = manager->propertySetIdByName(rest.Left(colon), rvdbGetDb());
  if (set.isNull()) {
    value = 0.0;
    return true;
  }
  if (!manager->getValue(object, set, rest.Mid(colon + 1), variant)) return false;
  value = rvexpr_refs::variantNumber(variant);
  return true;
}

// ---- filing ----

Acad::ErrorStatus RvRsExpression::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersion);
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeString(mText.GetString());
  filer->writeUInt8(static_cast<Adesk::UInt8>(mType));
  return filer->filerStatus();
}

// A damaged record (a failed read or a kind that cannot show a number) leaves the expression as it was.
Acad::ErrorStatus RvRsExpression::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  // Data of a newer layout is not interpreted; this status has the database keep the object as a
  // proxy.
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  if (version != kCurrentVersion) return filer->filerStatus();
  // Everything is read into locals first and assigned only once the last field has been read and
  // checked.
  CString name, description, text;
  Adesk::UInt8 kind = 0;
  if (!rvfile::readString(filer, name) || !rvfile::readString(filer, description) || !rvfile::readString(filer, text) ||
      filer->readUInt8(&kind) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  if (kind < RvSt::kValueDouble || kind > RvSt::kValueTime) return Acad::eDwgObjectImproperlyRead;
  mName = name;
  mDescription = description;
  mText = text;
  mType = static_cast<RvSt::ValueType>(kind);
  // The filer can also read into a live record, as undo does, so whatever was parsed from the
  // former text must go.
  mTree.deleteTree();
  mReferences.removeAll();
  return filer->filerStatus();
}
