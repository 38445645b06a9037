#include "RvRsNetTrenchDitch.h"

#include <cmath>
#include <iterator>

#include "RvNtTrenchValues.h"

namespace {

// The captions by property index.
const char16_t* const kDitchPropertyNames[] = {
    u"Номер",
    u"Номер колодца",
    u"Имя сети",
    u"Марка колодца",
    u"Диаметр колодца",
    u"A",
    u"B",
    u"Откос",
    u"Высота песчаного основания",
    u"Высота колодца",
    u"Плотность грунта",
    u"Толщина недобора",
    u"Размер рабочей зоны",
    u"Площадь основания",
    u"Площадь верха",
    u"Объем котлована",
    u"Объем колодца",
    u"Объем колодца - объем котлована",
    u"Объем песка",
    u"Объем ручной копки",
    u"Объем механизированной копки",
    u"Объем засыпки",
    u"Объем лишнего грунта",
    u"Вес лишнего грунта",
    u"Периметр",
    u"Описание",
};

// The volume of a pit of depth h with a bottom of P x Q whose walls lean out by run / 2 on each side
// over that depth (the prismoid formula, exact for it).
double pitPrismoid(double h, double p, double q, double run) {
  return h / 6.0 * (p * q + (p + run) * (q + run) + (2.0 * p + run) * (2.0 * q + run));
}

}  // namespace

RvRsNetTrenchDitch::RvRsNetTrenchDitch() : RvRsObject(nullptr) { resetAll(); }

RvRsNetTrenchDitch::~RvRsNetTrenchDitch() = default;

RvDbNetTrench* RvRsNetTrenchDitch::ownerTrench() const { return dynamic_cast<RvDbNetTrench*>(ownerDbObject()); }

bool RvRsNetTrenchDitch::isRoundShaft() const { return std::fabs(mShaftDiameter) > rvnttrench::kTrenchTolerance; }

// ---- colours ----

Acad::ErrorStatus RvRsNetTrenchDitch::setColor(const RvCmColor& color, bool) {
  assertWriteEnabled(true, true);
  mColor = color;
  return Acad::eOk;
}

Acad::ErrorStatus RvRsNetTrenchDitch::setColorIndex(unsigned short colorIndex, bool) {
  assertWriteEnabled(true, true);
  mColor.setColorIndex(colorIndex);
  return Acad::eOk;
}

RvCmColor RvRsNetTrenchDitch::color() const {
  assertReadEnabled();
  return mColor;
}

// ---- the shaft ----

Adesk::Int32 RvRsNetTrenchDitch::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsNetTrenchDitch::setNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}
Adesk::Int32 RvRsNetTrenchDitch::indexInGroup() const { return mIndexInGroup; }
void RvRsNetTrenchDitch::setIndexInGroup(Adesk::Int32 index) { mIndexInGroup = index; }
Adesk::Int32 RvRsNetTrenchDitch::shaftId() const {
  assertReadEnabled();
  return mShaftId;
}
void RvRsNetTrenchDitch::setShaftId(Adesk::Int32 id) {
  assertWriteEnabled(true, true);
  mShaftId = id;
}
Adesk::Int32 RvRsNetTrenchDitch::shaftNumber() const {
  assertReadEnabled();
  return mShaftNumber;
}
void RvRsNetTrenchDitch::setShaftNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mShaftNumber = number;
}
CString RvRsNetTrenchDitch::netName() const {
  assertReadEnabled();
  return mNetName;
}
void RvRsNetTrenchDitch::setNetName(const CString& name) {
  assertWriteEnabled(true, true);
  mNetName = name;
}
CString RvRsNetTrenchDitch::shaftMark() const {
  assertReadEnabled();
  return mShaftMark;
}
void RvRsNetTrenchDitch::setShaftMark(const CString& mark) {
  assertWriteEnabled(true, true);
  mShaftMark = mark;
}
double RvRsNetTrenchDitch::shaftDiameter() const {
  assertReadEnabled();
  return mShaftDiameter;
}
void RvRsNetTrenchDitch::setShaftDiameter(double diameter) {
  assertWriteEnabled(true, true);
  mShaftDiameter = diameter;
  mShaftA = 0.0;
  mShaftB = 0.0;
}
double RvRsNetTrenchDitch::shaftA() const {
  assertReadEnabled();
  return mShaftA;
}
void RvRsNetTrenchDitch::setShaftA(double a) {
  assertWriteEnabled(true, true);
  mShaftA = a;
  mShaftDiameter = 0.0;
}
double RvRsNetTrenchDitch::shaftB() const {
  assertReadEnabled();
  return mShaftB;
}
void RvRsNetTrenchDitch::setShaftB(double b) {
  assertWriteEnabled(true, true);
  mShaftB = b;
  mShaftDiameter = 0.0;
}
double RvRsNetTrenchDitch::shaftHeight() const {
  assertReadEnabled();
  return mShaftHeight;
}
void RvRsNetTrenchDitch::setShaftHeight(double height) {
  assertWriteEnabled(true, true);
  mShaftHeight = height;
}
AcGePoint3d RvRsNetTrenchDitch::shaftPosition() const {
  assertReadEnabled();
  return mShaftPosition;
}
void RvRsNetTrenchDitch::setShaftPosition(const AcGePoint3d& position) {
  assertWriteEnabled(true, true);
  mShaftPosition = position;
}
AcGeVector2d RvRsNetTrenchDitch::direction() const {
  assertReadEnabled();
  return mDirection;
}
void RvRsNetTrenchDitch::setDirection(const AcGeVector2d& direction) {
  assertWriteEnabled(true, true);
  mDirection = direction;
}

