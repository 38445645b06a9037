#include "RvDbGeologySampleLine.h"

#include <memory>

#include "RvDbBaseView.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySite.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvGoFiling.h"
#include "RvGoObjects.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvRsGeologySectionRecords.h"
#include "RvRsLabel.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "RvStObjectCopies.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbGeologySampleLine,
                    rvgoClass(u"RvDbStyleEntity", u"RVDBGEOLOGYSAMPLELINE", u"Линия геологического разреза", false))

namespace {

struct RvGoLineValue {
  const ACHAR* name;
  int kind;
};
const RvGoLineValue kRvGoLineValues[] = {
    {u"Название линии разреза", 1}, {u"Описание линии разреза", 1}, {u"Длина линии разреза", 3},
    {u"Первая часть названия", 1},  {u"Вторая часть названия", 1},
};
const ACHAR* const kRvGoLineLocations[] = {u"Начало", u"Середина", u"Конец"};

// A temporary plan geometry of the polyline's copy (tangents for straight segments).
RvRsAlignmentPlan rvgoLinePlan(const AcDbPolyline& polyline) {
  RvRsAlignmentPlan plan;
  plan.append(&polyline);
  return plan;
}

}  // namespace

RvDbGeologySampleLine::RvDbGeologySampleLine() = default;

RvDbGeologySampleLine::RvDbGeologySampleLine(const RvDbGeologySampleLine& other)
    : RvDbStyleEntity(other), RvGoSampleLineLinks(other) {
  mSiteId = other.mSiteId;
  copyVertices(other.mPolyline);
  mViews = other.mViews;
  mLabelStyleId = other.mLabelStyleId;
  mExtendedDataId = other.mExtendedDataId;
}

RvDbGeologySampleLine::~RvDbGeologySampleLine() = default;

RvDbGeologySampleLine& RvDbGeologySampleLine::operator=(const RvDbGeologySampleLine& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  setPropertiesFrom(&other);
  RvDbStyleEntity::operator=(other);
  mSiteId = other.mSiteId;
  copyVertices(other.mPolyline);
  mViews = other.mViews;
  mLabelStyleId = other.mLabelStyleId;
  mExtendedDataId = other.mExtendedDataId;
  return *this;
}

AcRxObject* RvDbGeologySampleLine::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologySampleLine::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

CString RvDbGeologySampleLine::objectTypeName() const { return u"Линия разреза"; }

void RvDbGeologySampleLine::copyVertices(const AcDbPolyline& from) {
  mPolyline.reset(false, 0);
  for (unsigned i = 0; i < from.numVerts(); ++i) {
    AcGePoint2d point;
    from.getPointAt(i, point);
    mPolyline.addVertexAt(i, point, 0.0, -1.0, -1.0);
  }
}

// ---- geometry ----

bool RvDbGeologySampleLine::isValid() const {
  assertReadEnabled();
  return mPolyline.numVerts() > 1;
}

bool RvDbGeologySampleLine::getSampleLineForSection(AcGePoint2dArray& points) const {
  if (!isValid()) return false;
  for (unsigned i = 0; i < mPolyline.numVerts(); ++i) {
    AcGePoint2d point;
    mPolyline.getPointAt(i, point);
    points.append(point);
  }
  return true;
}

bool RvDbGeologySampleLine::getSampleLineForSection(AcGePoint3dArray& points) const {
  AcGePoint2dArray plan;
  if (!getSampleLineForSection(plan)) return false;
  for (const AcGePoint2d& point : plan) points.append(AcGePoint3d(point.x, point.y, 0.0));
  return true;
}

double RvDbGeologySampleLine::length() const {
  if (!isValid()) return 0.0;
  double end = 0.0, dist = 0.0;
  if (mPolyline.getEndParam(end) != Acad::eOk || mPolyline.getDistAtParam(end, dist) != Acad::eOk) return 0.0;
  return dist;
}

