// The cross section's subentities (one per drawn view), its grips in every view and their moves, which
// keep every point inside the view it is dragged in.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvScGripCallbacks.h"
#include "dbgrip.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "rvobServices.h"
#include "rvutModule.h"

namespace rvscsectiongrips {

// The grip glyphs: a point with a code, a point without.
constexpr int kGlyphCodedPoint = 0;
constexpr int kGlyphPoint = 3;
constexpr Acad::ErrorStatus kNoAnswer = Acad::eNotImplementedYet;

using Record = RvDbCrossSection::GripRecord;

bool gripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entity,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const Record*>(grip->appData()) : nullptr;
  if (record == nullptr || (record->kind != 0 && record->kind != 1)) return true;
  return rvobGripWorldDraw(record->kind == 1 ? kGlyphCodedPoint : kGlyphPoint, &grip->gripPoint(), draw, entity,
                           static_cast<int>(type), imageGripPoint, gripSize, &AcGeVector2d::kXAxis);
}

AcDbGripData* newGrip(const AcGePoint3d& point, Record* record) {
  return rvscgrip::make(point, record, &gripWorldDraw);
}

RvDbSectionView* openView(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (id.isNull() || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  auto* view = RvDbSectionView::cast(object);
  if (view == nullptr) object->close();
  return view;
}

// The crossings of two point chains in order along the first, each once.
std::vector<AcGePoint2d> crossings(const std::vector<AcGePoint2d>& a, const std::vector<AcGePoint2d>& b) {
  std::vector<AcGePoint2d> found;
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    for (size_t k = 0; k + 1 < b.size(); ++k) {
      const AcGeVector2d r = a[i + 1] - a[i], q = b[k + 1] - b[k];
      const double denominator = r.x * q.y - r.y * q.x;
      if (denominator == 0.0) continue;
      const AcGeVector2d w = b[k] - a[i];
      const double t = (w.x * q.y - w.y * q.x) / denominator;
      const double u = (w.x * r.y - w.y * r.x) / denominator;
      if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) continue;
      const AcGePoint2d p = a[i] + r * t;
      if (std::none_of(found.begin(), found.end(), [&](const AcGePoint2d& f) { return f.isEqualTo(p); }))
        found.push_back(p);
    }
  }
  return found;
}

std::vector<AcGePoint2d> positions(const RvDbCrossSection& section) {
  std::vector<AcGePoint2d> out;
  for (int i = 0; i < section.pointCount(); ++i) out.push_back(section.pointAt(i)->position());
  return out;
}

bool noPosition(const AcGePoint2d& p) { return p.x == RvSc::kNoValue && p.y == RvSc::kNoValue; }

}  // namespace rvscsectiongrips

using namespace rvscsectiongrips;

