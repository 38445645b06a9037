// Where a point lies against a street: the distance from the axis and its segment, the nearest vertex,
// the offset segment beside a point of the axis, the distance from an offset line, and the object snaps
// the host asks for. No query changes the street.
#include <algorithm>
#include <memory>

#include "RvCvStreetGeometry.h"
#include "RvDb3dPolyline.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "gegbl.h"
#include "gelnsg3d.h"

using namespace rvcvgeom;

namespace rvcvstreetquery {

// What a query answers when the geometry it walks cannot be built: farther than any street, so that no
// join or snap comes from a failure.
constexpr double kUnreachable = 1e20;

double pointTolerance() { return AcGeContext::gTol.equalPoint(); }

// The distance from the point to the corner arc (to its point when the corner is sharp), in plan or, with
// `inSpace`, in 3D.
double distanceToArc(const ArcPoints& arc, const AcGePoint3d& point, bool inSpace) {
  if (!arc.isArc()) return inSpace ? point.distanceTo(arc.start) : plan(point).distanceTo(plan(arc.start));
  if (!inSpace) return AcGeCircArc2d(plan(arc.start), plan(arc.middle), plan(arc.end)).distanceTo(plan(point));
  return AcGeCircArc3d(arc.start, arc.middle, arc.end).distanceTo(point);
}

double distanceToPiece(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& point, bool inSpace) {
  if (inSpace) return from.isEqualTo(to) ? point.distanceTo(from) : AcGeLineSeg3d(from, to).distanceTo(point);
  if (plan(from).isEqualTo(plan(to))) return plan(point).distanceTo(plan(from));
  return AcGeLineSeg2d(plan(from), plan(to)).distanceTo(plan(point));
}

// How the two streets walk their axis for a distance.
struct AxisWalk {
  AxisRadius rule;
  bool inSpace;      // 3D distances to the axis at its elevations
  bool planNumbers;  // segments counted from the first own vertex (plan street), else vertex indices
};

template <class EndPoint>
double axisDistance(const RvCvStreetCore<EndPoint>& c, int n, const AcGePoint3d& point, int& segment,
                    const AxisWalk& walk) {
  const AcArray<RvRsStreetVertex*>& v = c.vertices;
  const int count = v.length();
  const int sc = c.startContinued ? 1 : 0, ec = c.endContinued ? 1 : 0;
  if (count == 0) return -1.0;
  int s = std::min(segment, count - 1);
  const int shift = walk.planNumbers ? sc : 0;
  const int first = s < 1 ? (walk.planNumbers ? sc : 0) : std::min(s + shift, count - 1);
  AcGePoint3d from = v[first]->getVertex();
  if (!walk.inSpace) from.z = 0.0;
  double result = -1.0;
  for (int i = (s < 1 ? 1 : s + 1) + shift; i < count - ec; ++i) {
    AxisPiece piece;
    if (!axisPiece(v, i, from, n, walk.rule, walk.inSpace, piece)) return kUnreachable;
    const int number = i - (walk.planNumbers ? sc : 0);
    AcGePoint3d vertex = v[i]->getVertex();
    if (!walk.inSpace) vertex.z = 0.0;
    if (piece.corner) {
      const double toArc = distanceToArc(piece.arc, point, walk.inSpace);
      if (result < 0.0 || toArc < result) {
        result = toArc;
        s = number;
      }
      const double toPiece = distanceToPiece(from, piece.arc.start, point, walk.inSpace);
      if (toPiece < result) {
        result = toPiece;
        s = number;
      }
      from = piece.arc.end;
    } else {
      const double toPiece = distanceToPiece(from, vertex, point, walk.inSpace);
      if (result < 0.0 || toPiece < result) {
        result = toPiece;
        s = number;
      }
      from = vertex;
    }
    if (result >= 0.0 && result < pointTolerance()) break;
  }
  segment = s;
  return result;
}

template <class EndPoint>
int closestVertex(const RvCvStreetCore<EndPoint>& c, const AcGePoint2d& point) {
  const int count = c.vertices.length();
  int best = -1;
  double nearest = 0.0;
  for (int i = c.startContinued ? 1 : 0; i <= count - 1 - (c.endContinued ? 1 : 0); ++i) {
    const double d = plan(c.vertices[i]->getVertex()).distanceTo(point);
    if (best < 0 || d < nearest) {
      best = i;
      nearest = d;
    }
  }
  return best;
}

// The polyline's snaps on its segment nearest to the pick point (the polyline's own marker names it).
Acad::ErrorStatus snapsOnNearestSegment(const AcDbCurve& line, AcDb::OsnapMode mode, const AcGePoint3d& pick,
                                        const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snaps,
                                        AcDbIntArray& ids) {
  AcGePoint3d closest;
  double param = 0.0;
  if (line.getClosestPointTo(pick, closest, Adesk::kFalse) != Acad::eOk ||
      line.getParamAtPoint(closest, param) != Acad::eOk)
    return Acad::eOk;
  line.getOsnapPoints(mode, static_cast<Adesk::GsMarker>(param) + 1, pick, last, view, snaps, ids);
  return Acad::eOk;
}

// The point of the piece from a to b nearest to the line of sight through the pick point (the closest
// point in space when there is no direction or the piece runs along it).
AcGePoint3d nearestAlongView(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& pick,
                             const AcGeVector3d& direction) {
  const AcGeVector3d u = b - a;
  double t = 0.0;
  const double uu = u.dotProduct(u);
  if (direction.isZeroLength() || u.crossProduct(direction).isZeroLength()) {
    t = u.dotProduct(pick - a) / uu;
  } else {
    // The piece's line and the sight line: the parameter of the pair of closest points on the piece.
    const AcGeVector3d d = direction.normal(), w = a - pick;
    const double ud = u.dotProduct(d), uw = u.dotProduct(w), dw = d.dotProduct(w);
    t = (ud * dw - uw) / (uu - ud * ud);
  }
  return a + u * std::clamp(t, 0.0, 1.0);
}

// The segment of offset line `offsetIndex` (the outermost for one beyond it) on the side arriving at
// vertex b, for a point at distance d from the axis: 0 off the axis or for a step that fails.
template <class Street, class Core, class Segment>
int offsetSegmentAt(const Street& street, const Core& c, double d, int b, int offsetIndex, int side, Segment& line) {
  if (d < 0.0 || d > pointTolerance()) return 0;
  const int count = c.vertices.length();
  if (count < 2) return 1;
  const int k = std::min(offsetLineOf(offsetIndex), street.getWidthNum() - 1);
  AcGePoint3d at;
  Segment piece;
  for (int i = 0; i <= b && i < count; ++i)
    if (street.calcStreet(i, at, k, side, nullptr, &piece, nullptr) != 1) return 0;
  line = piece;
  return 1;
}

}  // namespace rvcvstreetquery

