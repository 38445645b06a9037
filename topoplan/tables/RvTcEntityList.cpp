#include "RvTcEntityList.h"

#include "RvDbEntityDecorator.h"
#include "RvTcListSupport.h"
#include "dbfiler.h"

RvTcEntityList::RvTcEntityList(const ACHAR* name, RvSt::EntityLocalizatonType kind, RvSt::TableDataSourceType source) {
  setName(name);
  setSourceType(source);
  AcArray<RvSt::EntityType> kinds;
  RvDbEntityDecorator::entityLocalizationGetTypeArray(kind, kinds);
  setSourceObjectTypeArray(kinds);
}

RvTcEntityList& RvTcEntityList::operator=(const RvTcEntityList& other) {
  if (this == &other) return *this;
  RvDbTableData::operator=(other);
  return *this;
}

int RvTcEntityList::approximateItemCount() const {
  updateFeatureEntityIdArrayBeforeStartCreate();
  return featureEntityIdArray().length();
}

void RvTcEntityList::prepareGathering(RvDbTableStyle* style) const {
  rvtclist::useTableReference(style);
  updateFeatureEntityIdArrayBeforeStartCreate();
}

CString RvTcEntityList::listDrawingName() const { return rvtclist::drawingNameOf(*this); }

AcDbObjectId RvTcEntityList::listedObject(int index) const {
  const AcDbObjectIdArray& ids = featureEntityIdArray();
  return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

int RvTcEntityList::layout_FeatureGetDataObjectInfo(const RvTcEntityList* list, AcDbObjectId& id) {
  id = list != nullptr ? list->currentObjectId() : AcDbObjectId::kNull;
  return 1;
}

Acad::ErrorStatus RvTcEntityList::writeListHead(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return rvtclist::writeListVersion(filer);
}

Acad::ErrorStatus RvTcEntityList::readListHead(AcDbDwgFiler* filer, Adesk::UInt32& version) {
  const Acad::ErrorStatus es = RvDbTableData::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return rvtclist::readListVersion(filer, version);
}

Acad::ErrorStatus RvTcEntityList::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeListHead(filer);
}

Acad::ErrorStatus RvTcEntityList::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  return readListHead(filer, version);
}