// ---- the pit ----

double RvRsNetTrenchDitch::workZone() const {
  assertReadEnabled();
  return mWorkZone;
}
void RvRsNetTrenchDitch::setWorkZone(double zone) {
  assertWriteEnabled(true, true);
  mWorkZone = zone;
}
double RvRsNetTrenchDitch::grade() const {
  assertReadEnabled();
  return mGrade;
}
void RvRsNetTrenchDitch::setGrade(double grade) {
  assertWriteEnabled(true, true);
  mGrade = rvnttrench::flooredGrade(grade);
}
double RvRsNetTrenchDitch::sandBaseHeight() const {
  assertReadEnabled();
  return mSandBaseHeight;
}
void RvRsNetTrenchDitch::setSandBaseHeight(double height) {
  assertWriteEnabled(true, true);
  mSandBaseHeight = height;
}
double RvRsNetTrenchDitch::density() const {
  assertReadEnabled();
  return mDensity;
}
void RvRsNetTrenchDitch::setDensity(double density) {
  assertWriteEnabled(true, true);
  mDensity = density;
}
double RvRsNetTrenchDitch::shortage() const {
  assertReadEnabled();
  return mShortage;
}
void RvRsNetTrenchDitch::setShortage(double shortage) {
  assertWriteEnabled(true, true);
  mShortage = shortage;
}

RvDbNetTrench::BucketType RvRsNetTrenchDitch::bucketType() const {
  assertReadEnabled();
  return mBucketType;
}
RvDbNetTrench::BucketVolumeType RvRsNetTrenchDitch::bucketVolumeType() const {
  assertReadEnabled();
  return mBucketVolumeType;
}
double RvRsNetTrenchDitch::bucketVolume() const {
  assertReadEnabled();
  return mBucketVolume;
}

void RvRsNetTrenchDitch::setBucketType(RvDbNetTrench::BucketType type) {
  assertWriteEnabled(true, true);
  mBucketType = type;
  mShortage = rvnttrench::shortageOnBucketType(type, mBucketVolumeType, mBucketVolume);
}

void RvRsNetTrenchDitch::setBucketVolumeType(RvDbNetTrench::BucketVolumeType volumeType) {
  assertWriteEnabled(true, true);
  mBucketVolumeType = volumeType;
  mShortage = RvDbNetTrench::shortageByBucketParams(mBucketType, volumeType);
}

void RvRsNetTrenchDitch::setBucketVolume(double volume) {
  assertWriteEnabled(true, true);
  mBucketVolume = volume;
  mBucketVolumeType = RvDbNetTrench::kVolumeOther;
  mShortage = RvDbNetTrench::shortageByBucketParams(mBucketType, volume);
}

// ---- outputs ----

