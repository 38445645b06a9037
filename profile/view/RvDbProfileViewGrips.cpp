// Grips of the view's frame and the label subentities: paths, markers, label
// grips and their moves, and deletion.
#include <algorithm>
#include <climits>

#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "acgi.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gevec2d.h"
#include "rvobServices.h"
#include "rvutModule.h"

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

// The glyph drawn for a grip kind; -1 draws nothing.
int pvGripGlyph(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbProfileView::kGripPosition:
    case RvDbProfileView::kGripLabelMiddle: return 0;
    case RvDbProfileView::kGripEndStationLeft: return 8;
    case RvDbProfileView::kGripEndStationRight: return 10;
    case RvDbProfileView::kGripEndElevationLeft:
    case RvDbProfileView::kGripCornerLeft: return 7;
    case RvDbProfileView::kGripEndElevationRight:
    case RvDbProfileView::kGripCornerRight: return 9;
    case RvDbProfileView::kGripLabelPoint:
    case RvDbProfileView::kGripLabelStart:
    case RvDbProfileView::kGripLabelEnd: return 2;
    default: return -1;
  }
}

// The callbacks every grip of the view carries: the grips only draw their
// glyphs; hovering, the hot grip and the context menu ask nothing of the host.
namespace pvgripcalls {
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
  const auto* record = grip != nullptr ? static_cast<const RvDbProfileView::GripRecord*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  const int glyph = pvGripGlyph(record->kind);
  if (glyph < 0) return true;
  return rvobGripWorldDraw(glyph, &grip->gripPoint(), draw, entityId, static_cast<int>(type), imageGripPoint,
                           gripSize, &AcGeVector2d::kXAxis);
}
}  // namespace pvgripcalls

// A grip at the point carrying the record, with the view's callbacks.
AcDbGripData* pvNewGrip(const AcGePoint3d& at, RvDbProfileView::GripRecord* record) {
  auto* grip = new AcDbGripData(at, record, &pvgripcalls::hotGrip, &pvgripcalls::hover, &pvgripcalls::worldDraw,
                                &pvgripcalls::viewportDraw, &pvgripcalls::opStatus, &pvgripcalls::toolTip);
  grip->setRtClk(&pvgripcalls::rightClick);
  return grip;
}

// Grips are offered only in the project the view belongs to, when it is the
// current one.
bool pvInCurrentProject(const RvDbProfileView& view) {
  if (!view.hasProject()) return true;
  int state = 0;
  GUID current{};
  rvutGetProjectData(state, current);
  return state != 0 && current == view.projectGUID();
}
}  // namespace

bool RvDbProfileView::isLabelSubentIndex(Adesk::GsMarker index) { return index < 0 && index > INT_MIN; }

Acad::ErrorStatus RvDbProfileView::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                    int) const {
  assertReadEnabled();
  if (!pvInCurrentProject(*this)) return Acad::eNotImplementedYet;
  const bool reversed = isGraphReversed();
  const auto add = [&](Adesk::Int32 kind, const AcGePoint3d& at) {
    auto record = std::make_unique<GripRecord>();
    record->kind = kind;
    grips.append(pvNewGrip(at, record.get()));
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

Acad::ErrorStatus RvDbProfileView::subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path,
                                                                AcDbGripDataPtrArray& grips, double, int,
                                                                const AcGeVector3d&, int) const {
  assertReadEnabled();
  if (!pvInCurrentProject(*this)) return Acad::eNotImplementedYet;
  const Adesk::GsMarker index = path.subentId().index();
  if (!isLabelSubentIndex(index) || pvLabelIndex(index) >= mLabelSet->getLabelsArray().length())
    return Acad::eNotImplementedYet;
  const int labelIndex = pvLabelIndex(index);
  AcDbObjectPointer<RvDbProfileViewLabel> label(mLabelSet->at(labelIndex), AcDb::kForRead);
  if (label.openStatus() != Acad::eOk) return label.openStatus();
  const auto add = [&](Adesk::Int32 kind, const AcGePoint3d& at) {
    auto record = std::make_unique<GripRecord>();
    record->kind = kind;
    record->labelIndex = labelIndex;
    record->path = path;
    grips.append(pvNewGrip(at, record.get()));
    mSubentGripRecords.push_back(std::move(record));
  };
  const RvStPlacement& place = label->placement();
  if (label->type() == RvDbProfileViewLabel::kTypeStationElevation) {
    add(kGripLabelPoint, transToAcad(place.station(), place.elevation(), true));
  } else if (label->type() == RvDbProfileViewLabel::kTypeDepth) {
    const AcGePoint3d start = transToAcad(place.startPoint(), true);
    const AcGePoint3d end = transToAcad(place.endPoint(), true);
    add(kGripLabelStart, start);
    add(kGripLabelMiddle, start + (end - start) * 0.5);
    add(kGripLabelEnd, end);
  }
  return Acad::eOk;
}

namespace {
// A label point moved in the drawing by the offset, back in station-elevation
// space, and whether the view accepts it there.
struct PvMovedPoint {
  AcGePoint2d stationElevation;
  bool accepted = false;
};

PvMovedPoint pvMoveLabelPoint(const RvDbProfileView& view, const AcGePoint2d& point, const AcGeVector3d& offset) {
  PvMovedPoint moved;
  moved.stationElevation = view.transToStEl(view.transToAcad(point, true) + offset, true);
  moved.accepted = !view.clipLabels() || view.containsStEl(moved.stationElevation);
  return moved;
}

// Moves the start or the end of a two-point label, then keeps the label
// running forward in station.
void pvMoveLabelEnd(const RvDbProfileView& view, RvDbProfileViewLabel& label, bool start, const AcGeVector3d& offset) {
  RvStPlacement& place = label.placement();
  const PvMovedPoint moved = pvMoveLabelPoint(view, start ? place.startPoint() : place.endPoint(), offset);
  if (moved.accepted && start) place.setStartPoint(moved.stationElevation);
  if (moved.accepted && !start) place.setEndPoint(moved.stationElevation);
  if (place.startPoint().x > place.endPoint().x) label.swap();
}

void pvMoveLabelGrip(const RvDbProfileView& view, RvDbProfileViewLabel& label, Adesk::Int32 kind,
                     const AcGeVector3d& offset) {
  RvStPlacement& place = label.placement();
  switch (kind) {
    case RvDbProfileView::kGripLabelPoint:
    case RvDbProfileView::kGripLabelPointOther: {
      const PvMovedPoint moved = pvMoveLabelPoint(view, AcGePoint2d(place.station(), place.elevation()), offset);
      if (!moved.accepted) return;
      place.setStation(moved.stationElevation.x);
      place.setElevation(moved.stationElevation.y);
      return;
    }
    case RvDbProfileView::kGripLabelStart: pvMoveLabelEnd(view, label, true, offset); return;
    case RvDbProfileView::kGripLabelMiddle: {
      const PvMovedPoint start = pvMoveLabelPoint(view, place.startPoint(), offset);
      const PvMovedPoint end = pvMoveLabelPoint(view, place.endPoint(), offset);
      if (!start.accepted || !end.accepted) return;
      place.setStartPoint(start.stationElevation);
      place.setEndPoint(end.stationElevation);
      return;
    }
    case RvDbProfileView::kGripLabelEnd: pvMoveLabelEnd(view, label, false, offset); return;
    default: return;
  }
}
}  // namespace

Acad::ErrorStatus RvDbProfileView::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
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
    AcDbObjectPointer<RvDbProfileViewLabel> label(mLabelSet->at(record->labelIndex), AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) continue;
    pvMoveLabelGrip(*this, *label, record->kind, offset);
  }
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
