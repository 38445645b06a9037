// The drawing of a design section: its elements inside every section view of its sample line (in plan
// views) and in its own section plane, each element under a graphics marker recorded in the marker
// table; the subassemblies behind the markers as subentities; extents, object snaps and the label
// anchors of the assembly title.
#include <algorithm>

#include "RvCrRedViewFrame.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "acgi.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymutl.h"
#include "gemat3d.h"
#include "rvcrRedSectionPoints.h"
#include "rvdbEntities.h"

namespace {

// The first graphics marker of a drawing pass lies this far beyond the last one used.
constexpr int kDrawMarkerStep = 2;
// The box of the drawing in the first section view is widened by this many drawing units on each side.
constexpr double kDrawExtentsMargin = 5.0;

// The applied assembly a design section draws from while it is drawn inside a section view is a copy
// scaled to the view, so that the stored points never move (the section is open for read only); the
// section holds it for the time of that view's drawing.
class RedDrawnCopyScope {
public:
  // Points the section's own member at the copy, so that drawnAssembly() returns the copy until
  // the scope ends. The copy is only borrowed: it must be declared before the scope object, so
  // that the pointer is reset before the copy is destroyed.
  RedDrawnCopyScope(const RvRsAppliedAssembly*& held, const RvRsAppliedAssembly* copy) : mHeld(held) { held = copy; }
  // Resets to null and not to the previous pointer, so these scopes must not be nested.
  ~RedDrawnCopyScope() { mHeld = nullptr; }
  RedDrawnCopyScope(const RedDrawnCopyScope&) = delete;
  RedDrawnCopyScope& operator=(const RedDrawnCopyScope&) = delete;

private:
  const RvRsAppliedAssembly*& mHeld;
};

// The section views of the sample line in stored order; false when the line does not open.
bool drawSectionViews(const AcDbObjectId& lineId, AcDbObjectIdArray& views) {
  // The smart pointer closes the line on return, so it is not held open while the views are drawn.
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return false;
  line->viewGetObjectIdArray(views, false);
  return true;
}

// Elements without an owning subassembly share the null id and so form one group in the marker
// table.
AcDbObjectId drawSubassemblyIdOf(const RvRsAppliedSubassembly* applied) {
  return applied != nullptr ? applied->idBaseSubassembly() : AcDbObjectId::kNull;
}

}  // namespace

// Chooses between the view-scaled copy and the stored points. drawAll and acadLocationPoint read
// through it, so that elements and label anchors agree on the scale; extents, snaps and grips
// start from appliedAssembly() and convert its points themselves.
const RvRsAppliedAssembly& RvDbRedSection::drawnAssembly() const {
  return mDrawnCopy != nullptr ? *mDrawnCopy : appliedAssembly();
}

