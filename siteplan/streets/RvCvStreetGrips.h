#pragma once
// What the grips of both streets share: the record of each grip, the text rotation and the dimension of
// a segment length, the sample points of a corner arc.
#include "RvCvStreetGeometry.h"
#include "RvGeFillet.h"
#include "RvGpData.h"
#include "RvRsStreetVertex.h"
#include "acdb.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "gearc2d.h"

namespace rvcvgrips {

// The rotation of a length text from p1 to p2 that runs along the line and reads from left to right
// (bottom to top for a vertical line).
inline double streetLengthTextRotation(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  const double a = (p2 - p1).angleTo(AcGeVector3d::kXAxis);
  if (p1.x > p2.x && p2.y > p1.y) return a + rvcvgeom::kPi;
  if (p2.x > p1.x && p1.y > p2.y) return -a;
  // Down and to the left, or to -X: the text runs back from p2 to p1.
  if (p1.x > p2.x) return rvcvgeom::kPi - a;
  return a;
}

// The corner arc of radius r at vertex i (0 < i < count - 1) as a host arc; the degenerate arc (radius
// 0) at the vertex where the sides are parallel or r is 0. False when the fillet does not fit.
inline bool streetCornerArc(const AcArray<RvRsStreetVertex*>& v, int i, double r, AcGeCircArc2d& arc) {
  const AcGePoint2d p1 = rvcvgeom::plan(v[i - 1]->getVertex()), c = rvcvgeom::plan(v[i]->getVertex()),
                    p3 = rvcvgeom::plan(v[i + 1]->getVertex());
  const double turn = (p1 - c).angleTo(p3 - c);
  if (r <= 0.0 || turn < rvcvgeom::kParallelAngle || turn > rvcvgeom::kPi - rvcvgeom::kParallelAngle) {
    arc.set(c, 0.0, 0.0, 0.0);
    return true;
  }
  return RvGeFillet::math_fillet_TT_arc_radius(p1, c, p3, r, arc) == 1;
}

inline AcGePoint3d streetArcSample(const AcGeCircArc2d& arc, int kind) {
  const rvcvgeom::ArcPoints points = rvcvgeom::arcPoints(arc);
  if (kind == RvGpData::kArcStart) return points.start;
  if (kind == RvGpData::kArcEnd) return points.end;
  return points.middle;
}

inline AcDbDimData* streetDimData(AcDbDimension* dimension, const AcDbObjectId& owner, RvGpData* g,
                                  DimDataSetValueFuncPtr setValue) {
  auto* data = new AcDbDimData(dimension);
  data->setOwnerId(owner);
  data->setDimFocal(true);
  data->setDimEditable(setValue != nullptr);
  data->setDimSetFunc(setValue);
  data->setAppData(g);
  return data;
}

// The length of the segment p1-p2 as an aligned dimension, its line s / 10 to the left of p2.
inline AcDbAlignedDimension* streetLengthDimension(const AcGePoint3d& p1, const AcGePoint3d& p2, double s) {
  const AcGePoint3d line = p2 + rvcvgeom::leftNormal(p1, p2) * (s / 10.0);
  auto* dim = new AcDbAlignedDimension(p1, p2, line);
  dim->setDatabaseDefaults();
  dim->setNormal(AcGeVector3d::kZAxis);
  dim->setElevation(0.0);
  dim->setTextRotation(streetLengthTextRotation(p1, p2));
  return dim;
}

// The part of the offset across the segment a-b (all of it for coincident points).
inline AcGeVector3d streetAcross(const AcGePoint3d& a, const AcGePoint3d& b, const AcGeVector3d& d) {
  if (a.isEqualTo(b)) return d;
  const AcGeVector3d u = (b - a).normal();
  return d - u * d.dotProduct(u);
}

// The radius of the fillet at vertex i (0 < i < count - 1) through the point of the grip's kind on the
// corner arc of `radius`, moved by d; false when no such fillet is found.
inline bool streetRadiusThrough(const AcArray<RvRsStreetVertex*>& v, int i, double radius, int kind,
                                const AcGeVector3d& d, double& result) {
  AcGeCircArc2d arc;
  if (!streetCornerArc(v, i, radius, arc)) return false;
  const AcGePoint2d target = rvcvgeom::plan(streetArcSample(arc, kind) + d);
  const AcGePoint2d p1 = rvcvgeom::plan(v[i - 1]->getVertex()), c = rvcvgeom::plan(v[i]->getVertex());
  const AcGePoint2d p3 = rvcvgeom::plan(v[i + 1]->getVertex());
  AcGeCircArc2d through;
  int done = 0;
  if (kind == RvGpData::kArcEnd) done = RvGeFillet::math_fillet_TT_arc_point_end(p1, c, p3, target, through);
  else if (kind == RvGpData::kArcStart) done = RvGeFillet::math_fillet_TT_arc_point_start(p1, c, p3, target, through);
  else done = RvGeFillet::math_fillet_TT_arc_point_on(p1, c, p3, target, through);
  if (done != 1) return false;
  result = through.radius();
  return true;
}

// The grip status both streets answer: the records freed when the host drops the grips; the
// dimensions forgotten when it drops those (it deletes them right after).
inline void streetGripStatus(AcArray<RvGpData*>& records, AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) {
    for (RvGpData* record : records) delete record;
    records.removeAll();
  } else if (status == AcDb::kDimDataToBeDeleted) {
    for (RvGpData* record : records) {
      record->gripDimension = nullptr;
      record->dimDatas.removeAll();
      record->dimSides.removeAll();
    }
  }
}

}  // namespace rvcvgrips
