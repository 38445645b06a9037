// The host polylines both streets build on demand: the axis with its corner arcs as bulges, one offset
// line walked through the step, and for the 3D street both again as 3D polylines with elevations. Each
// is a new object of no drawing that the caller owns; a builder that fails hands nothing out.
#include <memory>
#include <vector>

#include "RvCvStreetGeometry.h"
#include "RvDb3dPolyline.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "dbapserv.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "rvutArcs.h"
#include "rvutModule.h"

using namespace rvcvgeom;

namespace {

// A polyline being built beside the elevation of each of its vertices.
struct StreetPolylineDraft {
  StreetPolylineDraft() : line(std::make_unique<AcDbPolyline>()) {}
  void add(const AcGePoint3d& point, double bulge, double width) {
    line->addVertexAt(line->numVerts(), plan(point), bulge, width, width);
    elevations.push_back(point.z);
  }
  // The draft's geometry with its elevations as a new 3D polyline.
  RvDb3dPolyline* as3D() const {
    auto* made = new RvDb3dPolyline(1.0, 0.0);
    made->setPolyline(line.get());
    for (size_t j = 0; j < elevations.size(); ++j) made->setElevationAt(static_cast<int>(j), elevations[j]);
    return made;
  }
  std::unique_ptr<AcDbPolyline> line;
  std::vector<double> elevations;
};

AcDbDatabase* streetWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The width of the polyline at a vertex: the line weight of its offset line, as a drawing length.
double streetPolylineWidth(const RvRsStreetVertex& vertex, int k) {
  return rvutCalculateTxtHeightToDrw(vertex.getThickness(k), streetWorkingDatabase());
}

// The bulge of the arc from start through on to end; 0 for no arc.
double streetBulge(const AcGePoint3d& start, const AcGePoint3d& on, const AcGePoint3d& end) {
  if (start.distanceTo(end) < kNoArcLength) return 0.0;
  double bulge = 0.0;
  rvutGetBulgeFrom3Point(plan(start), plan(on), plan(end), bulge);
  return bulge;
}

// The point of the piece closest in plan to the point, at the piece's elevation there.
AcGePoint3d streetClosestOnPiece(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& point) {
  const AcGeLineSeg2d piece(plan(from), plan(to));
  const AcGePoint2d closest = piece.closestPointTo(plan(point));
  const double length = plan(from).distanceTo(plan(to));
  const double t = length > 0.0 ? plan(from).distanceTo(closest) / length : 0.0;
  return from + (to - from) * t;
}

// The axis, vertex by vertex: the first vertex (or, with `fromContinuation`, the start continuation
// point when the street has one) unless it is an extra one, then at each corner arc its start with the
// arc's bulge and its end, at each other vertex the vertex; the last own vertex's end point is the end
// continuation point when the street has one. Elevations as the 3D street's axis has them.
template <class EndPoint>
bool buildStreetAxis(const RvCvStreetCore<EndPoint>& c, int n, AxisRadius rule, bool fromContinuation,
                     StreetPolylineDraft& draft) {
  const AcArray<RvRsStreetVertex*>& vertices = c.vertices;
  const int lim = vertices.length() - (c.endContinued ? 1 : 0);
  const AcGePoint3d first = vertices[0]->getVertex();
  if (!c.startContinued) {
    const bool continued = fromContinuation && !c.startContinuationStreetId.isNull();
    draft.add(continued ? c.startContinuationPoint : first, 0.0, streetPolylineWidth(*vertices[0], 0));
  }
  AcGePoint3d end = first;
  for (int i = 1; i < lim; ++i) {
    AxisPiece piece;
    if (!axisPiece(vertices, i, end, n, rule, true, piece)) return false;
    const double width = streetPolylineWidth(*vertices[i], 0);
    const bool ending = i == lim - 1 && !c.endContinuationStreetId.isNull();
    if (piece.corner) {
      draft.add(piece.arc.start, streetBulge(piece.arc.start, piece.arc.middle, piece.arc.end), width);
      end = piece.arc.end;
    } else {
      end = vertices[i]->getVertex();
    }
    draft.add(ending ? c.endContinuationPoint : end, 0.0, width);
  }
  return true;
}

// The axis polyline of a street: "CENTER" at the scaled linetype scale 0.1, on the street's layer; 1
// when built, 0 (nothing handed out) for fewer than two vertices or a corner that cannot be rounded.
template <class EndPoint>
int buildStreetAxisPolyline(const AcDbEntity& street, const RvCvStreetCore<EndPoint>& c, int n, AxisRadius rule,
                            bool fromContinuation, AcDbPolyline*& axis) {
  if (c.vertices.length() < 2) return 0;
  StreetPolylineDraft draft;
  if (!buildStreetAxis(c, n, rule, fromContinuation, draft)) return 0;
  draft.line->setLinetype(centerLinetype(streetDatabase(street)));
  draft.line->setLinetypeScale(rvutCalculateTxtHeightToDrw(0.1, streetWorkingDatabase()));
  draft.line->setLayer(street.layerId());
  axis = draft.line.release();
  return 1;
}

AcGePoint3d streetPieceStart(const AcGeLineSeg2d& piece) { return onPlan(piece.startPoint()); }
AcGePoint3d streetPieceStart(const AcGeLineSeg3d& piece) { return piece.startPoint(); }
AcGePoint3d streetPieceEnd(const AcGeLineSeg2d& piece) { return onPlan(piece.endPoint()); }
AcGePoint3d streetPieceEnd(const AcGeLineSeg3d& piece) { return piece.endPoint(); }

// The offset line k on the side, walked through the step: its start (with the arc that leads into it
// when the start joins a street), then at each vertex the end of the straight piece with the corner's
// bulge and the point where the next piece begins, or that point alone where there is no corner arc.
// `corner(piece, arc, next point, bulge)` tells whether the vertex has a corner arc and its bulge. False
// when a step fails.
template <class Street, class Core, class Segment, class Arc, class Corner>
bool buildStreetOffset(const Street& street, const Core& c, int k, int side, Segment& piece, Arc* arc, Corner&& corner,
                       StreetPolylineDraft& draft) {
  const AcArray<RvRsStreetVertex*>& vertices = c.vertices;
  const int count = vertices.length();
  const int lim = count - (c.endContinued ? 1 : 0);
  Arc startArc;
  setArc(startArc, ArcPoints::at(AcGePoint3d::kOrigin));
  AcGePoint3d start, point;
  if (street.calcStreet(0, start, -k, side, nullptr, &piece, &startArc) != 1 ||
      street.calcStreet(0, point, k, side, nullptr, &piece, nullptr) != 1)
    return false;
  if (!c.startContinued && c.startContinuationStreetId.isNull()) {
    const double width = streetPolylineWidth(*vertices[0], k);
    if (!plan(point).isEqualTo(plan(start))) {
      const ArcPoints lead = arcPoints(startArc);
      draft.add(start, -streetBulge(lead.start, lead.middle, lead.end), width);
    }
    draft.add(point, 0.0, width);
  }
  for (int i = 1; i < lim; ++i) {
    if (street.calcStreet(i, point, k, side, nullptr, &piece, arc) != 1) return false;
    const double width = streetPolylineWidth(*vertices[i], k);
    const AcGePoint3d from = streetPieceStart(piece), to = streetPieceEnd(piece);
    if (i == 1 && !c.startContinuationStreetId.isNull())
      draft.add(streetClosestOnPiece(from, to, c.startContinuationPoint), 0.0, width);
    if (i == lim - 1 && !c.endContinuationStreetId.isNull())
      point = streetClosestOnPiece(from, to, c.endContinuationPoint);
    double bulge = 0.0;
    const bool ending = i == count - 1 && !c.endContinuationStreetId.isNull();
    if (!ending && corner(piece, arc, point, bulge)) draft.add(to, bulge, width);
    draft.add(point, 0.0, width);
  }
  return true;
}

}  // namespace

