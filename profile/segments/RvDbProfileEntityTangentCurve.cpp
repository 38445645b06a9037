// The tangent as a drawing entity: drawing, listing, the host curve protocol through a temporary host
// line, copies, object snaps, grips and dynamic dimensions.
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvAgObjectsApp.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvGiWorldDraw.h"
#include "RvPfConvert.h"
#include "RvPfGripSupport.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvgeGeometry.h"
#include "rvobServices.h"
#include "rvstDrawingSettings.h"

namespace {
// Status the host answers for a split or an offset that made nothing.
constexpr Acad::ErrorStatus kRvpfNoPieces = static_cast<Acad::ErrorStatus>(150);

std::unique_ptr<AcDbLine> rvpfHostLine(const AcGePoint2d& start, const AcGePoint2d& end) {
  return std::make_unique<AcDbLine>(AcGePoint3d(start.x, start.y, 0.0), AcGePoint3d(end.x, end.y, 0.0));
}

AcDbDatabase* rvpfDatabaseOf(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

// The fixed-point format of the drawing's linear precision.
CString rvpfNumber(double value, AcDbDatabase* db) {
  CString format;
  format.Format(u"%%.%df", db != nullptr ? static_cast<int>(db->luprec()) : 4);
  CString text;
  text.Format(format.GetString(), value);
  return text;
}

// The unit vector of v; false when v has no direction.
bool rvpfScaledUnitOf(const AcGeVector2d& v, AcGeVector2d& unit) {
  if (v.length() <= AcGeContext::gTol.equalVector()) return false;
  unit = v.normal();
  return true;
}

}  // namespace

Acad::ErrorStatus RvDbProfileEntityTangent::drawingLine(AcDbLine& line) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  line.setStartPoint(view->transToAcad(mStart, false));
  line.setEndPoint(view->transToAcad(mEnd, false));
  return Acad::eOk;
}

Adesk::Boolean RvDbProfileEntityTangent::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!drawsFor(mode)) return false;
  setDrawTraits(mode);
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr || view->useFaults()) return true;
  const AcGeBoundBlock2d frame = view->acadBound();
  const AcGePoint3d a = view->transToAcad(mStart, false);
  const AcGePoint3d b = view->transToAcad(mEnd, false);
  view.close();
  if (!drawClipped(mode, frame, a, b)) return true;
  if (mStart.isEqualTo(mEnd)) return true;
  if (isArrowVisible()) drawArrow(mode, frame, a + (b - a) / 2, b - a, a.distanceTo(b));
  recordGraphicsModified(true);
  return true;
}

