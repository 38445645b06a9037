#include "RvDbQuantityDataGroup.h"

#include "RvFilingChecks.h"
#include "RvRsQuantityDefinition.h"
#include "dbfiler.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbQuantityDataGroup, RvDbStyleObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBQUANTITYDATAGROUP, "RvPresentation|Product Desc: Группа материалов")

RvDbQuantityDataGroup::RvDbQuantityDataGroup() = default;

RvDbQuantityDataGroup::RvDbQuantityDataGroup(const RvDbQuantityDataGroup& other) : RvDbQuantityDataGroup() {
  *this = other;
}

RvDbQuantityDataGroup& RvDbQuantityDataGroup::operator=(const RvDbQuantityDataGroup& other) {
  if (this == &other) return *this;
  RvDbStyleObject::operator=(other);
  mNumbers = other.mNumbers;
  return *this;
}

RvDbQuantityDataGroup::~RvDbQuantityDataGroup() = default;

int RvDbQuantityDataGroup::count() const {
  assertReadEnabled();
  return mNumbers.count();
}

int RvDbQuantityDataGroup::at(int index) const {
  assertReadEnabled();
  return mNumbers.at(index);
}

bool RvDbQuantityDataGroup::append(int number) {
  assertWriteEnabled();
  return mNumbers.append(number);
}

bool RvDbQuantityDataGroup::append(const RvRsQuantityDefinition* definition) {
  return definition && append(definition->number());
}

bool RvDbQuantityDataGroup::isExist(int number) const {
  assertReadEnabled();
  return mNumbers.contains(number);
}

bool RvDbQuantityDataGroup::moveDefinitionUp(int index) {
  assertWriteEnabled();
  return mNumbers.moveUp(index);
}

bool RvDbQuantityDataGroup::moveDefinitionDown(int index) {
  assertWriteEnabled();
  return mNumbers.moveDown(index);
}

void RvDbQuantityDataGroup::removeAt(int index) {
  assertWriteEnabled();
  mNumbers.removeAt(index);
}

void RvDbQuantityDataGroup::removeAll() {
  assertWriteEnabled();
  mNumbers.removeAll();
}

Acad::ErrorStatus RvDbQuantityDataGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  mNumbers.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbQuantityDataGroup::dwgInFields(AcDbDwgFiler* filer) {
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
