// The geology section view's interactive answers: object snaps and intersections on the snap segments
// of its last drawing, the four frame grips, and its view labels as sub-entities (paths, markers, grips,
// moves and deletion).
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "RvDbGeologySectionView.h"
#include "RvDbGeologyViewLabel.h"
#include "acgi.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "gevec2d.h"
#include "plan/RvGeIntersection.h"
#include "rvdbEntities.h"
#include "rvobServices.h"

namespace {
constexpr RvSt::AnchorLocationType kGsvTopLeft = RvSt::AnchorLocationType(3);
constexpr RvSt::AnchorLocationType kGsvTopRight = RvSt::AnchorLocationType(5);
constexpr RvSt::AnchorLocationType kGsvBottomRight = RvSt::AnchorLocationType(11);

// A negative marker (not the smallest integer) names a label; its index in the label set.
bool gsvIsLabelIndex(Adesk::GsMarker index) { return index < 0 && index > INT_MIN; }
int gsvLabelIndex(Adesk::GsMarker index) { return static_cast<int>(-index) - 1; }

// The glyph drawn for a grip kind.
int gsvGripGlyph(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbGeologySectionView::kGripPosition: return 0;
    case RvDbGeologySectionView::kGripEndStation: return 10;
    case RvDbGeologySectionView::kGripEndElevation: return 7;
    case RvDbGeologySectionView::kGripCorner: return 9;
    default: return 2;
  }
}

// The callbacks every grip of the view carries: the grips only draw their glyphs.
namespace gsvgripcalls {
AcDbGripOperations::ReturnValue hotGrip(AcDbGripData*, const AcDbObjectId&, int) { return AcDbGripOperations::eOk; }
AcDbGripOperations::ReturnValue hover(AcDbGripData*, const AcDbObjectId&, int) { return AcDbGripOperations::eOk; }
AcDbGripOperations::ReturnValue rightClick(AcDbGripDataPtrArray&, const AcDbObjectId&, const ACHAR*&,
                                           ContextMenuItemIndexPtr&) {
  return AcDbGripOperations::eOk;
}
void opStatus(AcDbGripData*, const AcDbObjectId&, AcDbGripOperations::GripStatus) {}
void viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&, AcDbGripOperations::DrawType, AcGePoint3d*,
                  int) {}
const ACHAR* toolTip(AcDbGripData*) { return nullptr; }
bool worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
               AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const RvDbGeologySectionView::GripRecord*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  return rvobGripWorldDraw(gsvGripGlyph(record->kind), &grip->gripPoint(), draw, entityId, static_cast<int>(type),
                           imageGripPoint, gripSize, &AcGeVector2d::kXAxis);
}
}  // namespace gsvgripcalls

AcDbGripData* gsvNewGrip(const AcGePoint3d& at, RvDbGeologySectionView::GripRecord* record) {
  auto* grip = new AcDbGripData(at, record, &gsvgripcalls::hotGrip, &gsvgripcalls::hover, &gsvgripcalls::worldDraw,
                                &gsvgripcalls::viewportDraw, &gsvgripcalls::opStatus, &gsvgripcalls::toolTip);
  grip->setRtClk(&gsvgripcalls::rightClick);
  return grip;
}

AcGePoint3d gsvAt(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
}  // namespace

Acad::ErrorStatus RvDbGeologySectionView::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker marker,
                                                            const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                            const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                            AcDbIntArray&) const {
  assertReadEnabled();
  if (marker == 0) return Acad::eNotImplementedYet;
  if (marker < 0) {
    // A marker that names no label of the set offers nothing.
    if (!gsvIsLabelIndex(marker) || gsvLabelIndex(marker) >= mLabelSet->count()) return Acad::eNotImplementedYet;
    AcDbObjectPointer<RvDbGeologyViewLabel> label(mLabelSet->at(gsvLabelIndex(marker)), AcDb::kForRead);
    if (label.openStatus() != Acad::eOk || label->type() != RvDbGeologyViewLabel::kTypePoint) return Acad::eOk;
    if (osnapMode != AcDb::kOsModeIns) return Acad::eNotImplementedYet;
    snapPoints.append(transToAcadForGeology(label->positionSE()));
    return Acad::eOk;
  }
  const AcGePoint2dArray& starts = mF.snapStarts;
  const AcGePoint2dArray& ends = mF.snapEnds;
  if (starts.isEmpty() || starts.length() != ends.length() || marker > starts.length()) return Acad::eNotImplementedYet;
  const AcGePoint2d s = starts[static_cast<int>(marker) - 1], e = ends[static_cast<int>(marker) - 1];
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
      snapPoints.append(gsvAt(s));
      snapPoints.append(gsvAt(e));
      return Acad::eOk;
    case AcDb::kOsModeMid:
      snapPoints.append(gsvAt(s + (e - s) * 0.5));
      return Acad::eOk;
    case AcDb::kOsModeIns:
      snapPoints.append(mF.position);
      return Acad::eOk;
    case AcDb::kOsModePerp: {
      const AcGeVector2d along = e - s;
      if (along.isZeroLength()) return Acad::eOk;
      const double t = (AcGePoint2d(lastPoint.x, lastPoint.y) - s).dotProduct(along) / along.dotProduct(along);
      snapPoints.append(gsvAt(s + along * t));
      return Acad::eOk;
    }
    case AcDb::kOsModeNear:
      snapPoints.append(gsvAt(AcGeLineSeg2d(s, e).closestPointTo(AcGePoint2d(pickPoint.x, pickPoint.y))));
      return Acad::eOk;
    default: return Acad::eNotImplementedYet;
  }
}