using namespace rvcvstreetquery;

// ---- the plan street ----

double RvDbStreet::distanceTo(const AcGePoint2d& point, int& segment) const {
  assertReadEnabled();
  return axisDistance(mCore, getWidthNum(), onPlan(point), segment, {AxisRadius::kInnerSide, false, true});
}

double RvDbStreet::distanceTo(const AcGePoint2d& point) const {
  int segment = 0;
  return distanceTo(point, segment);
}

int RvDbStreet::GetClosestVertex(const AcGePoint2d& point) const {
  assertReadEnabled();
  return closestVertex(mCore, point);
}

int RvDbStreet::getOffsetLineTo(const AcGePoint2d& point, int offsetIndex, AcGeLineSeg2d& line, int side) const {
  assertReadEnabled();
  int segment = 0;
  const double d = distanceTo(point, segment);
  return offsetSegmentAt(*this, mCore, d, segment + (mCore.startContinued ? 1 : 0), offsetIndex, side, line);
}

double RvDbStreet::distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex, int& position) const {
  assertReadEnabled();
  const int count = mCore.vertices.length();
  if (count < 2) return -1.0;
  AcGePoint3d at;
  if (calcStreet(0, at, offsetIndex, side, nullptr, nullptr, nullptr) != 1) return kUnreachable;
  double result = -1.0;
  for (int i = 1; i < count; ++i) {
    AcGeLineSeg2d piece;
    AcGeCircArc2d arc;
    if (calcStreet(i, at, offsetIndex, side, nullptr, &piece, &arc) != 1) return kUnreachable;
    const double toPiece =
        piece.startPoint().isEqualTo(piece.endPoint()) ? point.distanceTo(piece.startPoint()) : piece.distanceTo(point);
    if ((result < 0.0 || result > toPiece) && i >= position) {
      result = toPiece;
      position = i;
    }
    // A sharp corner leaves no arc: its reset arc is not part of the line.
    if (arc.radius() > 0.0) {
      const double toArc = arc.distanceTo(point);
      if ((result < 0.0 || result > toArc) && i >= position) {
        result = toArc;
        position = i;
      }
    }
    if (result >= 0.0 && result < pointTolerance()) break;
  }
  return result;
}

