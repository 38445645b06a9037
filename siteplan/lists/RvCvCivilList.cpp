#include "RvCvCivilList.h"

#include "dbfiler.h"

RvCvCivilList::RvCvCivilList(const ACHAR* name) { setName(name); }

RvCvCivilList& RvCvCivilList::operator=(const RvCvCivilList& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  return *this;
}

int RvCvCivilList::approximateItemCount() const {
  assertReadEnabled();
  makeFeatureDataArray();
  const int count = rowCount();
  clearRows();
  return count;
}

int RvCvCivilList::itemCount() const { return rowCount(); }

bool RvCvCivilList::startCreateTable(RvDbTableStyle*) const {
  makeFeatureDataArray();
  return true;
}

void RvCvCivilList::finishCreateTable(RvDbTableStyle*) const { clearRows(); }

Acad::ErrorStatus RvCvCivilList::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvCvCivilList::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus failed = filer->filerStatus();
    return failed != Acad::eOk ? failed : Acad::eDwgObjectImproperlyRead;
  }
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}
