// The circular curve as a drawing entity: its host arc and polyline images, listing, object snaps, the
// host curve protocol through the host arc, offsets, splits, extending, intersections and extents.
#include <algorithm>
#include <memory>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvGiWorldDraw.h"
#include "RvPfConvert.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {
// Status the host answers for a split or an offset that made nothing.
constexpr Acad::ErrorStatus kRvpfCircNoPieces = static_cast<Acad::ErrorStatus>(150);

AcGePoint3d rvpfCircOnPlane(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
AcGePoint2d rvpfCircInPlane(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcDbDatabase* rvpfCircDatabaseOf(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

// The fixed-point format of the drawing's linear precision.
CString rvpfCircNumber(double value, AcDbDatabase* db) {
  CString format;
  format.Format(u"%%.%df", db != nullptr ? static_cast<int>(db->luprec()) : 4);
  CString text;
  text.Format(format.GetString(), value);
  return text;
}

// The drawing point as a station-elevation point on the plane z = 0 (the origin without a view).
AcGePoint3d rvpfCircStElOf(const AcGePoint3d& drawingPoint, const AcDbObjectId& viewId) {
  return rvpfCircOnPlane(rvpfGetStElPoint(drawingPoint, viewId));
}

// A host derivative of the curve's host arc, drawn through the owner view; a clockwise curve runs the
// arc backwards, so its derivatives turn round.
template <class HostCall>
Acad::ErrorStatus rvpfCircDerivative(const RvDbProfileEntityCurveCircular& curve, HostCall call, AcGeVector3d& out) {
  AcDbArc arc;
  curve.getDbArc(arc);
  AcGeVector3d onPlane;
  const Acad::ErrorStatus es = call(arc, onPlane);
  if (es != Acad::eOk) return es;
  out = rvpfGetAcadVector(AcGeVector2d(onPlane.x, onPlane.y), curve.ownerView());
  if (curve.isClockWise()) out = -out;
  return es;
}

}  // namespace

int RvDbProfileEntityCurveCircular::getDbArc(AcDbArc& arc) const {
  arc.setNormal(AcGeVector3d::kZAxis);
  arc.setCenter(rvpfCircOnPlane(mCenter));
  arc.setRadius(radius());
  arc.setStartAngle(mClockWise ? endAngle() : startAngle());
  arc.setEndAngle(mClockWise ? startAngle() : endAngle());
  return 1;
}

double RvDbProfileEntityCurveCircular::hostParam(double param) const {
  if (!mClockWise) return param;
  AcDbArc arc;
  getDbArc(arc);
  double s = 0.0;
  double e = 0.0;
  arc.getStartParam(s);
  arc.getEndParam(e);
  return s + e - param;
}

int RvDbProfileEntityCurveCircular::getDbPolyline(AcDbPolyline& polyline) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return 0;
  AcGePoint2dArray samples;
  curve().getSamplePoints(std::clamp(mSegmentCount, kMinSampledSegments + 1, kMaxSampledSegments), samples);
  polyline.reset(true, polyline.numVerts());
  for (int i = 0; i < samples.length(); ++i) {
    const AcGePoint3d drawn = view->transToAcad(samples[i], false);
    polyline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(drawn.x, drawn.y), 0.0, -1.0, -1.0);
  }
  if (isClosed()) polyline.setClosed(true);
  return 1;
}

bool RvDbProfileEntityCurveCircular::model2d(AcArray<void*>& entities) const {
  auto polyline = std::make_unique<AcDbPolyline>();
  if (getDbPolyline(*polyline) == 0) return false;
  polyline->setPropertiesFrom(this);
  polyline->setLinetype(rvpfCircDatabaseOf(this)->continuousLinetype());
  polyline->setElevation(0.0);
  entities.removeAll();
  entities.append(polyline.release());
  return true;
}

bool RvDbProfileEntityCurveCircular::model3d(AcArray<void*>& entities) const {
  AcDbPolyline flat;
  if (getDbPolyline(flat) == 0) return false;
  AcGePoint3dArray vertices;
  for (unsigned int i = 0; i < flat.numVerts(); ++i) {
    AcGePoint2d vertex;
    flat.getPointAt(i, vertex);
    vertices.append(AcGePoint3d(vertex.x, vertex.y, 0.0));
  }
  auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, isClosed());
  polyline->setPropertiesFrom(this);
  polyline->setLinetype(rvpfCircDatabaseOf(this)->continuousLinetype());
  entities.removeAll();
  entities.append(polyline);
  return true;
}

