#include "RvDbLine.h"

#include "RvKernelCurveForward.h"
#include "acgi.h"
#include "dbents.h"
#include "rvobFiling.h"

namespace {
constexpr Adesk::UInt16 kLineVersion = 1;
}

ACRX_DXF_DEFINE_MEMBERS(RvDbLine, RvDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBLINE, RvKernel)
RV_KERNEL_DEFINE_CURVE_PROTOCOL(RvDbLine)

RvDbLine::RvDbLine() = default;
RvDbLine::RvDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : mStart(start), mEnd(end) {}
RvDbLine::~RvDbLine() = default;

std::unique_ptr<AcDbCurve> RvDbLine::hostCurve() const { return std::make_unique<AcDbLine>(mStart, mEnd); }

AcGePoint3d RvDbLine::startPoint() const {
  assertReadEnabled();
  return mStart;
}

AcGePoint3d RvDbLine::endPoint() const {
  assertReadEnabled();
  return mEnd;
}

Acad::ErrorStatus RvDbLine::setStartPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  mStart = point;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbLine::setEndPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  mEnd = point;
  return Acad::eOk;
}

double RvDbLine::length() const {
  assertReadEnabled();
  return mStart.distanceTo(mEnd);
}

CString RvDbLine::typeString() const { return CString(u"RvDbLine"); }
RvSt::EntityType RvDbLine::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbLine); }

bool RvDbLine::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* line = new AcDbLine(AcGePoint3d(mStart.x, mStart.y, 0), AcGePoint3d(mEnd.x, mEnd.y, 0));
  line->setPropertiesFrom(this);
  entities.append(line);
  return true;
}

bool RvDbLine::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* line = new AcDbLine(mStart, mEnd);
  line->setPropertiesFrom(this);
  entities.append(line);
  return true;
}

Acad::ErrorStatus RvDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kLineVersion)) != Acad::eOk) return es;
  filer->writePoint3d(mStart);
  filer->writePoint3d(mEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kLineVersion)) != Acad::eOk) return es;
  filer->readMeasure(&mStart);
  filer->readMeasure(&mEnd);
  return filer->filerStatus();
}

// DXF: 10 start, 11 end.
Acad::ErrorStatus RvDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbLine", kLineVersion);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(AcDb::kDxfXCoord, mStart);
  filer->writePoint3d(AcDb::DxfCode(11), mEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbLine::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbLine", kLineVersion);
  if (es != Acad::eOk) return es;
  if (!rvob::readDxfTriple(filer, 10, mStart)) return filer->filerStatus();
  if (!rvob::readDxfTriple(filer, 11, mEnd)) return filer->filerStatus();
  return filer->filerStatus();
}

Adesk::Boolean RvDbLine::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  const AcGePoint3d points[2] = {mStart, mEnd};
  mode->geometry().polyline(2, points);
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mStart.transformBy(xform);
  mEnd.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbLine::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mStart);
  gripPoints.append(mStart + (mEnd - mStart) * 0.5);
  gripPoints.append(mEnd);
  return Acad::eOk;
}

// Grip 0 moves the start, grip 2 the end, the middle grip the whole line.
Acad::ErrorStatus RvDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    if (index == 0 || index == 1) mStart += offset;
    if (index == 2 || index == 1) mEnd += offset;
  }
  return Acad::eOk;
}
