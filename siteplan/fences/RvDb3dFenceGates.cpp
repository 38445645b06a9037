// The 3D fence's gates: the clearance rules, adding, removing and resizing gates, the gate grips and their
// moves together with the polyline's own grips, and splitting, offsetting and snapping a fence.
#include <algorithm>
#include <cmath>

#include "RvDb3dFence.h"
#include "dbpl.h"
#include "gearc3d.h"

namespace {

constexpr double kFenceRoomMargin = 0.2;  // added to each gate's need on its segment (rule 3)

// The segment of a parameter of a polyline of `segs` segments (the end parameter names the last one).
int fenceSegmentOf(double param, int segs) {
  const int last = std::max(segs - 1, 0);
  if (!std::isfinite(param)) return 0;
  return static_cast<int>(std::clamp(std::floor(param), 0.0, static_cast<double>(last)));
}

int planSegments(const AcDbPolyline& plan) {
  const int n = static_cast<int>(plan.numVerts());
  if (n < 2) return 0;
  return plan.isClosed() ? n : n - 1;
}

std::vector<AcGePoint3d> planVertices(const AcDbPolyline& plan) {
  std::vector<AcGePoint3d> vertices;
  for (unsigned i = 0; i < plan.numVerts(); ++i) {
    AcGePoint3d v;
    plan.getPointAt(i, v);
    vertices.push_back(v);
  }
  return vertices;
}

// The point of the plan polyline nearest the point (its plan position), not extended.
bool planClosest(const AcDbPolyline& plan, const AcGePoint3d& point, AcGePoint3d& closest) {
  return plan.getClosestPointTo(AcGePoint3d(point.x, point.y, plan.elevation()), closest, false) == Acad::eOk;
}

// The vertices and bulges of a 3D polyline, to put a refused grip move back exactly.
struct FenceShape {
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  explicit FenceShape(const RvDb3dPolyline& poly) {
    for (int i = 0; i < poly.numVerts(); ++i) {
      AcGePoint3d p;
      double bulge = 0.0;
      poly.getPointAt(i, p);
      poly.getBulgeAt(i, bulge);
      points.push_back(p);
      bulges.push_back(bulge);
    }
  }
  void restore(RvDb3dPolyline& poly) const {
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      poly.setPointAt(i, points[i]);
      poly.setBulgeAt(i, bulges[i]);
    }
  }
};

}  // namespace

bool RvDb3dFence::gatePoint(int gate, AcGePoint3d& point) const {
  return validGate(gate) && polyline()->getPointAtParam(mGateParams[gate], point) == Acad::eOk;
}

AcGePoint3dArray RvDb3dFence::GetPointFromParam(int plan) const {
  AcGePoint3dArray points;
  for (int i = 0; i < static_cast<int>(mGateParams.size()); ++i) {
    AcGePoint3d p;
    const Acad::ErrorStatus es =
        plan != 0 ? polyline()->getPointAtParam(mGateParams[i], p) : getPointAtParam(mGateParams[i], p);
    if (es == Acad::eOk) points.append(p);
  }
  return points;
}

bool RvDb3dFence::gateAnchor(int gate, AcGePoint3d& anchor) const {
  if (!gatePoint(gate, anchor)) return false;
  const AcDbPolyline& plan = *polyline();
  const unsigned seg = static_cast<unsigned>(fenceSegmentOf(mGateParams[gate], planSegments(plan)));
  if (plan.segType(seg) != AcDbPolyline::kArc) return true;
  AcGeCircArc3d arc;
  if (plan.getArcSegAt(seg, arc) != Acad::eOk) return true;
  const double radius = arc.radius(), half = mGateWidths[gate] / 2.0;
  const AcGeVector3d fromCentre = anchor - arc.center();
  // A gate wider than the arc's diameter has no chord of its width: it anchors at its gate point.
  if (half > radius || fromCentre.isZeroLength()) return true;
  anchor -= fromCentre.normal() * (radius - std::sqrt(radius * radius - half * half));
  return true;
}

