/*
 * Keeps a switch as a position, a direction, a cross angle and four lengths, and shows it as two
 * straight lines. outline turns these numbers into points; drawing and extents both take their
 * points from it, so the box follows what is drawn. The DWG and DXF methods file the same fields
 * in the same order, and each reader has to match its writer.
 */
#include "RvDbSwitch.h"

#include <cmath>
#include <cstdlib>

#include "acgi.h"
#include "rvobFiling.h"

namespace {
constexpr Adesk::UInt16 kSwitchVersion = 1;
}

ACRX_DXF_DEFINE_MEMBERS(RvDbSwitch, RvDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBSWITCH, RvKernel)

RvDbSwitch::RvDbSwitch() = default;
// The members not named here keep the values the class declaration gives them.
RvDbSwitch::RvDbSwitch(const AcGePoint3d& position, bool transit) : mPosition(position), mTransit(transit) {}
RvDbSwitch::~RvDbSwitch() = default;

// Generates a getter and setter pair for one member. The setter's assert comes before the
// assignment because assertWriteEnabled also records the old state for undo. Values are stored
// without a range check.
#define RV_SWITCH_FIELD(GET, SET, TYPE, MEMBER) \
  TYPE RvDbSwitch::GET() const {                \
    assertReadEnabled();                        \
    return MEMBER;                              \
  }                                             \
  void RvDbSwitch::SET(TYPE value) {            \
    assertWriteEnabled();                       \
    MEMBER = value;                             \
  }
RV_SWITCH_FIELD(isTransit, setTransit, bool, mTransit)
RV_SWITCH_FIELD(switchType, setSwitchType, int, mType)
RV_SWITCH_FIELD(direction, setDirection, double, mDirection)
RV_SWITCH_FIELD(crossAngle, setCrossAngle, double, mCrossAngle)
RV_SWITCH_FIELD(lengthA, setLengthA, double, mA)
RV_SWITCH_FIELD(lengthB, setLengthB, double, mB)
RV_SWITCH_FIELD(lengthC, setLengthC, double, mC)
RV_SWITCH_FIELD(lengthD, setLengthD, double, mD)
#undef RV_SWITCH_FIELD

AcGePoint3d RvDbSwitch::position() const {
  assertReadEnabled();
  return mPosition;
}
// Takes its argument by reference, where the macro's setters take theirs by value; the order of
// assert and assignment is the same.
void RvDbSwitch::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
}
CString RvDbSwitch::text() const {
  assertReadEnabled();
  return mText;
}
void RvDbSwitch::setText(const CString& text) {
  assertWriteEnabled();
  mText = text;
}

CString RvDbSwitch::typeString() const { return CString(u"RvDbSwitch"); }
RvSt::EntityType RvDbSwitch::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbSwitch); }

Acad::ErrorStatus RvDbSwitch::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The base class data comes first in the stream, and dwgInFields has to call the same base or
  // everything after it would be misread.
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kSwitchVersion)) != Acad::eOk) return es;
  filer->writePoint3d(mPosition);
  filer->writeBool(mTransit);
  filer->writeInt32(mType);
  filer->writeString(static_cast<const ACHAR*>(mText));
  // This order is the layout of the record's tail and must equal the list in dwgInFields; swapping
  // two entries in one place alone would silently exchange their values.
  for (double v : {mDirection, mCrossAngle, mA, mB, mC, mD}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSwitch::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kSwitchVersion)) != Acad::eOk) return es;
  filer->readMeasure(&mPosition);
  filer->readBool(&mTransit);
  filer->readInt32(&mType);
  // The characters are copied into mText before the buffer is freed. A null pointer gives an empty
  // text, and std::free accepts null.
  ACHAR* s = nullptr;
  filer->readString(&s);
  mText = s != nullptr ? s : u"";
  std::free(s);
  // The list holds addresses, so each read lands in the member itself; a list of values would fill
  // temporary copies.
  for (double* v : {&mDirection, &mCrossAngle, &mA, &mB, &mC, &mD}) filer->readFinite(v);
  return filer->filerStatus();
}

