// The plan street's grips: the corner arcs, vertices, segment middles and offset widths, the moves they
// make (undone when an offset line can no longer be built), and the dynamic dimensions shown for them,
// into which a width or a radius can be typed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvCvStreetGrips.h"
#include "RvDbStreet.h"
#include "RvGeFillet.h"
#include "RvGpData.h"
#include "RvRsStreetDocData.h"
#include "acutads.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "geline2d.h"
#include "rvutNumbers.h"

namespace {

using rvcvgeom::plan;
using namespace rvcvgrips;

const ACHAR* const kWidthText = u"Ширина смещения: %sм.";
const ACHAR* const kRadiusText = u"Радиус внутреннего смещения: %sм.";

// The formats take %s, not %f, so the number has to arrive as text already converted.
CString streetGripValueText(const ACHAR* format, double value) {
  return rvutStringFormat(format, rvutDoubleToStr(value, 2, true).GetString());
}

// The left offset line k of the vertex when side > 0, the right one otherwise: its own band width.
double streetBandWidth(const RvRsStreetVertex& vertex, int k, int side) { return vertex.getWidthRelative(k, side); }
void setStreetBandWidth(RvRsStreetVertex& vertex, int k, int side, double width) {
  // setWidthSingleAt takes -1 for the left list.
  vertex.setWidthSingleAt(k, side > 0 ? -1 : 1, width);
}

// Dragged points may carry a height; a vertex stored through this keeps z at 0.
AcGePoint3d streetOnPlan(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// What an undone grip change puts back.
struct StreetGripUndo {
  // Points to the grip's own record, which the undo reads for the vertex index and kind; an entry
  // is useful only during the move that made it.
  RvGpData* grip = nullptr;
  // previous is vertex i - 1, which a segment middle grip moves together with vertex i. For vertex
  // 0 it repeats that vertex and is not written back.
  AcGePoint3d vertex, previous;
  double radius = 0.0;
  // Filled in for width grips only; for the other kinds it stays 0 and is not read.
  double band = 0.0;
};

void undoStreetGripChanges(const RvDbStreet& street, const AcArray<RvRsStreetVertex*>& v,
                           const std::vector<StreetGripUndo>& undo) {
  // Runs backwards because several grips may change the same vertex. If the first takes it from P0
  // to P1 and the second from P1 to P2, the entries hold P0 and P1; going back in reverse ends at
  // P0, while going forwards would end at P1.
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    RvGpData* g = it->grip;
    const int i = g->vertexIndex;
    if (g->isArc()) {
      v[i]->setRadius(it->radius);
      // The move has already rewritten the dimension text with the refused value, so it is
      // rewritten once the old value is back.
      RvDbStreet::dim_changeText(&street, g);
    } else if (g->gripKind == RvGpData::kVertex || g->gripKind == RvGpData::kSegmentMiddle) {
      v[i]->setVertex(it->vertex);
      if (i >= 1) v[i - 1]->setVertex(it->previous);
    } else if (g->gripKind == RvGpData::kWidth) {
      setStreetBandWidth(*v[i], std::abs(g->offsetIndex), g->offsetIndex, it->band);
      RvDbStreet::dim_changeText(&street, g);
    }
  }
}

}  // namespace

AcDbGripData* RvDbStreet::grip_create(const AcGePoint3d& point, RvGpData* data, GripWorldDrawPtr draw) const {
  auto* grip = new AcDbGripData();
  grip->setGripPoint(point);
  grip->setAppData(data);
  grip->setWorldDraw(draw);
  grip->setHoverDimensionFunc(hoverDimensionCbackFunc);
  grip->setHotGripDimensionFunc(hotGripDimensionCbackFunc);
  // The record is shared: the grip carries it as its application data, and the street lists it
  // here so that subGripStatus can reach it.
  mGripRecords.append(data);
  return grip;
}