bool RvDb3dFence::fitsItsArc(double param, double width) const {
  const AcDbPolyline& plan = *polyline();
  const unsigned seg = static_cast<unsigned>(fenceSegmentOf(param, planSegments(plan)));
  if (plan.segType(seg) != AcDbPolyline::kArc) return true;
  AcGeCircArc3d arc;
  return plan.getArcSegAt(seg, arc) != Acad::eOk || width <= 2.0 * arc.radius();
}

int RvDb3dFence::gateAt(const AcGePoint3d& point) const {
  for (int i = 0; i < static_cast<int>(mGateWidths.size()); ++i) {
    AcGePoint3d gate;
    if (gatePoint(i, gate) && point.distanceTo(gate) <= mGateWidths[i] / 2.0 + mLenthSquare) return i;
  }
  return -1;
}

int RvDb3dFence::TestInsertGate(const AcGePoint3d& point, int gate) const {
  if (!validGate(gate)) return 0;
  const double width = mGateWidths[gate], q = mLenthSquare;
  for (int i = 0; i < static_cast<int>(mGateWidths.size()); ++i) {
    AcGePoint3d other;
    if (i == gate || !gatePoint(i, other)) continue;
    if (point.distanceTo(other) <= mGateWidths[i] / 2.0 + width / 2.0 + 2.0 * q) return 0;
  }
  for (const AcGePoint3d& vertex : planVertices(*polyline()))
    if (point.distanceTo(vertex) <= width / 2.0 + q) return 0;
  return 1;
}

int RvDb3dFence::IsDrawLittle(const AcGePoint3d& point) const {
  const AcDbPolyline& plan = *polyline();
  const double sq = linetypeScale() * mLenthSquare;
  for (int i = 0; i < static_cast<int>(mGateWidths.size()); ++i) {
    if (!validGate(i)) continue;
    const AcDbPolyline::SegType type =
        plan.segType(static_cast<unsigned>(fenceSegmentOf(mGateParams[i], planSegments(plan))));
    AcGePoint3d anchor;
    if ((type != AcDbPolyline::kLine && type != AcDbPolyline::kArc) || !gateAnchor(i, anchor)) continue;
    if (point.distanceTo(anchor) <= mGateWidths[i] / 2.0 + sq) return 0;
  }
  return 1;
}

int RvDb3dFence::TestFromMoveGRP() const {
  const AcDbPolyline& plan = *polyline();
  const int segs = planSegments(plan);
  std::vector<double> need(static_cast<size_t>(std::max(segs, 0)), 0.0);
  for (size_t i = 0; i < mGateWidths.size() && segs > 0; ++i)
    need[static_cast<size_t>(fenceSegmentOf(mGateParams[i], segs))] +=
        mGateWidths[i] + 2.0 * mLenthSquare + kFenceRoomMargin;
  for (int k = 0; k < segs; ++k) {
    double from = 0.0, to = 0.0;
    plan.getDistAtParam(k, from);
    plan.getDistAtParam(k + 1, to);
    if (need[static_cast<size_t>(k)] > to - from) return 0;
  }
  for (int g = 0; g < static_cast<int>(mGateWidths.size()); ++g) {
    AcGePoint3d point;
    if (gatePoint(g, point) && TestInsertGate(point, g) == 0) return 0;
  }
  for (const AcGePoint3d& vertex : planVertices(plan))
    if (IsDrawLittle(vertex) == 0) return 0;
  return 1;
}

int RvDb3dFence::addGate(AcGePoint3d point, double width, int& flag) {
  assertWriteEnabled();
  flag = 1;
  const double sq = linetypeScale() * mLenthSquare;
  for (int i = 0; i < static_cast<int>(mGateWidths.size()); ++i) {
    AcGePoint3d other;
    if (gatePoint(i, other) && point.distanceTo(other) <= mGateWidths[i] / 2.0 + width / 2.0 + 2.0 * sq) {
      flag = 0;
      return 0;
    }
  }
  for (const AcGePoint3d& vertex : planVertices(*polyline())) {
    if (point.distanceTo(vertex) <= width / 2.0 + sq) {
      flag = 0;
      return 0;
    }
  }
  AcGePoint3d onPlan;
  double param = 0.0;
  if (!planClosest(*polyline(), point, onPlan) || polyline()->getParamAtPoint(onPlan, param) != Acad::eOk ||
      !std::isfinite(param) || !fitsItsArc(param, width)) {
    flag = 0;
    return 0;
  }
  mGateWidths.push_back(width);
  mGateParams.push_back(param);
  return 1;
}