AcGePoint3d RvDbGeologySampleLine::startPoint() const {
  AcGePoint3d point = AcGePoint3d::kOrigin;
  if (isValid()) mPolyline.getStartPoint(point);
  return point;
}

AcGePoint3d RvDbGeologySampleLine::middlePoint() const {
  AcGePoint3d point = AcGePoint3d::kOrigin;
  double end = 0.0;
  if (isValid() && mPolyline.getEndParam(end) == Acad::eOk) mPolyline.getPointAtParam(end / 2.0, point);
  return point;
}

AcGePoint3d RvDbGeologySampleLine::endPoint() const {
  AcGePoint3d point = AcGePoint3d::kOrigin;
  if (isValid()) mPolyline.getEndPoint(point);
  return point;
}

AcGeVector3d RvDbGeologySampleLine::startDirection() const {
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  if (isValid()) mPolyline.getFirstDeriv(startPoint(), direction);
  return direction;
}

AcGeVector3d RvDbGeologySampleLine::middleDirection() const {
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  if (isValid()) mPolyline.getFirstDeriv(middlePoint(), direction);
  return direction;
}

AcGeVector3d RvDbGeologySampleLine::endDirection() const {
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  if (isValid()) mPolyline.getFirstDeriv(endPoint(), direction);
  return direction;
}

AcGePoint2d RvDbGeologySampleLine::stationOffset(const AcGePoint2d& point) const {
  assertReadEnabled();
  return rvgoLinePlan(mPolyline).stationOffset(point);
}

void RvDbGeologySampleLine::stationOffset(const AcGePoint2d& point, double& station, double& offset) const {
  assertReadEnabled();
  rvgoLinePlan(mPolyline).stationOffset(point, station, offset);
}

AcGePoint2d RvDbGeologySampleLine::pointLocation(double station, double offset) const {
  assertReadEnabled();
  return rvgoLinePlan(mPolyline).pointLocation(station, offset);
}

AcGePoint2d RvDbGeologySampleLine::pointLocation(const AcGePoint2d& stationAndOffset) const {
  return pointLocation(stationAndOffset.x, stationAndOffset.y);
}

AcDbPolyline* RvDbGeologySampleLine::planPolyline() const {
  assertReadEnabled();
  auto* copy = new AcDbPolyline;
  for (unsigned i = 0; i < mPolyline.numVerts(); ++i) {
    AcGePoint2d point;
    mPolyline.getPointAt(i, point);
    copy->addVertexAt(i, point, 0.0, -1.0, -1.0);
  }
  return copy;
}

// ---- site, data and label ----

AcDbObjectId RvDbGeologySampleLine::geologySiteId() const {
  assertReadEnabled();
  return mSiteId;
}

void RvDbGeologySampleLine::setGeologySiteId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSiteId = id;
  updateReferences();
}

void RvDbGeologySampleLine::updateReferences() {
  AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
  if (site.openStatus() == Acad::eOk) site->sampleLineAppend(objectId());
}

AcDbObjectId RvDbGeologySampleLine::geologyExtendedDataId() const {
  assertReadEnabled();
  return mExtendedDataId;
}
void RvDbGeologySampleLine::setGeologyExtendedDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mExtendedDataId = id;
}
AcDbObjectId RvDbGeologySampleLine::labelStyleId() const {
  assertReadEnabled();
  return mLabelStyleId;
}
void RvDbGeologySampleLine::setLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabelStyleId = id;
}

bool RvDbGeologySampleLine::splitName(CString& first, CString& second) const {
  const CString text = name();
  const int hyphen = text.Find(u'-');
  if (hyphen < 0) return false;
  first = text.Left(hyphen);
  second = text.Mid(hyphen + 1);
  return true;
}

// ---- views ----