// ---- the plan street ----

int RvDbStreet::CreateAxesPoly(AcDbPolyline*& axis) const {
  assertReadEnabled();
  return buildStreetAxisPolyline(*this, mCore, getWidthNum(), AxisRadius::kInnerSide, false, axis);
}

int RvDbStreet::CreateOffsetPoly(AcDbPolyline*& offset, int offsetIndex, int side) const {
  assertReadEnabled();
  if (mCore.vertices.length() < 2) return 0;
  const int k = offsetLineOf(offsetIndex);
  AcGeLineSeg2d piece;
  AcGeCircArc2d arc;
  const auto corner = [](const AcGeLineSeg2d&, const AcGeCircArc2d* turn, const AcGePoint3d&, double& bulge) {
    const ArcPoints points = arcPoints(*turn);
    if (!points.isArc()) return false;
    bulge = streetBulge(points.start, points.middle, points.end);
    return true;
  };
  StreetPolylineDraft draft;
  if (!buildStreetOffset(*this, mCore, k, side, piece, &arc, corner, draft)) return 0;
  draft.line->setLayer(layerId());
  offset = draft.line.release();
  return 1;
}

// ---- the 3D street ----

namespace {

// The 3D street's offset line in plan and with its elevations. Its corner arcs are not asked for: the arc
// that leaves the straight piece tangentially at its end and ends at the next point spans the same
// angle as the arc through the piece's start, its end and the next point, whose bulge is the corner's.
bool buildStreet3DOffset(const RvDbStreet3D& street, const RvCvStreetCore<AcGePoint3d>& c, int offsetIndex, int side,
                         StreetPolylineDraft& draft) {
  const int k = offsetLineOf(offsetIndex);
  AcGeLineSeg3d piece;
  const auto corner = [](const AcGeLineSeg3d& straight, const AcGeCircArc3d*, const AcGePoint3d& next, double& bulge) {
    if (plan(straight.endPoint()).isEqualTo(plan(next))) return false;
    rvutGetBulgeFrom3Point(plan(straight.startPoint()), plan(straight.endPoint()), plan(next), bulge);
    return true;
  };
  return buildStreetOffset(street, c, k, side, piece, static_cast<AcGeCircArc3d*>(nullptr), corner, draft);
}

}  // namespace