// In a plan view the section is drawn once for each usable section view; the drawing in its own
// plane follows whatever the view direction. kFalse makes AutoCAD go on to subViewportDraw, which
// draws nothing, so a sample line that does not open leaves the section invisible.
Adesk::Boolean RvDbRedSection::subWorldDraw(AcGiWorldDraw* draw) {
  assertReadEnabled();
  AcDbObjectIdArray views;
  if (!drawSectionViews(sampleLineId(), views)) return Adesk::kFalse;
  // Numbers start anew with each world draw and run on through its drawAll passes, so that two
  // views, or a view and the plane, do not share a marker.
  mMarkerCounter = 0;
  if (draw == nullptr) return Adesk::kTrue;
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId(), AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return Adesk::kTrue;
  AcDbObjectPointer<RvDbCorridorCodeStyleSet> styleSet(corridorStyleSet(), AcDb::kForRead);
  if (styleSet.openStatus() != Acad::eOk) return Adesk::kTrue;
  const int dragging = draw->isDragging() ? 1 : 0;
  if (rvutIsPlanView(draw)) {
    for (const AcDbObjectId& viewId : views) {
      AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
      if (view.openStatus() != Acad::eOk) continue;
      const RvCrRedViewFrame frame(*view, originPoint().z);
      // A view whose scales are not positive would flatten the section, and its labels divide by the
      // scales: nothing is drawn in it.
      if (!frame.hasUsableScales()) continue;
      // These members outlive the loop: the base grip is placed and its drag converted with them.
      // With several views they keep the values of the last one drawn.
      mInsertionPoint = frame.insertionPoint();
      mViewScaleHorizontal = frame.horizontal;
      mViewScaleVertical = frame.vertical;
      // A fresh copy for each view, because the scales differ between views and scaling one copy
      // again would multiply them. transformBy takes the vertical scale before the horizontal one.
      RvRsAppliedAssembly scaled(appliedAssembly());
      scaled.transformBy(AcGeMatrix3d::kIdentity, frame.vertical, frame.horizontal);
      const RedDrawnCopyScope drawn(mDrawnCopy, &scaled);
      // The copy already carries the scales, so a translation is enough. With the insertion point
      // at (200, 80) and scales of 1 horizontal and 10 vertical, offset 3 and elevation 2 are
      // drawn at (203, 100).
      draw->geometry().pushModelTransform(
          AcGeMatrix3d::translation(AcGeVector3d(mInsertionPoint.x, mInsertionPoint.y, 0.0)));
      drawAll(styleSet.object(), draw, view.object(), dragging);
      AcDbObjectPointer<RvDbCorridorAssemblyStyle> style(assembly->styleId(), AcDb::kForRead);
      // The title must be drawn before this block ends: only until then does acadLocationPoint
      // measure the scaled copy, and only until the pop does the view's transform apply. A style
      // that does not open costs just the title.
      if (style.openStatus() == Acad::eOk) style->drawTitleInRedSetion(draw, assembly.object(), this, view.object());
      draw->geometry().popModelTransform();
    }
  }
  // Before its first calculation a design section has no plane to stand in.
  if (!mPlaneNormal.isZeroLength()) {
    // The right-hand matrix acts first: it lays section coordinates into the plane through the
    // world origin, and the translation then moves them to the origin point. No copy is held any
    // more, so the stored points are drawn unscaled.
    draw->geometry().pushModelTransform(AcGeMatrix3d::translation(originPoint().asVector()) *
                                        AcGeMatrix3d::planeToWorld(mPlaneNormal));
    drawAll(styleSet.object(), draw, nullptr, dragging);
    draw->geometry().popModelTransform();
  }
  return Adesk::kTrue;
}

void RvDbRedSection::subViewportDraw(AcGiViewportDraw*) {}

// One pass over the elements of drawnAssembly(). A null view stands for the section's own plane,
// and its markers are recorded with a null view id.
void RvDbRedSection::drawAll(RvDbCorridorCodeStyleSet* styleSet, AcGiWorldDraw* draw, RvDbSectionView* view,
                             int dragging) {
  if (styleSet == nullptr || draw == nullptr) return;
  const RvRsAppliedAssembly& applied = drawnAssembly();
  const AcDbObjectId viewId = view != nullptr ? view->objectId() : AcDbObjectId::kNull;
  // The counter holds the last marker used, and mark() raises the number before using it, hence
  // the minus one. From counter 0 the start is 1 and the first element gets 2; after a last marker
  // of 9 the next pass begins with 11.
  int marker = mMarkerCounter + kDrawMarkerStep - 1;
  const auto mark = [&](RvCr::SubassemblyElementType type, const RvRsAppliedSubassembly* owner, int number) {
    ++marker;
    // The marker is a trait that applies to geometry drawn after it, so mark() has to come before
    // the element's draw call.
    draw->subEntityTraits().setSelectionMarker(marker);
    mMarkers[marker] = GsMarkerData{marker, type, drawSubassemblyIdOf(owner), viewId, number};
    mMarkerCounter = marker;
  };
  AcArray<RvRsCorridorLink*> links;
  AcArray<RvRsCorridorPoint*> points;
  applied.getLinks(links);
  applied.getPoints(points);
  // While dragging, shapes are left out and the rest is drawn in simple form. Markers are still
  // recorded, but an element's number differs from that of a full drawing, where the shapes are
  // numbered first.
  if (dragging != 0) {
    for (RvRsCorridorLink* link : links) {
      mark(RvCr::kElementLink, link->ownerAppliedSubassembly(), link->number());
      styleSet->drawSimpleLink(draw, this, link);
    }
    for (RvRsCorridorPoint* point : points) {
      mark(RvCr::kElementPoint, point->ownerAppliedSubassembly(), point->number());
      styleSet->drawSimplePoint(draw, this, point);
    }
    return;
  }
  AcArray<RvRsCorridorShape*> shapes;
  applied.getShapes(shapes);
  // Shapes go first so that the links and points drawn later are not covered by their fills.
  for (RvRsCorridorShape* shape : shapes) {
    mark(RvCr::kElementShape, shape->ownerAppliedSubassembly(), shape->number());
    styleSet->drawSingleShape(draw, this, AcGePoint2d::kOrigin, shape, view);
  }
  for (RvRsCorridorLink* link : links) {
    mark(RvCr::kElementLink, link->ownerAppliedSubassembly(), link->number());
    styleSet->drawSingleLink(draw, this, AcGePoint2d::kOrigin, link, view);
  }
  for (RvRsCorridorPoint* point : points) {
    mark(RvCr::kElementPoint, point->ownerAppliedSubassembly(), point->number());
    styleSet->drawSinglePoint(draw, this, AcGePoint2d::kOrigin, point, view);
  }
}