double RvDbStreet::distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex) const {
  int position = 0;
  return distanceToOffset(point, side, offsetIndex, position);
}

Acad::ErrorStatus RvDbStreet::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (mCore.vertices.length() < 2 || gsSelectionMark < 1) return Acad::eOk;
  const Adesk::GsMarker n = getWidthNum();
  AcDbPolyline* built = nullptr;
  int made = 0;
  if (gsSelectionMark == 1) made = CreateAxesPoly(built);
  else if (gsSelectionMark <= n) made = CreateOffsetPoly(built, static_cast<int>(gsSelectionMark - 1), 1);
  else if (gsSelectionMark - n < n) made = CreateOffsetPoly(built, static_cast<int>(gsSelectionMark - n), -1);
  std::unique_ptr<AcDbPolyline> line(built);
  if (made != 1 || line == nullptr) return Acad::eOk;
  return snapsOnNearestSegment(*line, osnapMode, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

// ---- the 3D street ----

double RvDbStreet3D::distanceTo(const AcGePoint3d& point, int& segment) const {
  assertReadEnabled();
  return axisDistance(mCore, getWidthNum(), point, segment, {AxisRadius::kLeft, true, false});
}

double RvDbStreet3D::distanceTo(const AcGePoint3d& point) const {
  int segment = 0;
  return distanceTo(point, segment);
}

double RvDbStreet3D::distanceTo(const AcGePoint2d& point, int& segment) const {
  assertReadEnabled();
  return axisDistance(mCore, getWidthNum(), onPlan(point), segment, {AxisRadius::kLeft, false, false});
}

double RvDbStreet3D::distanceTo(const AcGePoint2d& point) const {
  int segment = 0;
  return distanceTo(point, segment);
}

int RvDbStreet3D::GetClosestVertex(const AcGePoint2d& point) const {
  assertReadEnabled();
  return closestVertex(mCore, point);
}

int RvDbStreet3D::getOffsetLineTo(const AcGePoint2d& point, int offsetIndex, AcGeLineSeg3d& line, int side) const {
  assertReadEnabled();
  int segment = 0;
  const double d = distanceTo(point, segment);
  return offsetSegmentAt(*this, mCore, d, segment, offsetIndex, side, line);
}

double RvDbStreet3D::distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex, int& position) const {
  assertReadEnabled();
  const int count = mCore.vertices.length();
  if (count < 2) return -1.0;
  AcGePoint3d at;
  if (calcStreet(0, at, offsetIndex, side, nullptr, nullptr, nullptr) != 1) return kUnreachable;
  double result = -1.0;
  for (int i = 1; i < count; ++i) {
    AcGeLineSeg3d piece;
    if (calcStreet(i, at, offsetIndex, side, nullptr, &piece, nullptr) != 1) return kUnreachable;
    const double d = distanceToPiece(piece.startPoint(), piece.endPoint(), onPlan(point), false);
    if ((result < 0.0 || result > d) && i > position) {
      result = d;
      position = i;
    }
    if (result >= 0.0 && result < pointTolerance()) break;
  }
  return result;
}

