#include "RvDbStorage.h"

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbStorage, rvstClass(u"RvDbStyleObject", u"RvDbStorage",
                                           u"\"RvPresentation|Product Desc: Базовое хранилище значений\"", 1))

RvDbStorage::RvDbStorage() = default;

RvDbStorage::RvDbStorage(const RvDbStorage& other) : RvDbStyleObject(other) {}

RvDbStorage& RvDbStorage::operator=(const RvDbStorage& other) {
  assertWriteEnabled(true, true);
  RvDbStyleObject::operator=(other);
  return *this;
}

RvDbStorage::~RvDbStorage() = default;

Acad::ErrorStatus RvDbStorage::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  return RvDbStyleObject::subErase(erasing);
}

Acad::ErrorStatus RvDbStorage::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return rvfile::writeVersionOnly(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbStorage::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return rvfile::readVersionOnly(filer, kCurrentVersionNumber);
}