void RvDbProfileEntityCurveCircular::subList() const {
  assertReadEnabled();
  RvDbStyleCurve::subList();
  AcDbDatabase* db = rvpfCircDatabaseOf(this);
  static const ACHAR* const kLineFormats[] = {u"\n\tНачальная точка:\t\t %s,\t%s", u"\n\tКонечная точка: \t\t %s,\t%s",
                                              u"\n\tЦентральная точка:    %s,\t%s"};
  const AcGePoint2d points[] = {mStart, mEnd, mCenter};
  acutPrintf(u"%s", u"\n\n        КООРДИНАТЫ В ОКНЕ ПРОФИЛЯ :");
  RvDbAlignment* axis = alignment();
  // Without an alignment the stations are plain numbers.
  for (int i = 0; i < 3; ++i) {
    const CString station =
        axis != nullptr ? rvdbStationToString(points[i].x, axis, true, nullptr) : rvpfCircNumber(points[i].x, db);
    acutPrintf(kLineFormats[i], station.GetString(), rvagElevationToString(points[i].y, true).GetString());
  }
  if (axis != nullptr) axis->close();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() != nullptr) {
    acutPrintf(u"\n\n        КООРДИНАТЫ В ЧЕРТЕЖЕ :");
    for (int i = 0; i < 3; ++i) {
      const AcGePoint3d drawn = view->transToAcad(points[i], false);
      acutPrintf(kLineFormats[i], rvpfCircNumber(drawn.x, db).GetString(), rvpfCircNumber(drawn.y, db).GetString());
    }
  }
  view.close();
  acutPrintf(u"\n");
  acutPrintf(u"\n\tДлина:          \t\t %s", rvpfCircNumber(lengthFull(), db).GetString());
  acutPrintf(u"\n\tРадиус:         \t\t %s", rvpfCircNumber(radius(), db).GetString());
  acutPrintf(u"\n\tНачальный угол: \t\t %s", rvpfCircNumber(startGrade(), db).GetString());
  acutPrintf(u"\n\tКонечный угол:  \t\t %s", rvpfCircNumber(endGrade(), db).GetString());
}

