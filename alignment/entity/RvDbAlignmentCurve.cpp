// The alignment as a host curve: the curve queries answered from its plan, the closest point, the
// transform that moves the PI records and rebuilds the plan, explode into kernel entities, crossings
// with other entities and the copy the host asks for.
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "gegbl.h"
#include "gemat3d.h"
#include "geplane.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
// The status of a query on a plan that is not valid, and of a refused edit.
constexpr Acad::ErrorStatus kAlignmentCurveFailed = Acad::eNotImplementedYet;
// The best distance a closest-point search starts from.
constexpr double kClosestSearchStart = 1e10;

AcGePoint3d alignmentCurvePoint(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
AcGePoint2d alignmentCurveFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// The nearest point of one element: tangents, arcs and spirals answer; breaks and switches do not.
bool alignmentElementClosestPoint(const RvRsPlanEntity& element, const AcGePoint2d& given, AcGePoint2d& nearest) {
  switch (element.type()) {
    case RvSt::kPlanEntityTangent: nearest = element.asTangent()->tangent().closestPointTo(given); return true;
    case RvSt::kPlanEntityCurve: nearest = element.asCurve()->curve().closestPointTo(given); return true;
    case RvSt::kPlanEntitySpiral: {
      RvGeSpiral spiral = element.asSpiral()->spiral();
      nearest = spiral.closestPointTo(given);
      return true;
    }
    default: return false;
  }
}

// The common scale of the matrix in the XY plane: positive when the plane's part of the matrix is a
// rotation (or mirror) times one scale, 0 for any other scaling or a degenerate matrix.
double alignmentUniformScale(const AcGeMatrix3d& xform) {
  const AcGeVector2d xColumn(xform(0, 0), xform(1, 0));
  const AcGeVector2d yColumn(xform(0, 1), xform(1, 1));
  const double scale = xColumn.length();
  const double tolerance = AcGeContext::gTol.equalVector();
  if (scale <= tolerance) return 0.0;
  if (std::fabs(yColumn.length() - scale) > tolerance * scale) return 0.0;
  if (std::fabs(xColumn.dotProduct(yColumn)) > tolerance * scale * scale) return 0.0;
  return scale;
}

AcGePoint2d alignmentMovedPoint(const AcGePoint2d& point, const AcGeMatrix3d& xform) {
  if (point.x == kRvPlanNoValue || point.y == kRvPlanNoValue) return point;
  return alignmentCurveFlat(AcGePoint3d(point.x, point.y, 0.0).transformBy(xform));
}

double alignmentScaledLength(double length, double scale) { return length == kRvPlanNoValue ? length : length * scale; }

// The intersect type used for an element: the alignment itself is never extended.
AcDb::Intersect alignmentElementIntersectType(AcDb::Intersect type) {
  if (type == AcDb::kExtendThis) return AcDb::kOnBothOperands;
  if (type == AcDb::kExtendBoth) return AcDb::kExtendArg;
  return type;
}

// Crosses each element's temporary host entity with the other entity; status 1 at once when an element
// makes none (the points found so far stay), else eOk whatever the single crossings answered.
template <class Cross>
Acad::ErrorStatus alignmentCrossElements(const RvRsAlignmentPlan& plan, Cross cross) {
  for (int i = 0; i < plan.count(); ++i) {
    const std::unique_ptr<AcDbEntity> entity(plan.at(i)->acadEntity());
    if (entity == nullptr) return kAlignmentCurveFailed;
    cross(*entity);
  }
  return Acad::eOk;
}
}  // namespace

// ---- queries ----

