#pragma once
// RvCrSelectedCode: one point or link code that a corridor surface description picks from the assemblies,
// with two flags the command modules keep on it and a spare value. A plain value record: filed by its
// owner without version or base fields.
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"

class AcDbDwgFiler;

class RvCrSelectedCode {
public:
  // Which side of the alignment a code query keeps; any other value keeps both.
  enum SideType : Adesk::Int32 { kBothSides = 0, kLeftSide = 1, kRightSide = 2 };
  // What the code names in the assemblies.
  enum CodeType : Adesk::Int32 { kPointCode = 0, kLinkCode = 1 };

  RvCrSelectedCode() = default;
  explicit RvCrSelectedCode(const CString& code, Adesk::Int32 codeType = kPointCode);
  // Copies all five fields, the spare value included.
  RvCrSelectedCode(const RvCrSelectedCode& other);
  RvCrSelectedCode& operator=(const RvCrSelectedCode& other);

  CString code() const { return mCode; }
  void setCode(const CString& code) { mCode = code; }
  bool firstFlag() const { return mFirstFlag; }
  void setFirstFlag(bool flag) { mFirstFlag = flag; }
  bool secondFlag() const { return mSecondFlag; }
  void setSecondFlag(bool flag) { mSecondFlag = flag; }
  // kPointCode or kLinkCode as filed; other values are kept as they are.
  Adesk::Int32 codeType() const { return mCodeType; }
  void setCodeType(Adesk::Int32 codeType) { mCodeType = codeType; }
  bool isLinkCode() const { return mCodeType == kLinkCode; }
  bool isPointCode() const { return mCodeType == kPointCode; }
  // Copied with the record, never filed.
  Adesk::Int32 spareValue() const { return mSpare; }
  void setSpareValue(Adesk::Int32 value) { mSpare = value; }

  // Code, first flag, second flag, code type; the filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The same items; on any failure the filer's error and the record as it was. The spare value is kept.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mCode;
  bool mFirstFlag = false;
  bool mSecondFlag = false;
  Adesk::Int32 mCodeType = kPointCode;
  Adesk::Int32 mSpare = 0;
};
