#include "RvDbBreak.h"

#include <cmath>

#include "acgi.h"
#include "rvobFiling.h"
#include "rvobServices.h"

namespace {
constexpr Adesk::UInt16 kBreakVersion = 1;
}

ACRX_DXF_DEFINE_MEMBERS(RvDbBreak, RvDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBBREAK, RvKernel)

RvDbBreak::RvDbBreak() = default;
RvDbBreak::RvDbBreak(const AcGePoint3d& position, double startAngle, double endAngle, double size,
                     const AcGeVector3d& normal)
    : mPosition(position), mStartAngle(startAngle), mEndAngle(endAngle), mSize(size), mNormal(normal) {}
RvDbBreak::~RvDbBreak() = default;

AcGePoint3d RvDbBreak::position() const {
  assertReadEnabled();
  return mPosition;
}
double RvDbBreak::startAngle() const {
  assertReadEnabled();
  return mStartAngle;
}
double RvDbBreak::endAngle() const {
  assertReadEnabled();
  return mEndAngle;
}
double RvDbBreak::size() const {
  assertReadEnabled();
  return mSize;
}
AcGeVector3d RvDbBreak::normal() const {
  assertReadEnabled();
  return mNormal;
}
void RvDbBreak::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
}
void RvDbBreak::setAngles(double startAngle, double endAngle) {
  assertWriteEnabled();
  mStartAngle = startAngle;
  mEndAngle = endAngle;
}
void RvDbBreak::setSize(double size) {
  assertWriteEnabled();
  mSize = size;
}

CString RvDbBreak::typeString() const { return CString(u"RvDbBreak"); }
RvSt::EntityType RvDbBreak::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbBreak); }

Acad::ErrorStatus RvDbBreak::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kBreakVersion)) != Acad::eOk) return es;
  filer->writePoint3d(mPosition);
  filer->writeDouble(mStartAngle);
  filer->writeDouble(mEndAngle);
  filer->writeDouble(mSize);
  filer->writeVector3d(mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbBreak::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kBreakVersion)) != Acad::eOk) return es;
  filer->readMeasure(&mPosition);
  filer->readFinite(&mStartAngle);
  filer->readFinite(&mEndAngle);
  filer->readMeasure(&mSize);
  filer->readVector3d(&mNormal);
  return filer->filerStatus();
}

// DXF: 10 position, 50 and 51 start and end angle, 40 size, 210 normal.
Acad::ErrorStatus RvDbBreak::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbBreak", kBreakVersion);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  filer->writeDouble(AcDb::DxfCode(50), mStartAngle);
  filer->writeDouble(AcDb::DxfCode(51), mEndAngle);
  filer->writeDouble(AcDb::kDxfReal, mSize);
  filer->writeVector3d(AcDb::DxfCode(210), mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbBreak::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbBreak", kBreakVersion);
  if (es != Acad::eOk) return es;
  if (!rvob::readDxfTriple(filer, 10, mPosition)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 50, mStartAngle)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 51, mEndAngle)) return filer->filerStatus();
  if (!rvob::readDxfReal(filer, 40, mSize)) return filer->filerStatus();
  if (!rvob::readDxfTriple(filer, 210, mNormal)) return filer->filerStatus();
  return filer->filerStatus();
}

Adesk::Boolean RvDbBreak::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  const double len = mSize * rvobGetOutputScale(database());
  for (double a : {mStartAngle, mEndAngle}) {
    const AcGePoint3d stroke[2] = {mPosition, mPosition + AcGeVector3d(std::cos(a), std::sin(a), 0) * len};
    mode->geometry().polyline(2, stroke, &mNormal);
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbBreak::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeVector3d ex = AcGeVector3d::kXAxis;
  ex.transformBy(xform);
  const double turn = std::atan2(ex.y, ex.x);
  mPosition.transformBy(xform);
  mStartAngle += turn;
  mEndAngle += turn;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBreak::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents.addPoint(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBreak::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mPosition);
  return Acad::eOk;
}
