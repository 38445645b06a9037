// Segment counts and segment queries on host and kernel curves: lines, arcs, lightweight polylines,
// simple host 3D polylines and kernel 3D polylines.
#include <cmath>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "dbents.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "gelnsg3d.h"
#include "rvgeGeometry.h"

namespace rvgecurvesegments {
constexpr int kKindLine = 0;
constexpr int kKindArc = 1;

AcGePoint2d plan(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The plan arc travelled from start through the middle to the end.
AcGeCircArc2d planArc(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end) {
  return AcGeCircArc2d(plan(start), plan(middle), plan(end));
}

AcGeCircArc2d planArc(const AcGeCircArc3d& arc) {
  return planArc(arc.startPoint(), arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0), arc.endPoint());
}

// Segments of a polyline of vertexCount vertices: one per vertex when closed, else one fewer.
int segmentsOf(int vertexCount, bool closed) {
  if (vertexCount <= 0) return 0;
  return closed ? vertexCount : vertexCount - 1;
}

// The segment index of a parameter: its integer part, the last segment for the end of an open
// polyline; -1 when no segment lies there.
int segmentAt(double param, int segmentCount, bool closed) {
  if (!std::isfinite(param) || param < 0.0 || segmentCount <= 0) return -1;
  if (!closed && param == segmentCount) return segmentCount - 1;
  const double whole = std::floor(param);
  return whole < segmentCount ? static_cast<int>(whole) : -1;
}

// Counts a segment kind of a polyline as straight (line or coincident points), arc or neither.
void countKind(int kind, int& lines, int& arcs) {
  if (kind == AcDbPolyline::kLine || kind == AcDbPolyline::kCoincident) ++lines;
  if (kind == AcDbPolyline::kArc) ++arcs;
}

int countLightweight(const AcDbPolyline& pline, int& lines, int& arcs) {
  const int n = segmentsOf(static_cast<int>(pline.numVerts()), pline.isClosed());
  for (int i = 0; i < n; ++i) countKind(pline.segType(static_cast<unsigned int>(i)), lines, arcs);
  return n;
}

int countKernel3d(const RvDb3dPolyline& pline, int& lines, int& arcs) {
  const int n = segmentsOf(pline.numVerts(), pline.isClosed());
  for (int i = 0; i < n; ++i) countKind(pline.segType(i), lines, arcs);
  return n;
}

int countHost3d(const AcDb3dPolyline& pline, int& lines) {
  if (pline.polyType() != AcDb::k3dSimplePoly) return 0;
  lines = segmentsOf(pline.numVerts(), pline.isClosed());
  return lines;
}

struct SegmentOut {
  int& kind;
  AcGeLineSeg2d& line;
  AcGeCircArc2d& arc;
  double& startDist;
  double& endDist;
  double& startElevation;
  double& endElevation;
};

bool lineSegment(const AcGePoint3d& start, const AcGePoint3d& end, const SegmentOut& out) {
  out.kind = kKindLine;
  out.line.set(plan(start), plan(end));
  out.startDist = 0.0;
  out.endDist = plan(start).distanceTo(plan(end));
  out.startElevation = start.z;
  out.endElevation = end.z;
  return true;
}

bool arcSegment(const AcGeCircArc2d& arc, double length, double elevation, const SegmentOut& out) {
  out.kind = kKindArc;
  out.arc = arc;
  out.startDist = 0.0;
  out.endDist = length;
  out.startElevation = out.endElevation = elevation;
  return true;
}

bool distancesAt(const AcDbCurve& curve, int index, const SegmentOut& out) {
  return curve.getDistAtParam(index, out.startDist) == Acad::eOk &&
         curve.getDistAtParam(index + 1.0, out.endDist) == Acad::eOk;
}

bool lightweightSegment(const AcDbPolyline& pline, double param, const SegmentOut& out) {
  const int index =
      segmentAt(param, segmentsOf(static_cast<int>(pline.numVerts()), pline.isClosed()), pline.isClosed());
  if (index < 0) return false;
  const auto i = static_cast<unsigned int>(index);
  out.kind = pline.segType(i);
  if (out.kind == AcDbPolyline::kLine || out.kind == AcDbPolyline::kCoincident) {
    out.kind = kKindLine;
    pline.getLineSegAt(i, out.line);
  } else if (out.kind == AcDbPolyline::kArc) {
    pline.getArcSegAt(i, out.arc);
  }
  out.startElevation = out.endElevation = pline.elevation();
  return distancesAt(pline, index, out);
}

bool kernel3dSegment(const RvDb3dPolyline& pline, double param, const SegmentOut& out) {
  const int index = segmentAt(param, segmentsOf(pline.numVerts(), pline.isClosed()), pline.isClosed());
  if (index < 0) return false;
  out.kind = pline.segType(index);
  if (out.kind == kKindLine) {
    AcGeLineSeg3d line;
    if (pline.getLineSegAt(index, line) != Acad::eOk) return false;
    out.line.set(plan(line.startPoint()), plan(line.endPoint()));
  } else if (out.kind == kKindArc) {
    AcGeCircArc3d arc;
    if (pline.getArcSegAt(index, arc) != Acad::eOk) return false;
    out.arc = planArc(arc);
  }
  if (!distancesAt(pline, index, out)) return false;
  out.startElevation = pline.elevationAtDist(out.startDist);
  out.endElevation = pline.elevationAtDist(out.endDist);
  return true;
}

bool host3dSegment(const AcDb3dPolyline& pline, double param, const SegmentOut& out) {
  if (pline.polyType() != AcDb::k3dSimplePoly) return false;
  AcGePoint3dArray vertices = asPoint3dArrayDb(pline);
  if (vertices.isEmpty()) return false;
  const bool closed = pline.isClosed();
  if (closed) vertices.append(vertices[0]);
  // Parameters run over the vertices; the end of an open polyline takes its last segment.
  const int index = segmentAt(param, vertices.length() - 1, false);
  if (index < 0 || (closed && std::floor(param) >= vertices.length() - 1)) return false;
  const AcGePolyline2d planPolyline(asPoint2dArray3d(vertices));
  lineSegment(vertices[index], vertices[index + 1], out);
  out.startDist = planPolyline.length(0.0, index);
  out.endDist = planPolyline.length(0.0, index + 1.0);
  return true;
}
}  // namespace rvgecurvesegments