int RvDbGeologySampleLine::viewCount() const {
  assertReadEnabled();
  return mViews.length();
}
AcDbObjectId RvDbGeologySampleLine::viewIdAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mViews.length() ? mViews[index] : AcDbObjectId::kNull;
}
void RvDbGeologySampleLine::viewGetObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids = mViews;
}
AcDbObjectIdArray RvDbGeologySampleLine::viewIds() const {
  assertReadEnabled();
  return mViews;
}
void RvDbGeologySampleLine::viewAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (!mViews.contains(id)) mViews.append(id);
}
void RvDbGeologySampleLine::viewRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  int index = 0;
  if (mViews.find(id, index)) mViews.removeAt(index);
}
void RvDbGeologySampleLine::viewRemoveAll() {
  assertWriteEnabled();
  mViews.removeAll();
}

void RvDbGeologySampleLine::viewUpdateAll() const {
  assertReadEnabled();
  for (const AcDbObjectId& id : mViews) {
    AcDbObject* view = nullptr;
    if (acdbOpenObject(view, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (auto* entity = AcDbEntity::cast(view)) entity->recordGraphicsModified();
    view->close();
  }
}

bool RvDbGeologySampleLine::viewIsNameExist(const CString& name) const {
  return rvgoNameListed(rvgoObjectNames(viewIds()), name, true);
}

CString RvDbGeologySampleLine::viewNextName(const CString& name) const {
  const std::vector<CString> names = rvgoObjectNames(viewIds());
  return rvgoNextFreeName(name, [&names](const CString& candidate) { return rvgoNameListed(names, candidate, true); });
}

bool RvDbGeologySampleLine::getChildObjects(int type, AcDbObjectIdArray& ids) const {
  ids.removeAll();
  if (type == kChildSectionView) ids = viewIds();
  return !ids.isEmpty();
}

void RvDbGeologySampleLine::updateLine() {
  assertWriteEnabled();
  mPolyline.reset(false, 0);
  rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
  if (!data) return;
  for (const AcDbObjectId& id : data->boreholeObjectIdArray()) {
    rvgo::Opened<RvDbGeologyBorehole> borehole(id);
    if (!borehole) continue;
    const AcGePoint3d p = borehole->position();
    mPolyline.addVertexAt(mPolyline.numVerts(), AcGePoint2d(p.x, p.y), 0.0, -1.0, -1.0);
  }
}

// ---- label ----

void RvDbGeologySampleLine::connectToLabelStyleLine(RvDbLabelStyle* labelStyle) {
  if (labelStyle == nullptr) return;
  RvStFeatureData& data = labelStyle->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&layout_FeatureGetDirection));
  for (const RvGoLineValue& value : kRvGoLineValues)
    data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  for (unsigned i = 0; i < std::size(kRvGoLineLocations); ++i) {
    data.locationAppend(kRvGoLineLocations[i], kLocationStart + i, false);
  }
}

void RvDbGeologySampleLine::disconnectFromLabelStyle(RvDbLabelStyle* labelStyle) {
  if (labelStyle != nullptr) labelStyle->disconnectFeatureData();
}

int RvDbGeologySampleLine::layout_FeatureGetLocation(LayoutData* context, unsigned code, AcGePoint2d& point,
                                                     const RvRsLabelEntity*) {
  const RvDbGeologySampleLine* line = context != nullptr ? context->line : nullptr;
  if (line == nullptr) return 0;
  context->lastLocation = static_cast<int>(code);
  AcGePoint3d p;
  switch (code) {
    case kLocationStart: p = line->startPoint(); break;
    case kLocationMiddle: p = line->middlePoint(); break;
    case kLocationEnd: p = line->endPoint(); break;
    default: return 0;  // an anchor the line does not publish
  }
  point.set(p.x, p.y);
  return 1;
}

int RvDbGeologySampleLine::layout_FeatureGetValue(LayoutData* context, const CString& name, COleVariant& value,
                                                  const RvStValue*) {
  const RvDbGeologySampleLine* line = context != nullptr ? context->line : nullptr;
  if (line == nullptr) return 0;
  CString first = line->name(), second = line->name();
  line->splitName(first, second);
  if (name == u"Название линии разреза") {
    value = COleVariant(line->name());
  } else if (name == u"Описание линии разреза") {
    value = COleVariant(line->description());
  } else if (name == u"Длина линии разреза") {
    value = COleVariant(line->length());
  } else if (name == u"Первая часть названия") {
    value = COleVariant(first);
  } else if (name == u"Вторая часть названия") {
    value = COleVariant(second);
  }
  // A value the line does not publish leaves the variant as it was.
  return 1;
}