int RvDb3dFence::removeGate(const AcGePoint3d& point) {
  assertWriteEnabled();
  const int gate = gateAt(point);
  if (gate < 0) return 0;
  mGateWidths.erase(mGateWidths.begin() + gate);
  mGateParams.erase(mGateParams.begin() + gate);
  return 1;
}

int RvDb3dFence::editGate(const AcGePoint3d& point, double width, int& flag) {
  assertWriteEnabled();
  flag = 1;
  for (const AcGePoint3d& vertex : planVertices(*polyline())) {
    if (point.distanceTo(vertex) <= width / 2.0 + mLenthSquare) {
      flag = 0;
      return 0;
    }
  }
  const int gate = gateAt(point);
  if (gate < 0) return 0;
  const double old = mGateWidths[gate];
  if (fitsItsArc(mGateParams[gate], width)) {
    mGateWidths[gate] = width;
    if (TestFromMoveGRP() != 0) return 1;
  }
  mGateWidths[gate] = old;
  flag = 0;
  return 0;
}

double RvDb3dFence::getWidthGate(const AcGePoint3d& point) const {
  assertReadEnabled();
  const int gate = gateAt(point);
  return gate < 0 ? -1.0 : mGateWidths[gate];
}

AcGePoint3dArray RvDb3dFence::GetGateForSeg(int segment, AcGeDoubleArray& widths) const {
  assertReadEnabled();
  struct Found {
    double param;
    AcGePoint3d point;
    double width;
  };
  std::vector<Found> found;
  const int segs = planSegments(*polyline());
  for (int i = 0; i < static_cast<int>(mGateWidths.size()); ++i) {
    AcGePoint3d p;
    double param = 0.0;
    if (!gatePoint(i, p) || polyline()->getParamAtPoint(p, param) != Acad::eOk) continue;
    if (fenceSegmentOf(param, segs) == segment) found.push_back({param, p, mGateWidths[i]});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.param < b.param; });
  AcGePoint3dArray points;
  for (const Found& f : found) {
    points.append(f.point);
    widths.append(f.width);
  }
  return points;
}

AcGePoint3dArray RvDb3dFence::SetLineSegments(const AcGePoint3dArray& points, const AcGePoint3d& a,
                                              const AcGePoint3d& b, const AcGeDoubleArray& widths) const {
  AcGePoint3dArray out;
  out.append(a);
  const AcGeVector3d u = (b - a).isZeroLength() ? AcGeVector3d::kXAxis : (b - a).normal();
  for (int i = 0; i < points.length() && i < widths.length(); ++i) {
    const double half = widths[i] / 2.0 + mLenthSquare;
    out.append(points[i] - u * half);
    out.append(points[i] + u * half);
  }
  out.append(b);
  return out;
}

AcGePoint3dArray RvDb3dFence::SetArcSeg(const AcGePoint3dArray& points, const AcGeCircArc3d& arc,
                                        const AcGeDoubleArray& widths) const {
  AcGePoint3dArray out;
  out.append(arc.startPoint());
  for (int i = 0; i < points.length() && i < widths.length(); ++i) {
    const double at = arc.paramOf(points[i]), half = widths[i] / 2.0 + mLenthSquare;
    out.append(arc.evalPoint(arc.paramAtLength(at, half, false)));
    out.append(arc.evalPoint(arc.paramAtLength(at, half, true)));
  }
  out.append(arc.endPoint());
  return out;
}