namespace rvgecurvesegments {
int countSegments(const AcDbCurve* curve, int& lines, int& arcs) {
  if (curve == nullptr) return 0;
  if (AcDbLine::cast(curve) || RvDbLine::cast(curve)) return lines = 1;
  if (AcDbArc::cast(curve) || RvDbArc::cast(curve)) return arcs = 1;
  if (const auto* pline = AcDbPolyline::cast(curve)) return countLightweight(*pline, lines, arcs);
  if (const auto* kernel3d = RvDb3dPolyline::cast(curve)) return countKernel3d(*kernel3d, lines, arcs);
  if (const auto* host3d = AcDb3dPolyline::cast(curve)) return countHost3d(*host3d, lines);
  return 0;
}
}  // namespace rvgecurvesegments

int rvgeGetCurveSegCount(const AcDbCurve* curve, int* lineCount, int* arcCount) {
  int lines = 0, arcs = 0;
  const int count = rvgecurvesegments::countSegments(curve, lines, arcs);
  if (lineCount) *lineCount = lines;
  if (arcCount) *arcCount = arcs;
  return count;
}

bool rvgeGetCurveSegType(const AcDbCurve* curve, double param, int& kind, AcGeLineSeg2d& line, AcGeCircArc2d& arc,
                         double& startDist, double& endDist, double& startElevation, double& endElevation) {
  using namespace rvgecurvesegments;
  const SegmentOut out{kind, line, arc, startDist, endDist, startElevation, endElevation};
  if (curve == nullptr) return false;
  if (const auto* l = AcDbLine::cast(curve)) return lineSegment(l->startPoint(), l->endPoint(), out);
  if (const auto* l = RvDbLine::cast(curve)) return lineSegment(l->startPoint(), l->endPoint(), out);
  if (const auto* a = AcDbArc::cast(curve)) {
    const AcGePoint2d centre = plan(a->center());
    return arcSegment(AcGeCircArc2d(centre, a->radius(), a->startAngle(), a->endAngle()), a->length(), a->center().z,
                      out);
  }
  if (const auto* a = RvDbArc::cast(curve))
    return arcSegment(planArc(a->startPoint(), a->middlePoint(), a->endPoint()), a->length(), a->center().z, out);
  if (const auto* pline = AcDbPolyline::cast(curve)) return lightweightSegment(*pline, param, out);
  if (const auto* kernel3d = RvDb3dPolyline::cast(curve)) return kernel3dSegment(*kernel3d, param, out);
  if (const auto* host3d = AcDb3dPolyline::cast(curve)) return host3dSegment(*host3d, param, out);
  return false;
}
