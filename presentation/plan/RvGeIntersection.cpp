#include "plan/RvGeIntersection.h"

#include <cmath>
#include <memory>

#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbspline.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "geline3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gemat3d.h"
#include "geplane.h"

namespace {
// Segments whose bulge is at most this in size are straight.
constexpr double kStraightBulge = 1e-10;

// Reports a host refusal that the design does not expect, and goes on.
void reportIntersectionFault(int line, Acad::ErrorStatus es) {
  if (es == Acad::eOk) return;
  rvTraceFault(u"RvGeIntersection", line, es);
}
#define RV_INTERSECTION_GUARD(call) reportIntersectionFault(__LINE__, (call))

bool extendsOther(AcDb::Intersect mode) { return mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth; }

// The mode of segment b of n: only the last segment is extended.
AcDb::Intersect segmentMode(int b, int segments, AcDb::Intersect mode) {
  return b == segments - 1 ? mode : AcDb::kOnBothOperands;
}

template <class Each>
void forEachChainSegment(const AcGePoint3dArray& chain, Each&& each) {
  for (int i = 0; i + 1 < chain.length(); ++i) each(AcGeLineSeg3d(chain[i], chain[i + 1]));
}

// Crossings of the chain with a spline, through temporary host lines on its segments.
Acad::ErrorStatus intersectChainWithSpline(const AcGePoint3dArray& chain, const AcDbSpline& spline,
                                           AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  const AcDb::Intersect splineMode = extendsOther(mode) ? AcDb::kExtendThis : mode;
  for (int i = 0; i + 1 < chain.length(); ++i) {
    AcDbLine line(chain[i], chain[i + 1]);
    line.setNormal(AcGeVector3d::kZAxis);
    if (plane) RV_INTERSECTION_GUARD(spline.intersectWith(&line, splineMode, *plane, result));
    else RV_INTERSECTION_GUARD(spline.intersectWith(&line, splineMode, result));
  }
  return Acad::eOk;
}

template <class Polyline>
Acad::ErrorStatus intersectChainWithSplineOf(const AcGePoint3dArray& chain, const Polyline* polyline,
                                             AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  AcDbSpline* raw = nullptr;
  const Acad::ErrorStatus es = polyline->getSpline(raw);
  std::unique_ptr<AcDbSpline> spline(raw);
  if (es != Acad::eOk) return es;
  if (!spline) return Acad::eInvalidInput;
  return intersectChainWithSpline(chain, *spline, mode, plane, result);
}

// The 2D pieces of a lightweight polyline: lines and arcs; other kinds are skipped.
struct RvLwPiece {
  bool arc = false;
  AcGeLineSeg2d line;
  AcGeCircArc2d circle;
};

std::vector<RvLwPiece> lwPiecesOf(const AcDbPolyline* polyline) {
  std::vector<RvLwPiece> pieces;
  if (!polyline) return pieces;
  const int vertices = int(polyline->numVerts());
  const int segments = polyline->isClosed() ? vertices : vertices - 1;
  for (int i = 0; i < segments; ++i) {
    RvLwPiece piece;
    const AcDbPolyline::SegType kind = polyline->segType(unsigned(i));
    if (kind == AcDbPolyline::kLine && polyline->getLineSegAt(unsigned(i), piece.line) == Acad::eOk) {
      pieces.push_back(piece);
    } else if (kind == AcDbPolyline::kArc && polyline->getArcSegAt(unsigned(i), piece.circle) == Acad::eOk) {
      piece.arc = true;
      pieces.push_back(piece);
    }
  }
  return pieces;
}

void intersectLwPieces(const RvLwPiece& a, const RvLwPiece& b, AcGePoint3dArray& result) {
  int n = 0;
  AcGePoint2d p1, p2;
  if (!a.arc && !b.arc) {
    if (a.line.intersectWith(b.line, p1)) result.append(AcGePoint3d(p1.x, p1.y, 0));
    return;
  }
  bool found = false;
  if (a.arc && b.arc) found = a.circle.intersectWith(b.circle, n, p1, p2);
  else if (a.arc) found = a.circle.intersectWith(b.line, n, p1, p2);
  else found = b.circle.intersectWith(a.line, n, p1, p2);
  if (!found) return;
  if (n >= 1) result.append(AcGePoint3d(p1.x, p1.y, 0));
  if (n >= 2) result.append(AcGePoint3d(p2.x, p2.y, 0));
}

Acad::ErrorStatus lwAnswer(const AcGePoint3dArray& result) {
  return result.isEmpty() ? Acad::eNotImplementedYet : Acad::eOk;
}
}  // namespace

