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
}  // namespace

int RvDbProfileView::gripGlyph(Adesk::Int32 kind) {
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

Acad::ErrorStatus RvDbProfileView::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                    int) const {
  assertReadEnabled();
  if (!inCurrentProject()) return Acad::eNotImplementedYet;
  addGrip(grips, kGripPosition, mF.position);
  if (isGraphReversed()) {
    addGrip(grips, kGripEndStationLeft, pvGripAt(acadLocationPoint(kPvBottomLeft)));
    addGrip(grips, kGripEndElevationRight, pvGripAt(acadLocationPoint(kPvTopRight)));
    addGrip(grips, kGripCornerLeft, pvGripAt(acadLocationPoint(kPvTopLeft)));
  } else {
    addGrip(grips, kGripEndStationRight, pvGripAt(acadLocationPoint(kPvBottomRight)));
    addGrip(grips, kGripEndElevationLeft, pvGripAt(acadLocationPoint(kPvTopLeft)));
    addGrip(grips, kGripCornerRight, pvGripAt(acadLocationPoint(kPvTopRight)));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                       int) {
  assertWriteEnabled();
  const auto frameGrip = [](Adesk::Int32 kind, RvSt::AnchorLocationType& corner, bool& station, bool& elevation) {
    if (kind < kGripEndStationLeft || kind > kGripCornerRight) return false;
    corner = pvGripAnchor(kind);
    station = kind == kGripEndStationLeft || kind == kGripEndStationRight || kind >= kGripCornerLeft;
    elevation = kind >= kGripEndElevationLeft;
    return true;
  };
  moveFrameGrips(gripAppData, offset, kGripPosition, frameGrip,
                 [&](const AcGePoint3d& point) { return transToStEl(point, false); });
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
  if (!inCurrentProject()) return Acad::eNotImplementedYet;
  const Adesk::GsMarker index = path.subentId().index();
  if (!isLabelSubentIndex(index) || labelIndexOf(index) >= mLabelSet->getLabelsArray().length())
    return Acad::eNotImplementedYet;
  const int labelIndex = labelIndexOf(index);
  AcDbObjectPointer<RvDbProfileViewLabel> label(mLabelSet->at(labelIndex), AcDb::kForRead);
  if (label.openStatus() != Acad::eOk) return label.openStatus();
  const auto add = [&](Adesk::Int32 kind, const AcGePoint3d& at) { addLabelGrip(grips, kind, at, labelIndex, path); };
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
  moveLabelGrips(paths, gripAppData, [&](const GripRecord& record) {
    AcDbObjectPointer<RvDbProfileViewLabel> label(mLabelSet->at(record.labelIndex), AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk) pvMoveLabelGrip(*this, *label, record.kind, offset);
  });
  return Acad::eOk;
}
