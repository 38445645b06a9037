/*
 * Holds one code with its type and two flags, copies it, and files it through a DWG filer. Writing
 * and reading must keep the same order (string, two bools, 32-bit integer), because the stream is
 * read back by position.
 */
#include "RvCrSelectedCode.h"

#include "RvScFiling.h"
#include "dbfiler.h"

RvCrSelectedCode::RvCrSelectedCode(const CString& code, Adesk::Int32 codeType) : mCode(code), mCodeType(codeType) {}

RvCrSelectedCode::RvCrSelectedCode(const RvCrSelectedCode& other) { *this = other; }

RvCrSelectedCode& RvCrSelectedCode::operator=(const RvCrSelectedCode& other) {
  if (&other == this) return *this;
  mCode = other.mCode;
  mFirstFlag = other.mFirstFlag;
  mSecondFlag = other.mSecondFlag;
  mCodeType = other.mCodeType;
  mSpare = other.mSpare;
  return *this;
}

Acad::ErrorStatus RvCrSelectedCode::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeString(mCode);
  filer->writeBool(mFirstFlag);
  filer->writeBool(mSecondFlag);
  filer->writeInt32(mCodeType);
  // A failed write is passed on, never reported as success.
  return filer->filerStatus();
}

Acad::ErrorStatus RvCrSelectedCode::dwgInFields(AcDbDwgFiler* filer) {
  rvscfile::Reader in(filer);
  // Values land in locals first and reach the members only after the reader reports success, so a
  // failed read leaves the object unchanged.
  CString code;
  bool first = false, second = false;
  Adesk::Int32 codeType = kPointCode;
  in.read(code).read(first).read(second).read(codeType);
  if (!in.ok()) return in.status();
  mCode = code;
  mFirstFlag = first;
  mSecondFlag = second;
  mCodeType = codeType;
  return Acad::eOk;
}