Acad::ErrorStatus RvDbStreet::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                               int) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int count = v.length();
  if (count == 0) return Acad::eOk;
  const int n = getWidthNum();
  // The extra last vertex of a continued end, like the extra first one of a continued start, gets
  // no grips, but it still serves its neighbour for corner arcs and normals.
  const int lim = count - (mCore.endContinued ? 1 : 0);
  const int first = mCore.startContinued ? 1 : 0;
  auto add = [&](const AcGePoint3d& point, int kind, int vertex, int offset, GripWorldDrawPtr draw) {
    auto* data = new RvGpData();
    data->gripPoint = point;
    data->gripKind = kind;
    data->vertexIndex = vertex;
    data->offsetIndex = offset;
    grips.append(grip_create(point, data, draw));
  };
  // Where the straight part leading to the next vertex begins: the vertex itself, or the end of
  // its corner arc.
  AcGePoint3d prevEnd = v[0]->getVertex();
  for (int i = first; i < lim; ++i) {
    const AcGePoint3d vi = v[i]->getVertex();
    AcGePoint3d cornerPoint = vi, cornerStart = vi, cornerEnd = vi;
    bool arcGrips = false;
    if (i > 0 && i < count - 1 && v[i]->getJoinType() == RvRsStreetVertex::kJoinArc) {
      // With travel east and then south, back is (-1, 0) and fwd is (0, -1); the cross product is
      // 1, so side is -1, the right.
      const AcGeVector3d back = v[i - 1]->getVertex() - vi, fwd = v[i + 1]->getVertex() - vi;
      // A turn from back counter-clockwise onto fwd is a right turn: its inner side is the right one.
      const int side = back.x * fwd.y - back.y * fwd.x > 0.0 ? -1 : 1;
      const double r = v[i]->getRadius() + v[i]->getWidth(n - 1, side);
      AcGeCircArc2d arc;
      // When no arc is returned the collection ends here: the grips added so far stay, and the
      // vertices from this one on get none.
      if (!streetCornerArc(v, i, r, arc)) return Acad::eOk;
      if (arc.radius() > 0.0) {
        const rvcvgeom::ArcPoints points = rvcvgeom::arcPoints(arc);
        add(points.start, RvGpData::kArcStart, i, 0, gripDrawShape1);
        add(points.end, RvGpData::kArcEnd, i, 0, gripDrawShape1);
        add(points.middle, RvGpData::kArcMiddle, i, 0, gripDrawShape1);
        cornerStart = points.start;
        cornerEnd = points.end;
        arcGrips = true;
      }
    } else {
      // An end that continues into another street shows its vertex grip at the continuation point,
      // and the middle of the adjoining segment follows it; the width grips below stay based on
      // the vertex.
      if (i == 0 && !mCore.startContinuationStreetId.isNull()) cornerPoint = mCore.startContinuationPoint;
      else if (i == lim - 1 && !mCore.endContinuationStreetId.isNull()) cornerPoint = mCore.endContinuationPoint;
      cornerStart = cornerEnd = cornerPoint;
    }
    add(cornerPoint, RvGpData::kVertex, i, 0, gripDrawShape3);
    // The middle is that of the straight part left between corners, not of the two vertices: with
    // one arc ending at x = 10 and the next starting at x = 80 it lies at 45. The record takes the
    // index of the vertex the segment ends at, which is why the move code works on i - 1 and i.
    if (i > first) add(prevEnd + (cornerStart - prevEnd) * 0.5, RvGpData::kSegmentMiddle, i, 0, gripDrawShape0);

    AcGeVector3d normal;
    // Keeps this far away value only when the street has a single vertex, as there is then no
    // segment to take a normal from.
    AcGePoint3d base(-1e20, -1e20, -1e20);
    if (first < i && i < count - 1) {
      normal = rvcvgeom::leftNormal(v[i - 1]->getVertex(), vi);
      // The normal is that of the incoming segment, so the row of width grips starts where that
      // segment meets the arc; at the vertex itself it would stand off the rounded corner.
      base = arcGrips ? cornerStart : vi;
    } else if (i == first && i < count - 1) {
      normal = rvcvgeom::leftNormal(vi, v[i + 1]->getVertex());
      base = vi;
    } else if (i > first && i == count - 1) {
      normal = rvcvgeom::leftNormal(v[i - 1]->getVertex(), vi);
      base = vi;
    }
    normal.z = 0.0;
    for (int j = 1; j < v[i]->WidthNum(); ++j) {
      add(base - normal * v[i]->getWidth(j, -1), RvGpData::kWidth, i, -j, gripDrawShape2);
      add(base + normal * v[i]->getWidth(j, 1), RvGpData::kWidth, i, j, gripDrawShape2);
    }
    prevEnd = cornerEnd;
  }
  return Acad::eOk;
}

void RvDbStreet::subGripStatus(AcDb::GripStat status) { streetGripStatus(mGripRecords, status); }

