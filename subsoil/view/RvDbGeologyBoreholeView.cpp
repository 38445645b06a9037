#include "RvDbGeologyBoreholeView.h"

#include <cmath>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"
#include "acgi.h"
#include "dbgrip.h"
#include "gedwgio.h"
#include "dbents.h"
#include "gelnsg2d.h"
#include "plan/RvGeIntersection.h"
#include "rvstNames.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeView,
                    rvgoClass(u"RvDbStyleEntity", u"RVDBGEOLOGYBOREHOLEVIEW", u"Колонка", true))

namespace {
constexpr double kAboveMouthTolerance = 1e-10;
}

RvDbGeologyBoreholeView::RvDbGeologyBoreholeView() { mColumnSet.setOwnerDbObject(this); }

RvDbGeologyBoreholeView::RvDbGeologyBoreholeView(const RvDbGeologyBoreholeView& other) : RvDbStyleEntity(other) {
  mColumnSet.setOwnerDbObject(this);
  setPropertiesFrom(&other);
  mPosition = other.mPosition;
  mBoreholeId = other.mBoreholeId;
  mScaleVertical = other.mScaleVertical;
  mColumnSet = other.mColumnSet;
  mColumnSet.setOwnerDbObject(this);
}

RvDbGeologyBoreholeView::~RvDbGeologyBoreholeView() = default;

RvDbGeologyBoreholeView& RvDbGeologyBoreholeView::operator=(const RvDbGeologyBoreholeView& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  setPropertiesFrom(&other);
  RvDbStyleEntity::operator=(other);
  mPosition = other.mPosition;
  mBoreholeId = other.mBoreholeId;
  mScaleVertical = other.mScaleVertical;
  mColumnSet = other.mColumnSet;
  mColumnSet.setOwnerDbObject(this);
  return *this;
}

AcRxObject* RvDbGeologyBoreholeView::clone() const { return rvstCloneOf(*this); }

CString RvDbGeologyBoreholeView::objectTypeName() const { return u"Колонка"; }

void RvDbGeologyBoreholeView::setName(const CString& name) {
  if (isStringEqual(name, RvDbStyleEntity::name(), 1)) return;
  RvDbStyleEntity::setName(name);
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eNullObjectPointer;
  // {F79F5FC1-B517-4443-BB26-9609B2435C6D}
  *classId = CLSID{0xF79F5FC1, 0xB517, 0x4443, {0xBB, 0x26, 0x96, 0x09, 0xB2, 0x43, 0x5C, 0x6D}};
  return Acad::eOk;
}

AcGePoint3d RvDbGeologyBoreholeView::position() const {
  assertReadEnabled();
  return mPosition;
}
void RvDbGeologyBoreholeView::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
}
AcDbObjectId RvDbGeologyBoreholeView::boreholeId() const {
  assertReadEnabled();
  return mBoreholeId;
}
void RvDbGeologyBoreholeView::setBoreholeId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBoreholeId = id;
}
double RvDbGeologyBoreholeView::scaleVertical() const {
  assertReadEnabled();
  return mScaleVertical;
}
bool RvDbGeologyBoreholeView::setScaleVertical(double scale) {
  if (!(scale > 0.0) || !std::isfinite(scale)) return false;
  assertWriteEnabled();
  mScaleVertical = scale;
  return true;
}
RvDbGeologyBoreholeViewColumnSet& RvDbGeologyBoreholeView::columnSet() { return mColumnSet; }
const RvDbGeologyBoreholeViewColumnSet& RvDbGeologyBoreholeView::columnSet() const { return mColumnSet; }

double RvDbGeologyBoreholeView::transElevationToAcad(double elevation) const {
  rvgo::Opened<RvDbGeologyBorehole> borehole(mBoreholeId);
  if (!borehole) return kRvGoNoValue;
  const double mouth = borehole->elevation(), depth = borehole->depth();
  if (elevation - mouth > kAboveMouthTolerance || elevation - (mouth - depth) < -kAboveMouthTolerance)
    return kRvGoNoValue;
  return mPosition.y - (mouth - elevation) * mScaleVertical;
}

double RvDbGeologyBoreholeView::transAcadToElevation(double y) const {
  if (y > mPosition.y) return kRvGoNoValue;
  rvgo::Opened<RvDbGeologyBorehole> borehole(mBoreholeId);
  if (!borehole) return kRvGoNoValue;
  const double d = (mPosition.y - y) / mScaleVertical;
  return d > borehole->depth() ? kRvGoNoValue : borehole->elevation() - d;
}

