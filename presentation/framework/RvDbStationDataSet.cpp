#include "RvDbStationDataSet.h"

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbStationDataSet, rvstClass(u"RvDbStyleObject", u"RVDBSTATIONDATASET",
                                                  u"\"RvPresentation|ProductDesc:Набор пикетажных данных\"", 1))

RvDbStationDataSet::RvDbStationDataSet() = default;

RvDbStationDataSet::RvDbStationDataSet(const RvDbStationDataSet& other) : RvDbStyleObject() { *this = other; }

RvDbStationDataSet::~RvDbStationDataSet() = default;

RvDbStationDataSet& RvDbStationDataSet::operator=(const RvDbStationDataSet& other) {
  assertWriteEnabled(true, true);
  RvDbStyleObject::operator=(other);
  return *this;
}

Acad::ErrorStatus RvDbStationDataSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStationDataSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kVersion) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}
