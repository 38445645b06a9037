// Aligned, rotated and radial dimensions.
#include "dbdim.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "acgi.h"
#include "acutads.h"
#include "dbapserv.h"
#include "rvtext.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDimension, AcDbEntity)
ACRX_DXF_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbAlignedDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")

namespace {

constexpr Adesk::UInt32 kDimensionVersion = 1;
constexpr std::u16string_view kMeasurementMark = u"<>";

Acad::ErrorStatus readDimensionVersion(AcDbDwgFiler* f) {
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  return v > kDimensionVersion ? Acad::eMakeMeProxy : Acad::eOk;
}

AcDbDatabase* dimensionDatabase(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

// --- dimension ---------------------------------------------------------------------------------

AcDbDimension::AcDbDimension() = default;
AcDbDimension::~AcDbDimension() = default;

AcGePoint3d AcDbDimension::textPosition() const {
  assertReadEnabled();
  return mDefaultTextPosition ? defaultTextPosition() : mTextPosition;
}
Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& point) {
  assertWriteEnabled();
  mTextPosition = point;
  mDefaultTextPosition = false;
  return Acad::eOk;
}
bool AcDbDimension::isUsingDefaultTextPosition() const { assertReadEnabled(); return mDefaultTextPosition; }
Acad::ErrorStatus AcDbDimension::useDefaultTextPosition() {
  assertWriteEnabled();
  mDefaultTextPosition = true;
  return Acad::eOk;
}
AcGeVector3d AcDbDimension::normal() const { assertReadEnabled(); return mNormal; }
Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}
double AcDbDimension::elevation() const { assertReadEnabled(); return mElevation; }
Acad::ErrorStatus AcDbDimension::setElevation(double elevation) { assertWriteEnabled(); mElevation = elevation; return Acad::eOk; }
ACHAR* AcDbDimension::dimensionText() const { assertReadEnabled(); return acutNewString(mText.c_str()); }
Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text) {
  assertWriteEnabled();
  mText = text != nullptr ? text : u"";
  return Acad::eOk;
}
double AcDbDimension::textRotation() const { assertReadEnabled(); return mTextRotation; }
Acad::ErrorStatus AcDbDimension::setTextRotation(double angle) { assertWriteEnabled(); mTextRotation = angle; return Acad::eOk; }
AcDbObjectId AcDbDimension::dimensionStyle() const { assertReadEnabled(); return mStyle; }
Acad::ErrorStatus AcDbDimension::setDimensionStyle(const AcDbObjectId& style) { assertWriteEnabled(); mStyle = style; return Acad::eOk; }
bool AcDbDimension::isDynamicDimension() const { assertReadEnabled(); return mDynamic; }
Acad::ErrorStatus AcDbDimension::setDynamicDimension(bool on) { assertWriteEnabled(); mDynamic = on; return Acad::eOk; }

Acad::ErrorStatus AcDbDimension::measurement(double& value) const {
  assertReadEnabled();
  value = measure();
  return Acad::eOk;
}

std::u16string AcDbDimension::displayedText() const {
  assertReadEnabled();
  if (mText == u" ") return u"";
  AcDbDatabase* db = dimensionDatabase(this);
  const int precision = db != nullptr ? db->luprec() : 4;
  const std::u16string value = rv::format(u"%.*f", precision, measure());
  if (mText.empty()) return value;
  std::u16string shown = mText;
  const size_t at = shown.find(kMeasurementMark);
  if (at != std::u16string::npos) shown.replace(at, kMeasurementMark.size(), value);
  return shown;
}

