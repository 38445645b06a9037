// Drawing of the view and what rests on the segments it drew: object snaps,
// intersections, extents, the frame polyline, the child objects and erasing
// with the dependants.
#include <algorithm>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbLabel.h"
#include "RvDbLabeling.h"
#include "RvGiWorldDraw.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "RvMtProfile.h"
#include "RvPfObjectsApp.h"
#include "RvRsProfileViewBand.h"
#include "acgi.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "gelnsg2d.h"
#include "gemat3d.h"
#include "gepoly2d.h"
#include "rvobServices.h"

namespace {
// Markers above this stand for the error-band signs: they snap to nothing,
// successfully.
constexpr Adesk::GsMarker kPvSignMarkerFloor = 2147478647;
// The kind of child objects that are the view's labels.
constexpr int kPvChildLabels = 11;

AcGePoint3d pvAt0(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
}  // namespace

int RvDbProfileView::segmentCount() const {
  assertReadEnabled();
  return std::min(mF.segmentStartPoints.length(), mF.segmentEndPoints.length());
}

AcGePoint2d RvDbProfileView::segmentStartAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= segmentCount()) return AcGePoint2d::kOrigin;
  return mF.segmentStartPoints[index];
}

AcGePoint2d RvDbProfileView::segmentEndAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= segmentCount()) return AcGePoint2d::kOrigin;
  return mF.segmentEndPoints[index];
}

void RvDbProfileView::setDrawnSegments(const AcGePoint2dArray& starts, const AcGePoint2dArray& ends) {
  assertReadEnabled();
  mF.segmentStartPoints = starts;
  mF.segmentEndPoints = ends;
}

void RvDbProfileView::drawSegment(AcGiWorldDraw* draw, const AcGePoint2d& start, const AcGePoint2d& end, int& marker,
                                  AcGePoint2dArray& starts, AcGePoint2dArray& ends) {
  if (draw != nullptr) {
    draw->subEntityTraits().setSelectionMarker(marker);
    const AcGePoint3d points[2] = {pvAt0(start), pvAt0(end)};
    draw->geometry().polyline(2, points);
  }
  starts.append(start);
  ends.append(end);
  ++marker;
}

namespace {
// Holds the view's alignment in the module's shared context for the length of
// one draw.
class PvAlignmentContext {
public:
  explicit PvAlignmentContext(RvDbProfileView* view) {
    if (!view->hasProject()) return;
    mOpened = RvMtProfile::openAlignmentView(view) != 0;
    mFailed = !mOpened;
  }
  ~PvAlignmentContext() {
    if (mOpened) RvMtProfile::closeAlignmentView();
  }
  PvAlignmentContext(const PvAlignmentContext&) = delete;
  PvAlignmentContext& operator=(const PvAlignmentContext&) = delete;
  bool failed() const { return mFailed; }

private:
  bool mOpened = false;
  bool mFailed = false;
};

// The style of a (part) view, opened for read while the holder lives.
using PvStylePointer = AcDbObjectPointer<RvDbProfileViewStyle>;

// The temporary part views, deleted with the holder.
class PvPartViews {
public:
  explicit PvPartViews(const RvDbProfileView& view) {
    if (view.useFaults() && view.faultCount() > 0) view.getFaultViews(mParts);
  }
  ~PvPartViews() {
    for (void* part : mParts) delete static_cast<RvDbProfileView*>(part);
  }
  PvPartViews(const PvPartViews&) = delete;
  PvPartViews& operator=(const PvPartViews&) = delete;
  int count() const { return mParts.length(); }
  RvDbProfileView* at(int index) const { return static_cast<RvDbProfileView*>(mParts[index]); }

private:
  AcArray<void*> mParts;
};

// The outline the grid of a drawn (part) view is clipped by: the clip profile's
// boundary in that view, drawn with the profile style the profile has in the
// view. False when the style clips no grid, or there is no profile to clip by.
bool pvGridClipOutline(const RvDbProfileView& view, const RvDbProfileView& drawn, const RvDbProfileViewStyle& style,
                       AcGePolyline2d& outline) {
  if (!style.clipHorizontalGrid() && !style.clipVerticalGrid()) return false;
  const int index = view.clipProfile();
  if (index < 0 || index >= view.profileCount()) return false;
  AcDbObjectPointer<RvDbProfile> profile(view.profileIdAt(index), AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) return false;
  int viewIndex = -1;
  for (int i = 0; i < profile->viewCount() && viewIndex < 0; ++i)
    if (profile->viewIdAt(i) == view.objectId()) viewIndex = i;
  // The override record's own style when it overrides it, else the profile's.
  AcDbObjectPointer<RvDbProfileStyle> profileStyle(profile->overrideStyleId(viewIndex), AcDb::kForRead);
  const RvDbProfileStyle* used = profileStyle.openStatus() == Acad::eOk ? profileStyle.object() : nullptr;
  return profile->getBoundaryForClip(outline, &drawn, used);
}
}  // namespace