void RvDb3dFence::sortGates(std::vector<double>& keys) const {
  // An exchange sort that moves each gate's key, width and parameter together.
  for (size_t i = 0; i < keys.size(); ++i) {
    for (size_t j = i + 1; j < keys.size(); ++j) {
      if (keys[j] < keys[i]) {
        std::swap(keys[i], keys[j]);
        std::swap(mGateWidths[i], mGateWidths[j]);
        std::swap(mGateParams[i], mGateParams[j]);
      }
    }
  }
}

// --- grips ---------------------------------------------------------------------------------------------

namespace {

// The fence's 3D point at a gate's parameter (within the polyline's range) at the base's elevation there.
AcGePoint3d gateGripPoint(const RvDb3dPolyline& poly, double param) {
  double start = 0.0, end = 0.0;
  poly.getStartParam(start);
  poly.getEndParam(end);
  AcGePoint3d p;
  poly.getPointAtParam(std::clamp(param, start, std::max(start, end)), p);
  p.z = poly.elevationAtPoint(p);
  return p;
}

}  // namespace

Acad::ErrorStatus RvDb3dFence::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::subGetGripPoints(gripPoints, osnapModes, geomIds); es != Acad::eOk)
    return es;
  for (double param : mGateParams) gripPoints.append(gateGripPoint(*this, param));
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dFence::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                                const AcGeVector3d& curViewDir, int bitflags) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es =
          RvDb3dPolyline::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
      es != Acad::eOk)
    return es;
  for (int g = 0; g < static_cast<int>(mGateParams.size()); ++g) {
    auto* record = new GripAppData;
    record->kind = kGateGripKind;
    record->index = g;
    mGripRecords.push_back(record);
    grips.append(new AcDbGripData(gateGripPoint(*this, mGateParams[g]), record));
  }
  return Acad::eOk;
}

void RvDb3dFence::subGripStatus(AcDb::GripStat status) {
  RvDb3dPolyline::subGripStatus(status);
  if (status == AcDb::kGripsToBeDeleted) releaseGateGrips();
}

Acad::ErrorStatus RvDb3dFence::moveGrips(const std::vector<int>& baseIndices, const AcDbVoidPtrArray& baseRecords,
                                         bool byRecords, const std::vector<int>& gates, const AcGeVector3d& offset,
                                         int bitflags) {
  const FenceShape before(*this);
  if (byRecords) {
    RvDb3dPolyline::subMoveGripPointsAt(baseRecords, offset, bitflags);
  } else {
    AcDbIntArray indices;
    for (int index : baseIndices) indices.append(index);
    RvDb3dPolyline::subMoveGripPointsAt(indices, offset);
  }
  if (TestFromMoveGRP() == 0) {
    // The new layout breaks a clearance rule: the polyline's grips are put back and the gates stay.
    before.restore(*this);
    return Acad::eOk;
  }
  const AcDbPolyline& plan = *polyline();
  std::vector<AcGePoint3d> points(mGateParams.size());
  std::vector<bool> located(mGateParams.size(), false);
  for (size_t g = 0; g < mGateParams.size(); ++g) located[g] = gatePoint(static_cast<int>(g), points[g]);
  // Every test sees the gates as they stood before this move.
  std::vector<AcGePoint3d> moved = points;
  for (int g : gates) {
    if (!validGate(g) || !located[static_cast<size_t>(g)]) continue;
    AcGePoint3d target;
    if (planClosest(plan, points[static_cast<size_t>(g)] + offset, target) && TestInsertGate(target, g) != 0)
      moved[static_cast<size_t>(g)] = target;
  }
  for (size_t g = 0; g < mGateParams.size(); ++g) {
    double param = 0.0;
    if (located[g] && plan.getParamAtPoint(moved[g], param) == Acad::eOk && std::isfinite(param))
      mGateParams[g] = param;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dFence::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  AcGePoint3dArray basePoints;
  AcDbIntArray modes, ids;
  RvDb3dPolyline::subGetGripPoints(basePoints, modes, ids);
  const int base = basePoints.length();
  std::vector<int> baseIndices, gates;
  for (int index : indices) {
    if (index < base) baseIndices.push_back(index);
    else gates.push_back(index - base);
  }
  return moveGrips(baseIndices, AcDbVoidPtrArray(), false, gates, offset, 0);
}

Acad::ErrorStatus RvDb3dFence::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) {
  assertWriteEnabled();
  AcDbVoidPtrArray baseRecords;
  std::vector<int> gates;
  for (int k = 0; k < gripAppData.length(); ++k) {
    const auto* record = static_cast<const GripAppData*>(gripAppData[k]);
    if (record == nullptr) continue;
    if (record->kind >= 4) gates.push_back(record->index);
    else baseRecords.append(gripAppData[k]);
  }
  // Gate grips and the polyline's grips selected together move nothing.
  if (!gates.empty() && !baseRecords.isEmpty()) return Acad::eOk;
  return moveGrips({}, baseRecords, true, gates, offset, bitflags);
}