void RvDbProfileEntityTangent::subList() const {
  assertReadEnabled();
  RvDbStyleCurve::subList();
  AcDbDatabase* db = rvpfDatabaseOf(this);
  acutPrintf(u"\n\n        КООРДИНАТЫ В ОКНЕ ПРОФИЛЯ :");
  RvDbAlignment* axis = alignment();
  // Without an alignment the stations are plain numbers.
  auto stationText = [&](double station) {
    return axis != nullptr ? rvdbStationToString(station, axis, true, nullptr) : rvpfNumber(station, db);
  };
  acutPrintf(u"\n\tНачальная точка:\t\t %s,\t%s", stationText(mStart.x).GetString(),
             rvagElevationToString(mStart.y, true).GetString());
  acutPrintf(u"\n\tКонечная точка: \t\t %s,\t%s", stationText(mEnd.x).GetString(),
             rvagElevationToString(mEnd.y, true).GetString());
  if (axis != nullptr) axis->close();
  AcGePoint3d a;
  AcGePoint3d b;
  if (getAcadPoints(a, b, false) == Acad::eOk) {
    acutPrintf(u"\n\n        КООРДИНАТЫ В ЧЕРТЕЖЕ :");
    acutPrintf(u"\n\tНачальная точка:\t\t %s,\t%s", rvpfNumber(a.x, db).GetString(), rvpfNumber(a.y, db).GetString());
    acutPrintf(u"\n\tКонечная точка: \t\t %s,\t%s", rvpfNumber(b.x, db).GetString(), rvpfNumber(b.y, db).GetString());
  }
  acutPrintf(u"\n");
  acutPrintf(u"\n\tДлина:          \t\t %s", rvpfNumber(lengthFull(), db).GetString());
  acutPrintf(u"\n\tУклон:          \t\t %s", rvpfNumber(grade(), db).GetString());
  acutPrintf(u"\n\n        БЛОКИРОВКА ЛИНИИ :");
  static const ACHAR* const kPointLockTexts[] = {u"\n Средняя точка ", u"\n Начальная точка ", u"\n Конечная точка "};
  if (mBlockType <= kBlockEnd) acutPrintf(u"%s", kPointLockTexts[mBlockType]);
  acutPrintf(u"\n\n        БЛОКИРОВКА УКЛОНА :");
  static const ACHAR* const kQuantityLockTexts[] = {u"\n Пикет ", u"\n Отметка ", u"\n Длина "};
  if (mBlockGradeType <= kBlockLength) acutPrintf(u"%s", kQuantityLockTexts[mBlockGradeType]);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getAcadPoints(AcGePoint3d& start, AcGePoint3d& end, bool useFaults) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  start = view->transToAcad(mStart, useFaults);
  end = view->transToAcad(mEnd, useFaults);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::setAcadPoints(const AcGePoint3d& start, const AcGePoint3d& end) {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  const AcGePoint2d s = view->transToStEl(start, false);
  const AcGePoint2d e = view->transToStEl(end, false);
  view.close();
  setStartStationElevation(s);
  setEndStationElevation(e);
  return Acad::eOk;
}

Adesk::Boolean RvDbProfileEntityTangent::isPlanar() const {
  RvPfOwnerViewReader view(ownerView());
  return view.get() != nullptr;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  AcDbLine line;
  const Acad::ErrorStatus es = drawingLine(line);
  if (es != Acad::eOk) return es;
  return line.getPlane(plane, type);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getEndParam(double& param) const {
  return rvpfHostLine(mStart, mEnd)->getEndParam(param);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getStartPoint(AcGePoint3d& point) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  point = view->transToAcad(mStart, false);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getEndPoint(AcGePoint3d& point) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  point = view->transToAcad(mEnd, false);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getPointAtParam(double param, AcGePoint3d& point) const {
  AcGePoint3d onLine;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getPointAtParam(param, onLine);
  point = rvpfGetAcadPoint(AcGePoint2d(onLine.x, onLine.y), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getPointAtDist(double dist, AcGePoint3d& point) const {
  AcGePoint3d onLine;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getPointAtDist(dist, onLine);
  point = rvpfGetAcadPoint(AcGePoint2d(onLine.x, onLine.y), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const AcGePoint2d q = rvpfGetStElPoint(point, ownerView());
  return rvpfHostLine(mStart, mEnd)->getParamAtPoint(AcGePoint3d(q.x, q.y, 0.0), param);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  const AcGePoint2d q = rvpfGetStElPoint(point, ownerView());
  return rvpfHostLine(mStart, mEnd)->getDistAtPoint(AcGePoint3d(q.x, q.y, 0.0), dist);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getDistAtParam(double param, double& dist) const {
  return rvpfHostLine(mStart, mEnd)->getDistAtParam(param, dist);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getParamAtDist(double dist, double& param) const {
  return rvpfHostLine(mStart, mEnd)->getParamAtDist(dist, param);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  AcGeVector3d along;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getFirstDeriv(param, along);
  if (es == Acad::eOk) firstDeriv = rvpfGetAcadVector(AcGeVector2d(along.x, along.y), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  const AcGePoint2d q = rvpfGetStElPoint(point, ownerView());
  AcGeVector3d along;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getFirstDeriv(AcGePoint3d(q.x, q.y, 0.0), along);
  if (es == Acad::eOk) firstDeriv = rvpfGetAcadVector(AcGeVector2d(along.x, along.y), ownerView());
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  AcGeVector3d second;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getSecondDeriv(param, second);
  if (es == Acad::eOk) secDeriv = AcGeVector3d(0.0, 0.0, 0.0);
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  double param = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, param);
  if (es != Acad::eOk) return es;
  return getSecondDeriv(param, secDeriv);
}

Acad::ErrorStatus RvDbProfileEntityTangent::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                              Adesk::Boolean extend) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  const AcGePoint2d q = view->transToStEl(givenPoint, true);
  AcGePoint3d closest;
  const Acad::ErrorStatus es =
      rvpfHostLine(mStart, mEnd)->getClosestPointTo(AcGePoint3d(q.x, q.y, 0.0), closest, extend);
  if (es == Acad::eOk) pointOnCurve = view->transToAcad(AcGePoint2d(closest.x, closest.y), true);
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                              const AcGeVector3d& direction, AcGePoint3d& pointOnCurve,
                                                              Adesk::Boolean extend) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  const AcGePoint2d q = view->transToStEl(givenPoint, true);
  AcGePoint3d closest;
  const Acad::ErrorStatus es =
      rvpfHostLine(mStart, mEnd)->getClosestPointTo(AcGePoint3d(q.x, q.y, 0.0), direction, closest, extend);
  if (es == Acad::eOk) pointOnCurve = view->transToAcad(AcGePoint2d(closest.x, closest.y), true);
  return es;
}

Acad::ErrorStatus RvDbProfileEntityTangent::takeHostPieces(AcDbVoidPtrArray& curves) const {
  if (curves.isEmpty()) return kRvpfNoPieces;
  for (int i = 0; i < curves.length(); ++i) {
    auto* line = AcDbLine::cast(static_cast<AcRxObject*>(curves[i]));
    if (line == nullptr) continue;
    auto* piece = new RvDbProfileEntityTangent(AcGePoint2d(line->startPoint().x, line->startPoint().y),
                                               AcGePoint2d(line->endPoint().x, line->endPoint().y));
    piece->mBlockType = mBlockType;
    piece->mBlockGradeType = mBlockGradeType;
    piece->setOwnerView(ownerView());
    delete line;
    curves[i] = piece;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getOffsetCurves(offsetDist, pieces);
  if (es != Acad::eOk) return es;
  const Acad::ErrorStatus taken = takeHostPieces(pieces);
  offsetCurves.append(pieces);
  return taken;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal,
                                                                            double offsetDist,
                                                                            AcDbVoidPtrArray& offsetCurves) const {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getOffsetCurvesGivenPlaneNormal(normal, offsetDist, pieces);
  if (es != Acad::eOk) return es;
  const Acad::ErrorStatus taken = takeHostPieces(pieces);
  offsetCurves.append(pieces);
  return taken;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getSplitCurves(const AcGeDoubleArray& params,
                                                           AcDbVoidPtrArray& curveSegments) const {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getSplitCurves(params, pieces);
  if (es != Acad::eOk) return es;
  const Acad::ErrorStatus taken = takeHostPieces(pieces);
  curveSegments.append(pieces);
  return taken;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getSplitCurves(const AcGePoint3dArray& points,
                                                           AcDbVoidPtrArray& curveSegments) const {
  AcGePoint3dArray onLine;
  for (int i = 0; i < points.length(); ++i) {
    const AcGePoint2d q = rvpfGetStElPoint(points[i], ownerView());
    onLine.append(AcGePoint3d(q.x, q.y, 0.0));
  }
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = rvpfHostLine(mStart, mEnd)->getSplitCurves(onLine, pieces);
  if (es != Acad::eOk) return es;
  const Acad::ErrorStatus taken = takeHostPieces(pieces);
  curveSegments.append(pieces);
  return taken;
}

Acad::ErrorStatus RvDbProfileEntityTangent::extend(double newParam) {
  auto line = rvpfHostLine(mStart, mEnd);
  const Acad::ErrorStatus es = line->extend(newParam);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  mStart = AcGePoint2d(line->startPoint().x, line->startPoint().y);
  mEnd = AcGePoint2d(line->endPoint().x, line->endPoint().y);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  const AcGePoint2d q = rvpfGetStElPoint(toPoint, ownerView());
  auto line = rvpfHostLine(mStart, mEnd);
  const Acad::ErrorStatus es = line->extend(extendStart, AcGePoint3d(q.x, q.y, 0.0));
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  mStart = AcGePoint2d(line->startPoint().x, line->startPoint().y);
  mEnd = AcGePoint2d(line->endPoint().x, line->endPoint().y);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::getArea(double& area) const {
  AcDbLine line;
  const Acad::ErrorStatus es = drawingLine(line);
  if (es != Acad::eOk) return es;
  return line.getArea(area);
}

Acad::ErrorStatus RvDbProfileEntityTangent::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbLine line;
  const Acad::ErrorStatus es = drawingLine(line);
  if (es != Acad::eOk) return es;
  return line.getGeomExtents(extents);
}

Acad::ErrorStatus RvDbProfileEntityTangent::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                        AcArray<Adesk::GsMarker>& markers) const {
  AcDbLine line;
  const Acad::ErrorStatus es = drawingLine(line);
  if (es != Acad::eOk) return es;
  return line.getGsMarkersAtSubentPath(path, markers);
}

AcDbEntity* RvDbProfileEntityTangent::subSubentPtr(const AcDbFullSubentPath& path) const {
  AcDbLine line;
  if (drawingLine(line) != Acad::eOk) return nullptr;
  return line.subentPtr(path);
}

Acad::ErrorStatus RvDbProfileEntityTangent::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                             AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                             Adesk::GsMarker otherGsMarker) const {
  AcDbLine line;
  const Acad::ErrorStatus es = drawingLine(line);
  if (es != Acad::eOk) return es;
  return line.intersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbProfileEntityTangent::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                             Adesk::GsMarker thisGsMarker,
                                                             Adesk::GsMarker otherGsMarker) const {
  AcDbLine line;
  const Acad::ErrorStatus es = drawingLine(line);
  if (es != Acad::eOk) return es;
  return line.intersectWith(entity, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbProfileEntityTangent::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  auto* moved = new RvDbProfileEntityTangent(*this);
  const Acad::ErrorStatus es = moved->transformBy(xform);
  if (es != Acad::eOk) {
    delete moved;
    copy = nullptr;
    return es;
  }
  copy = moved;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::subExplode(AcDbVoidPtrArray& entitySet) const {
  RvDbProfileEntityTangent copy(*this);
  RvGiWorldDraw collector;
  collector.setInitialProps(const_cast<RvDbProfileEntityTangent*>(this));
  copy.worldDraw(&collector);
  collector.entityArray(entitySet);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityTangent::subGetOsnapPoints(
    AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  auto toStEl = [&](const AcGePoint3d& p) {
    const AcGePoint2d q = view->transToStEl(p, true);
    return AcGePoint3d(q.x, q.y, 0.0);
  };
  AcGePoint3dArray inPlane;
  for (int i = 0; i < snapPoints.length(); ++i) inPlane.append(toStEl(snapPoints[i]));
  rvpfHostLine(mStart, mEnd)
      ->getOsnapPoints(osnapMode, gsSelectionMark, toStEl(pickPoint), toStEl(lastPoint), viewXform, inPlane, geomIds);
  snapPoints.removeAll();
  for (int i = 0; i < inPlane.length(); ++i) {
    snapPoints.append(view->transToAcad(AcGePoint2d(inPlane[i].x, inPlane[i].y), true));
  }
  return Acad::eOk;
}

bool RvDbProfileEntityTangent::model2d(AcArray<void*>& entities) const {
  AcGePoint3d a;
  AcGePoint3d b;
  if (getAcadPoints(a, b, false) != Acad::eOk) return false;
  auto* polyline = new AcDbPolyline();
  polyline->setPropertiesFrom(this);
  polyline->setLinetype(rvpfDatabaseOf(this)->continuousLinetype());
  polyline->addVertexAt(0, AcGePoint2d(a.x, a.y));
  polyline->addVertexAt(1, AcGePoint2d(b.x, b.y));
  entities.removeAll();
  entities.append(polyline);
  return true;
}

bool RvDbProfileEntityTangent::model3d(AcArray<void*>& entities) const {
  AcGePoint3d a;
  AcGePoint3d b;
  if (getAcadPoints(a, b, false) != Acad::eOk) return false;
  AcGePoint3dArray vertices;
  vertices.append(a);
  vertices.append(b);
  auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, false);
  polyline->setPropertiesFrom(this);
  polyline->setLinetype(rvpfDatabaseOf(this)->continuousLinetype());
  entities.removeAll();
  entities.append(polyline);
  return true;
}

Acad::ErrorStatus RvDbProfileEntityTangent::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                             const AcGeVector3d&, int) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  if (view->useFaults()) return Acad::eNotImplementedYet;
  const AcGePoint3d a = view->transToAcad(mStart, false);
  const AcGePoint3d b = view->transToAcad(mEnd, false);
  view.close();
  struct GripSpec {
    AcGePoint3d point;
    Adesk::Int32 kind;
    const ACHAR* toolTip;
  };
  const GripSpec specs[] = {
      {a, kGripStart, u"Изменить положение начальной точки дуги"},
      {b, kGripEnd, u"Изменить положение конечной точки дуги"},
      {a + (b - a) / 2, kGripWhole, u"Переместить прямую"},
  };
  for (const GripSpec& spec : specs) {
    auto* record = new RvPfGripRecord();
    record->kind = spec.kind;
    record->toolTip = spec.toolTip;
    grips.append(grip_create(spec.point, record, &grip_worldDraw, &dim_gripDimensionFunc));
  }
  return Acad::eOk;
}

bool RvDbProfileEntityTangent::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw,
                                              const AcDbObjectId& entityId, AcDbGripOperations::DrawType type,
                                              AcGePoint3d* imageGripPoint, double gripSize) {
  const RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr || record->kind < kGripWhole || record->kind > kGripEnd) return false;
  return rvobGripWorldDraw(0, grip, worldDraw, entityId, static_cast<int>(type), imageGripPoint, gripSize,
                           AcGeVector2d::kXAxis);
}

Acad::ErrorStatus RvDbProfileEntityTangent::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  const AcGeVector2d v = rvpfGetStElVector(offset, ownerView());
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    if (record->kind == kGripWhole || record->kind == kGripStart) mStart += v;
    if (record->kind == kGripWhole || record->kind == kGripEnd) mEnd += v;
  }
  if (gripAppData.length() == 1) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[0]);
    if (record == nullptr || record->dimensions.isEmpty()) return Acad::eOk;
    auto* dimension = AcDbAlignedDimension::cast(record->dimensions[0]->dimension());
    if (record->kind == kGripWhole) {
      const AcGePoint3d middle = rvpfGetAcadPoint(center(), ownerView());
      dim_updateAlignDimension(dimension, middle, middle - offset, middle, rvpfDistanceText(v.length()));
    } else if (record->kind == kGripStart || record->kind == kGripEnd) {
      const AcGePoint3d s = rvpfGetAcadPoint(mStart, ownerView());
      const AcGePoint3d e = rvpfGetAcadPoint(mEnd, ownerView());
      const bool atStart = record->kind == kGripStart;
      dim_updateAlignDimension(dimension, atStart ? s : e, atStart ? e : s, atStart ? s : e,
                               rvpfDistanceText(lengthFull()));
    }
    return Acad::eOk;
  }
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[i]);
    if (record != nullptr && !record->dimensions.isEmpty()) record->dimensions[0]->setDimInvisible(true);
  }
  return Acad::eOk;
}

