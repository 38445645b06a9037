// Aligned, rotated, radial and diametric dimensions.
#include "dbdim.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "DbDxf.h"
#include "DbGraphicsBlock.h"
#include "DbImpl.h"
#include "acgi.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "gitextstyle.h"
#include "rvgifont.h"
#include "acutads.h"
#include "dbapserv.h"
#include "rvtext.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDimension, AcDbEntity)
ACRX_DXF_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DIMENSION,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbAlignedDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        DIMENSION, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DIMENSION,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DIMENSION,
                        "AcDb")

namespace {

// Version 2 added the horizontal rotation and the boolean dimension variables after the version-1
// fields; a version-1 record reads with them at their defaults. Version 3 adds the groups of a file
// kept as read, and is written only for a dimension that keeps any.
constexpr Adesk::UInt32 kDimensionVersion = 3;
constexpr Adesk::UInt32 kDimensionVersionWithoutKept = 2;
constexpr Adesk::UInt32 kDimensionVersionWithoutSwitches = 1;
constexpr std::u16string_view kMeasurementMark = u"<>";
constexpr double kDimensionTextSizeWithoutDatabase = 2.5;

Acad::ErrorStatus readDimensionVersion(AcDbDwgFiler* f, Adesk::UInt32& v) {
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  return v > kDimensionVersion ? Acad::eMakeMeProxy : Acad::eOk;
}

AcDbDatabase* dimensionDatabase(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

Acad::ErrorStatus rvdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* rb);
Acad::ErrorStatus rvdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& out);

// --- dimension ---------------------------------------------------------------------------------