// --- curve operations ----------------------------------------------------------------------------------

RvDb3dFence* RvDb3dFence::pieceOf(const RvDb3dPolyline& geometry) const {
  auto* fence = new RvDb3dFence;
  fence->loadData(&geometry);
  fence->copyFenceFields(*this);
  fence->mGateWidths.clear();
  fence->mGateParams.clear();
  fence->setPropertiesFrom(this);
  return fence;
}

Acad::ErrorStatus RvDb3dFence::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  AcDbVoidPtrArray pieces;
  if (const Acad::ErrorStatus es = RvDb3dPolyline::getSplitCurves(params, pieces); es != Acad::eOk) {
    curveSegments.append(pieces);
    return es;
  }
  std::vector<std::pair<AcGePoint3d, double>> gates;
  for (int i = 0; i < static_cast<int>(mGateParams.size()); ++i) {
    AcGePoint3d p;
    if (getPointAtParam(mGateParams[i], p) == Acad::eOk) gates.emplace_back(p, mGateWidths[i]);
  }
  for (int k = 0; k < pieces.length(); ++k) {
    auto* made = static_cast<AcRxObject*>(pieces[k]);
    const RvDb3dPolyline* piece = RvDb3dPolyline::cast(made);
    if (piece == nullptr) {
      curveSegments.append(made);
      continue;
    }
    RvDb3dFence* fence = pieceOf(*piece);
    // A gate on the piece that breaks a clearance rule there (at the cut) is dropped.
    for (const auto& [point, width] : gates) {
      double at = 0.0;
      int flag = 0;
      if (piece->getParamAtPoint(point, at) == Acad::eOk) fence->addGate(point, width, flag);
    }
    curveSegments.append(fence);
    delete made;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dFence::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  // Through the parameters of the points, which the parameter form above turns into fences.
  return RvDb3dPolyline::getSplitCurves(points, curveSegments);
}

Acad::ErrorStatus RvDb3dFence::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  AcDbVoidPtrArray curves;
  if (const Acad::ErrorStatus es = RvDb3dPolyline::getOffsetCurves(offsetDist, curves); es != Acad::eOk) return es;
  for (int k = 0; k < curves.length(); ++k) {
    auto* made = static_cast<AcRxObject*>(curves[k]);
    RvDb3dFence* fence = nullptr;
    if (const RvDb3dPolyline* poly = RvDb3dPolyline::cast(made)) {
      fence = pieceOf(*poly);
    } else if (const AcDbPolyline* plan = AcDbPolyline::cast(made)) {
      RvDb3dPolyline geometry;
      geometry.setPolyline(plan);
      fence = pieceOf(geometry);
    }
    if (fence == nullptr) {
      offsetCurves.append(made);
      continue;
    }
    offsetCurves.append(fence);
    delete made;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dFence::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcGePoint3d closest;
  double param = 0.0;
  Adesk::GsMarker marker = 0;
  if (getClosestPointTo(pickPoint, closest, false) == Acad::eOk && getParamAtPoint(closest, param) == Acad::eOk)
    marker = fenceSegmentOf(param, planSegments(*polyline())) + 1;
  return RvDb3dPolyline::subGetOsnapPoints(osnapMode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}
