#include "RvDbSemanticPropertyGroup.h"

#include "RvFilingChecks.h"
#include "RvRsDataProperty.h"
#include "dbfiler.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbSemanticPropertyGroup, RvDbStyleObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBSEMANTICPROPERTYSET, "RvPresentation|Product Desc: Группа свойств")

RvDbSemanticPropertyGroup::RvDbSemanticPropertyGroup() = default;

RvDbSemanticPropertyGroup::RvDbSemanticPropertyGroup(const RvDbSemanticPropertyGroup& other) : RvDbSemanticPropertyGroup() {
  *this = other;
}

RvDbSemanticPropertyGroup& RvDbSemanticPropertyGroup::operator=(const RvDbSemanticPropertyGroup& other) {
  if (this == &other) return *this;
  RvDbStyleObject::operator=(other);
  mNumbers = other.mNumbers;
  return *this;
}

RvDbSemanticPropertyGroup::~RvDbSemanticPropertyGroup() = default;

int RvDbSemanticPropertyGroup::count() const {
  assertReadEnabled();
  return mNumbers.count();
}

int RvDbSemanticPropertyGroup::at(int index) const {
  assertReadEnabled();
  return mNumbers.at(index);
}

bool RvDbSemanticPropertyGroup::append(int number) {
  assertWriteEnabled();
  return mNumbers.append(number);
}

bool RvDbSemanticPropertyGroup::append(const RvRsDataProperty* definition) {
  return definition && append(definition->number());
}

bool RvDbSemanticPropertyGroup::isExist(int number) const {
  assertReadEnabled();
  return mNumbers.contains(number);
}

bool RvDbSemanticPropertyGroup::movePropertyUp(int index) {
  assertWriteEnabled();
  return mNumbers.moveUp(index);
}

bool RvDbSemanticPropertyGroup::movePropertyDown(int index) {
  assertWriteEnabled();
  return mNumbers.moveDown(index);
}

void RvDbSemanticPropertyGroup::removeAt(int index) {
  assertWriteEnabled();
  mNumbers.removeAt(index);
}

void RvDbSemanticPropertyGroup::removeAll() {
  assertWriteEnabled();
  mNumbers.removeAll();
}

Acad::ErrorStatus RvDbSemanticPropertyGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  mNumbers.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSemanticPropertyGroup::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  mNumbers.removeAll();
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  if ((es = mNumbers.dwgIn(filer)) != Acad::eOk) return es;
  return filer->filerStatus();
}
