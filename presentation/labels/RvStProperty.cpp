#include "RvStProperty.h"

#include "RvFilingChecks.h"
#include "dbsymtb.h"

RvStProperty::RvStProperty(AcDbObject* owner) : RvRsObject(owner) {}

RvStProperty::RvStProperty(const RvStProperty& other) : RvRsObject(nullptr) { *this = other; }

RvStProperty& RvStProperty::operator=(const RvStProperty& other) {
  RvRsObject::operator=(other);
  mLocked = other.mLocked;
  mOverridden = other.mOverridden;
  mOverrideable = other.mOverrideable;
  return *this;
}

bool RvStProperty::locked() const {
  assertReadEnabled();
  return mLocked;
}
void RvStProperty::setLocked(bool value) {
  assertWriteEnabled(true, true);
  mLocked = value;
}
bool RvStProperty::overridden() const {
  assertReadEnabled();
  return mOverridden;
}
void RvStProperty::setOverridden(bool value) {
  assertWriteEnabled(true, true);
  mOverridden = value;
}
bool RvStProperty::overrideable() const {
  assertReadEnabled();
  return mOverrideable;
}
void RvStProperty::setOverrideable(bool value) {
  assertWriteEnabled(true, true);
  mOverrideable = value;
}

Acad::ErrorStatus RvStProperty::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return Acad::eFilerError;
  filer->writeBool(mLocked);
  filer->writeBool(mOverridden);
  filer->writeBool(mOverrideable);
  return filer->filerStatus();
}

Acad::ErrorStatus RvStProperty::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return Acad::eFilerError;
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  bool flags[3] = {mLocked, mOverridden, mOverrideable};
  for (bool& flag : flags) {
    if (filer->readBool(&flag) != Acad::eOk) return rvfile::readFailure(filer);
  }
  mLocked = flags[0];
  mOverridden = flags[1];
  mOverrideable = flags[2];
  return filer->filerStatus();
}

namespace rvprop {
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, double value) { return filer->writeDouble(value); }
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const CString& value) { return filer->writeString(value); }
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, unsigned value) { return filer->writeUInt32(value); }
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, bool value) { return filer->writeBool(value); }
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const RvCmColor& value) { return value.dwgOut(filer); }
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, int value) { return filer->writeInt32(value); }
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const AcDbObjectId& value) {
  return filer->writeHardPointerId(AcDbHardPointerId(value));
}

namespace {
// Reads one value through the filer's reader of its type; the failure status when it fails.
template <class Stored, class Read>
Acad::ErrorStatus readThrough(AcDbDwgFiler* filer, Stored& value, Read read) {
  Stored got = value;
  if ((filer->*read)(&got) != Acad::eOk) return rvfile::readFailure(filer);
  value = got;
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus readValue(AcDbDwgFiler* filer, double& value) {
  return readThrough(filer, value, &AcDbDwgFiler::readDouble);
}
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, CString& value) {
  return rvfile::readString(filer, value) ? Acad::eOk : rvfile::readFailure(filer);
}
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, unsigned& value) {
  Adesk::UInt32 got = value;
  if (filer->readUInt32(&got) != Acad::eOk) return rvfile::readFailure(filer);
  value = got;
  return Acad::eOk;
}
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, bool& value) {
  return readThrough(filer, value, &AcDbDwgFiler::readBool);
}
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, RvCmColor& value) { return value.dwgIn(filer); }
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, int& value) {
  Adesk::Int32 got = value;
  if (filer->readInt32(&got) != Acad::eOk) return rvfile::readFailure(filer);
  value = got;
  return Acad::eOk;
}
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, AcDbObjectId& value, AcRxClass* kind) {
  AcDbHardPointerId got;
  if (filer->readHardPointerIdOfKind(&got, kind) != Acad::eOk) return rvfile::readFailure(filer);
  value = got;
  return Acad::eOk;
}

namespace {
template <class Record>
bool openedRecordName(const AcDbObjectId& id, CString& name) {
  Record* record = nullptr;
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk || !record) return false;
  const ACHAR* text = nullptr;
  name = record->getName(text) == Acad::eOk && text ? CString(text) : CString();
  record->close();
  return true;
}
}  // namespace

CString recordName(const AcDbObjectId& id, RecordKind kind) {
  CString name;
  switch (kind) {
    case RecordKind::kLayer:
      if (openedRecordName<AcDbLayerTableRecord>(id, name)) return name;
      break;
    case RecordKind::kLinetype:
      if (openedRecordName<AcDbLinetypeTableRecord>(id, name)) return name;
      break;
    case RecordKind::kTextStyle:
      if (openedRecordName<AcDbTextStyleTableRecord>(id, name)) return name;
      break;
    case RecordKind::kBlock:
      if (openedRecordName<AcDbBlockTableRecord>(id, name)) return name;
      return u"**НЕТ**";
  }
  return u"**ERROR**";
}

AcRxClass* recordClass(RecordKind kind) {
  switch (kind) {
    case RecordKind::kLayer: return AcDbLayerTableRecord::desc();
    case RecordKind::kLinetype: return AcDbLinetypeTableRecord::desc();
    case RecordKind::kTextStyle: return AcDbTextStyleTableRecord::desc();
    case RecordKind::kBlock: return AcDbBlockTableRecord::desc();
  }
  return nullptr;
}

RvCmColor byLayerColor() {
  RvCmColor color;
  color.setColorIndex(256);
  return color;
}
}  // namespace rvprop