Adesk::Boolean RvDbProfileView::subWorldDraw(AcGiWorldDraw* draw) {
  assertReadEnabled();
  mF.segmentStartPoints.setLogicalLength(0);
  mF.segmentEndPoints.setLogicalLength(0);
  if (!rvobIsPlanView()) return Adesk::kTrue;
  if (draw == nullptr) return Adesk::kFalse;
  const PvAlignmentContext context(this);
  if (context.failed()) return Adesk::kFalse;
  int marker = 1;
  if (draw->isDragging()) {
    PvStylePointer style(styleId(), AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return Adesk::kFalse;
    if (gsMarkerCount() < 1) style->drawViewTitle(draw, this, marker);
    style->drawView(draw, this, marker, mF.segmentStartPoints, mF.segmentEndPoints, nullptr);
    return Adesk::kFalse;
  }
  // The ranges follow the alignment and the profiles only where the view may be
  // changed.
  if (isWriteEnabled()) {
    if (mF.stationDynamic) updateStationDynamic();
    if (mF.elevationDynamic) updateElevationDynamic();
  }
  {
    PvStylePointer style(styleId(), AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return Adesk::kFalse;
    style->drawViewTitle(draw, this, marker);
  }
  const PvPartViews parts(*this);
  const int drawnCount = parts.count() > 0 ? parts.count() : 1;
  for (int i = 0; i < drawnCount; ++i) {
    RvDbProfileView* drawn = parts.count() > 0 ? parts.at(i) : this;
    PvStylePointer style(drawn->styleId(), AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return Adesk::kFalse;
    AcGePolyline2d outline;
    const bool clipped = pvGridClipOutline(*this, *drawn, *style, outline);
    style->drawView(draw, drawn, marker, mF.segmentStartPoints, mF.segmentEndPoints, clipped ? &outline : nullptr);
  }
  RvDbProfileViewBandSet& bands = bandSet();
  for (int i = 0; i < bands.bandTopCount(); ++i)
    if (RvRsProfileViewBand* band = bands.bandTopAt(i))
      band->worldDraw(draw, marker, mF.segmentStartPoints, mF.segmentEndPoints);
  for (int i = 0; i < bands.bandBottomCount(); ++i)
    if (RvRsProfileViewBand* band = bands.bandBottomAt(i))
      band->worldDraw(draw, marker, mF.segmentStartPoints, mF.segmentEndPoints);
  return Adesk::kFalse;
}

Acad::ErrorStatus RvDbProfileView::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const AcGeLineSeg2d diagonal = acadDiagonal();
  extents.addPoint(pvAt0(diagonal.startPoint()));
  extents.addPoint(pvAt0(diagonal.endPoint()));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileView::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mF.position.transformBy(xform);
  return Acad::eOk;
}

bool RvDbProfileView::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  auto* frame = new AcDbPolyline();
  const RvSt::AnchorLocationType corners[] = {RvSt::AnchorLocationType(3), RvSt::AnchorLocationType(5),
                                              RvSt::AnchorLocationType(11), RvSt::AnchorLocationType(9),
                                              RvSt::AnchorLocationType(3)};
  for (const RvSt::AnchorLocationType corner : corners)
    frame->addVertexAt(frame->numVerts(), acadLocationPoint(corner), 0.0, -1.0, -1.0);
  entities.append(frame);
  return true;
}

bool RvDbProfileView::modelLabels(AcArray<void*>& entities, int hide) {
  assertWriteEnabled();
  const PvAlignmentContext context(this);
  if (context.failed()) return false;
  {
    RvGiWorldDraw collector;
    const AcDbObjectIdArray labels = mLabelSet->getLabelsArray();
    for (int i = 0; i < labels.length(); ++i) {
      AcDbObjectPointer<RvDbLabel> label(labels[i], AcDb::kForWrite);
      if (label.openStatus() != Acad::eOk) continue;
      // The label generates its graphics for this view as when it draws itself.
      label->worldDraw(&collector);
      if (hide != 0) label->setVisibility(AcDb::kInvisible);
    }
    collector.entityArray(entities);
  }
  RvDbProfileViewBandSet& bands = bandSet();
  const auto explodeBand = [&](RvRsProfileViewBand* band) {
    if (band == nullptr) return;
    RvGiWorldDraw collector;
    AcGePoint2dArray starts;
    AcGePoint2dArray ends;
    int marker = 1;
    band->worldDraw(&collector, marker, starts, ends);
    collector.entityArray(entities);
    if (hide != 0) band->setVisibility(false);
  };
  for (int i = 0; i < bands.bandBottomCount(); ++i) explodeBand(bands.bandBottomAt(i));
  for (int i = 0; i < bands.bandTopCount(); ++i) explodeBand(bands.bandTopAt(i));
  return true;
}

bool RvDbProfileView::model3d(AcArray<void*>& entities) const { return model2d(entities); }

bool RvDbProfileView::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  assertReadEnabled();
  ids.setLogicalLength(0);
  if (kind == kPvChildLabels) ids = mLabelSet->getLabelsArray();
  return !ids.isEmpty();
}

