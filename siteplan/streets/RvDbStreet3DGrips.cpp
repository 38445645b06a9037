// The 3D street's grips: corner arcs, vertices and segment middles, their moves (undone when an offset
// line can no longer be built) and the dimensions shown while they are hovered or dragged.
#include <algorithm>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvCvStreetGrips.h"
#include "RvDbStreet3D.h"
#include "RvGeFillet.h"
#include "RvRsStreetDocData.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "geline2d.h"

namespace {

using namespace rvcvgrips;

// The corner arc the 3D street's grips show at vertex c: the vertex radius plus the left edge width.
bool street3DGripArc(const RvDbStreet3D& street, int c, AcGeCircArc2d& arc) {
  const AcArray<RvRsStreetVertex*>& v = RvCv3DChain::coreOf(street).vertices;
  const int n = street.getWidthNum();
  return streetCornerArc(v, c, v[c]->getRadius() + v[c]->getWidth(n > 1 ? n - 1 : 0, 1), arc);
}

// A chord point of the arc at vertex c with the elevations the grips give it.
AcGePoint3d street3DChordPoint(const AcArray<RvRsStreetVertex*>& v, int c, const AcGeCircArc2d& arc, int kind) {
  AcGePoint3d p = streetArcSample(arc, kind);
  const double a =
      rvcvgeom::elevationOn(v[c]->getVertex(), v[c - 1]->getVertex(), streetArcSample(arc, RvGpData::kArcStart));
  const double e =
      rvcvgeom::elevationOn(v[c + 1]->getVertex(), v[c]->getVertex(), streetArcSample(arc, RvGpData::kArcEnd));
  p.z = kind == RvGpData::kArcStart ? a : kind == RvGpData::kArcEnd ? e : 0.5 * (a + e);
  return p;
}

struct Street3DGripUndo {
  RvGpData* grip = nullptr;
  AcGePoint3d vertex, previous;
  double radius = 0.0;
};

}  // namespace

Acad::ErrorStatus RvDbStreet3D::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                 int) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int count = v.length();
  if (count == 0) return Acad::eOk;
  const int lim = count - (mCore.endContinued ? 1 : 0);
  const int first = mCore.startContinued ? 1 : 0;
  auto add = [&](const AcGePoint3d& point, int kind, int vertex, GripWorldDrawPtr draw) {
    auto* data = new RvGpData();
    data->gripPoint = point;
    data->gripKind = kind;
    data->vertexIndex = vertex;
    auto* grip = new AcDbGripData();
    grip->setGripPoint(point);
    grip->setAppData(data);
    grip->setWorldDraw(draw);
    if (kind == RvGpData::kVertex) grip->setHotGripFunc(gripHotNoOp);
    grip->setHoverDimensionFunc(hoverDimensionCbackFunc);
    grip->setHotGripDimensionFunc(hotGripDimensionCbackFunc);
    mGripRecords.append(data);
    grips.append(grip);
  };
  AcGePoint3d prevEnd = v[0]->getVertex();
  for (int i = first; i < lim; ++i) {
    const AcGePoint3d vi = v[i]->getVertex();
    AcGePoint3d cornerPoint = vi, cornerStart = vi, cornerEnd = vi;
    bool arcCorner = false;
    if (i > 0 && i < count - 1 && v[i]->getJoinType() == RvRsStreetVertex::kJoinArc) {
      arcCorner = true;
      AcGeCircArc2d arc;
      if (!street3DGripArc(*this, i, arc)) return Acad::eOk;
      if (arc.radius() > 0.0) {
        const AcGePoint3d a = street3DChordPoint(v, i, arc, RvGpData::kArcStart);
        const AcGePoint3d e = street3DChordPoint(v, i, arc, RvGpData::kArcEnd);
        add(a, RvGpData::kArcStart, i, gripDrawShape1);
        add(e, RvGpData::kArcEnd, i, gripDrawShape1);
        add(street3DChordPoint(v, i, arc, RvGpData::kArcMiddle), RvGpData::kArcMiddle, i, gripDrawShape1);
        cornerStart = a;
        cornerEnd = e;
      }
    } else {
      if (i == 0 && !mCore.startContinuationStreetId.isNull()) cornerPoint = mCore.startContinuationPoint;
      else if (i == lim - 1 && !mCore.endContinuationStreetId.isNull()) cornerPoint = mCore.endContinuationPoint;
      cornerStart = cornerEnd = cornerPoint;
    }
    add(cornerPoint, RvGpData::kVertex, i, arcCorner ? gripDrawShape3 : nullptr);
    if (i > first) add(prevEnd + (cornerStart - prevEnd) * 0.5, RvGpData::kSegmentMiddle, i, nullptr);
    prevEnd = cornerEnd;
  }
  return Acad::eOk;
}

