#include "RvDbLabelSet.h"

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbLabelSet, RvDbStyleObject, AcDb::kDHL_1800, AcDb::kMReleaseCurrent, 3071, RVDBLABELSET,
                        "RvPresentation|ProductDesc:Набор подписей")

RvDbLabelSet::RvDbLabelSet() = default;

RvDbLabelSet::RvDbLabelSet(const RvDbLabelSet& other) : RvDbStyleObject() { *this = other; }

RvDbLabelSet::~RvDbLabelSet() = default;

RvDbLabelSet& RvDbLabelSet::operator=(const RvDbLabelSet& other) {
  RvDbStyleObject::operator=(other);
  return *this;
}

Acad::ErrorStatus RvDbLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return rvfile::writeVersionOnly(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return rvfile::readVersionOnly(filer, kCurrentVersionNumber);
}