AcDbDimension::AcDbDimension() = default;
AcDbDimension::~AcDbDimension() { acutRelRb(mKeptGroups); }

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
bool AcDbDimension::isUsingDefaultTextPosition() const {
  assertReadEnabled();
  return mDefaultTextPosition;
}
Acad::ErrorStatus AcDbDimension::useDefaultTextPosition() {
  assertWriteEnabled();
  mDefaultTextPosition = true;
  return Acad::eOk;
}
AcGeVector3d AcDbDimension::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}
double AcDbDimension::elevation() const {
  assertReadEnabled();
  return mElevation;
}
Acad::ErrorStatus AcDbDimension::setElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}
ACHAR* AcDbDimension::dimensionText() const {
  assertReadEnabled();
  return acutNewString(mText.c_str());
}
Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text) {
  assertWriteEnabled();
  mText = text != nullptr ? text : u"";
  return Acad::eOk;
}
double AcDbDimension::textRotation() const {
  assertReadEnabled();
  return mTextRotation;
}
Acad::ErrorStatus AcDbDimension::setTextRotation(double angle) {
  assertWriteEnabled();
  mTextRotation = angle;
  return Acad::eOk;
}
AcDbObjectId AcDbDimension::dimensionStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbDimension::setDimensionStyle(const AcDbObjectId& style) {
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}
bool AcDbDimension::isDynamicDimension() const {
  assertReadEnabled();
  return mDynamic;
}
Acad::ErrorStatus AcDbDimension::setDynamicDimension(bool on) {
  assertWriteEnabled();
  mDynamic = on;
  return Acad::eOk;
}
double AcDbDimension::horizontalRotation() const {
  assertReadEnabled();
  return mHorizontalRotation;
}
Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double angle) {
  assertWriteEnabled();
  mHorizontalRotation = angle;
  return Acad::eOk;
}
bool AcDbDimension::dimse1() const {
  assertReadEnabled();
  return mSwitches.dimse1;
}
Acad::ErrorStatus AcDbDimension::setDimse1(bool on) {
  assertWriteEnabled();
  mSwitches.dimse1 = on;
  return Acad::eOk;
}
bool AcDbDimension::dimse2() const {
  assertReadEnabled();
  return mSwitches.dimse2;
}
Acad::ErrorStatus AcDbDimension::setDimse2(bool on) {
  assertWriteEnabled();
  mSwitches.dimse2 = on;
  return Acad::eOk;
}
bool AcDbDimension::dimsd1() const {
  assertReadEnabled();
  return mSwitches.dimsd1;
}
Acad::ErrorStatus AcDbDimension::setDimsd1(bool on) {
  assertWriteEnabled();
  mSwitches.dimsd1 = on;
  return Acad::eOk;
}
bool AcDbDimension::dimsd2() const {
  assertReadEnabled();
  return mSwitches.dimsd2;
}
Acad::ErrorStatus AcDbDimension::setDimsd2(bool on) {
  assertWriteEnabled();
  mSwitches.dimsd2 = on;
  return Acad::eOk;
}
bool AcDbDimension::dimtix() const {
  assertReadEnabled();
  return mSwitches.dimtix;
}
Acad::ErrorStatus AcDbDimension::setDimtix(bool on) {
  assertWriteEnabled();
  mSwitches.dimtix = on;
  return Acad::eOk;
}
bool AcDbDimension::dimtofl() const {
  assertReadEnabled();
  return mSwitches.dimtofl;
}
Acad::ErrorStatus AcDbDimension::setDimtofl(bool on) {
  assertWriteEnabled();
  mSwitches.dimtofl = on;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::measurement(double& value) const {
  assertReadEnabled();
  value = measure();
  return Acad::eOk;
}

std::u16string AcDbDimension::displayedText() const {
  assertReadEnabled();
  if (mText == u" ") return u"";
  AcDbDatabase* db = dimensionDatabase(this);
  const bool angle = measuresAngle();
  const int precision = db != nullptr ? (angle ? db->auprec() : db->luprec()) : (angle ? 0 : 4);
  constexpr double kDegreesPerRadian = 57.295779513082320876798;
  const std::u16string value =
      rv::format(u"%.*f", precision, angle ? measure() * kDegreesPerRadian : measure()) + (angle ? u"°" : u"");
  if (mText.empty()) return value;
  std::u16string shown = mText;
  const size_t at = shown.find(kMeasurementMark);
  if (at != std::u16string::npos) shown.replace(at, kMeasurementMark.size(), value);
  return shown;
}

double AcDbDimension::displayedTextHeight() const {
  AcDbDatabase* db = dimensionDatabase(this);
  return db != nullptr ? db->textsize() : kDimensionTextSizeWithoutDatabase;
}

double AcDbDimension::displayedTextWidth() const { return rvgiTextWidth(displayedText(), displayedTextHeight()); }

void AcDbDimension::drawText(AcGiWorldDraw* mode, const AcGeVector3d& direction) const {
  const std::u16string shown = displayedText();
  if (shown.empty()) return;
  AcGeVector3d along = direction.isZeroLength() ? AcGeVector3d::kXAxis : direction.normal();
  if (mTextRotation != 0) along = AcGeVector3d(AcGeVector3d::kXAxis).rotateBy(mTextRotation, mNormal);
  mode->geometry().text(textPosition(), mNormal, along, displayedTextHeight(), 1.0, 0.0, shown.c_str());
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
  f->writeUInt32(mKeptGroups ? kDimensionVersion : kDimensionVersionWithoutKept);
  f->writePoint3d(mTextPosition);
  f->writeBool(mDefaultTextPosition);
  f->writeVector3d(mNormal);
  f->writeDouble(mElevation);
  f->writeString(mText.c_str());
  f->writeDouble(mTextRotation);
  f->writeHardPointerId(mStyle);
  f->writeBool(mDynamic);
  f->writeDouble(mHorizontalRotation);
  f->writeBool(mSwitches.dimse1);
  f->writeBool(mSwitches.dimse2);
  f->writeBool(mSwitches.dimsd1);
  f->writeBool(mSwitches.dimsd2);
  f->writeBool(mSwitches.dimtix);
  f->writeBool(mSwitches.dimtofl);
  if (mKeptGroups) {
    rvdbWriteResbufChain(f, mKeptGroups);
    // The block that draws it while it is as read; none in the fields it is compared by.
    f->writeHardPointerId(rvdb::comparingPictureFields() ? AcDbObjectId::kNull : rvdbDimensionPicture(this));
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  Adesk::UInt32 version = 0;
  if (es == Acad::eOk) es = readDimensionVersion(f, version);
  if (es != Acad::eOk) return es;
  ACHAR* text = nullptr;
  AcDbHardPointerId style;
  f->readPoint3d(&mTextPosition);
  f->readBool(&mDefaultTextPosition);
  f->readVector3d(&mNormal);
  f->readDouble(&mElevation);
  f->readString(&text);
  f->readDouble(&mTextRotation);
  f->readHardPointerIdOfKind(&style, AcDbDimStyleTableRecord::desc());
  f->readBool(&mDynamic);
  mText = text != nullptr ? text : u"";
  std::free(text);
  mStyle = style;
  double horizontal = 0;
  Switches switches;
  if (version > kDimensionVersionWithoutSwitches) {
    f->readDouble(&horizontal);
    f->readBool(&switches.dimse1);
    f->readBool(&switches.dimse2);
    f->readBool(&switches.dimsd1);
    f->readBool(&switches.dimsd2);
    f->readBool(&switches.dimtix);
    f->readBool(&switches.dimtofl);
  }
  mHorizontalRotation = horizontal;
  mSwitches = switches;
  resbuf* kept = nullptr;
  AcDbHardPointerId picture;
  if (version > kDimensionVersionWithoutKept && f->filerStatus() == Acad::eOk) {
    es = rvdbReadResbufChain(f, kept);
    // The groups of its subclass a file gave, written into DXF as they stand.
    if (es == Acad::eOk && !rvdb::dxfKeptChainSound(kept, false)) es = Acad::eFilerError;
    if (es == Acad::eOk) es = f->readHardPointerId(&picture);
    if (es != Acad::eOk) {
      acutRelRb(kept);
      return es;
    }
  }
  acutRelRb(mKeptGroups);
  mKeptGroups = kept;
  mFiledPicture = picture;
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
AcGePoint3d AcDbAlignedDimension::xLine1Point() const {
  assertReadEnabled();
  return mXLine1;
}
Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& p) {
  assertWriteEnabled();
  mXLine1 = p;
  return Acad::eOk;
}
AcGePoint3d AcDbAlignedDimension::xLine2Point() const {
  assertReadEnabled();
  return mXLine2;
}
Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& p) {
  assertWriteEnabled();
  mXLine2 = p;
  return Acad::eOk;
}
AcGePoint3d AcDbAlignedDimension::dimLinePoint() const {
  assertReadEnabled();
  return mDimLine;
}
Acad::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& p) {
  assertWriteEnabled();
  mDimLine = p;
  return Acad::eOk;
}
double AcDbAlignedDimension::oblique() const {
  assertReadEnabled();
  return mOblique;
}
Acad::ErrorStatus AcDbAlignedDimension::setOblique(double angle) {
  assertWriteEnabled();
  mOblique = angle;
  return Acad::eOk;
}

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

