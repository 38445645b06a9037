#include "dbxutil.h"

#include "gemat3d.h"
#include "gepnt3d.h"
#include "gevec3d.h"

namespace {
bool rvConvertByNormal(const ads_point p, ads_point q, const ads_point normal, bool vec, bool toWorld) {
  const AcGeVector3d n(normal[0], normal[1], normal[2]);
  if (n.isZeroLength()) return false;
  AcGeMatrix3d m;
  if (toWorld) m.setToPlaneToWorld(n);
  else m.setToWorldToPlane(n);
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
  return true;
}
}  // namespace

bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  return rvConvertByNormal(p, q, normal, vec, false);
}

bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  return rvConvertByNormal(p, q, normal, vec, true);
}
