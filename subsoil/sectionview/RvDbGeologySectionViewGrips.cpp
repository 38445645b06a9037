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

namespace {
constexpr RvSt::AnchorLocationType kGsvTopLeft = RvSt::AnchorLocationType(3);
constexpr RvSt::AnchorLocationType kGsvTopRight = RvSt::AnchorLocationType(5);
constexpr RvSt::AnchorLocationType kGsvBottomRight = RvSt::AnchorLocationType(11);

AcGePoint3d gsvAt(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
}  // namespace

int RvDbGeologySectionView::gripGlyph(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbGeologySectionView::kGripPosition: return 0;
    case RvDbGeologySectionView::kGripEndStation: return 10;
    case RvDbGeologySectionView::kGripEndElevation: return 7;
    case RvDbGeologySectionView::kGripCorner: return 9;
    default: return 2;
  }
}

Acad::ErrorStatus RvDbGeologySectionView::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker marker,
                                                            const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                            const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                            AcDbIntArray&) const {
  assertReadEnabled();
  if (marker == 0) return Acad::eNotImplementedYet;
  if (marker < 0) {
    // A marker that names no label of the set offers nothing.
    if (!isLabelSubentIndex(marker) || labelIndexOf(marker) >= mLabelSet->count()) return Acad::eNotImplementedYet;
    AcDbObjectPointer<RvDbGeologyViewLabel> label(mLabelSet->at(labelIndexOf(marker)), AcDb::kForRead);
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
    case AcDb::kOsModeMid: snapPoints.append(gsvAt(s + (e - s) * 0.5)); return Acad::eOk;
    case AcDb::kOsModeIns: snapPoints.append(mF.position); return Acad::eOk;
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

Acad::ErrorStatus RvDbGeologySectionView::intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType,
                                                           const AcGePlane* plane, AcGePoint3dArray& points,
                                                           Adesk::GsMarker thisGsMarker,
                                                           Adesk::GsMarker otherGsMarker) const {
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
  bool handled = false;
  const Acad::ErrorStatus es = rvview::intersectChainByClass(chain, entity, intType, plane, points, handled);
  if (handled) return es;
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
  addGrip(grips, kGripPosition, mF.position);
  addGrip(grips, kGripEndStation, gsvAt(acadLocationPoint(kGsvBottomRight)));
  addGrip(grips, kGripEndElevation, gsvAt(acadLocationPoint(kGsvTopLeft)));
  addGrip(grips, kGripCorner, gsvAt(acadLocationPoint(kGsvTopRight)));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                              const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  const auto frameGrip = [](Adesk::Int32 kind, RvSt::AnchorLocationType& corner, bool& station, bool& elevation) {
    if (kind != kGripEndStation && kind != kGripEndElevation && kind != kGripCorner) return false;
    corner = kind == kGripEndStation ? kGsvBottomRight : kind == kGripEndElevation ? kGsvTopLeft : kGsvTopRight;
    station = kind != kGripEndElevation;
    elevation = kind != kGripEndStation;
    return true;
  };
  moveFrameGrips(gripAppData, offset, kGripPosition, frameGrip,
                 [&](const AcGePoint3d& point) { return transToViewForGeology(point); });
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
  if (!isLabelSubentIndex(index) || labelIndexOf(index) >= mLabelSet->count()) return Acad::eNotImplementedYet;
  const int labelIndex = labelIndexOf(index);
  AcDbObjectPointer<RvDbGeologyViewLabel> label(mLabelSet->at(labelIndex), AcDb::kForRead);
  if (label.openStatus() != Acad::eOk) return Acad::eOk;
  if (label->type() != RvDbGeologyViewLabel::kTypePoint) return Acad::eOk;
  addLabelGrip(grips, kGripLabel, transToAcadForGeology(label->positionSE()), labelIndex, path);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologySectionView::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                                         const AcDbVoidPtrArray& gripAppData,
                                                                         const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  moveLabelGrips(paths, gripAppData, [&](const GripRecord& record) {
    if (record.kind != kGripLabel) return;
    AcDbObjectPointer<RvDbGeologyViewLabel> label(mLabelSet->at(record.labelIndex), AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) return;
    const AcGePoint2d moved = transToViewForGeology(transToAcadForGeology(label->positionSE()) + offset);
    if (mF.clipLabels && !containsStEl(moved)) return;
    label->placement().setStation(moved.x);
    label->placement().setElevation(moved.y);
  });
  return Acad::eOk;
}
