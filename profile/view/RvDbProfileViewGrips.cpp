// Grips of the view's frame and the label subentities: paths, markers and
// deletion.
#include <algorithm>
#include <climits>

#include "RvDbProfileView.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {
using PvAnchor = RvSt::AnchorLocationType;
constexpr PvAnchor kPvTopLeft = PvAnchor(3);
constexpr PvAnchor kPvTopRight = PvAnchor(5);
constexpr PvAnchor kPvBottomLeft = PvAnchor(9);
constexpr PvAnchor kPvBottomRight = PvAnchor(11);

AcGePoint3d pvGripAt(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The corner a frame grip kind moves.
PvAnchor pvGripAnchor(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbProfileView::kGripEndStationLeft: return kPvBottomLeft;
    case RvDbProfileView::kGripEndStationRight: return kPvBottomRight;
    case RvDbProfileView::kGripEndElevationLeft: return kPvTopRight;
    case RvDbProfileView::kGripEndElevationRight: return kPvTopLeft;
    case RvDbProfileView::kGripCornerLeft: return kPvTopLeft;
    default: return kPvTopRight;
  }
}

// The label index a subentity index names.
int pvLabelIndex(Adesk::GsMarker index) { return static_cast<int>(-index) - 1; }
}  // namespace

bool RvDbProfileView::isLabelSubentIndex(Adesk::GsMarker index) { return index < 0 && index > INT_MIN; }

Acad::ErrorStatus RvDbProfileView::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                    int) const {
  assertReadEnabled();
  const bool reversed = isGraphReversed();
  const auto add = [&](Adesk::Int32 kind, const AcGePoint3d& at) {
    auto record = std::make_unique<GripRecord>();
    record->kind = kind;
    grips.append(new AcDbGripData(at, record.get()));
    mGripRecords.push_back(std::move(record));
  };
  add(kGripPosition, mF.position);
  if (reversed) {
    add(kGripEndStationLeft, pvGripAt(acadLocationPoint(kPvBottomLeft)));
    add(kGripEndElevationRight, pvGripAt(acadLocationPoint(kPvTopRight)));
    add(kGripCornerLeft, pvGripAt(acadLocationPoint(kPvTopLeft)));
  } else {
    add(kGripEndStationRight, pvGripAt(acadLocationPoint(kPvBottomRight)));
    add(kGripEndElevationLeft, pvGripAt(acadLocationPoint(kPvTopLeft)));
    add(kGripCornerRight, pvGripAt(acadLocationPoint(kPvTopRight)));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                       int) {
  assertWriteEnabled();
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const GripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    if (record->kind == kGripPosition) {
      mF.position += offset;
      continue;
    }
    if (record->kind < kGripEndStationLeft || record->kind > kGripCornerRight) continue;
    const AcGePoint2d corner = acadLocationPoint(pvGripAnchor(record->kind));
    const AcGePoint2d moved = transToStEl(AcGePoint3d(corner.x + offset.x, corner.y + offset.y, 0.0), false);
    const bool station =
        record->kind == kGripEndStationLeft || record->kind == kGripEndStationRight || record->kind >= kGripCornerLeft;
    const bool elevation = record->kind >= kGripEndElevationLeft;
    if (station) {
      if (moved.x >= mF.startStation) mF.endStation = moved.x;
      mF.stationDynamic = false;
    }
    if (elevation) {
      if (moved.y >= mF.startElevation) mF.endElevation = moved.y;
      mF.elevationDynamic = false;
    }
  }
  return Acad::eOk;
}

void RvDbProfileView::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) mGripRecords.clear();
}

Acad::ErrorStatus RvDbProfileView::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                               const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                               AcDbFullSubentPath*& subentPaths, int numInserts,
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
  if (!isLabelSubentIndex(gsMark)) return Acad::eInvalidIndex;
  numPaths = 1;
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(RvDbProfileView::desc(), gsMark));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileView::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                               AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  if (path.subentId().type() != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  if (!isLabelSubentIndex(path.subentId().index())) return Acad::eInvalidIndex;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileView::subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray&,
                                                                double, int, const AcGeVector3d&, int) const {
  assertReadEnabled();
  const Adesk::GsMarker index = path.subentId().index();
  if (!isLabelSubentIndex(index) || pvLabelIndex(index) >= mLabelSet->getLabelsArray().length())
    return Acad::eNotImplementedYet;
  // The label kinds that carry points in station-elevation space offer their
  // grips themselves.
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileView::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                                  const AcDbVoidPtrArray&, const AcGeVector3d&, int) {
  assertWriteEnabled();
  for (int i = 0; i < paths.length(); ++i) gsMarkerAppend(static_cast<int>(paths[i].subentId().index()));
  return Acad::eOk;
}

void RvDbProfileView::subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) {
  if (status != AcDb::kGripsToBeDeleted) return;
  const bool all = path.objectIds().isEmpty() && path.subentId().index() == 0;
  std::erase_if(mSubentGripRecords,
                [&](const std::unique_ptr<GripRecord>& record) { return all || record->path == path; });
}

Acad::ErrorStatus RvDbProfileView::subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) {
  assertWriteEnabled();
  std::vector<int> indexes;
  for (int i = 0; i < paths.length(); ++i) {
    const Adesk::GsMarker index = paths[i].subentId().index();
    if (isLabelSubentIndex(index)) indexes.push_back(pvLabelIndex(index));
  }
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  // From the largest index down, so that the smaller ones still name the same
  // labels.
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    const AcDbObjectId labelId = mLabelSet->at(*it);
    if (labelId.isNull()) continue;
    AcDbObjectPointer<AcDbEntity> label(labelId, AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk) label->erase();
    mLabelSet->remove(labelId);
  }
  return Acad::eOk;
}