Acad::ErrorStatus RvDbCrossSection::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                                const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                                AcDbFullSubentPath*& subentPaths, int numInserts,
                                                                AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  // A section picked directly stands in model or paper space.
  if (numInserts == 0 && entAndInsertStack == nullptr && !ownerId().isNull()) {
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eInvalidInput;
    if (ownerId() != db->modelSpaceId() && ownerId() != db->paperSpaceId()) return Acad::eInvalidInput;
  }
  if (type != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  if (gsMark <= 0) return Acad::eInvalidIndex;
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(isA(), gsMark));
  numPaths = 1;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                AcArray<Adesk::GsMarker>& markers) const {
  if (path.subentId().type() != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::subDeleteSubentPaths(const AcDbFullSubentPathArray&) { return Acad::eOk; }

Acad::ErrorStatus RvDbCrossSection::gripAccess() const {
  if (hasProject()) {
    int state = 0;
    GUID current{};
    rvutGetProjectData(state, current);
    if (state == 0 || !(current == projectGUID()) || isErasedFromProject()) return kNoAnswer;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::gripsOfView(int viewIndex, const AcDbFullSubentPath* path,
                                                AcDbGripDataPtrArray& grips,
                                                std::vector<std::unique_ptr<GripRecord>>& records) const {
  RvDbSampleLine* line = sampleLine(AcDb::kForRead);
  if (line == nullptr) return kNoAnswer;
  RvDbSectionView* view = openView(line->viewAt(viewIndex));
  line->close();
  if (view == nullptr) return kNoAnswer;
  const AcGeBoundBlock2d bound = view->bound();
  for (int j = 0; j < pointCount(); ++j) {
    const RvRsCrossSectionPoint* point = pointAt(j);
    const AcGePoint2d p = point->position();
    if (noPosition(p) || !bound.contains(p)) continue;
    auto record = std::make_unique<GripRecord>();
    record->kind = point->code().IsEmpty() ? 0 : 1;
    record->pointIndex = j;
    record->viewIndex = viewIndex;
    if (path != nullptr) record->path = *path;
    grips.append(newGrip(view->transToAcad(p.x, p.y), record.get()));
    records.push_back(std::move(record));
  }
  view->close();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                     int) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = gripAccess(); es != Acad::eOk) return es;
  if (isDinamicMode()) return Acad::eOk;
  RvDbSampleLine* line = sampleLine(AcDb::kForRead);
  if (line == nullptr) return kNoAnswer;
  const int views = line->viewCount();
  line->close();
  for (int v = 0; v < views; ++v) {
    // A view that does not open offers no grips; the others still do.
    gripsOfView(v, nullptr, grips, mEntityGrips);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path,
                                                                 AcDbGripDataPtrArray& grips, double, int,
                                                                 const AcGeVector3d&, int) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = gripAccess(); es != Acad::eOk) return es;
  if (isDinamicMode()) return Acad::eOk;
  const Adesk::GsMarker marker = path.subentId().index();
  const GsMarkerData* data = marker >= 0 ? markerData(marker) : nullptr;
  if (data == nullptr) return kNoAnswer;
  return gripsOfView(data->viewIndex, &path, grips, mSubentGrips);
}

Acad::ErrorStatus RvDbCrossSection::movePoints(const std::vector<const GripRecord*>& records,
                                               const AcGeVector3d& offset) {
  assertWriteEnabled();
  RvDbSampleLine* line = sampleLine(AcDb::kForRead);
  if (line == nullptr) return kNoAnswer;
  mDraggedPoints.clear();
  // Every dragged point is taken before any moves: a move re-sorts the points, so that an index read
  // after it would name another point.
  struct Move {
    RvRsCrossSectionPoint* point;
    AcGePoint2d to;
    bool inside;
  };
  std::vector<Move> moves;
  Acad::ErrorStatus status = Acad::eOk;
  for (const GripRecord* record : records) {
    RvRsCrossSectionPoint* point = pointAt(record->pointIndex);
    RvDbSectionView* view = point != nullptr ? openView(line->viewAt(record->viewIndex)) : nullptr;
    if (view == nullptr) {
      status = kNoAnswer;
      continue;
    }
    const AcGePoint2d p = point->position();
    const AcGePoint3d moved = view->transToAcad(p.x, p.y) + offset;
    const AcGePoint2d oe = view->transToOfEl(moved);
    moves.push_back({point, oe, view->bound().contains(oe)});
    view->close();
    mDraggedPoints.push_back(record->pointIndex);
  }
  line->close();
  // The records themselves are moved: each keeps its place as the others re-sort the list.
  for (const Move& move : moves) {
    if (!move.inside) continue;
    move.point->setElevation(move.to.y);
    move.point->setOffset(move.to.x);
  }
  return status;
}

Acad::ErrorStatus RvDbCrossSection::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                        int) {
  std::vector<const GripRecord*> records;
  for (int i = 0; i < gripAppData.length(); ++i)
    if (gripAppData[i] != nullptr) records.push_back(static_cast<const GripRecord*>(gripAppData[i]));
  return movePoints(records, offset);
}

Acad::ErrorStatus RvDbCrossSection::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray&,
                                                                   const AcDbVoidPtrArray& gripAppData,
                                                                   const AcGeVector3d& offset, int) {
  std::vector<const GripRecord*> records;
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const GripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    const bool seen = std::any_of(records.begin(), records.end(), [&](const GripRecord* other) {
      return other->kind == record->kind && other->pointIndex == record->pointIndex &&
             other->viewIndex == record->viewIndex;
    });
    if (!seen) records.push_back(record);
  }
  return movePoints(records, offset);
}

void RvDbCrossSection::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) mEntityGrips.clear();
}

