/*
 * Keeps the text, description, visibility flag and two style ids of one code, and files them to
 * and from a DWG record. Getters assert that the object is open for read and setters that it is
 * open for write before they touch a member. dwgOutFields and dwgInFields form a pair, so a field
 * added to one needs the same place and type in the other.
 */
#include "RvRsCorridorCodeStyle.h"

#include "RvDbLabelStyle.h"
#include "RvDbObjectStyle.h"
#include "RvScFiling.h"
#include "dbfiler.h"

RvRsCorridorCodeStyle::RvRsCorridorCodeStyle(AcDbObject* owner) : RvRsObject(owner) {}

// The base part is default constructed first, then operator= copies both the base and the members,
// so the list of copied fields is kept in one place.
RvRsCorridorCodeStyle::RvRsCorridorCodeStyle(const RvRsCorridorCodeStyle& other) : RvRsObject() { *this = other; }

RvRsCorridorCodeStyle::~RvRsCorridorCodeStyle() = default;

RvRsCorridorCodeStyle& RvRsCorridorCodeStyle::operator=(const RvRsCorridorCodeStyle& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mCode = other.mCode;
  mDescription = other.mDescription;
  mVisibility = other.mVisibility;
  mObjectStyleId = other.mObjectStyleId;
  mLabelStyleId = other.mLabelStyleId;
  return *this;
}

CString RvRsCorridorCodeStyle::code() const {
  assertReadEnabled();
  return mCode;
}
CString RvRsCorridorCodeStyle::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsCorridorCodeStyle::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
bool RvRsCorridorCodeStyle::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsCorridorCodeStyle::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}
AcDbObjectId RvRsCorridorCodeStyle::objectStyleId() const {
  assertReadEnabled();
  return mObjectStyleId;
}
void RvRsCorridorCodeStyle::setObjectStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mObjectStyleId = id;
}
AcDbObjectId RvRsCorridorCodeStyle::labelStyleId() const {
  assertReadEnabled();
  return mLabelStyleId;
}
void RvRsCorridorCodeStyle::setLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabelStyleId = id;
}

Acad::ErrorStatus RvRsCorridorCodeStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeString(mCode);
  filer->writeString(mDescription);
  filer->writeBoolean(mVisibility);
  // Both styles are filed as hard pointers, which protects the styles they refer to from being
  // purged while this record exists.
  filer->writeHardPointerId(mObjectStyleId);
  filer->writeHardPointerId(mLabelStyleId);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorCodeStyle::dwgInFields(AcDbDwgFiler* filer) {
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  CString code, description;
  bool visible = true;
  AcDbObjectId objectStyle, labelStyle;
  // Read in the order dwgOutFields writes: code, description, flag, object style, label style.
  in.read(code).read(description).flag(visible).read(objectStyle, RvDbObjectStyle::desc());
  in.read(labelStyle, RvDbLabelStyle::desc());
  // One check covers the whole chain of reads. Members are assigned only below it, so a failed
  // read leaves the style with its former values.
  if (!in.ok()) return in.status();
  mCode = code;
  mDescription = description;
  mVisibility = visible;
  mObjectStyleId = objectStyle;
  mLabelStyleId = labelStyle;
  return Acad::eOk;
}
