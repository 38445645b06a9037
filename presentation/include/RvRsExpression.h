#pragma once
// RvRsExpression: a user's named arithmetic or logical expression, owned and filed by an expression
// storage. It combines the values a labelled object publishes ({name}), other expressions ([name]),
// constants and functions; its result is shown like any other value, formatted by a value kind.
// The text is parsed lazily into a tree (constants folded while parsing) that stays until the text
// changes; a failed evaluation never throws and always ends in the no-value marker -1e20.
#include <memory>

#include "RvRsObject.h"
#include "RvStValueTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"

class AcDbObject;
class RvDbExpressionStorage;
class RvStValue;

class RvRsExpression : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersion = 1;
  // The longest name, number or word the language reads; a longer one is an invalid token.
  static constexpr int kMaxTokenLength = 133;
  // The deepest tree the parser builds (nesting and operator chains alike): deeper texts are refused
  // so that neither parsing nor evaluation can exhaust the stack.
  static constexpr int kMaxTreeDepth = 200;
  // The value an evaluation that fails gives.
  static constexpr double kNoValue = -1e20;

  // The language's messages for texts it refuses and computations that fail.
  static constexpr const char16_t* kMessageSyntax = u"Синтаксическая ошибка";
  static constexpr const char16_t* kMessageParenthesis = u"Не закрыта скобка";
  static constexpr const char16_t* kMessageFunctionUse = u"Ошибка использования функции";
  static constexpr const char16_t* kMessageInvalidToken = u"Недопустимая лексема";
  static constexpr const char16_t* kMessageCrossReference = u"Перекрёстная ссылка";
  static constexpr const char16_t* kMessageInvalidArgument = u"Недопустимый аргумент функции";
  static constexpr const char16_t* kMessageDivisionByZero = u"Деление на нуль";

  enum TokenType : int32_t {
    kNumber = 0,
    kPi = 1,
    kPropertyRef = 2,
    kExpressionRef = 3,
    kOpenParen = 4,
    kCloseParen = 5,
    kComma = 6,
    kEnd = 7,
    kBoolean = 8,
    kTrue = 9,
    kFalse = 10,
    kNegate = 11,
    kAcos = 12,
    kAbs,
    kAsin,
    kAtan,
    kCeil,
    kCos,
    kSec,
    kCosh,
    kSech,
    kDeg2Grad,
    kDeg2Rad,
    kExp,
    kFloor,
    kGrad2Deg,
    kGrad2Rad,
    kLog,
    kLog10,
    kPow10,
    kRad2Deg,
    kRad2Grad,
    kRound,
    kSin,
    kCsc,
    kSinh,
    kCsch,
    kSqr,
    kSqrt,
    kTan,
    kCot,
    kTanh,
    kCoth,
    kNot = 43,
    kTrunc = 44,
    kPlus = 45,
    kMinus = 46,
    kMultiply = 47,
    kDivide = 48,
    kPower = 49,
    kEqual = 50,
    kNotEqual = 51,
    kGreater = 52,
    kLess = 53,
    kGreaterEqual = 54,
    kLessEqual = 55,
    kAtan2 = 56,
    kFmod = 57,
    kPow = 58,
    kAnd = 59,
    kOr = 60,
    kMin = 61,
    kMax = 62,
    kIf = 63,
    kInvalid = -1,
  };

  // The parsed form. A node holds a number (numbers and booleans) or a name (references), its type and
  // up to two children: one-argument operations use the left child, two-argument ones both; ЕСЛИ has
  // the condition on the left and a comma node (type 6) with the then-value and the else-value.
  class RvRsExpressionTree {
  public:
    struct RvRsExpressionNode {
      double value = 0.0;
      CString name;
      TokenType type = kNumber;
      std::unique_ptr<RvRsExpressionNode> left;
      std::unique_ptr<RvRsExpressionNode> right;
      int depth = 1;  // levels of the subtree below and including this node
    };
    using NodePtr = std::unique_ptr<RvRsExpressionNode>;

    RvRsExpressionTree() = default;
    RvRsExpressionTree(const RvRsExpressionTree& other);
    RvRsExpressionTree& operator=(const RvRsExpressionTree& other);
    virtual ~RvRsExpressionTree();

    static NodePtr createNode(TokenType type, NodePtr left = nullptr, NodePtr right = nullptr);
    static NodePtr createNode(TokenType type, double value, NodePtr left = nullptr, NodePtr right = nullptr);
    static NodePtr createNode(TokenType type, const CString& name, NodePtr left = nullptr, NodePtr right = nullptr);
    static NodePtr deepCopyNode(const RvRsExpressionNode* node);

    const RvRsExpressionNode* root() const { return mRoot.get(); }
    void setRoot(NodePtr root) { mRoot = std::move(root); }
    void deleteTree() { mRoot.reset(); }
    bool isEmpty() const { return !mRoot; }

  private:
    NodePtr mRoot;
  };

  RvRsExpression();
  RvRsExpression(const RvRsExpression& other);
  RvRsExpression& operator=(const RvRsExpression& other);
  ~RvRsExpression() override;

  CString name() const;
  CString description() const;
  CString expression() const;
  // False for an empty name, without a storage, or when another expression of the storage has the
  // name; "_" is put in front of a name without it; a change of letter case alone keeps the name.
  bool setName(const CString& name);
  void setDescription(const CString& description);
  // A text equal to the current one without regard to case changes nothing; another text drops the tree.
  void setExpression(const CString& text);
  RvSt::ValueType type() const;
  // Refuses kinds below Double.
  bool setType(RvSt::ValueType type);
  RvDbExpressionStorage* storage() const;

  // Parses the text and keeps the tree; false with the Russian message on failure, false without a
  // message for an empty name or text.
  bool isValid(CString* message = nullptr);
  // Evaluates; false and kNoValue when the text does not parse or any part of the evaluation fails.
  bool getValue(double& value);
  // For boolean results only: 1 for a nonzero result, else 0; false (value untouched) otherwise.
  bool getValue(int& value);
  // 1 when the text is not empty, parses and gives a boolean.
  int isBooleanResult();
  // A new value (owned by the caller) of the result kind named with the expression name; null for a
  // boolean result or a kind that has no value.
  RvStValue* valueFormat();

  // Names of the expressions the last parse met, in the order met.
  const AcArray<CString>& referenceList() const { return mReferences; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  RvRsExpression(const CString* name, AcDbObject* owner);
  friend class RvDbExpressionStorage;

private:
  class Parser;
  friend class Parser;
  bool ensureParsed();
  bool evaluate(const RvRsExpressionTree::RvRsExpressionNode* node, double& value);
  bool referenceValue(const CString& name, double& value);
  static bool dataReferenceValue(RvDbExpressionStorage& owner, const CString& name, double& value);
  bool hasCycle() const;
  static bool isBooleanNode(const RvRsExpressionTree::RvRsExpressionNode* node);
  static bool isUnaryType(TokenType type);
  static bool isBinaryType(TokenType type);
  // The result of an operation; null on success, else the message of its error.
  static const char16_t* applyUnary(TokenType type, double x, double& result);
  static const char16_t* applyBinary(TokenType type, double a, double b, double& result);

  CString mName;
  CString mDescription;
  CString mText;
  RvSt::ValueType mType = RvSt::kValueDouble;
  RvRsExpressionTree mTree;
  AcArray<CString> mReferences;
  bool mEvaluating = false;  // guards a chain of references that loops back (after renames)
};