// Tests a change already made to the vertices. The ends are freed first, so the offset lines are
// checked without their joins; on false the caller must put its old values back itself, and
// keepJoins says whether the joins return as well.
bool RvDbStreet::keepGripChange(bool keepJoins) {
  const Adesk::UInt8 startJoin = mCore.startJoin, endJoin = mCore.endJoin;
  mCore.startJoin = mCore.endJoin = RvCv::kJoinFree;
  RvCvPlanChain::OffsetPoints points;
  if (!RvCvPlanChain::validate(*this, 0, mCore.vertices.length(), points)) {
    if (keepJoins) {
      mCore.startJoin = startJoin;
      mCore.endJoin = endJoin;
    }
    return false;
  }
  // A street outside the database, such as a copy being dragged, stops here with free ends and
  // leaves its neighbours alone.
  if (objectId().isNull()) return true;
  mCore.startJoin = startJoin;
  mCore.endJoin = endJoin;
  // Called while the old joins and the old list of adjoining streets are still in place; the list
  // is emptied and the joins are searched anew only afterwards.
  redrawAdjoiningStreets();
  mCore.adjoiningStreetIds.removeAll();
  RvCvPlanChain::searchJoins(*this);
  // Only a join to another street has an id to queue; a street joined to itself needs none.
  if (mCore.startJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(mCore.startStreetId);
  if (mCore.endJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(mCore.endStreetId);
  return true;
}

// Grips are changed one after another directly in the vertices, each seeing the results of those
// before it, and the outcome is checked once at the end. One offset line that cannot be built
// therefore takes back the changes of the whole set.
Acad::ErrorStatus RvDbStreet::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  int) {
  assertWriteEnabled();
  if (CreationIsInProcess()) {
    acutPrintf(u"\nЗавершите построение предыдущего проезда\n");
    return Acad::eOk;
  }
  if (gripAppData.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  // Reached by a real move only: an empty set or a zero offset has returned above and keeps the
  // continuation links.
  mCore.startContinuationStreetId = AcDbObjectId::kNull;
  mCore.endContinuationStreetId = AcDbObjectId::kNull;
  AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int count = v.length();
  const AcGeVector3d d(offset.x, offset.y, 0.0);
  std::vector<StreetGripUndo> undo;
  for (void* item : gripAppData) {
    auto* g = static_cast<RvGpData*>(item);
    if (g == nullptr || g->vertexIndex < 0 || g->vertexIndex >= count) continue;
    const int i = g->vertexIndex;
    StreetGripUndo before;
    before.grip = g;
    before.vertex = v[i]->getVertex();
    before.previous = v[i < 1 ? 0 : i - 1]->getVertex();
    before.radius = v[i]->getRadius();
    const int k = std::abs(g->offsetIndex);
    if (g->gripKind == RvGpData::kWidth) before.band = streetBandWidth(*v[i], k, g->offsetIndex);
    // Recorded before the change is tried, so a grip that ends up changing nothing also has an
    // entry; undoing it writes the same values again.
    undo.push_back(before);
    switch (g->gripKind) {
      case RvGpData::kVertex: {
        const AcGePoint3d q = before.vertex + d;
        // Landing on a neighbour would leave a segment of zero length, so the vertex stays where
        // it was.
        const bool ontoNeighbour =
            (i > 0 && q.isEqualTo(v[i - 1]->getVertex())) || (i < count - 1 && q.isEqualTo(v[i + 1]->getVertex()));
        if (!ontoNeighbour) v[i]->setVertex(streetOnPlan(q));
        break;
      }
      case RvGpData::kSegmentMiddle: {
        if (i < 1) break;
        const AcGePoint3d a = v[i - 1]->getVertex(), b = before.vertex;
        // The segment is shifted parallel to itself and its ends slide along the neighbouring
        // segments' lines. For (0,0), (10,0), (10,10), shifting the first segment by (0,2) gives
        // (0,2) and (10,2), and the second segment keeps its direction.
        const AcGeVector3d across = streetAcross(a, b, d);
        const AcGeLine2d moved(plan(a + across), plan(b + across));
        // These starting values stand where there is no neighbour, at the outer end of the first
        // or last segment.
        AcGePoint2d newPrev = plan(a + across), newCur = plan(b + across);
        // A neighbour parallel to the moved segment gives no corner: the move is refused.
        if (i >= 2 && !moved.intersectWith(AcGeLine2d(plan(v[i - 2]->getVertex()), plan(a)), newPrev)) break;
        if (i < count - 1 && !moved.intersectWith(AcGeLine2d(plan(v[i + 1]->getVertex()), plan(b)), newCur)) break;
        // Both vertices are written only after both crossings are found, so a refused move cannot
        // shift just one end.
        v[i - 1]->setVertex(rvcvgeom::onPlan(newPrev));
        v[i]->setVertex(rvcvgeom::onPlan(newCur));
        break;
      }
      case RvGpData::kWidth: {
        // The offset counts from the grip's position when its record was made, not from the line's
        // current place.
        const AcGePoint2d point = plan(g->gripPoint + d);
        const double c =
            i > 0 ? AcGeLine2d(plan(v[i - 1]->getVertex()), plan(before.vertex)).distanceTo(point) : distanceTo(point);
        if (k >= 1 && k <= v[i]->WidthNum() - 1) {
          const int side = g->offsetIndex > 0 ? 1 : -1;
          // c is the distance from the axis, while a vertex stores the band between neighbouring
          // lines. With line k - 1 at 3.5, a drag to 7.5 gives a band of 4; a drag to 3 gives 0,
          // so the line cannot pass the one inside it.
          setStreetBandWidth(*v[i], k, side, std::max(0.0, c - v[i]->getWidth(k - 1, side)));
        }
        dim_changeText(this, g);
        break;
      }
      case RvGpData::kArcMiddle:
      case RvGpData::kArcStart:
      case RvGpData::kArcEnd: {
        // The first and last vertices have no corner to round.
        if (i < 1 || i >= count - 1) break;
        double radius = 0.0;
        // When no radius fits the dragged point, the vertex keeps the one it had.
        if (streetRadiusThrough(v, i, before.radius, g->gripKind, d, radius)) v[i]->setRadius(radius);
        dim_changeText(this, g);
        break;
      }
      default: break;
    }
  }
  // An undone move restores the widths and radii too, and leaves the end joins free.
  if (!keepGripChange(false)) undoStreetGripChanges(*this, v, undo);
  // The status is eOk for a refused or undone move too; the caller cannot tell it from an accepted
  // one.
  return Acad::eOk;
}

void RvDbStreet::gripDimensionCbackFuncGuts(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                            AcDbDimDataPtrArray& dimDataArr, int hotGrip) {
  if (grip == nullptr || grip->appData() == nullptr) return;
  auto* g = static_cast<RvGpData*>(grip->appData());
  AcDbObjectPointer<RvDbStreet> street(entityId, AcDb::kForRead);
  if (street.openStatus() != Acad::eOk) return;
  const AcArray<RvRsStreetVertex*>& v = street->mCore.vertices;
  const int count = v.length();
  const int c = g->vertexIndex;
  if (c < 0 || c >= count) return;
  const int lim = count - (street->mCore.endContinued ? 1 : 0);
  const int n = street->getWidthNum();
  if (g->gripKind == RvGpData::kWidth) {
    const int k = std::abs(g->offsetIndex);
    // The three points coincide, so the dimension measures nothing and serves only to carry the
    // text set below.
    auto* dim = new AcDbAlignedDimension(g->gripPoint, g->gripPoint, g->gripPoint);
    dim->setDatabaseDefaults();
    dim->setNormal(AcGeVector3d::kZAxis);
    dim->setTextPosition(g->gripPoint);
    dim->setDimensionText(streetGripValueText(kWidthText, v[c]->getWidth(k, g->offsetIndex)).GetString());
    // Kept so that dim_changeText can rewrite the text while the grip is dragged or after a value
    // is typed.
    g->gripDimension = dim;
    dimDataArr.append(streetDimData(dim, entityId, g, dim_setDimValueFunc));
  } else if (g->isArc()) {
    if (c > 0 && c < lim - 1) {
      AcGeCircArc2d arc;
      if (streetCornerArc(v, c, v[c]->getRadius() + v[c]->getWidth(n - 1, 1), arc)) {
        auto* dim = new AcDbRadialDimension(rvcvgeom::onPlan(arc.center()), streetArcSample(arc, g->gripKind), 0.0);
        dim->setDatabaseDefaults();
        dim->setNormal(AcGeVector3d::kZAxis);
        dim->setElevation(0.0);
        // The text gives the stored radius, not that of the arc the dimension is drawn on, which
        // is larger by the width added above.
        dim->setDimensionText(streetGripValueText(kRadiusText, v[c]->getRadius()).GetString());
        g->gripDimension = dim;
        AcDbDimData* data = streetDimData(dim, entityId, g, dim_setDimValueFunc);
        dimDataArr.append(data);
        if (hotGrip) {
          g->dimDatas.append(data);
          // The number tells the recorded dimensions apart: 2 for a radius, -1 for the segment
          // before the vertex and 1 for the one after it.
          g->dimSides.append(2);
        }
      }
    }
  } else if (g->gripKind == RvGpData::kVertex || g->gripKind == RvGpData::kSegmentMiddle) {
    auto length = [&](int from, int side) {
      AcDbAlignedDimension* dim = streetLengthDimension(v[from]->getVertex(), v[from + 1]->getVertex(), dimScale);
      // Without a value function a length is for display only; widths and radii pass
      // dim_setDimValueFunc and can be typed.
      AcDbDimData* data = streetDimData(dim, entityId, g, nullptr);
      dimDataArr.append(data);
      if (hotGrip) {
        g->dimDatas.append(data);
        g->dimSides.append(side);
      }
      g->gripDimension = dim;
    };
    // Vertex 2 of 5 shows the lengths from 1 to 2 and from 2 to 3; an end vertex shows only one.
    if (c >= 1) length(c - 1, -1);
    if (c < lim - 1 && c + 1 < count) length(c, 1);
  }
}

void RvDbStreet::hoverDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                         AcDbDimDataPtrArray& dimDataArr) {
  gripDimensionCbackFuncGuts(grip, entityId, dimScale, dimDataArr, 0);
}

void RvDbStreet::hotGripDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                           AcDbDimDataPtrArray& dimDataArr) {
  gripDimensionCbackFuncGuts(grip, entityId, dimScale, dimDataArr, 1);
  if (grip == nullptr || grip->appData() == nullptr) return;
  const auto* g = static_cast<const RvGpData*>(grip->appData());
  // A segment middle lies between two vertices, so no single vertex number is printed for it.
  if (g->gripKind == RvGpData::kSegmentMiddle) return;
  AcDbObjectPointer<RvDbStreet> street(entityId, AcDb::kForRead);
  if (street.openStatus() != Acad::eOk) return;
  const RvRsStreetVertex* vertex = street->getVertexAt(g->vertexIndex);
  acutPrintf(u"\nВыбрана вершина номер %d, X=%f, Y=%f, R=%f", g->vertexIndex, g->gripPoint.x, g->gripPoint.y,
             vertex != nullptr ? vertex->getRadius() : 0.0);
}