Adesk::Boolean RvDbProfileEntityCurveCircular::isPlanar() const { return true; }

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  AcDbArc arc;
  getDbArc(arc);
  return arc.getPlane(plane, type);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getStartParam(double& param) const {
  AcDbArc arc;
  getDbArc(arc);
  return arc.getStartParam(param);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getEndParam(double& param) const {
  AcDbArc arc;
  getDbArc(arc);
  return arc.getEndParam(param);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getStartPoint(AcGePoint3d& point) const {
  point = rvpfGetAcadPoint(mStart, ownerView());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getEndPoint(AcGePoint3d& point) const {
  point = rvpfGetAcadPoint(mEnd, ownerView());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getPointAtParam(double param, AcGePoint3d& point) const {
  AcDbArc arc;
  getDbArc(arc);
  AcGePoint3d onArc;
  const Acad::ErrorStatus es = arc.getPointAtParam(hostParam(param), onArc);
  point = rvpfGetAcadPoint(rvpfCircInPlane(onArc), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  AcDbArc arc;
  getDbArc(arc);
  double onArc = 0.0;
  const Acad::ErrorStatus es = arc.getParamAtPoint(rvpfCircStElOf(point, ownerView()), onArc);
  if (es == Acad::eOk) param = hostParam(onArc);
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getDistAtParam(double param, double& dist) const {
  AcDbArc arc;
  getDbArc(arc);
  return arc.getDistAtParam(param, dist);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getParamAtDist(double dist, double& param) const {
  AcDbArc arc;
  getDbArc(arc);
  return arc.getParamAtDist(dist, param);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getPointAtDist(double dist, AcGePoint3d& point) const {
  AcDbArc arc;
  getDbArc(arc);
  AcGePoint3d onArc;
  const Acad::ErrorStatus es = arc.getPointAtDist(mClockWise ? lengthFull() - dist : dist, onArc);
  point = rvpfGetAcadPoint(rvpfCircInPlane(onArc), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  AcDbArc arc;
  getDbArc(arc);
  double onArc = 0.0;
  const Acad::ErrorStatus es = arc.getDistAtPoint(rvpfCircStElOf(point, ownerView()), onArc);
  if (es == Acad::eOk) dist = mClockWise ? lengthFull() - onArc : onArc;
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  return rvpfCircDerivative(
      *this, [&](const AcDbArc& arc, AcGeVector3d& v) { return arc.getFirstDeriv(param, v); }, firstDeriv);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getFirstDeriv(const AcGePoint3d& point,
                                                                AcGeVector3d& firstDeriv) const {
  return rvpfCircDerivative(
      *this,
      [&](const AcDbArc& arc, AcGeVector3d& v) { return arc.getFirstDeriv(rvpfCircStElOf(point, ownerView()), v); },
      firstDeriv);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  return rvpfCircDerivative(
      *this, [&](const AcDbArc& arc, AcGeVector3d& v) { return arc.getSecondDeriv(param, v); }, secDeriv);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getSecondDeriv(const AcGePoint3d& point,
                                                                 AcGeVector3d& secDeriv) const {
  return rvpfCircDerivative(
      *this,
      [&](const AcDbArc& arc, AcGeVector3d& v) { return arc.getSecondDeriv(rvpfCircStElOf(point, ownerView()), v); },
      secDeriv);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                                    AcGePoint3d& pointOnCurve,
                                                                    Adesk::Boolean extend) const {
  AcDbArc arc;
  getDbArc(arc);
  AcGePoint3d closest;
  const Acad::ErrorStatus es = arc.getClosestPointTo(rvpfCircStElOf(givenPoint, ownerView()), closest, extend);
  if (es == Acad::eOk) pointOnCurve = rvpfGetAcadPoint(rvpfCircInPlane(closest), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d&,
                                                                    AcGePoint3d& pointOnCurve,
                                                                    Adesk::Boolean extend) const {
  return getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::takeHostArcs(Acad::ErrorStatus hostStatus, AcDbVoidPtrArray& pieces,
                                                               AcDbVoidPtrArray& result) const {
  if (hostStatus != Acad::eOk) return hostStatus;
  if (pieces.isEmpty()) return kRvpfCircNoPieces;
  for (int i = 0; i < pieces.length(); ++i) {
    auto* arc = AcDbArc::cast(static_cast<AcRxObject*>(pieces[i]));
    if (arc == nullptr) continue;
    const double a0 = mClockWise ? arc->endAngle() : arc->startAngle();
    const double a1 = mClockWise ? arc->startAngle() : arc->endAngle();
    auto* piece =
        new RvDbProfileEntityCurveCircular(rvpfCircInPlane(arc->center()), arc->radius(), a0, a1, mClockWise ? 1 : 0);
    piece->mSegmentCount = mSegmentCount;
    piece->setOwnerView(ownerView());
    std::copy(std::begin(mBlock), std::end(mBlock), std::begin(piece->mBlock));
    delete arc;
    pieces[i] = piece;
  }
  result.append(pieces);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getOffsetCurves(double offsetDist,
                                                                  AcDbVoidPtrArray& offsetCurves) const {
  AcDbArc arc;
  getDbArc(arc);
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = arc.getOffsetCurves(offsetDist, pieces);
  return takeHostArcs(es, pieces, offsetCurves);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getOffsetCurvesGivenPlaneNormal(
    const AcGeVector3d& normal, double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  AcDbArc arc;
  getDbArc(arc);
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = arc.getOffsetCurvesGivenPlaneNormal(normal, offsetDist, pieces);
  return takeHostArcs(es, pieces, offsetCurves);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getSplitCurves(const AcGeDoubleArray& params,
                                                                 AcDbVoidPtrArray& curveSegments) const {
  AcGeDoubleArray onArc;
  for (int i = 0; i < params.length(); ++i) onArc.append(hostParam(params[i]));
  AcDbArc arc;
  getDbArc(arc);
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = arc.getSplitCurves(onArc, pieces);
  return takeHostArcs(es, pieces, curveSegments);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getSplitCurves(const AcGePoint3dArray& points,
                                                                 AcDbVoidPtrArray& curveSegments) const {
  AcGePoint3dArray onArc;
  for (int i = 0; i < points.length(); ++i) onArc.append(rvpfCircStElOf(points[i], ownerView()));
  AcDbArc arc;
  getDbArc(arc);
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = arc.getSplitCurves(onArc, pieces);
  return takeHostArcs(es, pieces, curveSegments);
}

void RvDbProfileEntityCurveCircular::takeExtendedArc(const AcDbArc& arc) {
  const double a0 = mClockWise ? arc.endAngle() : arc.startAngle();
  const double a1 = mClockWise ? arc.startAngle() : arc.endAngle();
  set(rvpfCircInPlane(arc.center()), arc.radius(), a0, a1, mClockWise ? 1 : 0);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::extend(double newParam) {
  AcDbArc arc;
  getDbArc(arc);
  const Acad::ErrorStatus es = arc.extend(hostParam(newParam));
  if (es == Acad::eOk) takeExtendedArc(arc);
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  AcDbArc arc;
  getDbArc(arc);
  const bool hostStart = (extendStart != 0) != mClockWise;
  const Acad::ErrorStatus es = arc.extend(hostStart, rvpfCircStElOf(toPoint, ownerView()));
  if (es == Acad::eOk) takeExtendedArc(arc);
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getArea(double& area) const {
  AcDbArc arc;
  getDbArc(arc);
  return arc.getArea(area);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbArc arc;
  getDbArc(arc);
  AcDbExtents onPlane;
  const Acad::ErrorStatus es = arc.getGeomExtents(onPlane);
  if (es != Acad::eOk) return es;
  // A view may draw stations or elevations decreasing: the images of the corners are sorted per axis.
  const AcGePoint3d a = rvpfGetAcadPoint(rvpfCircInPlane(onPlane.minPoint()), ownerView());
  const AcGePoint3d b = rvpfGetAcadPoint(rvpfCircInPlane(onPlane.maxPoint()), ownerView());
  extents.set(AcGePoint3d(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
              AcGePoint3d(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)));
  return es;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subGetTransformedCopy(const AcGeMatrix3d& xform,
                                                                        AcDbEntity*& copy) const {
  auto moved = std::make_unique<RvDbProfileEntityCurveCircular>(*this);
  const Acad::ErrorStatus es = moved->transformBy(xform);
  if (es != Acad::eOk) {
    copy = nullptr;
    return es;
  }
  copy = moved.release();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subExplode(AcDbVoidPtrArray& entitySet) const {
  RvDbProfileEntityCurveCircular copy(*this);
  RvGiWorldDraw collector;
  collector.setInitialProps(const_cast<RvDbProfileEntityCurveCircular*>(this));
  copy.worldDraw(&collector);
  collector.entityArray(entitySet);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subGetOsnapPoints(
    AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  auto toStEl = [&](const AcGePoint3d& p) { return rvpfCircOnPlane(view->transToStEl(p, true)); };
  AcGePoint3dArray inPlane;
  for (int i = 0; i < snapPoints.length(); ++i) inPlane.append(toStEl(snapPoints[i]));
  AcDbArc arc;
  getDbArc(arc);
  arc.getOsnapPoints(osnapMode, gsSelectionMark, toStEl(pickPoint), toStEl(lastPoint), viewXform, inPlane, geomIds);
  snapPoints.removeAll();
  for (int i = 0; i < inPlane.length(); ++i) snapPoints.append(view->transToAcad(rvpfCircInPlane(inPlane[i]), true));
  return Acad::eOk;
}

namespace {
// The other segment as a host curve in the station-elevation plane when it is a circular curve or a
// tangent; null for anything else.
std::unique_ptr<AcDbCurve> rvpfCircPlaneCurveOf(const AcDbEntity* entity) {
  if (entity == nullptr) return nullptr;
  if (entity->isA() == RvDbProfileEntityCurveCircular::desc()) {
    auto arc = std::make_unique<AcDbArc>();
    static_cast<const RvDbProfileEntityCurveCircular*>(entity)->getDbArc(*arc);
    return arc;
  }
  if (entity->isA() == RvDbProfileEntityTangent::desc()) {
    const auto* tangent = static_cast<const RvDbProfileEntityTangent*>(entity);
    return std::make_unique<AcDbLine>(rvpfCircOnPlane(tangent->startStationElevation()),
                                      rvpfCircOnPlane(tangent->endStationElevation()));
  }
  return nullptr;
}
}  // namespace

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                   AcGePoint3dArray& points,
                                                                   Adesk::GsMarker thisGsMarker,
                                                                   Adesk::GsMarker otherGsMarker) const {
  if (std::unique_ptr<AcDbCurve> other = rvpfCircPlaneCurveOf(entity)) {
    AcDbArc arc;
    getDbArc(arc);
    const Acad::ErrorStatus es = arc.intersectWith(other.get(), intType, points, thisGsMarker, otherGsMarker);
    for (int i = 0; i < points.length(); ++i) points[i] = rvpfGetAcadPoint(rvpfCircInPlane(points[i]), ownerView());
    return es;
  }
  AcDbPolyline polyline;
  getDbPolyline(polyline);
  return polyline.intersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                   const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                                   Adesk::GsMarker thisGsMarker,
                                                                   Adesk::GsMarker otherGsMarker) const {
  if (std::unique_ptr<AcDbCurve> other = rvpfCircPlaneCurveOf(entity)) {
    AcDbArc arc;
    getDbArc(arc);
    const Acad::ErrorStatus es =
        arc.intersectWith(other.get(), intType, projPlane, points, thisGsMarker, otherGsMarker);
    for (int i = 0; i < points.length(); ++i) points[i] = rvpfGetAcadPoint(rvpfCircInPlane(points[i]), ownerView());
    return es;
  }
  AcDbPolyline polyline;
  getDbPolyline(polyline);
  return polyline.intersectWith(entity, intType, projPlane, points, thisGsMarker, otherGsMarker);
}
