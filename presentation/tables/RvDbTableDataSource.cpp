// The data source of a table: a stored set of drawing objects.
#include "RvDbTableDataSource.h"

#include "RvDbEntityDecorator.h"
#include "RvFilingChecks.h"
#include "RvTableSources.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(
    RvDbTableDataSource,
    rvstClass(u"RvDbStyleObject", u"RVDBTABLEDATASOURCE",
              u"\"RvPresentation|Product Desc: Базовый класс описания набора источников данных ведомости\"", 3071))

namespace rvtablesource {
constexpr double kNoValue = -1e20;
}  // namespace rvtablesource

RvDbTableDataSource::RvDbTableDataSource() = default;

RvDbTableDataSource::RvDbTableDataSource(const RvDbTableDataSource& other) : RvDbStyleObject() { *this = other; }

RvDbTableDataSource::~RvDbTableDataSource() = default;

RvDbTableDataSource& RvDbTableDataSource::operator=(const RvDbTableDataSource& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbStyleObject::operator=(other);
  mTypes = other.mTypes;
  mLayers = other.mLayers;
  mIds = other.mIds;
  return *this;
}

CString RvDbTableDataSource::sourceText() const {
  assertReadEnabled();
  return mSourceText;
}
void RvDbTableDataSource::setSourceText(const CString& text) {
  assertWriteEnabled();
  mSourceText = text;
}

AcArray<RvSt::EntityType> RvDbTableDataSource::sourceObjectTypeArray() const {
  assertReadEnabled();
  return mTypes;
}
void RvDbTableDataSource::setSourceObjectTypeArray(const AcArray<RvSt::EntityType>& kinds) {
  assertWriteEnabled();
  if (kinds == mTypes) return;
  mTypes = kinds;
}

AcArray<CString> RvDbTableDataSource::sourceObjectLayerArray() const {
  assertReadEnabled();
  return mLayers;
}
void RvDbTableDataSource::setSourceObjectLayerArray(const AcArray<CString>& layers) {
  assertWriteEnabled();
  if (layers == mLayers) return;
  mLayers = layers;
}

AcDbObjectIdArray RvDbTableDataSource::sourceObjectIdArray() const {
  assertReadEnabled();
  return mIds;
}
void RvDbTableDataSource::setSourceObjectIdArray(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  if (ids == mIds) return;
  mIds = ids;
}

void RvDbTableDataSource::sourceObjectIdArrayAppend(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  for (int i = 0; i < ids.length(); ++i) {
    if (!mIds.contains(ids[i])) mIds.append(ids[i]);
  }
}

void RvDbTableDataSource::sourceObjectIdArrayRemove(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  for (int i = 0; i < ids.length(); ++i) {
    int index = 0;
    if (mIds.find(ids[i], index)) mIds.removeAt(index);
  }
}

AcDbObjectIdArray RvDbTableDataSource::featureEntityIds() const {
  assertReadEnabled();
  return mFeatureEntityIds;
}

void RvDbTableDataSource::updateFeatureEntity() {
  assertWriteEnabled();
  rvtables::collectFeatureEntities(mTypes, mLayers, mIds, mFeatureEntityIds);
}

int RvDbTableDataSource::totalCount() const {
  assertReadEnabled();
  return mFeatureEntityIds.length();
}
double RvDbTableDataSource::totalLength() const { return totalValue(0); }
double RvDbTableDataSource::totalArea() const { return totalValue(1); }

double RvDbTableDataSource::totalValue(int kind) const {
  assertReadEnabled();
  double sum = 0.0;
  for (int i = 0; i < mFeatureEntityIds.length(); ++i) {
    const RvDbEntityDecorator decorator(mFeatureEntityIds[i]);
    const double value = kind != 0 ? decorator.area() : decorator.length3d();
    // An object without a length or an area (the no-value marker) adds nothing.
    if (value == rvtablesource::kNoValue) continue;
    sum += value;
  }
  return sum;
}

Acad::ErrorStatus RvDbTableDataSource::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  return RvDbStyleObject::subErase(erasing);
}

Acad::ErrorStatus RvDbTableDataSource::copyFrom(const AcRxObject* other) { return RvDbStyleObject::copyFrom(other); }

Acad::ErrorStatus RvDbTableDataSource::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeString(mSourceText.GetString());
  filer->writeInt32(mTypes.length());
  for (int i = 0; i < mTypes.length(); ++i) filer->writeInt32(mTypes[i]);
  filer->writeInt32(mLayers.length());
  for (int i = 0; i < mLayers.length(); ++i) filer->writeString(mLayers[i].GetString());
  filer->writeInt32(mIds.length());
  for (int i = 0; i < mIds.length(); ++i) filer->writeSoftPointerId(mIds[i]);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataSource::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  CString text;
  AcArray<RvSt::EntityType> types;
  AcArray<CString> layers;
  AcDbObjectIdArray ids;
  if (!rvfile::readString(filer, text)) return rvfile::readFailure(filer);
  Adesk::Int32 count = 0;
  Acad::ErrorStatus countStatus = rvfile::readCount(filer, count);
  if (countStatus != Acad::eOk) return countStatus;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 kind = 0;
    if (filer->readInt32(&kind) != Acad::eOk) return rvfile::readFailure(filer);
    types.append(static_cast<RvSt::EntityType>(kind));
  }
  countStatus = rvfile::readCount(filer, count);
  if (countStatus != Acad::eOk) return countStatus;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString layer;
    if (!rvfile::readString(filer, layer)) return rvfile::readFailure(filer);
    layers.append(layer);
  }
  countStatus = rvfile::readCount(filer, count);
  if (countStatus != Acad::eOk) return countStatus;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) return rvfile::readFailure(filer);
    ids.append(id);
  }
  mSourceText = text;
  mTypes = types;
  mLayers = layers;
  mIds = ids;
  return filer->filerStatus();
}
