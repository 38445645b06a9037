#include "RvDbGeologyAquifer.h"

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologySite.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "dbobjptr.h"

RVST_DEFINE_MEMBERS(RvDbGeologyAquifer,
                    rvgoClass(u"RvDbStyleObject", u"RVDBGEOLOGYWATERLAYER", u"Водоносный горизонт", true))

RvDbGeologyAquifer::RvDbGeologyAquifer() = default;

RvDbGeologyAquifer::RvDbGeologyAquifer(const RvDbGeologyAquifer& other)
    : RvDbStyleObject(other), mSiteId(other.mSiteId) {}

RvDbGeologyAquifer::~RvDbGeologyAquifer() = default;

RvDbGeologyAquifer& RvDbGeologyAquifer::operator=(const RvDbGeologyAquifer& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  mSiteId = other.mSiteId;
  return *this;
}

AcDbObjectId RvDbGeologyAquifer::geologySiteId() const {
  assertReadEnabled();
  return mSiteId;
}
void RvDbGeologyAquifer::setGeologySiteId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSiteId = id;
}

void RvDbGeologyAquifer::updateReferences() {
  assertReadEnabled();
  AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
  if (site.openStatus() == Acad::eOk) site->aquiferAppend(objectId());
}

Acad::ErrorStatus RvDbGeologyAquifer::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleObject::subErase(erasing);
  if (es != Acad::eOk || isUndoing()) return es;
  // The site erasing its aquifers is open already; the aquifer still leaves its boreholes.
  AcDbObjectPointer<RvDbGeologySite> opened;
  RvDbGeologySite* site = nullptr;
  if (!mSiteId.isNull() && idParenForErase() == mSiteId) {
    site = RvDbGeologySite::cast(parenForErase());
  } else if (opened.open(mSiteId, AcDb::kForWrite) == Acad::eOk) {
    site = opened.object();
    if (erasing) {
      site->aquiferRemove(objectId());
    } else {
      site->aquiferAppend(objectId());
    }
  }
  if (site == nullptr || !erasing) return Acad::eOk;
  for (const AcDbObjectId& boreholeId : site->boreholeObjectIdArray()) {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForWrite);
    if (borehole.openStatus() == Acad::eOk) borehole->aquiferRemove(objectId());
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyAquifer::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mSiteId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyAquifer::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledFields kept = filedFields();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  AcDbObjectId site = mSiteId;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version >= 1) {
    in.read(site, RvDbGeologySite::desc());
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledFields(std::move(kept));
    return es;
  }
  mSiteId = site;
  return filer->filerStatus();
}