int RvDbGeologySampleLine::layout_FeatureGetDirection(LayoutData* context, AcGeVector2d& direction) {
  direction = AcGeVector2d::kXAxis;
  const RvDbGeologySampleLine* line = context != nullptr ? context->line : nullptr;
  if (line == nullptr) return 0;
  AcGeVector3d d = AcGeVector3d::kXAxis;
  switch (context->lastLocation) {
    case kLocationStart: d = line->startDirection(); break;
    case kLocationMiddle: d = line->middleDirection(); break;
    case kLocationEnd: d = line->endDirection(); break;
    default: break;
  }
  direction.set(d.x, d.y);
  return 1;
}

void RvDbGeologySampleLine::drawLabel(AcGiWorldDraw* worldDraw) {
  if (mLabelStyleId.isNull()) return;
  rvgo::Opened<RvDbLabelStyle> style(mLabelStyleId);
  if (!style || !style->visibility().value()) return;
  LayoutData context{this};
  const RvStConnectedStyle connected(style.get(), &RvDbGeologySampleLine::connectToLabelStyleLine, context);
  worldDraw->subEntityTraits().setSelectionMarker(static_cast<Adesk::GsMarker>(-2147483647 - 1));
  RvRsLabel label;  // a record of no owner: the line is open for read while it draws
  label.drawLabel(worldDraw, style.get(), this);
}

// ---- drawing ----

Adesk::Boolean RvDbGeologySampleLine::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  AcGePoint3dArray vertices;
  if (!getSampleLineForSection(vertices)) return false;
  {
    rvgo::Opened<RvDbGeologySampleLineStyle> style(styleId());
    if (!style) return false;
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    const auto visible = [&](RvDbGeologySampleLineStyle::Component component) -> RvRsDisplayStyle* {
      RvRsDisplayStyle* display = style->display(worldDraw, component);
      if (display == nullptr || !display->visibleForDraw(this)) return nullptr;
      display->setSubEntityTraits(traits, this);
      return display;
    };
    if (visible(RvDbGeologySampleLineStyle::kSegment)) {
      worldDraw->geometry().polyline(vertices.length(), vertices.asArrayPtr(), nullptr, -1);
    }
    if (visible(RvDbGeologySampleLineStyle::kVertex)) {
      for (int i = 1; i + 1 < vertices.length(); ++i)
        RvDbObjectStyle::worldDrawCross(worldDraw, vertices[i], nullptr, 0.0);
    }
    if (visible(RvDbGeologySampleLineStyle::kArrow)) {
      for (int i = 0; i + 1 < vertices.length(); ++i) {
        AcDbLine segment(vertices[i], vertices[i + 1]);
        RvDbObjectStyle::worldDrawArrow(worldDraw, segment, nullptr, 1, 8.5, 1.2);
      }
    }
    const double stroke = style->stroke();
    if (stroke > 0.0 && visible(RvDbGeologySampleLineStyle::kStroke)) {
      const auto bar = [&](const AcGePoint3d& end, const AcGePoint3d& neighbour) {
        AcGeVector3d along = neighbour - end;
        if (along.isZeroLength()) return;
        along = along.normal() * stroke;
        const AcGeVector3d across(-along.y, along.x, 0.0);
        const AcGePoint3d bar[2] = {end + across, end - across};
        worldDraw->geometry().polyline(2, bar, nullptr, -1);
      };
      bar(vertices.first(), vertices[1]);
      bar(vertices.last(), vertices[vertices.length() - 2]);
    }
  }
  drawLabel(worldDraw);
  return true;
}