bool AcDbAlignedDimension::textGoesOutside() const {
  if (!isUsingDefaultTextPosition() || dimtix()) return false;
  AcGePoint3d from, to;
  dimensionLine(from, to);
  return displayedTextWidth() > from.distanceTo(to);
}

AcGePoint3d AcDbAlignedDimension::defaultTextPosition() const {
  AcGePoint3d from, to;
  dimensionLine(from, to);
  if (!textGoesOutside()) return from + (to - from) / 2;
  // Beyond the second extension line, one text height clear of it.
  return to + measureDirection() * displayedTextHeight();
}

namespace {

void drawDimensionSegment(AcGiWorldDraw* mode, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  mode->geometry().polyline(2, points);
}

}  // namespace

AcDbObjectId rvdbDimensionPicture(const AcDbDimension* dimension) { return rvdb::pictureOf(dimension); }

// The block is in the drawing's coordinates: drawn as a reference at the origin.
bool AcDbDimension::drawPicture(AcGiWorldDraw* mode) const {
  return rvdb::drawPicture(this, mode, AcGePoint3d::kOrigin);
}

Adesk::Boolean AcDbAlignedDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (drawPicture(mode)) return Adesk::kTrue;
  AcGePoint3d from, to;
  dimensionLine(from, to);
  if (!dimse1()) drawDimensionSegment(mode, mXLine1, from);
  if (!dimse2()) drawDimensionSegment(mode, mXLine2, to);
  if (!textGoesOutside() || dimtofl()) {
    const AcGePoint3d middle = from + (to - from) / 2;
    if (!dimsd1() && !dimsd2()) drawDimensionSegment(mode, from, to);
    else if (!dimsd1()) drawDimensionSegment(mode, from, middle);
    else if (!dimsd2()) drawDimensionSegment(mode, middle, to);
  }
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
double AcDbRotatedDimension::rotation() const {
  assertReadEnabled();
  return mRotation;
}
Acad::ErrorStatus AcDbRotatedDimension::setRotation(double angle) {
  assertWriteEnabled();
  mRotation = angle;
  return Acad::eOk;
}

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

