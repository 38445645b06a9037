#include "dbxutil.h"

#include "acedads.h"

#include "gemat3d.h"
#include "gepnt3d.h"
#include "gevec3d.h"

namespace {
// q = p transformed by m, as a point or (vec) as a displacement.
void rvApplyToAdsPoint(const ads_point p, ads_point q, const AcGeMatrix3d& m, bool vec) {
  double out[3];
  if (vec) {
    AcGeVector3d v(p[0], p[1], p[2]);
    v.transformBy(m);
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
  } else {
    AcGePoint3d pt(p[0], p[1], p[2]);
    pt.transformBy(m);
    out[0] = pt.x, out[1] = pt.y, out[2] = pt.z;
  }
  q[0] = out[0], q[1] = out[1], q[2] = out[2];
}

bool rvConvertByNormal(const ads_point p, ads_point q, const ads_point normal, bool vec, bool toWorld) {
  const AcGeVector3d n(normal[0], normal[1], normal[2]);
  if (n.isZeroLength()) return false;
  AcGeMatrix3d m;
  if (toWorld) m.setToPlaneToWorld(n);
  else m.setToWorldToPlane(n);
  rvApplyToAdsPoint(p, q, m, vec);
  return true;
}

bool rvConvertByUcs(const ads_point p, ads_point q, bool vec, bool toWorld) {
  AcGeMatrix3d ucs;
  if (!acdbUcsMatrix(ucs)) return false;
  if (!toWorld) ucs.invert();
  rvApplyToAdsPoint(p, q, ucs, vec);
  return true;
}
}  // namespace

bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  return rvConvertByNormal(p, q, normal, vec, false);
}

bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  return rvConvertByNormal(p, q, normal, vec, true);
}

bool acdbUcs2Wcs(const ads_point p, ads_point q, bool vec) { return rvConvertByUcs(p, q, vec, true); }

bool acdbWcs2Ucs(const ads_point p, ads_point q, bool vec) { return rvConvertByUcs(p, q, vec, false); }