Acad::ErrorStatus RvDbGeologySampleLine::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk || isUndoing()) return es;
  if (!(isParentForEraseSet() && idParenForErase() == mSiteId)) {
    AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
    if (site.openStatus() == Acad::eOk) {
      if (erasing) {
        site->sampleLineRemove(objectId());
      } else {
        site->sampleLineAppend(objectId());
      }
    }
  }
  rvgoEraseWithParent(mExtendedDataId, this, erasing, RvDbGeologyExtendedData::desc());
  for (const AcDbObjectId& view : mViews) rvgoEraseWithParent(view, this, erasing, RvDbBaseView::desc());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySampleLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  return mPolyline.transformBy(xform);
}

Acad::ErrorStatus RvDbGeologySampleLine::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return mPolyline.getGeomExtents(extents);
}

Acad::ErrorStatus RvDbGeologySampleLine::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySampleLine::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return Acad::eOk;
}

// ---- curve protocol ----

Acad::ErrorStatus RvDbGeologySampleLine::getStartParam(double& param) const { return mPolyline.getStartParam(param); }
Acad::ErrorStatus RvDbGeologySampleLine::getEndParam(double& param) const { return mPolyline.getEndParam(param); }
Acad::ErrorStatus RvDbGeologySampleLine::getPointAtParam(double param, AcGePoint3d& point) const {
  return mPolyline.getPointAtParam(param, point);
}
Acad::ErrorStatus RvDbGeologySampleLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return mPolyline.getParamAtPoint(point, param);
}
Acad::ErrorStatus RvDbGeologySampleLine::getDistAtParam(double param, double& dist) const {
  return mPolyline.getDistAtParam(param, dist);
}
Acad::ErrorStatus RvDbGeologySampleLine::getParamAtDist(double dist, double& param) const {
  return mPolyline.getParamAtDist(dist, param);
}
Acad::ErrorStatus RvDbGeologySampleLine::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  return mPolyline.getDistAtPoint(point, dist);
}
Acad::ErrorStatus RvDbGeologySampleLine::getPointAtDist(double dist, AcGePoint3d& point) const {
  return mPolyline.getPointAtDist(dist, point);
}
Acad::ErrorStatus RvDbGeologySampleLine::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  return mPolyline.getFirstDeriv(param, firstDeriv);
}
Acad::ErrorStatus RvDbGeologySampleLine::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                           Adesk::Boolean extend) const {
  return mPolyline.getClosestPointTo(givenPoint, pointOnCurve, extend);
}
Adesk::Boolean RvDbGeologySampleLine::isClosed() const {
  assertReadEnabled();
  return mPolyline.isClosed();
}
Adesk::Boolean RvDbGeologySampleLine::isPeriodic() const {
  assertReadEnabled();
  return mPolyline.isPeriodic();
}
Acad::ErrorStatus RvDbGeologySampleLine::getStartPoint(AcGePoint3d& point) const {
  return mPolyline.getStartPoint(point);
}
Acad::ErrorStatus RvDbGeologySampleLine::getEndPoint(AcGePoint3d& point) const { return mPolyline.getEndPoint(point); }
Acad::ErrorStatus RvDbGeologySampleLine::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  return mPolyline.getFirstDeriv(point, firstDeriv);
}
Acad::ErrorStatus RvDbGeologySampleLine::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const {
  return mPolyline.getSecondDeriv(param, secondDeriv);
}
Acad::ErrorStatus RvDbGeologySampleLine::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const {
  return mPolyline.getSecondDeriv(point, secondDeriv);
}
Acad::ErrorStatus RvDbGeologySampleLine::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                           AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  return mPolyline.getClosestPointTo(givenPoint, direction, pointOnCurve, extend);
}
Acad::ErrorStatus RvDbGeologySampleLine::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projected) const {
  return mPolyline.getOrthoProjectedCurve(plane, projected);
}
Acad::ErrorStatus RvDbGeologySampleLine::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& direction,
                                                           AcDbCurve*& projected) const {
  return mPolyline.getProjectedCurve(plane, direction, projected);
}
Acad::ErrorStatus RvDbGeologySampleLine::getSpline(AcDbSpline*& spline) const { return mPolyline.getSpline(spline); }
Acad::ErrorStatus RvDbGeologySampleLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return mPolyline.getOffsetCurves(offsetDist, offsetCurves) == Acad::eOk ? Acad::eOk : Acad::eNotImplementedYet;
}
Acad::ErrorStatus RvDbGeologySampleLine::getSplitCurves(const AcGePoint3dArray& points,
                                                        AcDbVoidPtrArray& curveSegments) const {
  return mPolyline.getSplitCurves(points, curveSegments) == Acad::eOk ? Acad::eOk : Acad::eNotImplementedYet;
}
Acad::ErrorStatus RvDbGeologySampleLine::getSplitCurves(const AcGeDoubleArray& params,
                                                        AcDbVoidPtrArray& curveSegments) const {
  return mPolyline.getSplitCurves(params, curveSegments) == Acad::eOk ? Acad::eOk : Acad::eNotImplementedYet;
}
Acad::ErrorStatus RvDbGeologySampleLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled();
  return mPolyline.extend(extendStart, toPoint);
}
Acad::ErrorStatus RvDbGeologySampleLine::extend(double newParam) {
  assertWriteEnabled();
  return mPolyline.extend(newParam);
}
Acad::ErrorStatus RvDbGeologySampleLine::getArea(double& area) const { return mPolyline.getArea(area); }
Adesk::Boolean RvDbGeologySampleLine::isPlanar() const { return mPolyline.isPlanar(); }
Acad::ErrorStatus RvDbGeologySampleLine::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  return mPolyline.getPlane(plane, type);
}
void RvDbGeologySampleLine::getEcs(AcGeMatrix3d& retVal) const { mPolyline.getEcs(retVal); }

