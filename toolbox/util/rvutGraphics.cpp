// Temporary crosses, elliptical arcs and view tests.
#include "rvutGraphics.h"

#include <cmath>
#include <functional>

#include "RvMtRedirect.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbelipse.h"
#include "rvutVertexWalk.h"

namespace {

constexpr double kCos45 = 0.70710678118654752440;
constexpr int kGraphicsWorld = 0, kGraphicsUser = 1;
constexpr double kHalfPi = 1.57079632679489661923;

double viewSize() {
  resbuf rb{};
  return acedGetVar(u"VIEWSIZE", &rb) == RTNORM ? rb.resval.rreal : 0.0;
}

AcGePoint3d transform(const AcGePoint3d& p, int from, int to) {
  resbuf a{}, b{};
  a.restype = b.restype = RTSHORT;
  a.resval.rint = static_cast<short>(from);
  b.resval.rint = static_cast<short>(to);
  const ads_point in = {p.x, p.y, p.z};
  ads_point out = {p.x, p.y, p.z};
  if (acedTrans(in, &a, &b, 0, out) != RTNORM) return p;
  return AcGePoint3d(out[0], out[1], out[2]);
}
AcGePoint3d toUcs(const AcGePoint3d& p) { return transform(p, kGraphicsWorld, kGraphicsUser); }
AcGePoint3d toWcs(const AcGePoint3d& p) { return transform(p, kGraphicsUser, kGraphicsWorld); }

int vector(const AcGePoint3d& from, const AcGePoint3d& to, int color) {
  const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  return acedGrDraw(a, b, color, 0);
}

// The cross's ends about p: lower left, upper left, upper right, lower right.
void crossEnds(const AcGePoint3d& p, double s, AcGePoint3d (&ends)[4]) {
  const AcGeVector3d rising(s * kCos45, s * kCos45, 0.0), falling(s * kCos45, -s * kCos45, 0.0);
  ends[0] = p - rising;
  ends[1] = p - falling;
  ends[2] = p + rising;
  ends[3] = p + falling;
}

// The two strokes (and the frame through the rising stroke's ends) between UCS points.
int drawUcsCross(const AcGePoint3d (&ends)[4], int color, bool frame) {
  vector(ends[3], ends[1], color);
  int result = vector(ends[2], ends[0], color);
  if (!frame) return result;
  const AcGePoint3d& a = ends[2];
  const AcGePoint3d& b = ends[0];
  const AcGePoint3d ab(b.x, a.y, a.z), ba(a.x, b.y, a.z);
  vector(a, ab, color);
  vector(b, ab, color);
  vector(ba, b, color);
  return vector(ba, a, color);
}

int crossInUcs(const AcGePoint3d& wcsPoint, double s, int color, bool frame) {
  AcGePoint3d ends[4];
  crossEnds(toUcs(wcsPoint), s, ends);
  return drawUcsCross(ends, color, frame);
}

}  // namespace

void rvutCalculateCross(const AcGePoint3d& point, AcGePoint3dArray& ends, double factor) {
  AcGePoint3d e[4];
  crossEnds(toUcs(point), viewSize() * factor, e);
  ends.setLogicalLength(0);
  for (const AcGePoint3d& p : e) ends.append(toWcs(p));
}

int rvutDrawCross(const AcGePoint3d& point, int color, double factor, bool frame) {
  return crossInUcs(point, viewSize() * factor, color, frame);
}

void rvutDrawCrossByPolyline(const AcDbPolyline* polyline, int color, double factor, bool segments, int segmentColor) {
  if (polyline == nullptr) return;
  const double s = viewSize() * factor;
  const unsigned n = polyline->numVerts();
  auto vertexAt = [&](unsigned i) {
    AcGePoint3d p;
    polyline->getPointAt(i, p);
    p.z = polyline->elevation();
    return p;
  };
  for (unsigned i = 0; i < n; ++i) crossInUcs(vertexAt(i), s, color, false);
  if (!segments) return;
  for (unsigned i = 0; i + 1 < n; ++i) vector(toUcs(vertexAt(i)), toUcs(vertexAt(i + 1)), segmentColor);
  if (polyline->isClosed() && n > 1) vector(toUcs(vertexAt(0)), toUcs(vertexAt(n - 1)), segmentColor);
}

void rvutDrawCrossBy3dPolyline(const AcDb3dPolyline* polyline, int color, double factor) {
  if (polyline == nullptr) return;
  const double s = viewSize() * factor;
  rvutForEachVertex<AcDb3dPolylineVertex>(
      polyline->vertexIterator(), [&](const AcDb3dPolylineVertex& v) { crossInUcs(v.position(), s, color, false); });
}

int rvutDrawCrossByPoint3dArray(const AcGePoint3dArray& points, int color, double factor) {
  const double s = viewSize() * factor;
  int result = 0;
  for (int i = 0; i < points.length(); ++i) {
    AcGePoint3d ends[4];
    crossEnds(points[i], s, ends);
    for (AcGePoint3d& e : ends) e = toUcs(e);
    result = drawUcsCross(ends, color, false);
  }
  return result;
}

void rvutDrawEllipticalArc(AcGiWorldDraw* wd, const AcGePoint3d& centre, double rx, double ry, double a0, double a1) {
  if (wd == nullptr || rx == 0.0 || ry == 0.0) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  AcGeVector3d major(rx, 0.0, 0.0);
  double ratio = ry / rx;
  if (ry > rx) {
    major.set(0.0, ry, 0.0);
    ratio = rx / ry;
    a0 -= kHalfPi;
    a1 -= kHalfPi;
  }
  AcDbEllipse ellipse;
  if (ellipse.set(centre, AcGeVector3d::kZAxis, major, ratio, a0, a1) != Acad::eOk) return;
  ellipse.worldDraw(wd);
}

int rvutPntInScreen(const AcGePoint3d& point) {
  resbuf centre{}, size{}, screen{};
  if (acedGetVar(u"VIEWCTR", &centre) != RTNORM || acedGetVar(u"VIEWSIZE", &size) != RTNORM ||
      acedGetVar(u"SCREENSIZE", &screen) != RTNORM || screen.resval.rpoint[1] == 0.0)
    return 0;
  const double h = size.resval.rreal, cx = centre.resval.rpoint[0], cy = centre.resval.rpoint[1];
  const double halfWidth = screen.resval.rpoint[0] * h / (2.0 * screen.resval.rpoint[1]);
  const bool inX = cx - halfWidth <= point.x && point.x <= cx + halfWidth;
  const bool inY = cy - h / 2.0 <= point.y && point.y <= cy + h / 2.0;
  return inX && inY ? 1 : 0;
}

int rvutInAperture(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r) {
  double px = p.x, py = p.y, qx = q.x, qy = q.y, rx = r.x, ry = r.y;
  return RvMtRedirect::MM_KA4(&px, &py, &qx, &qy, &rx, &ry);
}
