#include "RvRsProfileViewLabel.h"

#include "RvDbProfile.h"
#include "RvPfFiling.h"

RvRsProfileViewLabel::RvRsProfileViewLabel(AcDbObject* owner) : RvRsLabel(owner) {}

RvRsProfileViewLabel::RvRsProfileViewLabel(const RvRsProfileViewLabel& other)
    : RvRsLabel(other), mFields(other.mFields) {}

RvRsProfileViewLabel::~RvRsProfileViewLabel() = default;

RvRsProfileViewLabel& RvRsProfileViewLabel::operator=(const RvRsProfileViewLabel& other) {
  if (&other == this) return *this;
  RvRsLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

Adesk::UInt8 RvRsProfileViewLabel::type() const {
  assertReadEnabled();
  return mFields.type;
}

void RvRsProfileViewLabel::setType(Adesk::UInt8 type) {
  if (type != kTypeStationElevation && type != kTypeDepth) return;
  assertWriteEnabled();
  mFields.type = type;
}

AcGePoint2d RvRsProfileViewLabel::positionSE() const {
  assertReadEnabled();
  return mFields.position;
}

void RvRsProfileViewLabel::setPositionSE(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.position = point;
}

AcGePoint2d RvRsProfileViewLabel::startSE() const {
  assertReadEnabled();
  return mFields.start;
}

void RvRsProfileViewLabel::setStartSE(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.start = point;
}

AcGePoint2d RvRsProfileViewLabel::endSE() const {
  assertReadEnabled();
  return mFields.end;
}

void RvRsProfileViewLabel::setEndSE(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.end = point;
}

AcGePoint2d RvRsProfileViewLabel::middleSE() const {
  assertReadEnabled();
  return AcGePoint2d((mFields.start.x + mFields.end.x) / 2.0, (mFields.start.y + mFields.end.y) / 2.0);
}

void RvRsProfileViewLabel::swap() {
  assertWriteEnabled();
  std::swap(mFields.start, mFields.end);
}

AcDbObjectId RvRsProfileViewLabel::profile1() const {
  assertReadEnabled();
  if (mFields.profile1.isNull()) return AcDbObjectId::kNull;
  return rvpffile::idIfOpensAs(mFields.profile1, u"RvDbProfile");
}

void RvRsProfileViewLabel::setProfile1(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.profile1 = id;
}

AcDbObjectId RvRsProfileViewLabel::profile2() const {
  assertReadEnabled();
  if (mFields.profile2.isNull()) return AcDbObjectId::kNull;
  return rvpffile::idIfOpensAs(mFields.profile2, u"RvDbProfile");
}

void RvRsProfileViewLabel::setProfile2(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.profile2 = id;
}

AcDbObjectId RvRsProfileViewLabel::storedProfile1() const {
  assertReadEnabled();
  return mFields.profile1;
}

AcDbObjectId RvRsProfileViewLabel::storedProfile2() const {
  assertReadEnabled();
  return mFields.profile2;
}

void RvRsProfileViewLabel::drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const {
  RvRsLabel::drawLabel(worldDraw, style, labelled);
}

Acad::ErrorStatus RvRsProfileViewLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvRsLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.type);
  filer->writePoint2d(mFields.position);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.profile1));
  filer->writeHardPointerId(AcDbHardPointerId(mFields.profile2));
  filer->writePoint2d(mFields.start);
  filer->writePoint2d(mFields.end);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileViewLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The base part is put back when the own part turns out damaged.
  const RvRsLabel before(*this);
  const auto refuse = [&](Acad::ErrorStatus es) {
    RvRsLabel::operator=(before);
    return es;
  };
  Acad::ErrorStatus es = RvRsLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return refuse(rvpffile::readFailure(filer));
  if (version > kCurrentVersionNumber) return refuse(Acad::eMakeMeProxy);
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  Fields read;
  rvpffile::FieldReader in(filer);
  in.u8(read.type);
  in.point2d(read.position);
  in.hardId(read.profile1, RvDbProfile::desc());
  in.hardId(read.profile2, RvDbProfile::desc());
  in.point2d(read.start);
  in.point2d(read.end);
  if (!in.ok()) return refuse(rvpffile::readFailure(filer));
  mFields = read;
  return filer->filerStatus();
}