Acad::ErrorStatus RvDbGeologySectionView::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                           AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                           Adesk::GsMarker otherGsMarker) const {
  return intersectSegment(entity, intType, nullptr, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbGeologySectionView::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                           const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                           Adesk::GsMarker thisGsMarker,
                                                           Adesk::GsMarker otherGsMarker) const {
  return intersectSegment(entity, intType, &projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbGeologySectionView::intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType,
                                                           const AcGePlane* plane, AcGePoint3dArray& points,
                                                           Adesk::GsMarker thisGsMarker,
                                                           Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (entity == nullptr) return Acad::eNullEntityPointer;
  const AcGePoint2dArray& starts = mF.snapStarts;
  const AcGePoint2dArray& ends = mF.snapEnds;
  if (thisGsMarker <= 0 || otherGsMarker <= 0 || thisGsMarker > starts.length() || starts.length() != ends.length())
    return Acad::eNotImplementedYet;
  const int index = static_cast<int>(thisGsMarker) - 1;
  const AcGePoint2d s = starts[index], e = ends[index];
  AcGePoint3dArray chain;
  chain.append(gsvAt(s));
  chain.append(gsvAt(e));
  if (const AcDbLine* line = AcDbLine::cast(entity)) return RvGeIntersection::intLine(chain, line, intType, plane, points);
  if (const AcDbArc* arc = AcDbArc::cast(entity)) return RvGeIntersection::intArc(chain, arc, intType, plane, points);
  if (const AcDbCircle* circle = AcDbCircle::cast(entity))
    return RvGeIntersection::intCircle(chain, circle, intType, plane, points);
  if (const AcDb2dPolyline* polyline = AcDb2dPolyline::cast(entity))
    return RvGeIntersection::intPline(chain, const_cast<AcDb2dPolyline*>(polyline), intType, plane, points);
  if (const AcDb3dPolyline* polyline = AcDb3dPolyline::cast(entity))
    return RvGeIntersection::intPline(chain, const_cast<AcDb3dPolyline*>(polyline), intType, plane, points);
  const AcGeLineSeg2d picked(s, e);
  for (int i = 0; i < starts.length(); ++i) {
    if (i == index) continue;
    AcGePoint2d crossing;
    if (picked.intersectWith(AcGeLineSeg2d(starts[i], ends[i]), crossing)) points.append(gsvAt(crossing));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                           const AcGeVector3d&, int) const {
  assertReadEnabled();
  if (!inCurrentProject()) return Acad::eNotImplementedYet;
  const auto add = [&](Adesk::Int32 kind, const AcGePoint3d& at) {
    auto record = std::make_unique<GripRecord>();
    record->kind = kind;
    grips.append(gsvNewGrip(at, record.get()));
    mGripRecords.push_back(std::move(record));
  };
  add(kGripPosition, mF.position);
  add(kGripEndStation, gsvAt(acadLocationPoint(kGsvBottomRight)));
  add(kGripEndElevation, gsvAt(acadLocationPoint(kGsvTopLeft)));
  add(kGripCorner, gsvAt(acadLocationPoint(kGsvTopRight)));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                              const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const GripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    if (record->kind == kGripPosition) {
      mF.position += offset;
      continue;
    }
    const RvSt::AnchorLocationType corner = record->kind == kGripEndStation    ? kGsvBottomRight
                                            : record->kind == kGripEndElevation ? kGsvTopLeft
                                                                                : kGsvTopRight;
    if (record->kind != kGripEndStation && record->kind != kGripEndElevation && record->kind != kGripCorner) continue;
    const AcGePoint2d at = acadLocationPoint(corner);
    const AcGePoint2d moved = transToViewForGeology(AcGePoint3d(at.x + offset.x, at.y + offset.y, 0.0));
    if (record->kind != kGripEndElevation) {
      if (moved.x >= mF.startStation) mF.endStation = moved.x;
      mF.stationDynamic = false;
    }
    if (record->kind != kGripEndStation) {
      if (moved.y >= mF.startElevation) mF.endElevation = moved.y;
      mF.elevationDynamic = false;
    }
  }
  return Acad::eOk;
}

void RvDbGeologySectionView::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) mGripRecords.clear();
}