double RvRsNetTrenchDitch::bottomArea() const {
  assertReadEnabled();
  return mBottomArea;
}
void RvRsNetTrenchDitch::setBottomArea(double area) {
  assertWriteEnabled(true, true);
  mBottomArea = area;
}
double RvRsNetTrenchDitch::upArea() const {
  assertReadEnabled();
  return mUpArea;
}
void RvRsNetTrenchDitch::setUpArea(double area) {
  assertWriteEnabled(true, true);
  mUpArea = area;
}
double RvRsNetTrenchDitch::ditchVolume() const {
  assertReadEnabled();
  return mDitchVolume;
}
void RvRsNetTrenchDitch::setDitchVolume(double volume) {
  assertWriteEnabled(true, true);
  mDitchVolume = volume;
}
double RvRsNetTrenchDitch::shaftVolume() const {
  assertReadEnabled();
  return mShaftVolume;
}
void RvRsNetTrenchDitch::setShaftVolume(double volume) {
  assertWriteEnabled(true, true);
  mShaftVolume = volume;
}
double RvRsNetTrenchDitch::sandVolume() const {
  assertReadEnabled();
  return mSandVolume;
}
void RvRsNetTrenchDitch::setSandVolume(double volume) {
  assertWriteEnabled(true, true);
  mSandVolume = volume;
}
double RvRsNetTrenchDitch::filingUpVolume() const {
  assertReadEnabled();
  return mFilingUpVolume;
}
void RvRsNetTrenchDitch::setFilingUpVolume(double volume) {
  assertWriteEnabled(true, true);
  mFilingUpVolume = volume;
}
double RvRsNetTrenchDitch::excessVolume() const {
  assertReadEnabled();
  return mExcessVolume;
}
void RvRsNetTrenchDitch::setExcessVolume(double volume) {
  assertWriteEnabled(true, true);
  mExcessVolume = volume;
}
double RvRsNetTrenchDitch::excessWeight() const {
  assertReadEnabled();
  return mExcessWeight;
}
void RvRsNetTrenchDitch::setExcessWeight(double weight) {
  assertWriteEnabled(true, true);
  mExcessWeight = weight;
}
double RvRsNetTrenchDitch::manualDiggingVolume() const {
  assertReadEnabled();
  return mManualDiggingVolume;
}
void RvRsNetTrenchDitch::setManualDiggingVolume(double volume) {
  assertWriteEnabled(true, true);
  mManualDiggingVolume = volume;
}
double RvRsNetTrenchDitch::mechanizedDiggingVolume() const {
  assertReadEnabled();
  return mMechanizedDiggingVolume;
}
void RvRsNetTrenchDitch::setMechanizedDiggingVolume(double volume) {
  assertWriteEnabled(true, true);
  mMechanizedDiggingVolume = volume;
}
double RvRsNetTrenchDitch::perimeter() const {
  assertReadEnabled();
  return mPerimeter;
}
void RvRsNetTrenchDitch::setPerimeter(double perimeter) {
  assertWriteEnabled(true, true);
  mPerimeter = perimeter;
}
double RvRsNetTrenchDitch::deltaVolume() const {
  assertReadEnabled();
  return mDitchVolume - mShaftVolume;
}

// ---- properties ----

CString RvRsNetTrenchDitch::propertyName(PropertyType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(std::size(kDitchPropertyNames))) return CString();
  return CString(kDitchPropertyNames[index]);
}

int RvRsNetTrenchDitch::getProperty(int index, int& value) const {
  assertReadEnabled();
  if (index == kPropertyShaftNumber) {
    value = mShaftNumber;
    return 1;
  }
  if (index != kPropertyNumber) return 0;
  if (mIndexInGroup != -1) {
    value = mIndexInGroup;
    return 1;
  }
  // The position in the trench, counted from 1; 0 outside a trench or for a number it does not hold.
  const RvDbNetTrench* trench = ownerTrench();
  value = (trench != nullptr ? trench->ditchIndexByNumber(mNumber) : -1) + 1;
  return 1;
}