int RvDbStreet3D::CreateAxesPoly(AcDbPolyline*& axis) const {
  assertReadEnabled();
  return buildStreetAxisPolyline(*this, mCore, getWidthNum(), AxisRadius::kLeft, true, axis);
}

int RvDbStreet3D::CreateAxes3DPoly(RvDb3dPolyline*& axis) const {
  assertReadEnabled();
  if (mCore.vertices.length() < 2) return 0;
  StreetPolylineDraft draft;
  if (!buildStreetAxis(mCore, getWidthNum(), AxisRadius::kLeft, true, draft)) return 0;
  axis = draft.as3D();
  return 1;
}

int RvDbStreet3D::CreateOffsetPoly(AcDbPolyline*& offset, int offsetIndex, int side) const {
  assertReadEnabled();
  if (mCore.vertices.length() < 2) return 0;
  StreetPolylineDraft draft;
  if (!buildStreet3DOffset(*this, mCore, offsetIndex, side, draft)) return 0;
  draft.line->setLayer(layerId());
  offset = draft.line.release();
  return 1;
}

int RvDbStreet3D::CreateOffset3DPoly(RvDb3dPolyline*& offset, int offsetIndex, int side) const {
  assertReadEnabled();
  if (mCore.vertices.length() < 2) return 0;
  StreetPolylineDraft draft;
  if (!buildStreet3DOffset(*this, mCore, offsetIndex, side, draft)) return 0;
  offset = draft.as3D();
  return 1;
}
