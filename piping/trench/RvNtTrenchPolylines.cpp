#include "RvNtTrenchPolylines.h"

#include <cmath>

namespace rvnttrench {

void copyPolyline(const AcDbPolyline& from, AcDbPolyline& to) {
  to.reset(false, 0);
  for (unsigned int i = 0; i < from.numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    from.getPointAt(i, point);
    from.getBulgeAt(i, bulge);
    from.getWidthsAt(i, startWidth, endWidth);
    to.addVertexAt(i, point, bulge, startWidth, endWidth);
  }
  to.setClosed(from.isClosed());
  to.setElevation(from.elevation());
  to.setNormal(from.normal());
}

void handOutCopy(const AcDbPolyline& polyline, AcArray<void*>& entities) {
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  entities.setLogicalLength(0);
  auto* copy = new AcDbPolyline();
  copyPolyline(polyline, *copy);
  entities.append(copy);
}

AcDbPolyline* newPolyline(const AcArray<AcGePoint2d>& points, bool closed) {
  auto* polyline = new AcDbPolyline();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(static_cast<unsigned int>(i), points[i]);
  polyline->setClosed(closed);
  return polyline;
}

AcGePoint3dArray polylinePoints(const AcDbPolyline& polyline) {
  AcGePoint3dArray points;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d point;
    polyline.getPointAt(i, point);
    points.append(point);
  }
  return points;
}

double polygonArea(const AcArray<AcGePoint2d>& points) {
  const int n = points.length();
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return std::fabs(sum) / 2.0;
}

}  // namespace rvnttrench
