// Coordinate systems of the editor: the current UCS of each drawing, the display coordinates of the
// view, object coordinate systems, and the point transformations between them.
#include <cmath>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "gemat3d.h"

namespace {

constexpr short kWcs = 0;
constexpr short kUcs = 1;
constexpr short kDcs = 2;
// Below this share of the unit length an extrusion is taken as parallel to the world Z axis (the host's
// arbitrary axis rule).
constexpr double kArbitraryAxisLimit = 1.0 / 64.0;

// A drawing's UCS is its document's; a drawing outside the documents works in the WCS.
AcGeMatrix3d ucsOf(const AcDbDatabase* db) {
  AcApDocument* doc = db == nullptr ? nullptr : acDocManagerPtr()->document(db);
  return doc == nullptr ? AcGeMatrix3d::kIdentity : doc->ucsMatrix();
}

// The object coordinate system of an extrusion direction, as the matrix from it to the WCS.
bool ecsToWcs(const AcGeVector3d& extrusion, AcGeMatrix3d& mat) {
  if (extrusion.isZeroLength()) return false;
  AcGeVector3d z = extrusion.normal();
  AcGeVector3d x = (std::fabs(z.x) < kArbitraryAxisLimit && std::fabs(z.y) < kArbitraryAxisLimit)
                       ? AcGeVector3d::kYAxis.crossProduct(z)
                       : AcGeVector3d::kZAxis.crossProduct(z);
  x.normalize();
  mat.setCoordSystem(AcGePoint3d::kOrigin, x, z.crossProduct(x), z);
  return true;
}

// The view's display coordinates: the view direction VIEWDIR is their Z axis, the target (the world
// origin: the stand-in has no view target) their origin.
bool dcsToWcs(AcGeMatrix3d& mat) {
  resbuf viewDir{};
  if (acedGetVar(ACRX_T("VIEWDIR"), &viewDir) != RTNORM) return false;
  return ecsToWcs(AcGeVector3d(viewDir.resval.rpoint[0], viewDir.resval.rpoint[1], viewDir.resval.rpoint[2]), mat);
}

// The matrix from the system a result buffer names to the WCS.
bool systemToWcs(const resbuf* rb, AcGeMatrix3d& mat) {
  if (rb == nullptr) return false;
  if (rb->restype == RT3DPOINT) {
    return ecsToWcs(AcGeVector3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]), mat);
  }
  if (rb->restype != RTSHORT) return false;
  switch (rb->resval.rint) {
    case kWcs: mat.setToIdentity(); return true;
    case kUcs: return acdbUcsMatrix(mat);
    case kDcs: return dcsToWcs(mat);
    default: return false;
  }
}

bool isOrthonormal(const AcGeMatrix3d& m) {
  const AcGeVector3d x = m.getCsXAxis(), y = m.getCsYAxis(), z = m.getCsZAxis();
  const double tol = AcGeContext::gTol.equalVector();
  return std::fabs(x.length() - 1) <= tol && std::fabs(y.length() - 1) <= tol && std::fabs(z.length() - 1) <= tol &&
         std::fabs(x.dotProduct(y)) <= tol && std::fabs(y.dotProduct(z)) <= tol && std::fabs(x.dotProduct(z)) <= tol;
}


}  // namespace

bool acdbUcsMatrix(AcGeMatrix3d& mat, AcDbDatabase* pDb) {
  if (pDb == nullptr) pDb = acdbHostApplicationServices()->workingDatabase();
  if (pDb == nullptr) return false;
  mat = ucsOf(pDb);
  return true;
}

Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat) {
  AcApDocument* doc = acDocManagerPtr()->curDocument();
  if (doc == nullptr) return Acad::eNoDatabase;
  mat = doc->ucsMatrix();
  return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat) {
  AcApDocument* doc = acDocManagerPtr()->curDocument();
  if (doc == nullptr) return Acad::eNoDatabase;
  if (!isOrthonormal(mat)) return Acad::eInvalidInput;
  doc->setUcsMatrix(mat);
  return Acad::eOk;
}

int acedTrans(const ads_point pt, const struct resbuf* from, const struct resbuf* to, int disp, ads_point result) {
  if (pt == nullptr || result == nullptr) return RTERROR;
  AcGeMatrix3d fromWcs, toWcs;
  if (!systemToWcs(from, fromWcs) || !systemToWcs(to, toWcs)) return RTERROR;
  const AcGeMatrix3d m = toWcs.inverse() * fromWcs;
  AcGePoint3d p(pt[0], pt[1], pt[2]);
  if (disp != 0) {
    AcGeVector3d v(pt[0], pt[1], pt[2]);
    v.transformBy(m);
    p.set(v.x, v.y, v.z);
  } else {
    p.transformBy(m);
  }
  result[0] = p.x;
  result[1] = p.y;
  result[2] = p.z;
  return RTNORM;
}