Acad::ErrorStatus RvDbGeologySectionView::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                                      const AcGePoint3d&, const AcGeMatrix3d&,
                                                                      int& numPaths, AcDbFullSubentPath*& subentPaths,
                                                                      int numInserts,
                                                                      AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  if ((numInserts == 0 || entAndInsertStack == nullptr) && !ownerId().isNull()) {
    AcDbDatabase* db = database();
    if (db == nullptr || (ownerId() != db->modelSpaceId() && ownerId() != db->paperSpaceId()))
      return Acad::eInvalidInput;
  }
  if (type != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  if (!gsvIsLabelIndex(gsMark)) return Acad::eInvalidIndex;
  numPaths = 1;
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(RvDbGeologySectionView::desc(), gsMark));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                      AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  if (path.subentId().type() != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path,
                                                                       AcDbGripDataPtrArray& grips, double, int,
                                                                       const AcGeVector3d&, int) const {
  assertReadEnabled();
  const Adesk::GsMarker index = path.subentId().index();
  if (!gsvIsLabelIndex(index) || gsvLabelIndex(index) >= mLabelSet->count()) return Acad::eNotImplementedYet;
  const int labelIndex = gsvLabelIndex(index);
  AcDbObjectPointer<RvDbGeologyViewLabel> label(mLabelSet->at(labelIndex), AcDb::kForRead);
  if (label.openStatus() != Acad::eOk) return Acad::eOk;
  if (label->type() != RvDbGeologyViewLabel::kTypePoint) return Acad::eOk;
  auto record = std::make_unique<GripRecord>();
  record->kind = kGripLabel;
  record->labelIndex = labelIndex;
  record->path = path;
  grips.append(gsvNewGrip(transToAcadForGeology(label->positionSE()), record.get()));
  mSubentGripRecords.push_back(std::move(record));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                                         const AcDbVoidPtrArray& gripAppData,
                                                                         const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  for (int i = 0; i < paths.length(); ++i) gsMarkerAppend(static_cast<int>(paths[i].subentId().index()));
  std::vector<std::pair<Adesk::Int32, Adesk::Int32>> handled;
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const GripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    // The same grip of the same label offered twice moves once.
    const std::pair<Adesk::Int32, Adesk::Int32> key(record->kind, record->labelIndex);
    if (std::find(handled.begin(), handled.end(), key) != handled.end()) continue;
    handled.push_back(key);
    if (record->kind != kGripLabel) continue;
    AcDbObjectPointer<RvDbGeologyViewLabel> label(mLabelSet->at(record->labelIndex), AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) continue;
    const AcGePoint2d moved = transToViewForGeology(transToAcadForGeology(label->positionSE()) + offset);
    if (mF.clipLabels && !containsStEl(moved)) continue;
    label->placement().setStation(moved.x);
    label->placement().setElevation(moved.y);
  }
  return Acad::eOk;
}

void RvDbGeologySectionView::subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) {
  if (status != AcDb::kGripsToBeDeleted) return;
  const bool all = path.objectIds().isEmpty() && path.subentId().index() == 0;
  if (all) {
    mSubentGripRecords.clear();
    return;
  }
  for (size_t i = 0; i < mSubentGripRecords.size();) {
    if (mSubentGripRecords[i]->path == path) {
      mSubentGripRecords[i] = std::move(mSubentGripRecords.back());
      mSubentGripRecords.pop_back();
      continue;
    }
    ++i;
  }
}

Acad::ErrorStatus RvDbGeologySectionView::subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) {
  assertWriteEnabled();
  std::vector<int> indexes;
  for (int i = 0; i < paths.length(); ++i) {
    const Adesk::GsMarker index = paths[i].subentId().index();
    if (gsvIsLabelIndex(index)) indexes.push_back(gsvLabelIndex(index));
  }
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  // From the largest index down, so that the smaller ones still name the same labels.
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    const AcDbObjectId labelId = mLabelSet->at(*it);
    if (labelId.isNull()) continue;
    rvdbEraseEntity(labelId);
    mLabelSet->remove(labelId);
  }
  return Acad::eOk;
}