void AcDbDimension::drawText(AcGiWorldDraw* mode, const AcGeVector3d& direction) const {
  const std::u16string shown = displayedText();
  if (shown.empty()) return;
  AcDbDatabase* db = dimensionDatabase(this);
  const double height = db != nullptr ? db->textsize() : 2.5;
  AcGeVector3d along = direction.isZeroLength() ? AcGeVector3d::kXAxis : direction.normal();
  if (mTextRotation != 0) along.rotateBy(mTextRotation, mNormal);
  mode->geometry().text(textPosition(), mNormal, along, height, 1.0, 0.0, shown.c_str());
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  transformPoints(xform);
  mTextPosition.transformBy(xform);
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (!n.isZeroLength()) mNormal = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kDimensionVersion);
  f->writePoint3d(mTextPosition);
  f->writeBool(mDefaultTextPosition);
  f->writeVector3d(mNormal);
  f->writeDouble(mElevation);
  f->writeString(mText.c_str());
  f->writeDouble(mTextRotation);
  f->writeHardPointerId(mStyle);
  f->writeBool(mDynamic);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es == Acad::eOk) es = readDimensionVersion(f);
  if (es != Acad::eOk) return es;
  ACHAR* text = nullptr;
  AcDbHardPointerId style;
  f->readPoint3d(&mTextPosition);
  f->readBool(&mDefaultTextPosition);
  f->readVector3d(&mNormal);
  f->readDouble(&mElevation);
  f->readString(&text);
  f->readDouble(&mTextRotation);
  f->readHardPointerId(&style);
  f->readBool(&mDynamic);
  mText = text != nullptr ? text : u"";
  std::free(text);
  mStyle = style;
  return f->filerStatus();
}

// --- aligned -----------------------------------------------------------------------------------

AcDbAlignedDimension::AcDbAlignedDimension() = default;
AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           const AcDbObjectId& dimStyle)
    : mXLine1(xLine1Point), mXLine2(xLine2Point), mDimLine(dimLinePoint) {
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcGePoint3d AcDbAlignedDimension::xLine1Point() const { assertReadEnabled(); return mXLine1; }
Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& p) { assertWriteEnabled(); mXLine1 = p; return Acad::eOk; }
AcGePoint3d AcDbAlignedDimension::xLine2Point() const { assertReadEnabled(); return mXLine2; }
Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& p) { assertWriteEnabled(); mXLine2 = p; return Acad::eOk; }
AcGePoint3d AcDbAlignedDimension::dimLinePoint() const { assertReadEnabled(); return mDimLine; }
Acad::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& p) { assertWriteEnabled(); mDimLine = p; return Acad::eOk; }
double AcDbAlignedDimension::oblique() const { assertReadEnabled(); return mOblique; }
Acad::ErrorStatus AcDbAlignedDimension::setOblique(double angle) { assertWriteEnabled(); mOblique = angle; return Acad::eOk; }

AcGeVector3d AcDbAlignedDimension::measureDirection() const {
  const AcGeVector3d along = mXLine2 - mXLine1;
  return along.isZeroLength() ? AcGeVector3d::kXAxis : along.normal();
}

double AcDbAlignedDimension::measure() const { return std::fabs((mXLine2 - mXLine1).dotProduct(measureDirection())); }

void AcDbAlignedDimension::dimensionLine(AcGePoint3d& from, AcGePoint3d& to) const {
  const AcGeVector3d u = measureDirection();
  from = mDimLine + u * (mXLine1 - mDimLine).dotProduct(u);
  to = mDimLine + u * (mXLine2 - mDimLine).dotProduct(u);
}

AcGePoint3d AcDbAlignedDimension::defaultTextPosition() const {
  AcGePoint3d from, to;
  dimensionLine(from, to);
  return from + (to - from) / 2;
}

Adesk::Boolean AcDbAlignedDimension::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d from, to;
  dimensionLine(from, to);
  const AcGePoint3d dimLine[2] = {from, to};
  const AcGePoint3d extension1[2] = {mXLine1, from};
  const AcGePoint3d extension2[2] = {mXLine2, to};
  mode->geometry().polyline(2, extension1);
  mode->geometry().polyline(2, extension2);
  mode->geometry().polyline(2, dimLine);
  drawText(mode, measureDirection());
  return Adesk::kTrue;
}

void AcDbAlignedDimension::transformPoints(const AcGeMatrix3d& xform) {
  mXLine1.transformBy(xform);
  mXLine2.transformBy(xform);
  mDimLine.transformBy(xform);
}