// DXF: 10 position, 290 transit, 90 kind, 1 text, 40 to 45 direction, cross angle and lengths A to D.
Acad::ErrorStatus RvDbSwitch::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbSwitch", kSwitchVersion);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  filer->writeBool(AcDb::DxfCode(290), mTransit);
  filer->writeInt32(AcDb::DxfCode(90), mType);
  filer->writeString(AcDb::kDxfText, static_cast<const ACHAR*>(mText));
  // The code advances with the list, so an entry's place decides its group: mDirection gets 40, mA
  // 42 and mD 45.
  int code = 40;
  for (double v : {mDirection, mCrossAngle, mA, mB, mC, mD}) filer->writeDouble(AcDb::DxfCode(code++), v);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSwitch::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbSwitch", kSwitchVersion);
  if (es != Acad::eOk) return es;
  // One buffer serves all the groups below, so each value is taken out before the next read
  // overwrites it.
  resbuf rb;
  if (!rvob::readDxfTriple(filer, 10, mPosition)) return filer->filerStatus();
  if (!rvob::readDxfGroup(filer, 290, rb)) return filer->filerStatus();
  mTransit = rb.resval.rint != 0;
  if (!rvob::readDxfGroup(filer, 90, rb)) return filer->filerStatus();
  mType = rb.resval.rlong;
  if (!rvob::readDxfGroup(filer, 1, rb)) return filer->filerStatus();
  mText = rb.resval.rstring;
  // Counts up in step with the list, as in dxfOutFields; the two lists must keep the same order.
  int code = 40;
  for (double* v : {&mDirection, &mCrossAngle, &mA, &mB, &mC, &mD}) {
    if (!rvob::readDxfGroup(filer, code++, rb)) return filer->filerStatus();
    *v = rb.resval.rreal;
  }
  return filer->filerStatus();
}

// Angles are in radians, counter-clockwise from the x axis, and the points all keep the height of
// mPosition. With position (0,0), direction 0, cross angle pi/2 and lengths A 10, B 15, C 4, D 6,
// the centre is (10,0), the main end (25,0) and the branch end (10,10).
void RvDbSwitch::outline(AcGePoint3d& start, AcGePoint3d& centre, AcGePoint3d& mainEnd, AcGePoint3d& branchEnd) const {
  const AcGeVector3d main(std::cos(mDirection), std::sin(mDirection), 0);
  const AcGeVector3d branch(std::cos(mDirection + mCrossAngle), std::sin(mDirection + mCrossAngle), 0);
  start = mPosition;
  centre = mPosition + main * mA;
  mainEnd = centre + main * mB;
  // mC and mD only count as a sum here; how it is split between them does not change the drawing.
  branchEnd = centre + branch * (mC + mD);
}

Adesk::Boolean RvDbSwitch::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcGePoint3d start, centre, mainEnd, branchEnd;
  outline(start, centre, mainEnd, branchEnd);
  // The centre needs no vertex of its own here, since it lies on the straight line through start
  // and mainEnd.
  const AcGePoint3d mainLine[2] = {start, mainEnd};
  const AcGePoint3d branchLine[2] = {centre, branchEnd};
  mode->geometry().polyline(2, mainLine);
  mode->geometry().polyline(2, branchLine);
  // kTrue tells the graphics system that the drawing is complete and no separate pass for each
  // viewport is needed.
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbSwitch::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeVector3d ex = AcGeVector3d::kXAxis;
  // A vector ignores the translation part, so a plain move leaves ex at (1,0) and adds 0 to the
  // direction. A quarter turn gives (0,1), and atan2 adds pi/2.
  ex.transformBy(xform);
  mPosition.transformBy(xform);
  // The sum is not brought back into one turn; cos and sin in outline give the same points either
  // way.
  mDirection += std::atan2(ex.y, ex.x);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSwitch::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint3d start, centre, mainEnd, branchEnd;
  outline(start, centre, mainEnd, branchEnd);
  // The centre is left out: while mA and mB have the same sign it lies between start and mainEnd
  // and cannot widen the box.
  for (const AcGePoint3d& p : {start, mainEnd, branchEnd}) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSwitch::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  // The position is the single grip; the other points of the outline are derived from it.
  gripPoints.append(mPosition);
  return Acad::eOk;
}