void RvDbStreet3D::subGripStatus(AcDb::GripStat status) { streetGripStatus(mGripRecords, status); }

Acad::ErrorStatus RvDbStreet3D::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                    int) {
  if (CreationIsInProcess()) {
    acutPrintf(u"\nЗавершите построение предыдущего проезда\n");
    return Acad::eOk;
  }
  if (objectId().isNull() && (gripAppData.isEmpty() || offset.isZeroLength())) return Acad::eOk;
  const Adesk::UInt8 startJoin = mCore.startJoin, endJoin = mCore.endJoin;
  mCore.startJoin = mCore.endJoin = RvCv::kJoinFree;
  mCore.startContinuationStreetId = AcDbObjectId::kNull;
  mCore.endContinuationStreetId = AcDbObjectId::kNull;
  AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int count = v.length();
  const AcGeVector3d d(offset.x, offset.y, 0.0);
  std::vector<Street3DGripUndo> undo;
  for (void* item : gripAppData) {
    auto* g = static_cast<RvGpData*>(item);
    if (g == nullptr || g->vertexIndex < 0 || g->vertexIndex >= count) continue;
    const int i = g->vertexIndex;
    undo.push_back({g, v[i]->getVertex(), v[i < 1 ? 0 : i - 1]->getVertex(), v[i]->getRadius()});
    const Street3DGripUndo& before = undo.back();
    if (g->gripKind == RvGpData::kVertex) {
      v[i]->setVertex(before.vertex + d);
    } else if (g->gripKind == RvGpData::kSegmentMiddle && i >= 1) {
      const AcGePoint3d a = v[i - 1]->getVertex(), b = before.vertex;
      const AcGeVector3d across = streetAcross(a, b, d);
      const AcGeLine2d moved(rvcvgeom::plan(a + across), rvcvgeom::plan(b + across));
      AcGePoint2d corner;
      // The end vertex of the first or last segment stays; a parallel neighbour gives no corner.
      if (i > 1 && moved.intersectWith(AcGeLine2d(rvcvgeom::plan(v[i - 2]->getVertex()), rvcvgeom::plan(a)), corner))
        v[i - 1]->setVertex(rvcvgeom::onPlan(corner));
      if (i < count - 1 &&
          moved.intersectWith(AcGeLine2d(rvcvgeom::plan(v[i + 1]->getVertex()), rvcvgeom::plan(b)), corner))
        v[i]->setVertex(rvcvgeom::onPlan(corner));
    } else if (g->isArc() && i >= 1 && i < count - 1) {
      double radius = 0.0;
      if (streetRadiusThrough(v, i, before.radius, g->gripKind, d, radius)) v[i]->setRadius(radius);
    }
  }
  RvCv3DChain::OffsetPoints points;
  if (!RvCv3DChain::validate(*this, 0, count, points)) {
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
      const int i = it->grip->vertexIndex;
      if (it->grip->isArc()) {
        v[i]->setRadius(it->radius);
      } else {
        v[i]->setVertex(it->vertex);
        if (i >= 1) v[i - 1]->setVertex(it->previous);
      }
    }
    updateDimensions(gripAppData);
    return Acad::eOk;
  }
  updateDimensions(gripAppData);
  if (objectId().isNull()) return Acad::eOk;
  mCore.startJoin = startJoin;
  mCore.endJoin = endJoin;
  redrawAdjoiningStreets();
  mCore.adjoiningStreetIds.removeAll();
  RvCv3DChain::searchJoins(*this);
  if (mCore.startJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(mCore.startStreetId);
  if (mCore.endJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(mCore.endStreetId);
  return Acad::eOk;
}

bool RvDbStreet3D::updateDimensions(const AcDbVoidPtrArray& gripAppData) const {
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int count = v.length();
  for (void* item : gripAppData) {
    const auto* g = static_cast<const RvGpData*>(item);
    if (g == nullptr) continue;
    const int c = g->vertexIndex;
    if (c < 0 || c >= count) continue;
    for (int j = 0; j < g->dimDatas.length() && j < g->dimSides.length(); ++j) {
      AcDbDimension* dimension = g->dimDatas[j] != nullptr ? g->dimDatas[j]->dimension() : nullptr;
      const int side = g->dimSides[j];
      if (auto* aligned = AcDbAlignedDimension::cast(dimension); aligned != nullptr && (side == -1 || side == 1)) {
        const int from = side == -1 ? c - 1 : c;
        if (from < 0 || from + 1 >= count) continue;
        const AcGePoint3d p1 = v[from]->getVertex(), p2 = v[from + 1]->getVertex();
        aligned->setXLine1Point(p1);
        aligned->setXLine2Point(p2);
        aligned->setTextRotation(streetLengthTextRotation(p1, p2));
        aligned->setDimLinePoint(p2);
      } else if (auto* radial = AcDbRadialDimension::cast(dimension); radial != nullptr && side == 2) {
        if (c < 1 || c >= count - 1) continue;
        AcGeCircArc2d arc;
        if (!street3DGripArc(*this, c, arc)) continue;
        radial->setDatabaseDefaults();
        radial->setNormal(AcGeVector3d::kZAxis);
        radial->setElevation(0.0);
        radial->setCenter(rvcvgeom::onPlan(arc.center()));
        radial->setChordPoint(streetArcSample(arc, g->gripKind));
      }
    }
  }
  return true;
}

void RvDbStreet3D::gripDimensionCbackFuncGuts(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                              AcDbDimDataPtrArray& dimDataArr, int hotGrip) {
  if (grip == nullptr || grip->appData() == nullptr) return;
  auto* g = static_cast<RvGpData*>(grip->appData());
  AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return;
  const RvDbStreet3D* street = RvDbStreet3D::cast(entity.object());
  if (street == nullptr) return;
  const AcArray<RvRsStreetVertex*>& v = street->mCore.vertices;
  const int count = v.length();
  const int c = g->vertexIndex;
  if (c <= 0 || c >= count) return;
  const int lim = count - (street->mCore.endContinued ? 1 : 0);
  AcDbDimData* data = nullptr;
  int side = 0;
  if (g->gripKind == RvGpData::kVertex || g->gripKind == RvGpData::kSegmentMiddle) {
    AcDbAlignedDimension* dim = streetLengthDimension(v[c - 1]->getVertex(), v[c]->getVertex(), dimScale);
    data = streetDimData(dim, entityId, g, nullptr);
    side = -1;
  } else if (c < lim - 1 && c + 1 < count) {
    AcGeCircArc2d arc;
    if (!street3DGripArc(*street, c, arc)) return;
    auto* dim =
        new AcDbRadialDimension(rvcvgeom::onPlan(arc.center()), street3DChordPoint(v, c, arc, g->gripKind), 0.0);
    dim->setDatabaseDefaults();
    dim->setNormal(AcGeVector3d::kZAxis);
    dim->setElevation(0.0);
    data = streetDimData(dim, entityId, g, nullptr);
    side = 2;
  }
  if (data == nullptr) return;
  dimDataArr.append(data);
  g->gripDimension = data->dimension();
  if (hotGrip) {
    g->dimDatas.append(data);
    g->dimSides.append(side);
  }
}

void RvDbStreet3D::hoverDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                           AcDbDimDataPtrArray& dimDataArr) {
  gripDimensionCbackFuncGuts(grip, entityId, dimScale, dimDataArr, 0);
}

void RvDbStreet3D::hotGripDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                             AcDbDimDataPtrArray& dimDataArr) {
  gripDimensionCbackFuncGuts(grip, entityId, dimScale, dimDataArr, 1);
}