Acad::ErrorStatus AcDbAlignedDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writePoint3d(mXLine1);
  f->writePoint3d(mXLine2);
  f->writePoint3d(mDimLine);
  f->writeDouble(mOblique);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readPoint3d(&mXLine1);
  f->readPoint3d(&mXLine2);
  f->readPoint3d(&mDimLine);
  f->readDouble(&mOblique);
  return f->filerStatus();
}

// --- rotated -----------------------------------------------------------------------------------

AcDbRotatedDimension::AcDbRotatedDimension() = default;
AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           const ACHAR* dimText, const AcDbObjectId& dimStyle)
    : AcDbAlignedDimension(xLine1Point, xLine2Point, dimLinePoint, dimText, dimStyle), mRotation(rotation) {}
double AcDbRotatedDimension::rotation() const { assertReadEnabled(); return mRotation; }
Acad::ErrorStatus AcDbRotatedDimension::setRotation(double angle) { assertWriteEnabled(); mRotation = angle; return Acad::eOk; }

AcGeVector3d AcDbRotatedDimension::measureDirection() const {
  return AcGeVector3d(std::cos(mRotation), std::sin(mRotation), 0);
}

void AcDbRotatedDimension::transformPoints(const AcGeMatrix3d& xform) {
  AcGeVector3d direction = measureDirection();
  direction.transformBy(xform);
  AcDbAlignedDimension::transformPoints(xform);
  if (!direction.isZeroLength()) mRotation = std::atan2(direction.y, direction.x);
}

Acad::ErrorStatus AcDbRotatedDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbAlignedDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeDouble(mRotation);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbRotatedDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbAlignedDimension::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readDouble(&mRotation);
  return f->filerStatus();
}

// --- radial ------------------------------------------------------------------------------------

AcDbRadialDimension::AcDbRadialDimension() = default;
AcDbRadialDimension::AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint,
                                         double leaderLength, const ACHAR* dimText, const AcDbObjectId& dimStyle)
    : mCenter(center), mChord(chordPoint), mLeader(leaderLength) {
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcGePoint3d AcDbRadialDimension::center() const { assertReadEnabled(); return mCenter; }
Acad::ErrorStatus AcDbRadialDimension::setCenter(const AcGePoint3d& p) { assertWriteEnabled(); mCenter = p; return Acad::eOk; }
AcGePoint3d AcDbRadialDimension::chordPoint() const { assertReadEnabled(); return mChord; }
Acad::ErrorStatus AcDbRadialDimension::setChordPoint(const AcGePoint3d& p) { assertWriteEnabled(); mChord = p; return Acad::eOk; }
double AcDbRadialDimension::leaderLength() const { assertReadEnabled(); return mLeader; }
Acad::ErrorStatus AcDbRadialDimension::setLeaderLength(double length) { assertWriteEnabled(); mLeader = length; return Acad::eOk; }

double AcDbRadialDimension::measure() const { return mCenter.distanceTo(mChord); }

AcGePoint3d AcDbRadialDimension::defaultTextPosition() const {
  const AcGeVector3d out = mChord - mCenter;
  return out.isZeroLength() ? mChord : mChord + out.normal() * mLeader;
}

Adesk::Boolean AcDbRadialDimension::subWorldDraw(AcGiWorldDraw* mode) {
  const AcGePoint3d line[3] = {mCenter, mChord, defaultTextPosition()};
  mode->geometry().polyline(3, line);
  drawText(mode, mChord - mCenter);
  return Adesk::kTrue;
}

void AcDbRadialDimension::transformPoints(const AcGeMatrix3d& xform) {
  mCenter.transformBy(xform);
  mChord.transformBy(xform);
}

Acad::ErrorStatus AcDbRadialDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writePoint3d(mCenter);
  f->writePoint3d(mChord);
  f->writeDouble(mLeader);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbRadialDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readPoint3d(&mCenter);
  f->readPoint3d(&mChord);
  f->readDouble(&mLeader);
  return f->filerStatus();
}