double RvDbGeologyBoreholeView::boreholeDepth() const {
  rvgo::Opened<RvDbGeologyBorehole> borehole(mBoreholeId);
  return borehole ? borehole->depth() : kRvGoNoValue;
}

AcGePoint2d RvDbGeologyBoreholeView::acadLocationPoint(int type) const {
  AcDbExtents extents;
  if (getGeomExtents(extents) != Acad::eOk) return AcGePoint2d::kOrigin;
  const double a = extents.minPoint().x, b = extents.minPoint().y;
  const double c = extents.maxPoint().x, d = extents.maxPoint().y;
  const double e = a + (c - a) / 2, f = b + (d - b) / 2;
  switch (type) {
    case 0:
    case 9: return {a, b};
    case 1:
    case 10: return {e, b};
    case 2:
    case 11: return {c, b};
    case 3: return {a, d};
    case 4: return {e, d};
    case 5: return {c, d};
    case 6: return {a, f};
    case 7: return {e, f};
    case 8: return {c, f};
    default: return AcGePoint2d::kOrigin;
  }
}

void RvDbGeologyBoreholeView::updateReferences() {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, mBoreholeId, AcDb::kForWrite) != Acad::eOk) return;
  if (auto* borehole = RvDbGeologyBorehole::cast(object)) borehole->viewAppend(objectId());
  object->close();
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (idParenForErase() == mBoreholeId) return Acad::eOk;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, mBoreholeId, AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
  if (auto* borehole = RvDbGeologyBorehole::cast(object)) borehole->viewRemove(objectId());
  object->close();
  return Acad::eOk;
}

