// The plan street as a host curve: the queries are put to its axis polyline, built for each; the ends,
// closedness, area, splitting, extending and crossings are the street's own.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvCvStreetChain.h"
#include "RvCvStreetCurve.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet.h"
#include "RvRsStreetDocData.h"
#include "dbents.h"
#include "dbpl.h"
#include "gegbl.h"

namespace {

// The polyline of the line a selection marker names: 1 the axis, 2 .. n the left offsets 1 .. n - 1,
// above n the right offset marker - n; null when it cannot be built.
std::unique_ptr<AcDbPolyline> streetMarkedLine(const RvDbStreet& street, Adesk::GsMarker marker) {
  const int n = street.getWidthNum();
  AcDbPolyline* made = nullptr;
  int built = 0;
  if (marker == 1) built = street.CreateAxesPoly(made);
  else if (marker >= 2 && marker <= n) built = street.CreateOffsetPoly(made, static_cast<int>(marker - 1), 1);
  else if (marker > n) built = street.CreateOffsetPoly(made, static_cast<int>(marker - n), -1);
  std::unique_ptr<AcDbPolyline> line(made);
  if (!built) line.reset();
  return line;
}

// The crossings of one line of the street with the other entity. Another plan street offers its line
// of the marker (its axis for 1) to cross with: the host's polyline knows no street.
Acad::ErrorStatus crossStreetLine(const AcDbPolyline& line, const AcDbEntity* other, AcDb::Intersect type,
                                  const AcGePlane* plane, AcGePoint3dArray& points, Adesk::GsMarker otherMarker) {
  std::unique_ptr<AcDbPolyline> otherLine;
  if (const RvDbStreet* street = RvDbStreet::cast(other); street != nullptr) {
    otherLine = streetMarkedLine(*street, otherMarker == 0 ? 1 : otherMarker);
    if (!otherLine) return Acad::eOk;
    other = otherLine.get();
    otherMarker = 0;
  }
  return plane != nullptr ? line.intersectWith(other, type, *plane, points, 0, otherMarker)
                          : line.intersectWith(other, type, points, 0, otherMarker);
}

bool streetWholeParam(double param) { return param == std::floor(param); }

}  // namespace

Acad::ErrorStatus RvDbStreet::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getParamAtPoint(point, param); });
}