void RvDbProfileEntityTangent::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double,
                                                     AcDbDimDataPtrArray& dimData) {
  RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr) return;
  RvDbProfileEntityTangent* tangent = nullptr;
  if (acdbOpenObject(tangent, entityId, AcDb::kForRead) != Acad::eOk) return;
  const AcGePoint3d a = rvpfGetAcadPoint(tangent->mStart, tangent->ownerView());
  const AcGePoint3d b = rvpfGetAcadPoint(tangent->mEnd, tangent->ownerView());
  const AcGePoint3d g = a + (b - a) / 2;
  record->dimensions.removeAll();
  AcDbAlignedDimension* dimension = nullptr;
  switch (record->kind) {
    case kGripWhole:
      dimension = dim_createAlignDimension(
          g, grip->gripPoint(), g,
          rvpfDistanceText(rvpfGetStElVector(g - grip->gripPoint(), tangent->ownerView()).length()));
      break;
    case kGripStart: dimension = dim_createAlignDimension(a, b, a, rvpfDistanceText(tangent->lengthFull())); break;
    case kGripEnd: dimension = dim_createAlignDimension(a, b, b, rvpfDistanceText(tangent->lengthFull())); break;
    default: break;
  }
  tangent->close();
  if (dimension == nullptr) return;
  AcDbDimData* data = dim_createData(entityId, dimension, &dim_setDimValueFunc);
  data->setAppData(record);
  dimData.append(data);
  record->dimensions.append(data);
}