// --- to a point of a circle: radial and diametric ---------------------------------------------------

RvDbChordDimension::RvDbChordDimension(bool chordFiledFirst, const AcGePoint3d& behind, const AcGePoint3d& chord,
                                       double leaderLength)
    : mChordFirst(chordFiledFirst), mBehind(behind), mChord(chord), mLeader(leaderLength) {}
AcGePoint3d RvDbChordDimension::behind() const {
  assertReadEnabled();
  return mBehind;
}
Acad::ErrorStatus RvDbChordDimension::setBehind(const AcGePoint3d& p) {
  assertWriteEnabled();
  mBehind = p;
  return Acad::eOk;
}
AcGePoint3d RvDbChordDimension::chordPoint() const {
  assertReadEnabled();
  return mChord;
}
Acad::ErrorStatus RvDbChordDimension::setChordPoint(const AcGePoint3d& p) {
  assertWriteEnabled();
  mChord = p;
  return Acad::eOk;
}
double RvDbChordDimension::leaderLength() const {
  assertReadEnabled();
  return mLeader;
}
Acad::ErrorStatus RvDbChordDimension::setLeaderLength(double length) {
  assertWriteEnabled();
  mLeader = length;
  return Acad::eOk;
}

double RvDbChordDimension::measure() const { return mBehind.distanceTo(mChord); }

AcGePoint3d RvDbChordDimension::defaultTextPosition() const {
  const AcGeVector3d out = mChord - mBehind;
  return out.isZeroLength() ? mChord : mChord + out.normal() * mLeader;
}

Adesk::Boolean RvDbChordDimension::subWorldDraw(AcGiWorldDraw* mode) {
  if (drawPicture(mode)) return Adesk::kTrue;
  const AcGePoint3d line[3] = {mBehind, mChord, defaultTextPosition()};
  mode->geometry().polyline(3, line);
  drawText(mode, mChord - mBehind);
  return Adesk::kTrue;
}

void RvDbChordDimension::transformPoints(const AcGeMatrix3d& xform) {
  mBehind.transformBy(xform);
  mChord.transformBy(xform);
}

Acad::ErrorStatus RvDbChordDimension::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writePoint3d(mChordFirst ? mChord : mBehind);
  f->writePoint3d(mChordFirst ? mBehind : mChord);
  f->writeDouble(mLeader);
  return f->filerStatus();
}

Acad::ErrorStatus RvDbChordDimension::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(f);
  if (es != Acad::eOk) return es;
  f->readPoint3d(mChordFirst ? &mChord : &mBehind);
  f->readPoint3d(mChordFirst ? &mBehind : &mChord);
  f->readDouble(&mLeader);
  return f->filerStatus();
}

AcDbRadialDimension::AcDbRadialDimension() : RvDbChordDimension(false, AcGePoint3d(), AcGePoint3d(), 0) {}
AcDbRadialDimension::AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint, double leaderLength,
                                         const ACHAR* dimText, const AcDbObjectId& dimStyle)
    : RvDbChordDimension(false, center, chordPoint, leaderLength) {
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcGePoint3d AcDbRadialDimension::center() const { return behind(); }
Acad::ErrorStatus AcDbRadialDimension::setCenter(const AcGePoint3d& p) { return setBehind(p); }

AcDbDiametricDimension::AcDbDiametricDimension() : RvDbChordDimension(true, AcGePoint3d(), AcGePoint3d(), 0) {}
AcDbDiametricDimension::AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint,
                                               double leaderLength, const ACHAR* dimText, const AcDbObjectId& dimStyle)
    : RvDbChordDimension(true, farChordPoint, chordPoint, leaderLength) {
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcGePoint3d AcDbDiametricDimension::farChordPoint() const { return behind(); }
Acad::ErrorStatus AcDbDiametricDimension::setFarChordPoint(const AcGePoint3d& p) { return setBehind(p); }