Acad::ErrorStatus RvDbStreet::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  curveSegments.removeAll();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int sc = mCore.startContinued ? 1 : 0;
  // The cursor runs over the own vertices, which the axis polyline starts at.
  const int lim = v.length() - (mCore.endContinued ? 1 : 0) - sc;
  if (lim < 1) return Acad::eOk;
  std::vector<double> p(params.begin(), params.end());
  std::sort(p.begin(), p.end());
  const int m = static_cast<int>(p.size());
  const int n = getWidthNum();
  double endParam = 0.0;
  getEndParam(endParam);
  int i = 0;
  double q = 0.0;
  // A copy of own vertex `at` placed at the axis point of the parameter (at the vertex itself for a
  // whole-number one); nothing when the point cannot be had or lies on the piece's last vertex.
  auto appendCut = [&](RvDbStreet& piece, int at, double param) {
    const RvRsStreetVertex* source = v[std::min(at, lim - 1) + sc];
    AcGePoint3d point = source->getVertex();
    if (!streetWholeParam(param) && getPointAtParam(param, point) != Acad::eOk) return;
    const int count = piece.mCore.vertices.length();
    if (count > 0 && rvcvgeom::plan(piece.mCore.vertices[count - 1]->getVertex()).isEqualTo(rvcvgeom::plan(point)))
      return;
    RvRsStreetVertex* copy = source->clone();
    copy->setVertex(rvcvgeom::onPlan(rvcvgeom::plan(point)));
    if (!piece.appendVertex(copy)) delete copy;
  };
  for (int k = 0; k <= m; ++k) {
    auto* piece = new RvDbStreet();
    piece->setLeftStartRadius(mLeftStartRadius);
    piece->setRightStartRadius(mRightStartRadius);
    piece->setLeftEndRadius(mLeftEndRadius);
    piece->setRightEndRadius(mRightEndRadius);
    if (!layerId().isNull()) piece->setLayer(layerId());
    piece->setOffsetNames(mOffsetNames);
    piece->setNameOffsetCoupling(mOffsetCouplingNames);
    for (int j = 0; j < n; ++j) piece->mCore.offsetColors.append(getOffsetColorAt(j));
    const double e = k < m ? p[k] : endParam;
    if (k >= 1) appendCut(*piece, i, p[k - 1]);
    bool ran = false;
    while (i < lim && e > q) {
      RvRsStreetVertex* copy = v[i + sc]->clone();
      if (!piece->appendVertex(copy)) {
        piece->removeFirstVertex();
        if (!piece->appendVertex(copy)) delete copy;
      }
      ran = true;
      ++i;
      const bool arc = i < lim - 1 && v[std::min(i, lim - 1) + sc]->getJoinType() == RvRsStreetVertex::kJoinArc;
      q += arc ? 2.0 : 1.0;
    }
    if (k >= 1 || ran) {
      appendCut(*piece, i, e);
      curveSegments.append(piece);
    } else {
      delete piece;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStreet::extend(double newParam) {
  AcDbPolyline* axis = nullptr;
  if (!CreateAxesPoly(axis)) {
    delete axis;
    axis = nullptr;
  }
  return rvcvExtendStreetAlongAxis(*this, axis, newParam);
}

Acad::ErrorStatus RvDbStreet::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  if (!isWriteEnabled()) return Acad::eOk;
  assertWriteEnabled();
  double param = 0.0;
  if (getParamAtPoint(toPoint, param) != Acad::eInvalidInput) return Acad::eOk;
  AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int lim = v.length() - (mCore.endContinued ? 1 : 0);
  if (lim < 2) return Acad::eOk;
  const AcGePoint2d p = rvcvgeom::plan(toPoint);
  // The point must lie on the end segment's prolongation beyond the end vertex.
  RvRsStreetVertex* moved = extendStart ? v[0] : v[lim - 1];
  const AcGePoint2d f = rvcvgeom::plan(moved->getVertex());
  const AcGePoint2d g = rvcvgeom::plan((extendStart ? v[1] : v[lim - 2])->getVertex());
  if (std::fabs(p.distanceTo(f) + f.distanceTo(g) - p.distanceTo(g)) > AcGeContext::gTol.equalPoint()) return Acad::eOk;
  moved->setVertex(rvcvgeom::onPlan(p));
  RvCvPlanChain::searchJoins(*this);
  redrawVerges();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStreet::getArea(double& result) const {
  result = area(1);
  return Acad::eOk;
}

namespace {

// Both forms of the plan street's crossings; `plane` null for the form without a projection plane.
Acad::ErrorStatus streetCrossings(const RvDbStreet& street, const AcDbEntity* other, AcDb::Intersect type,
                                  const AcGePlane* plane, AcGePoint3dArray& points, Adesk::GsMarker own,
                                  Adesk::GsMarker otherMarker) {
  rvcvStreetDocData().needStreetsToReload = 1;
  if (own != 0) {
    const std::unique_ptr<AcDbPolyline> line = streetMarkedLine(street, own);
    if (!line) return Acad::eOk;
    const Acad::ErrorStatus es = crossStreetLine(*line, other, type, plane, points, otherMarker);
    return plane != nullptr ? Acad::eOk : es;
  }
  // A street of fewer than two vertices has no line to cross.
  const std::unique_ptr<AcDbPolyline> axis = streetMarkedLine(street, 1);
  if (!axis) return Acad::eOk;
  if (other != nullptr && other->isA() == RvDbStreet::desc()) {
    const Acad::ErrorStatus es = crossStreetLine(*axis, other, type, plane, points, 1);
    return plane != nullptr ? Acad::eOk : es;
  }
  Acad::ErrorStatus es = crossStreetLine(*axis, other, type, plane, points, otherMarker);
  if (es != Acad::eOk && plane == nullptr) return es;
  const int n = street.getWidthNum();
  for (int k = 1; k < n; ++k) {
    for (int side : {1, -1}) {
      AcDbPolyline* made = nullptr;
      const int built = street.CreateOffsetPoly(made, k, side);
      const std::unique_ptr<AcDbPolyline> offset(made);
      if (!built || !offset) continue;
      AcGePoint3dArray scratch;
      es = crossStreetLine(*offset, other, type, plane, scratch, otherMarker);
      points.append(scratch);
      if (es != Acad::eOk) return es;
    }
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus RvDbStreet::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return streetCrossings(*this, pEnt, intType, nullptr, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbStreet::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                               const AcGePlane& projPlane, AcGePoint3dArray& points,
                                               Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return streetCrossings(*this, pEnt, intType, &projPlane, points, thisGsMarker, otherGsMarker);
}

RVCV_STREET_AXIS_QUERIES(RvDbStreet)