Acad::ErrorStatus RvDbGeologySampleLine::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const {
  assertReadEnabled();
  return mPolyline.getTransformedCopy(xform, entity);
}
Acad::ErrorStatus RvDbGeologySampleLine::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                           const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                           const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                           AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return mPolyline.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}
Acad::ErrorStatus RvDbGeologySampleLine::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                          AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                          Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return mPolyline.intersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
}
Acad::ErrorStatus RvDbGeologySampleLine::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                          const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                          Adesk::GsMarker thisGsMarker,
                                                          Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return mPolyline.intersectWith(entity, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

namespace {
// {111B93C6-6CD2-4AEF-ACCC-9A14163D8C5A}
constexpr CLSID kRvGoSampleLineClassId = {0x111B93C6, 0x6CD2, 0x4AEF, {0xAC, 0xCC, 0x9A, 0x14, 0x16, 0x3D, 0x8C, 0x5A}};
}  // namespace

Acad::ErrorStatus RvDbGeologySampleLine::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kRvGoSampleLineClassId;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySampleLine::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                                     const AcGePoint3d& pickPoint,
                                                                     const AcGeMatrix3d& viewXform, int& numPaths,
                                                                     AcDbFullSubentPath*& subentPaths, int numInserts,
                                                                     AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  return mPolyline.getSubentPathsAtGsMarker(type, gsMark, pickPoint, viewXform, numPaths, subentPaths, numInserts,
                                            entAndInsertStack);
}
Acad::ErrorStatus RvDbGeologySampleLine::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                     AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  return mPolyline.getGsMarkersAtSubentPath(path, markers);
}
AcDbEntity* RvDbGeologySampleLine::subSubentPtr(const AcDbFullSubentPath& path) const {
  assertReadEnabled();
  return mPolyline.subentPtr(path);
}

bool RvDbGeologySampleLine::extentsOutline(AcDbPolyline& outline) const {
  AcDbExtents extents;
  if (mPolyline.numVerts() == 0 || mPolyline.getGeomExtents(extents) != Acad::eOk) return false;
  const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  const AcGePoint2d corners[] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  for (const AcGePoint2d& corner : corners) outline.addVertexAt(outline.numVerts(), corner);
  outline.setClosed(true);
  outline.setElevation(lo.z);
  return true;
}

