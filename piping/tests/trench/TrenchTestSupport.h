#pragma once
// Helpers of the trench record tests: pipes laid in a segment, the points of an outline, and access to
// the records' protected geometry helpers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "RvDbNetTrench.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"
#include "dbpl.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

namespace rvnttrenchtest {

using TrenchPipe = RvRsNetTrenchSegment::RvRsNetTrenchSegmentParams;

// A pipe of the diameter and work zone from `start` to `end` (z: the pipe's bottom) under ground of the
// elevation at both ends.
inline TrenchPipe* layPipe(RvRsNetTrenchSegment& segment, double diameter, double zone, const AcGePoint3d& start,
                           const AcGePoint3d& end, double ground) {
  TrenchPipe* pipe = segment.addParams();
  pipe->setPipeDiameter(diameter);
  pipe->setWorkZone(zone);
  pipe->setStartPipeCoordinate(start);
  pipe->setEndPipeCoordinate(end);
  pipe->setStartElevation(ground);
  pipe->setEndElevation(ground);
  return pipe;
}

// A round shaft D 1, H 2, sand base 0.2, work zone 0.5, grade 2 at (100, 50) along +x: the pit top is
// 1 + 2 x 0.5 + 2 x 2.2 / 2 = 4.2 a side.
inline RvRsNetTrenchDitch* roundDitch(RvDbNetTrench& trench) {
  RvRsNetTrenchDitch* ditch = trench.createNewDitch();
  ditch->setShaftDiameter(1.0);
  ditch->setShaftHeight(2.0);
  ditch->setSandBaseHeight(0.2);
  ditch->setWorkZone(0.5);
  ditch->setGrade(2.0);
  ditch->setShaftPosition(AcGePoint3d(100, 50, 7));
  ditch->setDirection(AcGeVector2d(1, 0));
  return ditch;
}

// The vertices of a polyline.
inline std::vector<AcGePoint2d> outlinePoints(const AcDbPolyline& polyline) {
  std::vector<AcGePoint2d> points;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d p;
    polyline.getPointAt(i, p);
    points.push_back(p);
  }
  return points;
}

// The vertices of the polyline an array of entities holds first (and deletes the entities).
inline std::vector<AcGePoint2d> takeOutline(AcArray<void*>& entities) {
  std::vector<AcGePoint2d> points;
  if (!entities.isEmpty()) points = outlinePoints(*static_cast<AcDbPolyline*>(entities[0]));
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  entities.setLogicalLength(0);
  return points;
}

inline void expectOutline(const std::vector<AcGePoint2d>& points, const std::vector<AcGePoint2d>& expected,
                          double tolerance = 1e-9) {
  ASSERT_EQ(points.size(), expected.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, tolerance) << "vertex " << i;
    EXPECT_NEAR(points[i].y, expected[i].y, tolerance) << "vertex " << i;
  }
}

// Reaches the protected geometry helpers of the records; never made.
struct SegmentGeometryAccess : RvRsNetTrenchSegment {
  static bool inside(const RvRsNetTrenchSegment& segment, const AcDbPolyline& polyline, const AcGePoint3d& point) {
    return (segment.*(&SegmentGeometryAccess::isPointInsidePolyline))(&polyline, point);
  }
  static void zInPoint(const RvRsNetTrenchSegment& segment, const AcGePoint3d& a, const AcGePoint3d& b,
                       AcGePoint3d& p) {
    (segment.*(&SegmentGeometryAccess::calculateZInPoint))(a, b, p);
  }
  static bool pointInside(const RvRsNetTrenchSegment& segment, const AcGePoint3d& point, double tolerance) {
    return (segment.*(&SegmentGeometryAccess::isPointInside))(point, tolerance);
  }
  static bool probablyIntersects(const RvRsNetTrenchSegment& segment, const AcDbPolyline& a, const AcDbPolyline& b) {
    return (segment.*(&SegmentGeometryAccess::isProbablyIntersects))(&a, &b);
  }
  static void partsOutside(const RvRsNetTrenchSegment& segment, const AcDbPolyline& a, const AcDbPolyline& b,
                           AcArray<void*>& out) {
    (segment.*(&SegmentGeometryAccess::getPolylinesPartsOutsidePolyline))(&a, &b, out);
  }
  static void pointsToParams(const RvRsNetTrenchSegment& segment, AcArray<AcGePoint3d>& points, const AcDbCurve& curve,
                             AcArray<double>& params, int sort) {
    (segment.*(&SegmentGeometryAccess::convertPointsToParam))(points, &curve, params, sort);
  }
  static void sortValues(const RvRsNetTrenchSegment& segment, AcArray<double>& values, int first, int last) {
    (segment.*(&SegmentGeometryAccess::sortDoubleArray))(values, first, last);
  }
};

// A calculated segment of one pipe of diameter 0.5 and work zone 0.15 from `start` to `end` (z: the
// pipe's bottom) under ground 10, grade 2.
inline RvRsNetTrenchSegment* straightSegment(RvDbNetTrench& trench, const AcGePoint3d& start, const AcGePoint3d& end) {
  RvRsNetTrenchSegment* segment = trench.createNewSegment();
  layPipe(*segment, 0.5, 0.15, start, end, 10.0);
  segment->calculate();
  return segment;
}

// A new polyline through the points, and the points of one handed out (deleted then).
inline AcDbPolyline* planPolyline(std::initializer_list<AcGePoint2d> points, bool closed = false) {
  auto* polyline = new AcDbPolyline();
  for (const AcGePoint2d& point : points) polyline->addVertexAt(polyline->numVerts(), point);
  polyline->setClosed(closed);
  return polyline;
}
inline std::vector<AcGePoint2d> takePolyline(AcDbPolyline* polyline) {
  std::vector<AcGePoint2d> points;
  if (polyline != nullptr) points = outlinePoints(*polyline);
  delete polyline;
  return points;
}

struct DitchGeometryAccess : RvRsNetTrenchDitch {
  static int inside(const RvRsNetTrenchDitch& ditch, const AcDbPolyline& polyline, const AcGePoint3d& point) {
    return (ditch.*(&DitchGeometryAccess::isPointInsidePolyline))(&polyline, point);
  }
};

}  // namespace rvnttrenchtest

namespace rvnttrenchtest {

// Records with every field set to a value of its own (pipes, section outlines, drawing entities, colour).
void fillPipe(TrenchPipe& pipe, int seed);
void fillSegment(RvRsNetTrenchSegment& segment);
void fillDitch(RvRsNetTrenchDitch& ditch);

// Every filed field of the two records is the same.
void expectSamePipe(const TrenchPipe& a, const TrenchPipe& b);
void expectSameSegment(const RvRsNetTrenchSegment& a, const RvRsNetTrenchSegment& b);
void expectSameDitch(const RvRsNetTrenchDitch& a, const RvRsNetTrenchDitch& b);

}  // namespace rvnttrenchtest
