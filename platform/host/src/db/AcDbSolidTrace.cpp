// The solid and the trace: filled quadrangles of the drawing plane.
#include <cmath>

#include "DbDxf.h"
#include "acgi.h"
#include "dbents.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SOLID, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbTrace, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TRACE, "AcDb")

namespace {
constexpr Adesk::UInt32 kQuadrangleVersion = 1;

bool quadrangleFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

RvDbQuadrangle::RvDbQuadrangle(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                               const AcGePoint3d& pt3)
    : mPts{pt0, pt1, pt2, pt3} {}

Acad::ErrorStatus RvDbQuadrangle::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidIndex;
  point = mPts[index];
  return Acad::eOk;
}

Acad::ErrorStatus RvDbQuadrangle::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidIndex;
  if (!quadrangleFinite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPts[index] = point;
  return Acad::eOk;
}

double RvDbQuadrangle::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus RvDbQuadrangle::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

AcGeVector3d RvDbQuadrangle::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus RvDbQuadrangle::setNormal(const AcGeVector3d& normal) {
  if (!(normal.length() > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

Adesk::Boolean RvDbQuadrangle::subWorldDraw(AcGiWorldDraw* mode) {
  const AcGePoint3d outline[4] = {mPts[0], mPts[1], mPts[3], mPts[2]};
  const bool triangle = mPts[3].isEqualTo(mPts[2]);
  mode->subEntityTraits().setFillType(kAcGiFillAlways);
  mode->subEntityTraits().setThickness(mThickness);
  mode->geometry().polygon(triangle ? 3 : 4, triangle ? mPts : outline);
  return true;
}

Acad::ErrorStatus RvDbQuadrangle::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : mPts) p.transformBy(xform);
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.length() > 0) mNormal = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbQuadrangle::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : mPts) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbQuadrangle::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kQuadrangleVersion);
  for (const AcGePoint3d& p : mPts) f->writePoint3d(p);
  f->writeDouble(mThickness);
  f->writeVector3d(mNormal);
  return f->filerStatus();
}

// Fields are taken only when the whole record reads; a corner or thickness that is not finite and a
// zero normal are refused as damage.
Acad::ErrorStatus RvDbQuadrangle::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kQuadrangleVersion) return Acad::eMakeMeProxy;
  AcGePoint3d pts[4];
  double thickness = 0;
  AcGeVector3d normal;
  for (AcGePoint3d& p : pts) f->readPoint3d(&p);
  f->readDouble(&thickness);
  f->readVector3d(&normal);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  for (const AcGePoint3d& p : pts)
    if (!quadrangleFinite(p)) return Acad::eInvalidInput;
  if (!std::isfinite(thickness) || !(normal.length() > 0)) return Acad::eInvalidInput;
  for (int i = 0; i < 4; ++i) mPts[i] = pts[i];
  mThickness = thickness;
  mNormal = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbQuadrangle::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbTrace");
  for (int i = 0; i < 4; ++i) filer->writePoint3d(AcDb::DxfCode(10 + i), rvdb::dxfToOcs(mPts[i], mNormal));
  if (mThickness != 0) filer->writeDouble(AcDb::kDxfThickness, mThickness);
  if (!(mNormal.x == 0 && mNormal.y == 0 && mNormal.z == 1)) filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbQuadrangle::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbTrace");
  if (es != Acad::eOk) return es;
  AcGePoint3d pts[4];
  bool fourth = false;
  double thickness = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype >= 10 && rb.restype <= 13) pts[rb.restype - 10] = rvdb::dxfPoint(rb);
    if (rb.restype == 13) fourth = true;
    if (rb.restype == 39) thickness = rb.resval.rreal;
    if (rb.restype == 210) normal = rvdb::dxfVector(rb);
  });
  if (es != Acad::eOk) return es;
  if (!(normal.length() > 0))
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: zero normal (group code %d)", AcDb::kDxfNormalX);
  // A quadrangle written without its fourth corner is a triangle: the fourth is the third.
  if (!fourth) pts[3] = pts[2];
  for (int i = 0; i < 4; ++i) mPts[i] = rvdb::dxfFromOcs(pts[i], normal);
  mThickness = thickness;
  mNormal = normal.normal();
  return Acad::eOk;
}

AcDbSolid::AcDbSolid() = default;
AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3)
    : RvDbQuadrangle(pt0, pt1, pt2, pt3) {}
AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2)
    : RvDbQuadrangle(pt0, pt1, pt2, pt2) {}

AcDbTrace::AcDbTrace() = default;
AcDbTrace::AcDbTrace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3)
    : RvDbQuadrangle(pt0, pt1, pt2, pt3) {}