// Applies a typed width or radius under the same check as a drag. The offset is handed back
// unchanged on every path.
AcGeVector3d RvDbStreet::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                             const AcGeVector3d& offset) {
  RvDbStreet* street = RvDbStreet::cast(entity);
  // A value that is no number is not taken.
  if (street == nullptr || dimData == nullptr || dimData->appData() == nullptr || !std::isfinite(newValue))
    return offset;
  auto* g = static_cast<RvGpData*>(dimData->appData());
  street->assertWriteEnabled();
  AcArray<RvRsStreetVertex*>& v = street->mCore.vertices;
  const int i = std::abs(g->vertexIndex);
  if (i >= v.length()) return offset;
  // The sign is dropped: typing -4 sets 4.
  const double value = std::fabs(newValue);
  const int k = std::abs(g->offsetIndex);
  const int side = g->offsetIndex > 0 ? 1 : -1;
  if (g->gripKind == RvGpData::kWidth && k >= 1 && k <= v[i]->WidthNum() - 1) {
    const double old = streetBandWidth(*v[i], k, side);
    // The value is set first because the check works on the street as it stands. Unlike in a drag,
    // a refusal here keeps the end joins.
    setStreetBandWidth(*v[i], k, side, value);
    // A width after which an offset line cannot be built is refused.
    if (!street->keepGripChange(true)) setStreetBandWidth(*v[i], k, side, old);
  } else if (g->isArc()) {
    const double old = v[i]->getRadius();
    v[i]->setRadius(value);
    if (!street->keepGripChange(true)) v[i]->setRadius(old);
  }
  // Runs after a refusal as well, so the text goes back to the value still in force instead of the
  // typed one.
  dim_changeText(street, g);
  return offset;
}

void RvDbStreet::dim_changeText(const RvDbStreet* street, RvGpData* data) {
  // A grip has no dimension until it has been hovered over or made hot, so a move may arrive here
  // with nothing to rewrite.
  if (street == nullptr || data == nullptr || data->gripDimension == nullptr) return;
  const RvRsStreetVertex* vertex = street->getVertexAt(data->vertexIndex);
  if (vertex == nullptr) return;
  if (data->gripKind == RvGpData::kWidth) {
    const CString text =
        streetGripValueText(kWidthText, vertex->getWidth(std::abs(data->offsetIndex), data->offsetIndex));
    data->gripDimension->setDimensionText(text.GetString());
  } else if (data->isArc()) {
    data->gripDimension->setDimensionText(streetGripValueText(kRadiusText, vertex->getRadius()).GetString());
  }
}