Acad::ErrorStatus RvDbProfileView::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray&) const {
  assertReadEnabled();
  if (gsSelectionMark <= 0) return Acad::eNotImplementedYet;
  if (gsSelectionMark > kPvSignMarkerFloor) return Acad::eOk;
  if (mF.segmentStartPoints.isEmpty() || mF.segmentStartPoints.length() != mF.segmentEndPoints.length() ||
      gsSelectionMark > mF.segmentStartPoints.length())
    return Acad::eNotImplementedYet;
  const int index = static_cast<int>(gsSelectionMark - 1);
  const AcGeLineSeg2d segment(mF.segmentStartPoints[index], mF.segmentEndPoints[index]);
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
      snapPoints.append(pvAt0(segment.startPoint()));
      snapPoints.append(pvAt0(segment.endPoint()));
      return Acad::eOk;
    case AcDb::kOsModeMid: snapPoints.append(pvAt0(segment.midPoint())); return Acad::eOk;
    case AcDb::kOsModeIns: snapPoints.append(AcGePoint3d(mF.position.x, mF.position.y, 0.0)); return Acad::eOk;
    case AcDb::kOsModePerp: {
      if (segment.startPoint().isEqualTo(segment.endPoint())) return Acad::eOk;
      const AcGeLine2d line(segment.startPoint(), segment.endPoint());
      snapPoints.append(pvAt0(line.closestPointTo(AcGePoint2d(lastPoint.x, lastPoint.y))));
      return Acad::eOk;
    }
    case AcDb::kOsModeNear:
      snapPoints.append(pvAt0(segment.closestPointTo(AcGePoint2d(pickPoint.x, pickPoint.y))));
      return Acad::eOk;
    default: return Acad::eNotImplementedYet;
  }
}

Acad::ErrorStatus RvDbProfileView::intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType,
                                                    const AcGePlane* plane, AcGePoint3dArray& points,
                                                    Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  if (entity == nullptr) return Acad::eNullEntityPointer;
  if (thisGsMarker <= 0 || otherGsMarker <= 0 || thisGsMarker > segmentCount()) return Acad::eNotImplementedYet;
  const int picked = static_cast<int>(thisGsMarker - 1);
  const AcGeLineSeg2d own(segmentStartAt(picked), segmentEndAt(picked));
  AcGePoint3dArray chain;
  chain.append(pvAt0(own.startPoint()));
  chain.append(pvAt0(own.endPoint()));
  bool handled = false;
  const Acad::ErrorStatus es = rvview::intersectChainByClass(chain, entity, intType, plane, points, handled);
  if (handled || es != Acad::eOk) return es;
  if (entity != this) return Acad::eOk;
  for (int i = 0; i < segmentCount(); ++i) {
    if (i == picked) continue;
    const AcGeLineSeg2d other(segmentStartAt(i), segmentEndAt(i));
    AcGePoint2d crossing;
    if (own.intersectWith(other, crossing, AcGeContext::gTol)) points.append(pvAt0(crossing));
  }
  return Acad::eOk;
}

void RvDbProfileView::linkToOwners(bool attach) {
  // The alignment's own reactor stays out of this change.
  rvagSetAlignmentRactorActive(false);
  if (RvDbAlignment* align = nullptr; acdbOpenObject(align, mF.alignmentId, AcDb::kForWrite, true) == Acad::eOk) {
    if (attach) align->viewAppend(objectId());
    else align->viewRemove(objectId());
    align->close();
  }
  rvagSetAlignmentRactorActive(true);
  RvPfReactorSwitchOff profileOff(RvPfReactorSwitchOff::kProfile);
  for (int i = 0; i < mF.profileIds.length(); ++i) {
    AcDbObjectPointer<RvDbProfile> profile(mF.profileIds[i], AcDb::kForWrite, true);
    if (profile.openStatus() != Acad::eOk) continue;
    if (!attach) {
      profile->viewRemove(objectId());
      continue;
    }
    // Back into the profile's list with a fresh override record of the standard
    // style.
    profile->viewAppend(objectId());
  }
}

Acad::ErrorStatus RvDbProfileView::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbBaseView::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (!isOwnerErase()) linkToOwners(!erasing);
  for (int i = 0; i < mF.entityIds.length(); ++i) {
    AcDbObjectPointer<RvDbProfileEntity> segment(mF.entityIds[i], AcDb::kForWrite, true);
    if (segment.openStatus() != Acad::eOk) continue;
    segment->setErasedByOwnerView(true);
    segment->erase(erasing);
    segment->setErasedByOwnerView(false);
  }
  // Only labels that name this view as their owner: a copy shares the label ids
  // of its original.
  const AcDbObjectIdArray labels = mLabelSet->getLabelsArray();
  for (int i = 0; i < labels.length(); ++i) {
    AcDbObjectPointer<AcDbEntity> label(labels[i], AcDb::kForWrite, true);
    if (label.openStatus() != Acad::eOk) continue;
    const auto* labeling = RvDbLabeling::cast(label.object());
    if (labeling != nullptr && !labeling->labeledObject().isNull() && labeling->labeledObject() != objectId()) continue;
    auto* owned = RvDbEntity::cast(label.object());
    if (owned != nullptr) owned->setOwnerErase(true);
    label->erase(erasing);
    if (owned != nullptr) owned->setOwnerErase(false);
  }
  return Acad::eOk;
}