// Covers the link ends in the first section view only. When there is no view, no link end or no
// open assembly, the result is still eOk and the extents stay as the caller passed them.
Acad::ErrorStatus RvDbRedSection::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcArray<RvRsCorridorLink*> links;
  appliedAssembly().getLinks(links);
  const AcArray<AcGePoint2d> ends = rvcrRedLinkEndsByOffset(links);
  AcDbObjectIdArray views;
  if (!drawSectionViews(sampleLineId(), views) || views.isEmpty()) return Acad::eOk;
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId(), AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return Acad::eOk;
  RvCrRedViewFrame frame;
  if (ends.isEmpty() || !frame.read(views[0], originPoint().z)) return Acad::eOk;
  // Both corners start from a real end, which the empty check above guarantees; starting from zero
  // would pull the drawing origin into the box.
  AcGePoint2d low = frame.toView(ends[0].x, ends[0].y), high = low;
  for (const AcGePoint2d& end : ends) {
    const AcGePoint2d at = frame.toView(end.x, end.y);
    low.set(std::min(low.x, at.x), std::min(low.y, at.y));
    high.set(std::max(high.x, at.x), std::max(high.y, at.y));
  }
  // Upper left and lower right corners are enough for a box. Link ends between (10, 20) and (30,
  // 40) give (5, 45) and (35, 15).
  extents.addPoint(AcGePoint3d(low.x - kDrawExtentsMargin, high.y + kDrawExtentsMargin, 0.0));
  extents.addPoint(AcGePoint3d(high.x + kDrawExtentsMargin, low.y - kDrawExtentsMargin, 0.0));
  return Acad::eOk;
}

// Offers the snaps of every link with two end points, first in each readable section view and then
// in the section's own plane. With no views the method returns before the plane is reached.
Acad::ErrorStatus RvDbRedSection::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcDbObjectIdArray views;
  if (!drawSectionViews(sampleLineId(), views) || views.isEmpty()) return Acad::eOk;
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId(), AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return Acad::eOk;
  AcArray<RvRsCorridorLink*> links;
  appliedAssembly().getLinks(links);
  const auto snapOn = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
    // A temporary line that is never added to the database works out the snaps for the requested
    // mode, so no snap geometry is written here.
    AcDbLine line(from, to);
    AcGePoint3dArray linePoints;
    AcDbIntArray lineIds;
    line.getOsnapPoints(mode, marker, pickPoint, lastPoint, viewXform, linePoints, lineIds);
    snapPoints.append(linePoints);
    geomIds.append(lineIds);
  };
  for (const AcDbObjectId& viewId : views) {
    RvCrRedViewFrame frame;
    if (!frame.read(viewId, originPoint().z)) continue;
    for (const RvRsCorridorLink* link : links) {
      const RvRsCorridorPoint* a = link->startPoint();
      const RvRsCorridorPoint* b = link->endPoint();
      if (a == nullptr || b == nullptr) continue;
      snapOn(frame.toView(a->offset(), a->elevation(), a->station()),
             frame.toView(b->offset(), b->elevation(), b->station()));
    }
  }
  AcGeMatrix3d matrix;
  // Without a matrix the snaps already collected in the views are still returned.
  if (!getTransformMatrix(matrix)) return Acad::eOk;
  for (const RvRsCorridorLink* link : links) {
    if (link->startPoint() == nullptr || link->endPoint() == nullptr) continue;
    snapOn(link->startPoint()->asPoint3d().transformBy(matrix), link->endPoint()->asPoint3d().transformBy(matrix));
  }
  return Acad::eOk;
}

