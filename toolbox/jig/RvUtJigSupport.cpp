// Helpers shared by the toolbox's polyline jigs.
#include "RvUtJigSupport.h"

#include <cmath>

#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "rvutArcs.h"

namespace rvjig {

namespace {
// Fallback for directionText, used only while no working database is set; otherwise the drawing's
// luprec decides.
constexpr int kDefaultPrecision = 4;

// acedTrans takes a coordinate system as a result buffer; a short one holds a code such as kWorld
// or kUser.
resbuf coordinateSystem(short code) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = code;
  return rb;
}
}  // namespace

// When acedTrans fails, p comes back unconverted, so the caller gets no sign of the failure.
AcGePoint3d transformed(const AcGePoint3d& p, short from, short to, int displacement) {
  resbuf a = coordinateSystem(from), b = coordinateSystem(to);
  const ads_point in = {p.x, p.y, p.z};
  ads_point out;
  if (acedTrans(in, &a, &b, displacement, out) != RTNORM) return p;
  return AcGePoint3d(out[0], out[1], out[2]);
}

AcGePoint3d toWorld(const ads_point p) { return transformed(AcGePoint3d(p[0], p[1], p[2]), kUser, kWorld); }

void toUser(const AcGePoint3d& p, ads_point out) {
  const AcGePoint3d u = transformed(p, kWorld, kUser);
  out[0] = u.x;
  out[1] = u.y;
  out[2] = u.z;
}

// Z is dropped. Counter-clockwise arcs are positive: (0,0), (1,-1), (2,0) gives 1, a half circle.
double bulgeThrough(const AcGePoint3d& start, const AcGePoint3d& on, const AcGePoint3d& end) {
  double bulge = 0;
  rvutGetBulgeFrom3Point(AcGePoint2d(start.x, start.y), AcGePoint2d(on.x, on.y), AcGePoint2d(end.x, end.y), bulge);
  return bulge;
}

CString directionText(const AcGeVector3d& direction) {
  double degrees = std::atan2(direction.y, direction.x) * 180.0 / M_PI;
  // atan2 gives -180 to 180 degrees; negative values move up a full turn, so (0,-1) goes from -90
  // to 270.
  if (degrees < 0) degrees += 360.0;
  int precision = kDefaultPrecision;
  if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) precision = db->luprec();
  CString format, text;
  // The doubled percent sign survives this first pass: precision 2 yields "%.2f", which then
  // formats the degrees.
  format.Format(u"%%.%if", precision);
  text.Format(format.GetString(), degrees);
  return text;
}

AcGeVector3d turnedXAxis(double angle) {
  AcGeVector3d v = AcGeVector3d::kXAxis;
  v.rotateBy(angle, AcGeVector3d::kZAxis);
  return v;
}

void printInvalid() { acutPrintf(u"%s", u"*Invalid*"); }

}  // namespace rvjig