Acad::ErrorStatus RvDbAlignment::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  assertReadEnabled();
  plane = AcGePlane::kXYPlane;
  type = AcDb::kPlanar;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getStartParam(double& param) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getEndParam(double& param) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  param = double(mPlan.count());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  point = alignmentCurvePoint(mPlan.startPoint());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  point = alignmentCurvePoint(mPlan.endPoint());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  point = alignmentCurvePoint(mPlan.pointLocation(mPlan.stationAtParam(param), 0.0));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  const AcGePoint2d flat = alignmentCurveFlat(point);
  param = mPlan.paramAtStation(mPlan.stationOffset(flat).x);
  const double tolerance = AcGeContext::gTol.equalPoint();
  if (flat.distanceTo(mPlan.startPoint()) < tolerance) param = 0.0;
  if (flat.distanceTo(mPlan.endPoint()) < tolerance) param = double(mPlan.count());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  dist = mPlan.stationAtParam(param);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  param = mPlan.paramAtStation(dist);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  assertReadEnabled();
  if (!mPlan.isValid()) return kAlignmentCurveFailed;
  dist = mPlan.stationOffset(alignmentCurveFlat(point)).x;
  return dist == RvAg::kNoValue ? kAlignmentCurveFailed : Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getPointAtDist(double dist, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!mPlan.isValid() || !mPlan.isStationValid(dist)) return kAlignmentCurveFailed;
  point = alignmentCurvePoint(mPlan.pointLocation(dist, 0.0));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  const double length = stationOffset(alignmentCurveFlat(point)).x;
  if (length == RvAg::kNoValue) return Acad::eInvalidInput;
  const AcGeVector2d along = direction(length);
  firstDeriv.set(along.x, along.y, 0.0);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  AcGePoint3d point;
  if (const Acad::ErrorStatus es = getPointAtParam(param, point); es != Acad::eOk) return es;
  return getFirstDeriv(point, firstDeriv);
}

Acad::ErrorStatus RvDbAlignment::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                   Adesk::Boolean) const {
  assertReadEnabled();
  const AcGePoint2d given = alignmentCurveFlat(givenPoint);
  double best = kClosestSearchStart;
  AcGePoint2d result = AcGePoint2d::kOrigin;
  for (int i = 0; i < mPlan.count(); ++i) {
    AcGePoint2d candidate;
    if (!alignmentElementClosestPoint(*mPlan.at(i), given, candidate)) continue;
    const double distance = candidate.distanceTo(given);
    if (distance >= best) continue;
    best = distance;
    result = candidate;
  }
  pointOnCurve = alignmentCurvePoint(result);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getSplitCurves(const AcGeDoubleArray&, AcDbVoidPtrArray&) const {
  assertReadEnabled();
  return kAlignmentCurveFailed;
}

Acad::ErrorStatus RvDbAlignment::getSplitCurves(const AcGePoint3dArray&, AcDbVoidPtrArray&) const {
  assertReadEnabled();
  return kAlignmentCurveFailed;
}

// ---- edits ----

Acad::ErrorStatus RvDbAlignment::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (mIsCompound || сontainSpiralOffset()) return kAlignmentCurveFailed;
  const double scale = alignmentUniformScale(xform);
  if (scale == 0.0) return kAlignmentCurveFailed;
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  mPlan.getTangentIntersectionPoints(records, 0, 1, 1);
  if (records.isEmpty()) return kAlignmentCurveFailed;
  for (int i = 0; i < records.length(); ++i) {
    if (records[i].piType == RvSt::kPIOtherGroup) return kAlignmentCurveFailed;
  }
  for (int i = 0; i < records.length(); ++i) {
    RvRsAlignmentPlan::PIInfo& record = records[i];
    record.piPoint = alignmentMovedPoint(record.piPoint, xform);
    record.fromPoint = alignmentMovedPoint(record.fromPoint, xform);
    record.toPoint = alignmentMovedPoint(record.toPoint, xform);
    record.arcRadius = alignmentScaledLength(record.arcRadius, scale);
    record.spiralInLength = alignmentScaledLength(record.spiralInLength, scale);
    record.spiralOutLength = alignmentScaledLength(record.spiralOutLength, scale);
  }
  return calculatePlan(records) == 1 ? Acad::eOk : kAlignmentCurveFailed;
}

Acad::ErrorStatus RvDbAlignment::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  if (!mSurveyObjectId.isNull()) return kAlignmentCurveFailed;
  for (int i = 0; i < mPlan.count(); ++i) {
    if (AcDbEntity* entity = mPlan.at(i)->acadEntity(); entity != nullptr) entitySet.append(entity);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                                  AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                  Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  const AcDb::Intersect elementType = alignmentElementIntersectType(intType);
  return alignmentCrossElements(mPlan, [&](const AcDbEntity& element) {
    element.intersectWith(pEnt, elementType, points, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus RvDbAlignment::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                                  const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                  Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  const AcDb::Intersect elementType = alignmentElementIntersectType(intType);
  return alignmentCrossElements(mPlan, [&](const AcDbEntity& element) {
    element.intersectWith(pEnt, elementType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

AcRxObject* RvDbAlignment::clone() const {
  assertReadEnabled();
  return new (std::nothrow) RvDbAlignment(*this);
}