AcGeVector3d RvDbProfileEntityTangent::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                                           const AcGeVector3d& offset) {
  auto* tangent = RvDbProfileEntityTangent::cast(entity);
  const auto* record = dimData != nullptr ? static_cast<const RvPfGripRecord*>(dimData->appData()) : nullptr;
  double distance = 0.0;
  if (tangent == nullptr || record == nullptr || !rvpfTypedValue(newValue, false, distance)) return offset;
  const AcGeVector2d v = rvpfGetStElVector(offset, tangent->ownerView());
  const AcGePoint2d s = tangent->mStart;
  const AcGePoint2d e = tangent->mEnd;
  AcGeVector2d unit;
  switch (record->kind) {
    case kGripWhole:
      if (!rvpfScaledUnitOf(v, unit)) break;
      tangent->setStartStationElevation(s + unit * distance);
      tangent->setEndStationElevation(e + unit * distance);
      break;
    case kGripStart:
      if (!rvpfScaledUnitOf((s + v) - e, unit)) break;
      tangent->setStartStationElevation(e + unit * distance);
      break;
    case kGripEnd:
      if (!rvpfScaledUnitOf((e + v) - s, unit)) break;
      tangent->setEndStationElevation(s + unit * distance);
      break;
    default: break;
  }
  return offset;
}
