#include "plan/RvRsPlanEntitySwitch.h"

#include "RvDbSwitch.h"
#include "RvFilingChecks.h"
#include "RvPlanGeometry.h"

using rvplan::kPi;
using rvplan::kTwoPi;

RvRsPlanEntitySwitch::RvRsPlanEntitySwitch(AcDbObject* owner) : RvRsPlanEntity(owner) {}

RvRsPlanEntitySwitch::RvRsPlanEntitySwitch(const RvRsPlanEntitySwitch& other) : RvRsPlanEntity(other) {
  copyFields(other);
}

RvRsPlanEntitySwitch::RvRsPlanEntitySwitch(RvDbSwitch* entity) : RvRsPlanEntity(nullptr) {
  if (!entity) return;
  // The host switch keeps one text (the number), the main line's direction as the base angle, and the
  // four lengths.
  mSwitchType = Adesk::UInt8(entity->switchType());
  mPosition.set(entity->position().x, entity->position().y);
  mNumber = entity->text();
  mTransit = entity->isTransit();
  mItems[A].angle = entity->direction();
  mItems[A].length = entity->lengthA();
  mItems[B].length = entity->lengthB();
  mItems[C].length = entity->lengthC();
  mItems[D].length = entity->lengthD();
}

RvRsPlanEntitySwitch::RvRsPlanEntitySwitch(const AcGePoint2d& position, int transit)
    : RvRsPlanEntity(nullptr), mPosition(position), mTransit(transit != 0) {}

RvRsPlanEntitySwitch& RvRsPlanEntitySwitch::operator=(const RvRsPlanEntitySwitch& other) {
  if (this == &other) return *this;
  RvRsPlanEntity::operator=(other);
  copyFields(other);
  return *this;
}

void RvRsPlanEntitySwitch::copyFields(const RvRsPlanEntitySwitch& other) {
  mSwitchType = other.mSwitchType;
  mTransferType = other.mTransferType;
  mPosition = other.mPosition;
  mNumber = other.mNumber;
  mName = other.mName;
  mDescription = other.mDescription;
  mRailStation = other.mRailStation;
  mTransit = other.mTransit;
  for (int i = 0; i < kItems; ++i) mItems[i] = other.mItems[i];
  mBlockStation = other.mBlockStation;
  mBlockOffset = other.mBlockOffset;
}

AcGePoint2d RvRsPlanEntitySwitch::position() const {
  assertReadEnabled();
  return mPosition;
}
void RvRsPlanEntitySwitch::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled(true, true);
  mPosition = position;
}
double RvRsPlanEntitySwitch::baseAngle() const { return itemAngle(A); }
void RvRsPlanEntitySwitch::setBaseAngle(double angle) { setItemAngle(A, angle); }
double RvRsPlanEntitySwitch::isTransit() const {
  assertReadEnabled();
  return mTransit ? 1.0 : 0.0;
}
void RvRsPlanEntitySwitch::setTransit(int transit) {
  assertWriteEnabled(true, true);
  mTransit = transit != 0;
}
int RvRsPlanEntitySwitch::switchType() const {
  assertReadEnabled();
  return mSwitchType;
}
void RvRsPlanEntitySwitch::setSwitchType(int type) {
  assertWriteEnabled(true, true);
  mSwitchType = Adesk::UInt8(type);
}
int RvRsPlanEntitySwitch::switchTransferType() const {
  assertReadEnabled();
  return mTransferType;
}
void RvRsPlanEntitySwitch::setSwitchTransferType(int type) {
  assertWriteEnabled(true, true);
  mTransferType = Adesk::UInt8(type);
}
CString RvRsPlanEntitySwitch::switchNumber() const { return mNumber; }
void RvRsPlanEntitySwitch::setSwitchNumber(const CString& text) {
  assertWriteEnabled(true, true);
  mNumber = text;
}
CString RvRsPlanEntitySwitch::switchName() const { return mName; }
void RvRsPlanEntitySwitch::setSwitchName(const CString& text) {
  assertWriteEnabled(true, true);
  mName = text;
}
CString RvRsPlanEntitySwitch::switchDescription() const { return mDescription; }
void RvRsPlanEntitySwitch::setSwitchDescription(const CString& text) {
  assertWriteEnabled(true, true);
  mDescription = text;
}
CString RvRsPlanEntitySwitch::switchRailStation() const { return mRailStation; }
void RvRsPlanEntitySwitch::setSwitchRailStation(const CString& text) {
  assertWriteEnabled(true, true);
  mRailStation = text;
}

