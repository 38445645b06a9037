#include "RvDbLabelSet.h"

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbLabelSet, rvstClass(u"RvDbStyleObject", u"RVDBLABELSET",
                                            u"\"RvPresentation|ProductDesc:Набор подписей\"", 3071))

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