Acad::ErrorStatus RvGeIntersection::intLine(const AcGePoint3dArray& chain, const AcGeLine3d& line,
                                            AcGePoint3dArray& result) {
  forEachChainSegment(chain, [&](const AcGeLineSeg3d& segment) {
    AcGePoint3d p;
    if (segment.intersectWith(line, p)) result.append(p);
  });
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::intLine(const AcGePoint3dArray& chain, const AcDbLine* line, AcDb::Intersect mode,
                                            const AcGePlane* plane, AcGePoint3dArray& result) {
  if (!line) return Acad::eNullEntityPointer;
  return intLine(chain, AcGeLineSeg3d(line->startPoint(), line->endPoint()), mode, plane, result);
}

Acad::ErrorStatus RvGeIntersection::intLine(const AcGePoint3dArray& chain, const AcGeLineSeg3d& segment,
                                            AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  const AcGeLine3d carrier(segment.startPoint(), segment.endPoint());
  const AcGeLinearEnt3d& other = extendsOther(mode) ? static_cast<const AcGeLinearEnt3d&>(carrier) : segment;
  forEachChainSegment(chain, [&](const AcGeLineSeg3d& piece) {
    AcGePoint3d onPiece, onOther;
    if (plane) {
      if (piece.projIntersectWith(other, plane->normal(), onPiece, onOther)) result.append(onPiece);
    } else if (piece.intersectWith(other, onPiece)) {
      result.append(onPiece);
    }
  });
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::intArc(const AcGePoint3dArray& chain, const AcDbArc* arc, AcDb::Intersect mode,
                                           const AcGePlane* plane, AcGePoint3dArray& result) {
  if (!arc) return Acad::eNullEntityPointer;
  const AcGeVector3d normal = arc->normal();
  const AcGeCircArc3d geometry(arc->center(), normal, normal.perpVector(), arc->radius(), arc->startAngle(),
                               arc->endAngle());
  return intArc(chain, geometry, mode, plane, result);
}

Acad::ErrorStatus RvGeIntersection::intArc(const AcGePoint3dArray& chain, const AcGeCircArc3d& arc,
                                           AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  const AcGeCircArc3d circle(arc.center(), arc.normal(), arc.radius());
  const AcGeCircArc3d& other = extendsOther(mode) ? circle : arc;
  forEachChainSegment(chain, [&](const AcGeLineSeg3d& piece) {
    int n = 0;
    AcGePoint3d a1, a2, l1, l2;
    const bool found = plane ? other.projIntersectWith(piece, plane->normal(), n, a1, a2, l1, l2)
                             : other.intersectWith(piece, n, a1, a2);
    if (!found) return;
    if (n >= 1) result.append(a1);
    if (n >= 2) result.append(a2);
  });
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::intCircle(const AcGePoint3dArray& chain, const AcDbCircle* circle,
                                              AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  if (!circle) return Acad::eNullEntityPointer;
  return intCircle(chain, AcGeCircArc3d(circle->center(), circle->normal(), circle->radius()), mode, plane, result);
}

Acad::ErrorStatus RvGeIntersection::intCircle(const AcGePoint3dArray& chain, const AcGeCircArc3d& circle,
                                              AcDb::Intersect, const AcGePlane* plane, AcGePoint3dArray& result) {
  return intArc(chain, circle, AcDb::kExtendArg, plane, result);
}

Acad::ErrorStatus RvGeIntersection::util_scanPline(AcDb2dPolyline* polyline, AcGePoint3dArray& positions,
                                                   AcGeDoubleArray& bulges) {
  if (!polyline) return Acad::eNullEntityPointer;
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    if (it->objectId().isNull()) {
      // A polyline outside a database holds its vertices itself.
      const AcDb2dVertex* vertex = AcDb2dVertex::cast(it->entity());
      if (!vertex) continue;
      positions.append(polyline->vertexPosition(*vertex));
      bulges.append(vertex->bulge());
      continue;
    }
    AcDb2dVertex* vertex = nullptr;
    const Acad::ErrorStatus es = polyline->openVertex(vertex, it->objectId(), AcDb::kForRead);
    RV_INTERSECTION_GUARD(es);
    if (es != Acad::eOk) continue;
    positions.append(polyline->vertexPosition(*vertex));
    bulges.append(vertex->bulge());
    vertex->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::util_scanPline(AcDb3dPolyline* polyline, AcGePoint3dArray& positions) {
  if (!polyline) return Acad::eNullEntityPointer;
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    if (it->objectId().isNull()) {
      if (const AcDb3dPolylineVertex* vertex = AcDb3dPolylineVertex::cast(it->entity()))
        positions.append(vertex->position());
      continue;
    }
    AcDb3dPolylineVertex* vertex = nullptr;
    const Acad::ErrorStatus es = polyline->openVertex(vertex, it->objectId(), AcDb::kForRead);
    RV_INTERSECTION_GUARD(es);
    if (es != Acad::eOk) continue;
    positions.append(vertex->position());
    vertex->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::util_makeArc(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                                 const AcGeVector3d& normal, AcGeCircArc3d& arc) {
  // A polyline bulge is the tangent of a quarter of the included angle.
  const AcGeCircArc2d flat(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), bulge, false);
  // A clockwise arc runs counter-clockwise about the downward normal.
  const AcGeVector3d flatNormal = flat.isClockWise() ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
  AcGePoint3d centre(flat.center().x, flat.center().y, start.z);
  AcGePoint3d from(flat.startPoint().x, flat.startPoint().y, start.z);
  AcGeVector3d worldNormal = flatNormal;
  centre.transformBy(toWorld);
  from.transformBy(toWorld);
  worldNormal.transformBy(toWorld);
  const double sweep = std::fabs(flat.endAng() - flat.startAng());
  arc.set(centre, worldNormal, from - centre, centre.distanceTo(from), 0.0, sweep);
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::intPline(const AcGePoint3dArray& chain, AcDb2dPolyline* polyline,
                                             AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  if (!polyline) return Acad::eNullEntityPointer;
  switch (polyline->polyType()) {
    case AcDb::k2dSimplePoly:
    case AcDb::k2dFitCurvePoly: break;
    case AcDb::k2dQuadSplinePoly:
    case AcDb::k2dCubicSplinePoly: return intersectChainWithSplineOf(chain, polyline, mode, plane, result);
    default: return Acad::eInvalidInput;
  }
  AcGePoint3dArray positions;
  AcGeDoubleArray bulges;
  RV_INTERSECTION_GUARD(util_scanPline(polyline, positions, bulges));
  const int segments = positions.length() - 1;
  const AcGeVector3d normal = polyline->normal();
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
  for (int b = 0; b < segments; ++b) {
    const AcDb::Intersect segMode = segmentMode(b, segments, mode);
    // Bulges of either sign make arcs; only a bulge of (almost) zero is a straight segment.
    if (std::fabs(bulges[b]) > kStraightBulge) {
      AcGeCircArc3d arc;
      RV_INTERSECTION_GUARD(util_makeArc(AcGePoint3d(positions[b]).transformBy(toPlane),
                                         AcGePoint3d(positions[b + 1]).transformBy(toPlane), bulges[b], normal, arc));
      RV_INTERSECTION_GUARD(intArc(chain, arc, segMode, plane, result));
    } else {
      RV_INTERSECTION_GUARD(intLine(chain, AcGeLineSeg3d(positions[b], positions[b + 1]), segMode, plane, result));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::intPline(const AcGePoint3dArray& chain, AcDb3dPolyline* polyline,
                                             AcDb::Intersect mode, const AcGePlane* plane, AcGePoint3dArray& result) {
  if (!polyline) return Acad::eNullEntityPointer;
  switch (polyline->polyType()) {
    case AcDb::k3dSimplePoly: break;
    case AcDb::k3dQuadSplinePoly:
    case AcDb::k3dCubicSplinePoly: return intersectChainWithSplineOf(chain, polyline, mode, plane, result);
    default: return Acad::eInvalidInput;
  }
  AcGePoint3dArray positions;
  RV_INTERSECTION_GUARD(util_scanPline(polyline, positions));
  const int segments = positions.length() - 1;
  for (int i = 0; i < segments; ++i) {
    const Acad::ErrorStatus es =
        intLine(chain, AcGeLineSeg3d(positions[i], positions[i + 1]), segmentMode(i, segments, mode), plane, result);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvGeIntersection::intPline(AcDbPolyline* first, AcDbPolyline* second, AcGePoint3dArray& result) {
  const std::vector<RvLwPiece> a = lwPiecesOf(first);
  const std::vector<RvLwPiece> b = lwPiecesOf(second);
  for (const RvLwPiece& pa : a)
    for (const RvLwPiece& pb : b) intersectLwPieces(pa, pb, result);
  return lwAnswer(result);
}

Acad::ErrorStatus RvGeIntersection::intPline(AcDbPolyline* polyline, const AcGeLineSeg2d& segment,
                                             AcGePoint3dArray& result) {
  RvLwPiece other;
  other.line = segment;
  for (const RvLwPiece& piece : lwPiecesOf(polyline)) intersectLwPieces(piece, other, result);
  return lwAnswer(result);
}
