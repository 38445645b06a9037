#include "RvAgFiling.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbObjectStyle.h"
#include "dbfiler.h"

RvRsCorridorStyleSetCode::RvRsCorridorStyleSetCode(AcDbObject* owner, RvDbCorridorStyleSet* set, const CString& code)
    : RvRsObject(owner), mCode(code), mSet(set) {}

RvRsCorridorStyleSetCode::RvRsCorridorStyleSetCode(const RvRsCorridorStyleSetCode& other)
    : RvRsObject(other),
      mCode(other.mCode),
      mDescription(other.mDescription),
      mVisibility(other.mVisibility),
      mObjectStyleId(other.mObjectStyleId),
      mSet(other.mSet) {}

RvRsCorridorStyleSetCode::~RvRsCorridorStyleSetCode() = default;

RvRsCorridorStyleSetCode& RvRsCorridorStyleSetCode::operator=(const RvRsCorridorStyleSetCode& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mCode = other.mCode;
  mDescription = other.mDescription;
  mVisibility = other.mVisibility;
  mObjectStyleId = other.mObjectStyleId;
  return *this;
}

CString RvRsCorridorStyleSetCode::code() const {
  assertReadEnabled();
  return mCode;
}

CString RvRsCorridorStyleSetCode::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvRsCorridorStyleSetCode::setDescription(const CString& text) {
  assertWriteEnabled();
  mDescription = text;
}

bool RvRsCorridorStyleSetCode::visibility() const {
  assertReadEnabled();
  return mVisibility;
}

void RvRsCorridorStyleSetCode::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}

AcDbObjectId RvRsCorridorStyleSetCode::objectStyleId() const {
  assertReadEnabled();
  return mObjectStyleId;
}

void RvRsCorridorStyleSetCode::setObjectStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mObjectStyleId = id;
}

Acad::ErrorStatus RvRsCorridorStyleSetCode::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(filer->writeUInt32(kCurrentVersionNumber));
  filer->writeString(mCode);
  filer->writeString(mDescription);
  filer->writeBool(mVisibility);
  filer->writeHardPointerId(mObjectStyleId);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorStyleSetCode::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  CString code;
  CString description;
  bool visible = true;
  AcDbObjectId styleId;
  RVAG_FILING_TRY(rvagfile::readText(filer, code));
  RVAG_FILING_TRY(rvagfile::readText(filer, description));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, visible));
  RVAG_FILING_TRY(rvagfile::readHardId(filer, styleId, RvDbObjectStyle::desc()));
  mCode = code;
  mDescription = description;
  mVisibility = visible;
  mObjectStyleId = styleId;
  return filer->filerStatus();
}
