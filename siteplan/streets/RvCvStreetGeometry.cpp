// The plane geometry of the streets' offset lines and axes, and the linetypes they draw with.
#include "RvCvStreetGeometry.h"

#include <cmath>

#include "RvDbStreet3D.h"
#include "RvGeFillet.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvbsServices.h"

namespace rvcvgeom {

AcGeVector3d leftNormal(const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGeVector3d along(to.x - from.x, to.y - from.y, 0.0);
  // Tested on the plan vector, so a purely vertical segment counts as coincident too; a zero
  // vector has no direction to normalise.
  if (along.isZeroLength()) return AcGeVector3d(0.0, 0.0, 0.0);
  // Turning (x, y) by +90 degrees gives (-y, x): a segment along (3, 4) yields (-0.8, 0.6).
  return AcGeVector3d(-along.y, along.x, 0.0).normal();
}

double planAngle(const AcGeVector3d& a, const AcGeVector3d& b) {
  const AcGeVector2d u(a.x, a.y), v(b.x, b.y);
  // A right angle keeps axisPiece from taking a zero-length side for a parallel one or for a right
  // turn, as both of its tests need a different angle.
  if (u.isZeroLength() || v.isZeroLength()) return kHalfPi;
  return u.angleTo(v);
}

bool cornerFillet(const AcGePoint2d& p1, const AcGePoint2d& corner, const AcGePoint2d& p3, double r, ArcPoints& arc) {
  if (r == 0.0) {
    arc = ArcPoints::at(onPlan(corner));
    return true;
  }
  AcGeCircArc2d fillet;
  // On failure `arc` keeps what the caller put there.
  if (RvGeFillet::math_fillet_TT_arc_radius(p1, corner, p3, r, fillet) != 1) return false;
  arc = arcPoints(fillet);
  return true;
}

void setArc(AcGeCircArc2d& arc, const ArcPoints& points) {
  // Three coincident points define no circle, so the three-point set below is only for real arcs.
  if (!points.isArc()) {
    arc.set(plan(points.start), 0.0, 0.0, 0.0, AcGeVector2d::kXAxis, false);
    return;
  }
  arc.set(plan(points.start), plan(points.middle), plan(points.end));
}

void setArc(AcGeCircArc3d& arc, const ArcPoints& points) {
  if (!points.isArc()) {
    arc.set(points.start, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0.0, 0.0, 0.0);
    return;
  }
  arc.set(points.start, points.middle, points.end);
}

ArcPoints arcPoints(const AcGeCircArc2d& arc) {
  const double middle = 0.5 * (arc.startAng() + arc.endAng());
  return {onPlan(arc.startPoint()), onPlan(arc.evalPoint(middle)), onPlan(arc.endPoint())};
}

ArcPoints arcPoints(const AcGeCircArc3d& arc) {
  const double middle = 0.5 * (arc.startAng() + arc.endAng());
  return {arc.startPoint(), arc.evalPoint(middle), arc.endPoint()};
}

double elevationOn(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point) {
  return RvDbStreet3D::localGetElevation(AcDbLine(a, b), plan(point));
}

bool axisPiece(const AcArray<RvRsStreetVertex*>& vertices, int i, const AcGePoint3d& from, int n, AxisRadius rule,
               bool elevations, AxisPiece& piece) {
  const RvRsStreetVertex& vertex = *vertices[i];
  const AcGePoint3d v = vertex.getVertex();
  piece.from = from;
  // Preset so that the early returns below leave a degenerate arc at the vertex, with the vertex's
  // own elevation.
  piece.arc = ArcPoints::at(v);
  // The last vertex has no outgoing segment, so it is never a corner, whatever its join type.
  piece.corner = vertex.getJoinType() == RvRsStreetVertex::kJoinArc && i < vertices.length() - 1;
  if (!piece.corner) return true;
  const AcGePoint3d next = vertices[i + 1]->getVertex();
  const int edge = n > 1 ? n - 1 : 0;
  // The edge is the outermost offset, n - 1. A vertex radius of 6 with an edge width of 3.5 gives
  // an axis radius of 9.5.
  double radius = vertex.getRadius() + vertex.getWidth(edge, 1);
  // A right turn has its inner side on the right.
  if (rule == AxisRadius::kInnerSide && planAngle(leftNormal(vertices[i - 1]->getVertex(), v), next - v) > kHalfPi)
    radius = vertex.getRadius() + vertex.getWidth(edge, -1);
  // Where the axis runs straight on or turns back there is no corner to round.
  const double turn = planAngle(from - v, next - v);
  // Both directions point away from the vertex, so straight on measures pi and turning back 0.
  // `corner` stays true here, and axisStrokes then draws no arc and moves on from the vertex.
  if (turn < kParallelAngle || turn > kPi - kParallelAngle) return true;
  if (!cornerFillet(plan(from), plan(v), plan(next), radius, piece.arc)) return false;
  // cornerFillet returns points at z = 0, so without this step a 3D axis would drop to zero at
  // each rounded corner. Ends at 10 and 12 put the middle at 11.
  if (elevations) {
    piece.arc.start.z = elevationOn(from, v, piece.arc.start);
    piece.arc.end.z = elevationOn(v, next, piece.arc.end);
    piece.arc.middle.z = 0.5 * (piece.arc.start.z + piece.arc.end.z);
  }
  return true;
}

AcDb::LineWeight drawingLineWeight(const RvRsStreetVertex& vertex, int k) {
  const int weight = vertex.getThickness(k);
  // The stored number is checked before the cast, so no value outside the enumeration reaches the
  // drawing.
  return rvdbIsLineWeight(weight) ? static_cast<AcDb::LineWeight>(weight) : AcDb::kLnWt000;
}

double drawingLinetypeScale(const RvRsStreetVertex& vertex, int k) {
  const double scale = vertex.getScale(k);
  // The finite test is needed for infinity, which would pass the comparison with 0.
  return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

AcDbDatabase* streetDatabase(const AcDbObject& street) {
  if (AcDbDatabase* own = street.database()) return own;
  return acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectId drawingLinetype(AcDbDatabase* db, const ACHAR* name) {
  AcDbObjectId id;
  AcDbLinetypeTable* table = nullptr;
  if (db == nullptr || db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
  if (table->getAt(name, id) != Acad::eOk) id = AcDbObjectId::kNull;
  // Closed whether or not the name was found; a table left open for read would block
  // centerLinetype's load, which has to add a record to it.
  table->close();
  return id;
}

AcDbObjectId centerLinetype(AcDbDatabase* db) {
  static constexpr const ACHAR* kCenter = u"CENTER";
  AcDbObjectId id = drawingLinetype(db, kCenter);
  if (!id.isNull() || db == nullptr) return id;
  // A drawing without it gets it once, from the file the host keeps its linetypes in.
  if (db->loadLineTypeFile(kCenter, rvbsGetLinetypesFileName().GetString()) != Acad::eOk) return id;
  // The load reports only a status, so the id comes from a second lookup.
  return drawingLinetype(db, kCenter);
}

}  // namespace rvcvgeom