double RvDbStreet3D::distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex) const {
  int position = 0;
  return distanceToOffset(point, side, offsetIndex, position);
}

double RvDbStreet3D::distanceToOffset(const AcGePoint3d& point, int side, int offsetIndex, int& position) const {
  return distanceToOffset(plan(point), side, offsetIndex, position);
}

double RvDbStreet3D::distanceToOffset(const AcGePoint3d& point, int side, int offsetIndex) const {
  return distanceToOffset(plan(point), side, offsetIndex);
}

Acad::ErrorStatus RvDbStreet3D::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d&,
                                                  const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int count = v.length();
  const int mode = static_cast<int>(osnapMode);
  // The host numbers nearest 9; 10 is accepted as well.
  const bool near = mode == 9 || mode == 10;
  if (count < 1 || (mode != AcDb::kOsModeEnd && mode != AcDb::kOsModeMid && !near)) return Acad::eOk;
  const int sc = mCore.startContinued ? 1 : 0, ec = mCore.endContinued ? 1 : 0;
  if (mode == AcDb::kOsModeEnd)
    for (int i = sc; i <= count - 1 - ec; ++i) snapPoints.append(v[i]->getVertex());
  // The snaps' axis arcs are fillets of the bare vertex radius.
  const AcGeVector3d viewDirection(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2));
  AcGePoint3d from = v[0]->getVertex();
  for (int i = 1; i < count; ++i) {
    const RvRsStreetVertex& vertex = *v[i];
    const AcGePoint3d at = vertex.getVertex();
    ArcPoints arc = ArcPoints::at(at);
    bool corner = vertex.getJoinType() == RvRsStreetVertex::kJoinArc && i < count - 1;
    if (corner) {
      const AcGePoint3d next = v[i + 1]->getVertex();
      const double turn = planAngle(from - at, next - at);
      if (turn >= kParallelAngle && turn <= kPi - kParallelAngle &&
          !cornerFillet(plan(from), plan(at), plan(next), vertex.getRadius(), arc))
        return Acad::eOk;
      corner = arc.isArc();
    }
    const AcGePoint3d pieceEnd = corner ? arc.start : at;
    if (mode == AcDb::kOsModeEnd && corner) {
      snapPoints.append(arc.start);
      snapPoints.append(arc.end);
    } else if (mode == AcDb::kOsModeMid) {
      snapPoints.append(from + (pieceEnd - from) * 0.5);
      if (corner) snapPoints.append(arc.middle);
    } else if (near) {
      if (!from.isEqualTo(pieceEnd)) { snapPoints.append(nearestAlongView(from, pieceEnd, pickPoint, viewDirection)); }
      if (corner) {
        const AcGeCircArc2d turn(plan(arc.start), plan(arc.middle), plan(arc.end));
        snapPoints.append(onPlan(turn.closestPointTo(plan(pickPoint))));
      }
    }
    from = corner ? arc.end : at;
  }
  if (!near) return Acad::eOk;
  for (int k = 1; k < getWidthNum(); ++k) {
    for (int side : {1, -1}) {
      RvDb3dPolyline* built = nullptr;
      const int made = CreateOffset3DPoly(built, k, side);
      std::unique_ptr<RvDb3dPolyline> line(built);
      AcGePoint3d closest;
      if (made == 1 && line != nullptr && line->getClosestPointTo(pickPoint, closest, Adesk::kFalse) == Acad::eOk)
        snapPoints.append(closest);
    }
  }
  return Acad::eOk;
}