void RvDbCrossSection::subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) {
  if (status != AcDb::kGripsToBeDeleted) return;
  if (path.objectIds().isEmpty()) {
    mSubentGrips.clear();
    return;
  }
  for (size_t i = 0; i < mSubentGrips.size();) {
    if (mSubentGrips[i]->path == path) {
      mSubentGrips[i] = std::move(mSubentGrips.back());
      mSubentGrips.pop_back();
    } else {
      ++i;
    }
  }
}

Acad::ErrorStatus RvDbCrossSection::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                      AcDbIntArray& geomIds) const {
  assertReadEnabled();
  const GsMarkerData* data = gsSelectionMark >= 0 ? markerData(gsSelectionMark) : nullptr;
  if (data == nullptr) return kNoAnswer;
  RvDbSampleLine* line = sampleLine(AcDb::kForRead);
  if (line == nullptr) return kNoAnswer;
  RvDbSectionView* view = openView(line->viewAt(data->viewIndex));
  line->close();
  if (view == nullptr) return kNoAnswer;
  std::unique_ptr<AcDbPolyline> polyline(this->polyline(false));
  if (!polyline) {
    view->close();
    return Acad::eOk;
  }
  const auto frame = [&](const AcGePoint3d& p) {
    const AcGePoint2d oe = view->transToOfEl(p);
    return AcGePoint3d(oe.x, oe.y, 0.0);
  };
  AcGePoint3d closest;
  double parameter = 0.0;
  if (polyline->getClosestPointTo(frame(pickPoint), closest, false) != Acad::eOk ||
      polyline->getParamAtPoint(closest, parameter) != Acad::eOk) {
    view->close();
    return kNoAnswer;
  }
  const Adesk::GsMarker segment = static_cast<Adesk::GsMarker>(std::floor(parameter)) + 1;
  AcGePoint3dArray found;
  if (polyline->getOsnapPoints(osnapMode, segment, frame(pickPoint), frame(lastPoint), viewXform, found, geomIds) ==
      Acad::eOk) {
    for (const AcGePoint3d& p : found) snapPoints.append(view->transToAcad(p.x, p.y));
  }
  view->close();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::intersect(const AcDbEntity* entity, bool withPlane, AcGePoint3dArray& points,
                                              Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (entity == nullptr) return Acad::eNullEntityPointer;
  if (thisGsMarker <= 0 || otherGsMarker <= 0) return kNoAnswer;
  const GsMarkerData* data = markerData(thisGsMarker);
  if (data == nullptr) return kNoAnswer;
  if (const auto* other = RvDbCrossSection::cast(entity)) {
    if (other->markerData(otherGsMarker) == nullptr || pointCount() == 0 || other->pointCount() == 0) return Acad::eOk;
    const std::vector<AcGePoint2d> found = crossings(positions(*this), positions(*other));
    RvDbSampleLine* line = sampleLine(AcDb::kForRead);
    if (line == nullptr) return kNoAnswer;
    RvDbSectionView* view = openView(line->viewAt(data->viewIndex));
    line->close();
    if (view == nullptr) return kNoAnswer;
    for (const AcGePoint2d& p : found) points.append(view->transToAcad(p.x, p.y));
    view->close();
    return found.empty() ? kNoAnswer : Acad::eOk;
  }
  const auto* view = RvDbSectionView::cast(entity);
  if (view == nullptr || withPlane) return kNoAnswer;
  const int segment = static_cast<int>(otherGsMarker - 1);
  if (segment >= view->snapSegmentStarts().length() || segment >= view->snapSegmentEnds().length()) return Acad::eOk;
  const AcGePoint2d& s = view->snapSegmentStarts()[segment];
  const AcGePoint2d& e = view->snapSegmentEnds()[segment];
  const std::vector<AcGePoint2d> edge = {view->transToOfEl(AcGePoint3d(s.x, s.y, 0.0)),
                                         view->transToOfEl(AcGePoint3d(e.x, e.y, 0.0))};
  for (const AcGePoint2d& p : crossings(positions(*this), edge)) points.append(view->transToAcad(p.x, p.y));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect,
                                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                     Adesk::GsMarker otherGsMarker) const {
  return intersect(entity, false, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbCrossSection::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect, const AcGePlane&,
                                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                     Adesk::GsMarker otherGsMarker) const {
  return intersect(entity, true, points, thisGsMarker, otherGsMarker);
}
