#include "RvDbStyleCopyHelper.h"

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbStyleCopyHelper, rvstClass(u"AcDbObject", u"RVDBSTYLECOPYHELPER",
                                                   u"\"RvPresentation|Product Desc: Помощник копирования стилей\"", 1))

namespace {
constexpr int kIdGrowth = 8;
}  // namespace

RvDbStyleCopyHelper::RvDbStyleCopyHelper() { ids.setGrowLength(kIdGrowth); }

RvDbStyleCopyHelper::~RvDbStyleCopyHelper() = default;

Acad::ErrorStatus RvDbStyleCopyHelper::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(ids.length());
  for (int i = 0; i < ids.length(); ++i) filer->writeHardPointerId(AcDbHardPointerId(ids[i]));
  filer->writeHardPointerId(AcDbHardPointerId(id));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStyleCopyHelper::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  Adesk::Int32 count = 0;
  if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
  AcDbObjectIdArray read;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbHardPointerId entry;
    if (filer->readHardPointerId(&entry) != Acad::eOk) return rvfile::readFailure(filer);
    read.append(entry);
  }
  AcDbHardPointerId single(id);
  if (version >= kCurrentVersionNumber && filer->readHardPointerId(&single) != Acad::eOk)
    return rvfile::readFailure(filer);
  ids = read;
  id = single;
  return filer->filerStatus();
}
