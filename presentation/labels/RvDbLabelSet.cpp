#include "RvDbLabelSet.h"

#include "dbfiler.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbLabelSet, RvDbStyleObject, AcDb::kDHL_1800, AcDb::kMReleaseCurrent, 3071, RVDBLABELSET,
                        "RvPresentation|Product Desc: Набор подписей")

RvDbLabelSet::RvDbLabelSet() = default;

RvDbLabelSet::RvDbLabelSet(const RvDbLabelSet& other) : RvDbStyleObject() { *this = other; }

RvDbLabelSet::~RvDbLabelSet() = default;

RvDbLabelSet& RvDbLabelSet::operator=(const RvDbLabelSet& other) {
  if (this != &other) RvDbStyleObject::operator=(other);
  return *this;
}

Acad::ErrorStatus RvDbLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus failed = filer->filerStatus();
    return failed != Acad::eOk ? failed : Acad::eDwgObjectImproperlyRead;
  }
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}
