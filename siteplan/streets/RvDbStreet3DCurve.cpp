// The 3D street as a host curve: the queries are put to its axis in plan, built for each; splitting,
// extending, area and crossings are the street's own.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetCurve.h"
#include "RvDb3dPolyline.h"
#include "RvDbStreet3D.h"

RVCV_STREET_AXIS_QUERIES(RvDbStreet3D)

Acad::ErrorStatus RvDbStreet3D::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const AcGePoint3d flat(point.x, point.y, 0.0);
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getParamAtPoint(flat, param); });
}

Acad::ErrorStatus RvDbStreet3D::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  curveSegments.removeAll();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int lim = v.length() - (mCore.endContinued ? 1 : 0);
  if (lim < 1) return Acad::eOk;
  std::vector<double> p(params.begin(), params.end());
  std::sort(p.begin(), p.end());
  const int m = static_cast<int>(p.size());
  double endParam = 0.0;
  getEndParam(endParam);
  // A clone of vertex `at` for the piece, owned by it, its section taken into the piece's catalogue.
  auto cloneFor = [&](RvDbStreet3D& piece, int at) {
    RvRsStreetVertex* copy = v[at]->clone();
    copy->setOwnerDbObject(&piece);
    const int section = v[at]->getSectionIndex();
    if (section >= 0 && section < mSection.numSections())
      copy->setSectionIndex(piece.mSection.appendSection(mSection.getSectionAt(section)));
    return copy;
  };
  // A copy of vertex `at` at the axis point of the parameter (at the vertex for a whole-number one);
  // nothing when the point cannot be had or lies on the piece's last vertex.
  auto appendCut = [&](RvDbStreet3D& piece, int at, double param) {
    const int index = std::min(at, lim - 1);
    AcGePoint3d point = v[index]->getVertex();
    if (param != std::floor(param) && getPointAtParam(param, point) != Acad::eOk) return;
    const int count = piece.mCore.vertices.length();
    if (count > 0 && asPoint2d(piece.mCore.vertices[count - 1]->getVertex()).isEqualTo(asPoint2d(point))) return;
    RvRsStreetVertex* copy = cloneFor(piece, index);
    copy->setVertex(AcGePoint3d(point.x, point.y, 0.0));
    if (!piece.appendVertex(copy)) delete copy;
  };
  int i = 0;
  double q = 0.0;
  for (int k = 0; k <= m; ++k) {
    auto* piece = new RvDbStreet3D();
    if (!layerId().isNull()) piece->setLayer(layerId());
    const double e = k < m ? p[k] : endParam;
    if (k >= 1) appendCut(*piece, i, p[k - 1]);
    bool ran = false;
    while (i < lim && e > q) {
      RvRsStreetVertex* copy = cloneFor(*piece, i);
      if (!piece->appendVertex(copy)) {
        piece->removeFirstVertex();
        if (!piece->appendVertex(copy)) delete copy;
      }
      ran = true;
      ++i;
      const bool arc = i < lim - 1 && v[i]->getJoinType() == RvRsStreetVertex::kJoinArc;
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

Acad::ErrorStatus RvDbStreet3D::extend(double newParam) {
  RvDb3dPolyline* axis = nullptr;
  if (!CreateAxes3DPoly(axis)) {
    delete axis;
    axis = nullptr;
  }
  return rvcvExtendStreetAlongAxis(*this, axis, newParam);
}

Acad::ErrorStatus RvDbStreet3D::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  if (!isWriteEnabled()) return Acad::eOk;
  AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int lim = v.length() - (mCore.endContinued ? 1 : 0);
  double param = 0.0;
  if (lim >= 1 && getParamAtPoint(toPoint, param) == Acad::eInvalidInput)
    (extendStart ? v[0] : v[lim - 1])->setVertex(toPoint);
  RvCv3DChain::searchJoins(*this);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStreet3D::getArea(double& result) const {
  result = area(1, 1) + area(1, -1);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStreet3D::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                                 AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                 Adesk::GsMarker otherGsMarker) const {
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) {
    return axis.intersectWith(pEnt, intType, points, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus RvDbStreet3D::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                                 const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                 Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) {
    return axis.intersectWith(pEnt, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}