Acad::ErrorStatus RvDbGeologySampleLine::boundingBoxIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                  AcGePoint3dArray& points, Adesk::GsMarker,
                                                                  Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  AcDbPolyline outline;
  if (!extentsOutline(outline)) return Acad::eInvalidExtents;
  return outline.intersectWith(entity, intType, points, 0, otherGsMarker);
}
Acad::ErrorStatus RvDbGeologySampleLine::boundingBoxIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                  const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                                  Adesk::GsMarker,
                                                                  Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  AcDbPolyline outline;
  if (!extentsOutline(outline)) return Acad::eInvalidExtents;
  return outline.intersectWith(entity, intType, projPlane, points, 0, otherGsMarker);
}

int RvDbGeologySampleLine::drawTestPlan() const {
  assertReadEnabled();
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 0;
  const RvRsAlignmentPlan plan = rvgoLinePlan(mPolyline);
  int appended = 0;
  for (int i = 0; i < plan.count(); ++i) {
    AcDbEntity* entity = plan.at(i)->acadEntity();
    if (entity == nullptr) continue;
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, entity) != Acad::eOk) {
      delete entity;
      continue;
    }
    entity->close();
    ++appended;
  }
  space->close();
  return appended;
}

// ---- filing ----

const RvDbGeologySampleLine::Legacy& RvDbGeologySampleLine::legacy() const {
  assertReadEnabled();
  return mLegacy;
}

Acad::ErrorStatus RvDbGeologySampleLine::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mSiteId));
  filer->writeUInt32(mPolyline.numVerts());
  if (mPolyline.numVerts() > 1) mPolyline.dwgOutFields(filer);
  filer->writeInt32(mViews.length());
  for (const AcDbObjectId& id : mViews) filer->writeHardPointerId(AcDbHardPointerId(id));
  filer->writeHardPointerId(AcDbHardPointerId(mLabelStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mExtendedDataId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySampleLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  AcDbObjectId site = mSiteId, labelStyle = mLabelStyleId, data = mExtendedDataId;
  AcDbObjectIdArray views = mViews;
  Legacy legacy;
  AcDbPolyline polyline;
  Adesk::UInt32 vertices = 0;
  in.read(site, RvDbGeologySite::desc()).read(vertices);
  if (in.ok() && vertices > 1) in.nested(polyline.dwgInFields(filer));
  if (version >= 4) {
    // The views are any views showing the line's geology, of the section module's or the profile module's:
    // each a view of the base view class.
    rvgofile::pointerIds(in, views, RvDbBaseView::desc());
    in.read(labelStyle, RvDbLabelStyle::desc()).read(data, RvDbGeologyExtendedData::desc());
  } else {
    Adesk::Int32 points = 0;
    in.count(points, rvgofile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < points; ++i) {
      RvRsGeologySamplePoint point;
      in.nested(point.dwgInFields(filer));
      if (in.ok()) legacy.boreholeIds.append(point.boreholeId());
    }
    in.read(legacy.sectionId, RvDbGeologySection::desc());
    rvgofile::pointerIds(in, views, RvDbBaseView::desc());
    // The owner is a sample line or an alignment, as its kind says.
    in.read(labelStyle, RvDbLabelStyle::desc()).read(legacy.ownerKind).read(legacy.ownerId);
    in.read(legacy.profileId, RvDbProfile::desc());
    if (in.ok()) {
      RvRsAlignmentPlan dropped;
      in.nested(dropped.dwgInFields(filer));
    }
    if (version >= 2) in.read(legacy.surfaceName);
    if (version >= 3) in.flag(legacy.needRecalculate);
    data = AcDbObjectId::kNull;
  }
  if (!in.ok()) return in.status();
  mSiteId = site;
  copyVertices(polyline);
  mViews = views;
  mLabelStyleId = labelStyle;
  mExtendedDataId = data;
  if (version < 4) mLegacy = legacy;
  return filer->filerStatus();
}