// Relies on the marker table that drawAll fills, so a section that was never drawn has no
// subentities. The outputs are cleared first, so that each error return leaves the caller with an
// empty result.
Acad::ErrorStatus RvDbRedSection::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                              const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                              AcDbFullSubentPath*& paths, int numInserts,
                                                              AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  numPaths = 0;
  paths = nullptr;
  if (entAndInsertStack == nullptr && numInserts == 0 && !ownerId().isNull()) {
    // Subentities are offered only where the design section is drawn directly: in model or paper space.
    AcDbDatabase* db = database();
    if (db == nullptr ||
        (ownerId() != acdbSymUtil()->blockModelSpaceId(db) && ownerId() != acdbSymUtil()->blockPaperSpaceId(db)))
      return Acad::eInvalidInput;
  }
  if (type != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  const auto found = mMarkers.find(static_cast<int>(marker));
  if (found == mMarkers.end()) return Acad::eInvalidInput;
  // The whole subassembly is one subentity: every element of it, in every view and in the plane.
  const AcDbObjectId subassembly = found->second.subassemblyId;
  AcArray<int> markers;
  for (const auto& [key, entry] : mMarkers) {
    if (entry.subassemblyId == subassembly) markers.append(key);
  }
  // The caller takes over this array and frees it. It has at least one entry, since the picked
  // marker matches its own subassembly.
  paths = new AcDbFullSubentPath[markers.length()];
  for (int i = 0; i < markers.length(); ++i)
    paths[i] = AcDbFullSubentPath(objectId(), AcDbSubentId(desc(), markers[i]));
  numPaths = markers.length();
  return Acad::eOk;
}

// The reverse of the method above, which stores the marker as the subentity index; only that one
// marker is returned, not the whole subassembly.
Acad::ErrorStatus RvDbRedSection::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                              AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  if (path.subentId().type() != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

// Each marker of the subassembly needs its own path, in the views as well as in the plane. A null
// id highlights the elements without an owner.
void RvDbRedSection::highlightSubassembly(const AcDbObjectId& subassemblyId) const {
  assertReadEnabled();
  for (const auto& [key, entry] : mMarkers) {
    if (entry.subassemblyId != subassemblyId) continue;
    highlight(AcDbFullSubentPath(objectId(), AcDbSubentId(desc(), key)), false);
  }
}

// Inside a view's drawing scope the box is that of the scaled copy, otherwise that of the stored
// points. For a box from (-10, -2) to (6, 4), type 4 gives (-2, 4) and type 1 gives (0, 1). An
// assembly without points gives the origin.
AcGePoint2d RvDbRedSection::acadLocationPoint(RvSt::AnchorLocationType type) {
  AcGePoint2d low, high;
  if (rvcrRedPointExtents(drawnAssembly(), low, high) == 0) return AcGePoint2d::kOrigin;
  const double left = low.x, centre = (low.x + high.x) / 2.0, right = high.x;
  const double top = high.y, middle = (low.y + high.y) / 2.0, bottom = low.y;
  switch (static_cast<int>(type)) {
    // The first three anchors stand at offset zero, not at the middle of the box, which differs
    // when the section is wider on one side.
    case 0: return AcGePoint2d(0.0, top);
    case 1: return AcGePoint2d(0.0, middle);
    case 2: return AcGePoint2d(0.0, bottom);
    case 3: return AcGePoint2d(left, top);
    case 4: return AcGePoint2d(centre, top);
    case 5: return AcGePoint2d(right, top);
    case 6: return AcGePoint2d(left, middle);
    case 7: return AcGePoint2d(centre, middle);
    case 8: return AcGePoint2d(right, middle);
    case 9: return AcGePoint2d(left, bottom);
    case 10: return AcGePoint2d(centre, bottom);
    case 11: return AcGePoint2d(right, bottom);
    default: return AcGePoint2d::kOrigin;
  }
}