int RvRsNetTrenchDitch::getProperty(int index, double& value) const {
  assertReadEnabled();
  switch (index) {
    case kPropertyShaftDiameter: value = mShaftDiameter; return 1;
    case kPropertyShaftA: value = mShaftA; return 1;
    case kPropertyShaftB: value = mShaftB; return 1;
    case kPropertyGrade: value = mGrade; return 1;
    case kPropertySandBaseHeight: value = mSandBaseHeight; return 1;
    case kPropertyShaftHeight: value = mShaftHeight; return 1;
    case kPropertyDensity: value = mDensity; return 1;
    case kPropertyShortage: value = mShortage; return 1;
    case kPropertyWorkZone: value = mWorkZone; return 1;
    case kPropertyBottomArea: value = mBottomArea; return 1;
    case kPropertyUpArea: value = mUpArea; return 1;
    case kPropertyDitchVolume: value = mDitchVolume; return 1;
    case kPropertyShaftVolume: value = mShaftVolume; return 1;
    case kPropertyDeltaVolume: value = mDitchVolume - mShaftVolume; return 1;
    case kPropertySandVolume: value = mSandVolume; return 1;
    case kPropertyManualDiggingVolume: value = mManualDiggingVolume; return 1;
    case kPropertyMechanizedDiggingVolume: value = mMechanizedDiggingVolume; return 1;
    case kPropertyFilingUpVolume: value = mFilingUpVolume; return 1;
    case kPropertyExcessVolume: value = mExcessVolume; return 1;
    case kPropertyExcessWeight: value = mExcessWeight; return 1;
    case kPropertyPerimeter: value = mPerimeter; return 1;
    default: return 0;
  }
}

int RvRsNetTrenchDitch::getProperty(int index, CString& value) const {
  assertReadEnabled();
  switch (index) {
    case kPropertyNetName: value = mNetName; return 1;
    case kPropertyShaftMark: value = mShaftMark; return 1;
    case kPropertyDescription: value = mDescription; return 1;
    default: return 0;
  }
}

int RvRsNetTrenchDitch::setProperty(int index, const int& value) {
  assertWriteEnabled(true, true);
  if (index != kPropertyShaftNumber) return 0;
  mShaftNumber = value;
  return 1;
}

int RvRsNetTrenchDitch::setProperty(int index, const double& value) {
  assertWriteEnabled(true, true);
  switch (index) {
    case kPropertyShaftDiameter: mShaftDiameter = value; return 1;
    case kPropertyShaftA: mShaftA = value; return 1;
    case kPropertyShaftB: mShaftB = value; return 1;
    // Floored as setGrade floors it: a wall of no slope would give no finite pit.
    case kPropertyGrade: mGrade = rvnttrench::flooredGrade(value); return 1;
    case kPropertySandBaseHeight: mSandBaseHeight = value; return 1;
    case kPropertyShaftHeight: mShaftHeight = value; return 1;
    case kPropertyDensity: mDensity = value; return 1;
    case kPropertyShortage: mShortage = value; return 1;
    case kPropertyWorkZone: mWorkZone = value; return 1;
    case kPropertyBottomArea: mBottomArea = value; return 1;
    case kPropertyUpArea: mUpArea = value; return 1;
    case kPropertyDitchVolume: mDitchVolume = value; return 1;
    case kPropertyShaftVolume: mShaftVolume = value; return 1;
    case kPropertySandVolume: mSandVolume = value; return 1;
    case kPropertyFilingUpVolume: mFilingUpVolume = value; return 1;
    case kPropertyExcessVolume: mExcessVolume = value; return 1;
    case kPropertyExcessWeight: mExcessWeight = value; return 1;
    case kPropertyPerimeter: mPerimeter = value; return 1;
    default: return 0;
  }
}

int RvRsNetTrenchDitch::setProperty(int index, const CString& value) {
  assertWriteEnabled(true, true);
  switch (index) {
    case kPropertyNetName: mNetName = value; return 1;
    case kPropertyShaftMark: mShaftMark = value; return 1;
    case kPropertyDescription: mDescription = value; return 1;
    default: return 0;
  }
}

// ---- copies and resets ----