RvRsPlanEntitySwitch::RvStSwitchItem& RvRsPlanEntitySwitch::at(int i) { return mItems[itemIndex(i)]; }
RvRsPlanEntitySwitch::RvStSwitchItem RvRsPlanEntitySwitch::at(int i) const {
  assertReadEnabled();
  return mItems[itemIndex(i)];
}
double RvRsPlanEntitySwitch::itemLength(int i) const { return at(i).length; }
void RvRsPlanEntitySwitch::setItemLength(int i, double length) {
  assertWriteEnabled(true, true);
  mItems[itemIndex(i)].length = length;
}
double RvRsPlanEntitySwitch::itemAngle(int i) const { return at(i).angle; }
void RvRsPlanEntitySwitch::setItemAngle(int i, double angle) {
  assertWriteEnabled(true, true);
  mItems[itemIndex(i)].angle = angle;
}
double RvRsPlanEntitySwitch::itemDirection(int i) const {
  const double base = itemAngle(A);
  return itemIndex(i) == A ? base : base - itemAngle(i);
}
double RvRsPlanEntitySwitch::itemAzimuth(int i) const { return rvplan::azimuthOf(itemDirection(i)); }
int RvRsPlanEntitySwitch::blockStation() const { return mBlockStation; }
void RvRsPlanEntitySwitch::setBlockStation(int lock) {
  assertWriteEnabled(true, true);
  mBlockStation = lock != 0;
}
int RvRsPlanEntitySwitch::blockOffset() const { return mBlockOffset; }
void RvRsPlanEntitySwitch::setBlockOffset(int lock) {
  assertWriteEnabled(true, true);
  mBlockOffset = lock != 0;
}

RvSt::PlanEntityType RvRsPlanEntitySwitch::type() const { return RvSt::kPlanEntitySwitch; }
AcGePoint2d RvRsPlanEntitySwitch::startPoint(int) const { return position(); }
AcGePoint2d RvRsPlanEntitySwitch::endPoint(int) const { return position(); }
double RvRsPlanEntitySwitch::length(int) const { return 0.0; }

void RvRsPlanEntitySwitch::move(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mPosition += offset;
}
void RvRsPlanEntitySwitch::rotateBy(double angle, const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  mPosition = rvplan::rotated(mPosition, angle, centre);
  mItems[A].angle = rvplan::angleOf(rvplan::unitAt(mItems[A].angle + angle));
}
void RvRsPlanEntitySwitch::flip() {
  assertWriteEnabled(true, true);
  mItems[A].angle = std::fmod(mItems[A].angle + kPi, kTwoPi);
}
RvRsPlanEntity* RvRsPlanEntitySwitch::clone() const { return new RvRsPlanEntitySwitch(*this); }

AcDbEntity* RvRsPlanEntitySwitch::acadEntity() const {
  auto* entity = new RvDbSwitch(AcGePoint3d(mPosition.x, mPosition.y, 0), mTransit);
  entity->setSwitchType(mSwitchType);
  entity->setText(mNumber);
  entity->setDirection(mItems[A].angle);
  entity->setLengthA(mItems[A].length);
  entity->setLengthB(mItems[B].length);
  entity->setLengthC(mItems[C].length);
  entity->setLengthD(mItems[D].length);
  return entity;
}

int RvRsPlanEntitySwitch::getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to,
                                              RvRsPlanEntity*& piece) const {
  piece = nullptr;
  if (rvplan::samePoint(from, to) && rvplan::samePoint(to, mPosition)) {
    auto* copy = new RvRsPlanEntitySwitch(*this);
    copy->mPosition = from;
    piece = copy;
  }
  return 1;
}

int RvRsPlanEntitySwitch::getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first,
                                               RvRsPlanEntity*& second) const {
  first = nullptr;
  second = nullptr;
  if (isNoValue(at)) first = clone();
  return 1;
}

Acad::ErrorStatus RvRsPlanEntitySwitch::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); es != Acad::eOk) return es;
  filer->writeUInt8(mSwitchType);
  filer->writeUInt8(mTransferType);
  filer->writePoint2d(mPosition);
  filer->writeString(mNumber.GetString());
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeString(mRailStation.GetString());
  filer->writeBool(mTransit);
  for (const RvStSwitchItem& item : mItems) {
    filer->writeDouble(item.angle);
    filer->writeDouble(item.length);
    filer->writeBool(item.blockAngle);
    filer->writeBool(item.blockLength);
  }
  filer->writeBool(mBlockStation);
  filer->writeBool(mBlockOffset);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsPlanEntitySwitch::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kVersion, version); es != Acad::eOk) return es;
  RvRsPlanEntitySwitch read(*this);
  if (filer->readUInt8(&read.mSwitchType) != Acad::eOk || filer->readUInt8(&read.mTransferType) != Acad::eOk ||
      filer->readMeasure(&read.mPosition) != Acad::eOk || !rvfile::readString(filer, read.mNumber) ||
      !rvfile::readString(filer, read.mName) || !rvfile::readString(filer, read.mDescription) ||
      !rvfile::readString(filer, read.mRailStation) || filer->readBool(&read.mTransit) != Acad::eOk)
    return rvfile::readFailure(filer);
  for (RvStSwitchItem& item : read.mItems) {
    if (filer->readFinite(&item.angle) != Acad::eOk || filer->readMeasure(&item.length) != Acad::eOk ||
        filer->readBool(&item.blockAngle) != Acad::eOk || filer->readBool(&item.blockLength) != Acad::eOk)
      return rvfile::readFailure(filer);
  }
  if (filer->readBool(&read.mBlockStation) != Acad::eOk || filer->readBool(&read.mBlockOffset) != Acad::eOk)
    return rvfile::readFailure(filer);
  copyFields(read);
  return Acad::eOk;
}

void RvRsPlanEntitySwitch::draw(AcGiWorldDraw*) const { assertReadEnabled(); }