Adesk::Boolean RvDbGeologyBoreholeView::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (worldDraw == nullptr) return false;
  if (worldDraw->isDragging()) {
    AcDbExtents extents;
    if (getGeomExtents(extents) == Acad::eOk) {
      const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
      const AcGePoint3d corners[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
      for (int i = 0; i < 4; ++i) {
        const AcGePoint3d side[2] = {corners[i], corners[(i + 1) % 4]};
        worldDraw->geometry().polyline(2, side);
      }
    }
    return true;
  }
  {
    rvgo::Opened<RvDbGeologyBoreholeViewStyle> style(styleId());
    if (!style) return false;
    style->drawTitle(worldDraw, this);
  }
  mStarts.setLogicalLength(0);
  mEnds.setLogicalLength(0);
  // Without its borehole the view has no layout: its columns would all stand at the drawing's origin.
  if (boreholeDepth() == kRvGoNoValue) return true;
  int counter = 1;
  for (int i = 0; i < mColumnSet.count(); ++i) mColumnSet.at(i)->worldDraw(worldDraw, counter, mStarts, mEnds);
  return true;
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker marker,
                                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                             const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                             AcDbIntArray&) const {
  assertReadEnabled();
  if (marker <= 0 || mStarts.isEmpty() || mStarts.length() != mEnds.length() || marker > mStarts.length())
    return Acad::eInvalidInput;
  const AcGePoint2d s = mStarts[static_cast<int>(marker) - 1], e = mEnds[static_cast<int>(marker) - 1];
  const AcGeLineSeg2d segment(s, e);
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
      snapPoints.append(AcGePoint3d(s.x, s.y, 0.0));
      snapPoints.append(AcGePoint3d(e.x, e.y, 0.0));
      return Acad::eOk;
    case AcDb::kOsModeMid: snapPoints.append(AcGePoint3d((s.x + e.x) / 2, (s.y + e.y) / 2, 0.0)); return Acad::eOk;
    case AcDb::kOsModeIns: snapPoints.append(mPosition); return Acad::eOk;
    case AcDb::kOsModePerp: {
      const AcGeVector2d along = e - s;
      if (along.isZeroLength()) return Acad::eOk;
      const AcGePoint2d from(lastPoint.x, lastPoint.y);
      const double t = (from - s).dotProduct(along) / along.dotProduct(along);
      const AcGePoint2d foot = s + along * t;
      snapPoints.append(AcGePoint3d(foot.x, foot.y, 0.0));
      return Acad::eOk;
    }
    case AcDb::kOsModeNear: {
      const AcGePoint2d nearest = segment.closestPointTo(AcGePoint2d(pickPoint.x, pickPoint.y));
      snapPoints.append(AcGePoint3d(nearest.x, nearest.y, 0.0));
      return Acad::eOk;
    }
    default: return Acad::eInvalidInput;
  }
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                            const AcGeVector3d&, int) const {
  assertReadEnabled();
  grips.append(new AcDbGripData(mPosition, nullptr));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                               const AcGeVector3d& offset, int) {
  if (!gripAppData.isEmpty() && gripAppData[0] != nullptr) return Acad::eOk;
  assertWriteEnabled();
  mPosition += offset;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents.addPoint(mPosition);
  for (int i = 0; i < mColumnSet.count(); ++i) {
    const AcGeBoundBlock2d box = mColumnSet.at(i)->acadBoundFull();
    extents.addPoint(AcGePoint3d(box.minPoint().x, box.minPoint().y, 0.0));
    extents.addPoint(AcGePoint3d(box.maxPoint().x, box.maxPoint().y, 0.0));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                            Adesk::GsMarker otherGsMarker) const {
  return intersectSegment(entity, intType, nullptr, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbGeologyBoreholeView::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                            const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                            Adesk::GsMarker thisGsMarker,
                                                            Adesk::GsMarker otherGsMarker) const {
  return intersectSegment(entity, intType, &projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbGeologyBoreholeView::intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType,
                                                            const AcGePlane* plane, AcGePoint3dArray& points,
                                                            Adesk::GsMarker thisGsMarker,
                                                            Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (entity == nullptr) return Acad::eNullObjectPointer;
  if (thisGsMarker <= 0 || otherGsMarker <= 0 || thisGsMarker > mStarts.length() || mStarts.length() != mEnds.length())
    return Acad::eInvalidInput;
  const int index = static_cast<int>(thisGsMarker) - 1;
  const AcGePoint2d s = mStarts[index], e = mEnds[index];
  AcGePoint3dArray chain;
  chain.append(AcGePoint3d(s.x, s.y, 0.0));
  chain.append(AcGePoint3d(e.x, e.y, 0.0));
  if (const AcDbLine* line = AcDbLine::cast(entity))
    return RvGeIntersection::intLine(chain, line, intType, plane, points);
  if (entity->isA() == AcDbArc::desc())
    return RvGeIntersection::intArc(chain, static_cast<const AcDbArc*>(entity), intType, plane, points);
  if (entity->isA() == AcDbCircle::desc())
    return RvGeIntersection::intCircle(chain, static_cast<const AcDbCircle*>(entity), intType, plane, points);
  if (entity->isA() == AcDb2dPolyline::desc()) {
    auto* polyline = const_cast<AcDb2dPolyline*>(static_cast<const AcDb2dPolyline*>(entity));
    return RvGeIntersection::intPline(chain, polyline, intType, plane, points);
  }
  if (entity->isA() == AcDb3dPolyline::desc()) {
    auto* polyline = const_cast<AcDb3dPolyline*>(static_cast<const AcDb3dPolyline*>(entity));
    return RvGeIntersection::intPline(chain, polyline, intType, plane, points);
  }
  const AcGeLineSeg2d picked(s, e);
  for (int i = 0; i < mStarts.length(); ++i) {
    if (i == index) continue;
    AcGePoint2d crossing;
    if (picked.intersectWith(AcGeLineSeg2d(mStarts[i], mEnds[i]), crossing))
      points.append(AcGePoint3d(crossing.x, crossing.y, 0.0));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeView::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writePoint3d(mPosition);
  filer->writeHardPointerId(AcDbHardPointerId(mBoreholeId));
  filer->writeDouble(mScaleVertical);
  if (mColumnSet.dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  AcGeDwgIO::outFields(filer, mStarts);
  AcGeDwgIO::outFields(filer, mEnds);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeView::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk || version == 0) return es;
  AcGePoint3d position;
  AcDbObjectId borehole;
  double scale = 0.0;
  in.measure(position).read(borehole, RvDbGeologyBorehole::desc()).measure(scale);
  if (in.ok() && !(scale > 0.0)) in.refuse();  // the mapping divides by the scale
  RvDbGeologyBoreholeViewColumnSet columns;
  if (in.ok()) in.nested(columns.dwgInFields(filer));
  AcGePoint2dArray starts, ends;
  in.points(starts).points(ends);
  if (in.ok() && starts.length() != ends.length()) in.refuse();
  if (!in.ok()) return in.status();
  mPosition = position;
  mBoreholeId = borehole;
  mScaleVertical = scale;
  mColumnSet = columns;
  mColumnSet.setOwnerDbObject(this);
  mStarts = starts;
  mEnds = ends;
  return Acad::eOk;
}