RvRsNetTrenchDitch* RvRsNetTrenchDitch::getCopy() const {
  assertReadEnabled();
  auto* copy = new RvRsNetTrenchDitch();
  copy->mNumber = mNumber;
  copy->mShaftId = mShaftId;
  copy->mNetName = mNetName;
  copy->mShaftNumber = mShaftNumber;
  copy->mShaftDiameter = mShaftDiameter;
  copy->mShaftA = mShaftA;
  copy->mShaftB = mShaftB;
  copy->mShaftHeight = mShaftHeight;
  copy->mDirection = mDirection;
  copy->copyUserParams(this);
  return copy;
}

void RvRsNetTrenchDitch::copyUserParams(const RvRsNetTrenchDitch* other) {
  assertWriteEnabled(true, true);
  if (other == nullptr) return;
  other->assertReadEnabled();
  mShaftMark = other->mShaftMark;
  mGrade = other->mGrade;
  mSandBaseHeight = other->mSandBaseHeight;
  mDensity = other->mDensity;
  mBucketType = other->mBucketType;
  mBucketVolumeType = other->mBucketVolumeType;
  mBucketVolume = other->mBucketVolume;
  mShortage = other->mShortage;
  mWorkZone = other->mWorkZone;
  mDescription = other->mDescription;
  mColor = other->mColor;
}

void RvRsNetTrenchDitch::resetInputParams() {
  assertWriteEnabled(true, true);
  mNumber = -1;
  mIndexInGroup = -1;
  mShaftId = -1;
  mNetName.Empty();
  mShaftDiameter = 0.0;
  mShaftA = 0.0;
  mShaftB = 0.0;
  mWorkZone = 0.0;
  mShaftHeight = 0.0;
}

void RvRsNetTrenchDitch::resetUserParams() {
  assertWriteEnabled(true, true);
  mShaftMark.Empty();
  mDescription.Empty();
  mGrade = 2.0;
  mSandBaseHeight = 0.0;
  mDensity = 0.0;
  mShortage = 0.0;
  mBucketType = RvDbNetTrench::kBucketNone;
  mBucketVolumeType = RvDbNetTrench::kVolumeOther;
}

void RvRsNetTrenchDitch::resetOutputParams() {
  assertWriteEnabled(true, true);
  mBottomArea = 0.0;
  mUpArea = 0.0;
  mDitchVolume = 0.0;
  mShaftVolume = 0.0;
  mSandVolume = 0.0;
  mFilingUpVolume = 0.0;
  mExcessVolume = 0.0;
  mExcessWeight = 0.0;
  mManualDiggingVolume = 0.0;
  mMechanizedDiggingVolume = 0.0;
  mPerimeter = 0.0;
  mBucketVolume = 0.0;
}

void RvRsNetTrenchDitch::resetAll() {
  resetInputParams();
  resetUserParams();
  resetOutputParams();
}

// ---- calculate ----

void RvRsNetTrenchDitch::calculate() {
  assertWriteEnabled(true, true);
  const bool round = isRoundShaft();
  const double d = mShaftDiameter, h = mShaftHeight, s = mSandBaseHeight, w = mWorkZone, m = mGrade;
  const double a = round ? d : mShaftA, b = round ? d : mShaftB;
  // The pit bottom is P across the shaft by Q along it; the walls of both sides together run out by t.
  const double p = b + 2.0 * w, q = a + 2.0 * w, t = 2.0 * (h + s) / m;
  mBottomArea = q * p;
  mUpArea = (q + t) * (p + t);
  mDitchVolume = pitPrismoid(h + s, p, q, t);
  mShaftVolume = round ? d * rvnttrench::kTrenchPi * d * h * 0.25 : mShaftA * mShaftB * h;
  mSandVolume = pitPrismoid(s, p, q, 2.0 * s / m);
  mFilingUpVolume = mDitchVolume - mShaftVolume - mSandVolume;
  mExcessVolume = mSandVolume + mShaftVolume;
  mExcessWeight = mExcessVolume * mDensity;
  mManualDiggingVolume = pitPrismoid(mShortage, p, q, 2.0 * mShortage / m);
  mMechanizedDiggingVolume = mDitchVolume - mManualDiggingVolume;
  mPerimeter = round ? rvnttrench::kTrenchPi * d : 2.0 * (mShaftA + mShaftB);
  if (RvDbNetTrench* trench = ownerTrench()) trench->setNeedToUpdate(true);
}
