// Editing a geological section on screen: grips on its free nodes and on the boundaries between the
// layers of its borehole columns in every view that shows it, their moves through the numerics, the
// write-back of dragged layer thicknesses to the borehole, and the object snaps of its boundary lines.
#include <cmath>
#include <cstdlib>

#include "RvDbBaseView.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySite.h"
#include "RvGoExports.h"
#include "RvGoObjectManager.h"
#include "RvGoOpened.h"
#include "RvRsDisplayStyle.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "gelnsg2d.h"
#include "rvobServices.h"

// Static, so the mode is shared by all sections: the grip menu sets it, subGetGripPoints resets it
// to direct, and subMoveGripPointsAt reads it for thinning nodes, while lens nodes move directly
// whatever it holds.
RvDbGeologySection::ThinningMoveMode RvDbGeologySection::m_eThinningMoveMode = RvDbGeologySection::kThinningDirect;
// Set when a grip collection runs through to its end, so it points at the section that last
// offered grips. It is a bare pointer and owns nothing.
RvDbGeologySection* RvDbGeologySection::m_pStaticSection = nullptr;

namespace {

// The glyphs of the base module's grip drawing for column, thinning and lens nodes.
constexpr int kRvGoColumnGlyph = 6;
constexpr int kRvGoThinningGlyph = 5;
constexpr int kRvGoLensGlyph = 0;
// Boundary lines meeting at a free node from which on it is a thinning node.
constexpr int kRvGoThinningLines = 3;
constexpr double kRvGoPathTolerance = 1.0;

bool rvgoOnSegment(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  // A segment whose ends coincide has no direction to test against, so it is compared as a point.
  if (a.isEqualTo(b)) return a.isEqualTo(p);
  return AcGeLineSeg2d(a, b).isOn(p);
}

}  // namespace

// A node without a borehole is classed by geometry: the boundary lines passing through its
// position are counted, including a line that merely runs through it. Two lines make a lens node,
// three or more a thinning node. A borehole node also gets its boundary number; number stays -1
// for free nodes and for nodes outside the columns' ranges.
RvDbGeologySection::SectionPointLocation RvDbGeologySection::sectionPointLocation(const RvRsGeologySectionPoint& node,
                                                                                  int& number) const {
  number = -1;
  if (node.boreholeId().isNull()) {
    const AcGeIntArray& starts = mSets[0].lineStarts;
    const AcGeIntArray& ends = mSets[0].lineEnds;
    int lines = 0;
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
      // A start entry may carry a sign, which is dropped to get the node's position; the end entry
      // is used as it is.
      const RvRsGeologySectionPoint* a = nodeAtPosition(std::abs(starts[i]));
      const RvRsGeologySectionPoint* b = nodeAtPosition(ends[i]);
      if (a != nullptr && b != nullptr && rvgoOnSegment(a->position(), b->position(), node.position())) ++lines;
    }
    return lines < kRvGoThinningLines ? kLocationLens : kLocationThinning;
  }
  const int n = node.number();
  for (const ContentsList& column : mTables.contents) {
    // The node number runs one behind the column's first and last. With first 5 and last 8, nodes
    // 4 to 7 get the numbers 0 to 3: 0 is the head of the column, and k the boundary below layer
    // k.
    if (n + 1 >= column.first && n < column.last) number = n - column.first + 1;
  }
  return kLocationBorehole;
}

// Takes ownership of the record: mGrips keeps and frees it, while the grip carries a bare pointer
// to it as application data. The record must therefore stay in mGrips for as long as the grip is
// in use.
void RvDbGeologySection::grip_create(AcDbGripDataPtrArray& grips, const AcGePoint3d& point,
                                     SectionGripInfo* record) const {
  auto* grip = new AcDbGripData(point, record);
  grip->setWorldDraw(&grip_worldDraw);
  grip->setToolTipFunc(&grip_toolTipFunc);
  grips.append(grip);
  mGrips.emplace_back(record);
}

bool RvDbGeologySection::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                                        AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint,
                                        double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const SectionGripInfo*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  int glyph = 0;
  switch (record->kind) {
    case kGripColumnNode: glyph = kRvGoColumnGlyph; break;
    case kGripThinningNode: glyph = kRvGoThinningGlyph; break;
    case kGripLensNode: glyph = kRvGoLensGlyph; break;
    default: return true;
  }
  return rvobGripWorldDraw(glyph, grip, worldDraw, entityId, type, imageGripPoint, gripSize, AcGeVector2d::kXAxis);
}

const ACHAR* RvDbGeologySection::grip_toolTipFunc(AcDbGripData*) { return nullptr; }

void RvDbGeologySection::grip_contextMenuItemIndexFunc(unsigned int index) {
  // The menu index is one higher than the mode, so index 2 selects mode value 1; index 0 leaves
  // the mode unchanged.
  if (index != 0) m_eThinningMoveMode = static_cast<ThinningMoveMode>(index - 1);
}

// Offers one grip for each node and view where the style shows that kind of node and the point
// falls within the view's frame. Without a visible element border there are no boundary lines to
// edit, so no grips are offered.
Acad::ErrorStatus RvDbGeologySection::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                       int) const {
  assertReadEnabled();
  m_eThinningMoveMode = kThinningDirect;
  rvgo::Opened<RvDbGeologySectionStyle> style(styleId());
  if (!style) return Acad::eNotImplementedYet;
  const RvRsDisplayStyle* border = style->display2dElementBorder();
  if (border == nullptr || !border->visible()) return Acad::eNotImplementedYet;
  AcDbObjectIdArray viewIds;
  {
    rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
    if (!data) return Acad::eNotImplementedYet;
    data->sampleObjectViewArray(viewIds);
  }
  // The caller's array may already hold grips; those below this index are not touched by the
  // clean-up further down.
  const int firstGrip = grips.length();
  for (int i = 0; i < viewIds.length(); ++i) {
    rvgo::Opened<RvDbBaseView> view(viewIds[i]);
    if (!view) continue;
    if (view->useFaults()) {
      // Grips are not offered in views split by faults; none of this collection stays behind.
      for (int g = grips.length() - 1; g >= firstGrip; --g) {
        // The record's address is read before the grip is deleted, since it is the key to the
        // owning entry in mGrips. Going backwards keeps the indexes still to be visited valid
        // after each removal.
        const void* record = grips[g]->appData();
        delete grips[g];
        grips.removeAt(g);
        for (auto it = mGrips.begin(); it != mGrips.end(); ++it) {
          if (it->get() == record) {
            mGrips.erase(it);
            break;
          }
        }
      }
      return Acad::eNotImplementedYet;
    }
    const AcGeBoundBlock2d bound = view->acadBound();
    // The view gets the ground profile before its geology transform is used; subMoveGripPointsAt
    // keeps the same order, so both place a node alike.
    view->setGeologyTopProfile(mTables.surfaceBorder);
    for (int j = 0; j < static_cast<int>(mSets[0].points.size()); ++j) {
      const RvRsGeologySectionPoint& node = *mSets[0].points[j];
      int boundary = -1;
      // Held by a unique pointer until grip_create takes it over, so that each continue below
      // frees the record of a node that gets no grip.
      auto record = std::make_unique<SectionGripInfo>();
      switch (sectionPointLocation(node, boundary)) {
        case kLocationThinning:
          if (!style->showGripThinning()) continue;
          record->kind = kGripThinningNode;
          break;
        case kLocationLens:
          if (!style->showGripThinningLens()) continue;
          record->kind = kGripLensNode;
          break;
        case kLocationBorehole:
          // Number 0 is the head of the column and -1 a node outside its range; neither is a
          // boundary under a layer, so there is no thickness to drag.
          if (!style->showGripBoreholeElement() || boundary < 1) continue;
          record->kind = kGripColumnNode;
          record->boundaryNumber = boundary;
          break;
      }
      // Both are plain indexes, into the sampled view list and into the points of set 0.
      // subMoveGripPointsAt looks them up again, so neither order may change between the two
      // calls.
      record->viewIndex = i;
      record->nodeIndex = j;
      const AcGePoint3d point = view->transToAcadForGeology(node.position());
      if (!bound.contains(AcGePoint2d(point.x, point.y))) continue;
      grip_create(grips, point, record.release());
    }
  }
  m_pStaticSection = const_cast<RvDbGeologySection*>(this);
  return Acad::eOk;
}

void RvDbGeologySection::subGripStatus(AcDb::GripStat status) {
  // The grips hold bare pointers to these records, so the records are freed at the moment the
  // grips themselves go.
  if (status == AcDb::kGripsToBeDeleted) mGrips.clear();
}

// An aborted drag has to bring back the undragged picture, so the section views are updated and,
// if the section is open for write, its graphics are marked as changed.
void RvDbGeologySection::dragStatus(const AcDb::DragStat status) {
  if (status != AcDb::kDragAbort) return;
  RvGoObjectManager().updateObjects(RvGo::kObjectSectionView, database());
  if (isWriteEnabled()) recordGraphicsModified(true);
}

// Moves a single grip; several at once are refused. The node goes from section to drawing
// coordinates, takes the offset there and is transformed back, because the offset is given in
// drawing units. A target outside the view's frame leaves the section as it was and still returns
// eOk.
Acad::ErrorStatus RvDbGeologySection::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                          const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  if (gripAppData.length() > 1) return Acad::eNotImplementedYet;
  rvgo::Opened<RvDbGeologySectionStyle> style(styleId());
  if (!style) return Acad::eOk;
  AcDbObjectIdArray viewIds;
  {
    rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
    if (!data) return Acad::eNotImplementedYet;
    data->sampleObjectViewArray(viewIds);
  }
  if (gripAppData.isEmpty()) {
    createAquiferBorder();
    return Acad::eOk;
  }
  const auto* record = static_cast<const SectionGripInfo*>(gripAppData[0]);
  RvRsGeologySectionPoint* node = record != nullptr ? pointAt(record->nodeIndex, RvGo::kSectionDrawMode0) : nullptr;
  // The view list is sampled anew here, so the index stored with the grip is checked against its
  // present length.
  if (node != nullptr && record->viewIndex >= 0 && record->viewIndex < viewIds.length()) {
    AcGePoint2d to;
    bool inside = false;
    // Copied before the move, because moveFreeNode finds the node in the numerics by its old
    // coordinates and not by an index.
    const AcGePoint2d from = node->position();
    {
      rvgo::Opened<RvDbBaseView> view(viewIds[record->viewIndex]);
      if (view) {
        view->setGeologyTopProfile(mTables.surfaceBorder);
        const AcGePoint3d moved = view->transToAcadForGeology(from) + offset;
        to = view->transToViewForGeology(moved);
        inside = view->acadBound().contains(AcGePoint2d(moved.x, moved.y));
        if (!inside) return Acad::eOk;
      }
    }
    if (inside) {
      switch (record->kind) {
        case kGripLensNode: moveFreeNode(from, to, kThinningDirect); break;
        case kGripThinningNode: moveFreeNode(from, to, m_eThinningMoveMode); break;
        // Just the height is passed on, so a boundary stays on its borehole however far the cursor
        // strays sideways.
        case kGripColumnNode: moveColumnNode(*node, record->boundaryNumber, to.y); break;
        default: break;
      }
    }
  }
  createAquiferBorder();
  return Acad::eOk;
}

// Works on copies of the positions and line lists. When the numerics return anything but 0 the
// method leaves before the write-back, so nodes and lines stay consistent with each other. On
// success the lists and positions are stored first and the polygons are then rebuilt from them.
void RvDbGeologySection::moveFreeNode(const AcGePoint2d& from, const AcGePoint2d& to, int mode) {
  AcGePoint2dArray positions;
  getPointCoordiante(positions, RvGo::kSectionDrawMode0);
  AcGeIntArray starts = mSets[0].lineStarts;
  AcGeIntArray ends = mSets[0].lineEnds;
  if (mode == kThinningDirect) {
    if (RvGeGeology::math_MoveSectionPoint(positions, mTables.contents, from, to, starts, ends) != 0) return;
  } else if (mode == kThinningPath || mode == kThinningPathAlternate) {
    // In the path modes the node may move just along an admissible polyline: the numerics supply
    // it, the target is projected onto it, and the node slides to that projection. The polyline is
    // also kept in mDragOutline for the drag preview.
    AcGeIntArray path, second;
    if (RvGeGeology::math_getAdmissibleMovementPolyline(positions, mTables.contents, starts, ends,
                                                        mTables.fragmentDescription, from, path, second,
                                                        kRvGoPathTolerance, mode) != 0) {
      return;
    }
    mDragOutline.setLogicalLength(0);
    AcDbPolyline polyline;
    for (int entry : path) {
      // Path entries are signed positions counted from one: -4 means position 4, which is
      // positions[3]. Zero and entries past the end are skipped.
      const int position = std::abs(entry);
      if (position < 1 || position > positions.length()) continue;
      mDragOutline.append(positions[position - 1]);
      polyline.addVertexAt(polyline.numVerts(), positions[position - 1], 0.0, -1.0, -1.0);
    }
    AcGePoint3d closest;
    if (polyline.getClosestPointTo(AcGePoint3d(to.x, to.y, 0.0), closest, false) != Acad::eOk) return;
    if (RvGeGeology::math_SlideNode(positions, mTables.contents, starts, ends, path, second,
                                    AcGePoint2d(closest.x, closest.y)) != 0) {
      return;
    }
  } else {
    return;
  }
  mSets[0].lineStarts = starts;
  mSets[0].lineEnds = ends;
  syncPoint(positions);
  createPolygon();
}

// Changes neither section nor borehole; it notes the new thicknesses for transformExtendedData to
// apply. The lists are emptied first, so an inadmissible height leaves no values from an earlier
// step.
void RvDbGeologySection::moveColumnNode(const RvRsGeologySectionPoint& node, int boundary, double elevation) {
  mBoreholeElementDraging = true;
  mDragElements.setLogicalLength(0);
  mDragThicknesses.setLogicalLength(0);
  rvgo::Opened<RvDbGeologyBorehole> borehole(node.boreholeId());
  if (!borehole) return;
  mDragBoreholeId = node.boreholeId();
  const int layers = borehole->elementCount();
  // Here k counts layers from one, as boundaries do, while elementAt and the recorded indexes
  // count from zero.
  auto top = [&borehole](int k) { return borehole->elementAt(k - 1)->elevationUpperAbsolute(); };
  auto bottom = [&borehole, &top](int k) { return top(k) - borehole->elementAt(k - 1)->power(); };
  auto record = [this](int index, double thickness) {
    mDragElements.append(index);
    mDragThicknesses.append(thickness);
  };
  if (boundary < 1 || boundary > layers) return;
  // The lowest boundary has no layer beneath it, so the last layer alone grows or shrinks and the
  // column's total changes with it.
  if (boundary == layers) {
    if (top(layers) > elevation) record(layers - 1, top(layers) - elevation);
    return;
  }
  // The strict comparisons keep both thicknesses above zero. With layer 1 from 100 to 96 and layer
  // 2 from 96 to 90, dragging boundary 1 to 94 records 6 and 4; their sum stays 10, so the layers
  // below do not shift.
  if (elevation > bottom(boundary + 1) && top(boundary) > elevation) {
    record(boundary - 1, top(boundary) - elevation);
    record(boundary, elevation - bottom(boundary + 1));
  }
}

bool RvDbGeologySection::isBoreholeElementDraging() const {
  assertReadEnabled();
  return mBoreholeElementDraging;
}
// Either value discards the recorded borehole and thicknesses, so transformExtendedData has to run
// before this is called to end a drag.
void RvDbGeologySection::setBoreholeElementDraging(bool dragging) {
  assertWriteEnabled();
  mBoreholeElementDraging = dragging;
  mDragBoreholeId = AcDbObjectId::kNull;
  mDragElements.setLogicalLength(0);
  mDragThicknesses.setLogicalLength(0);
}
AcDbObjectId RvDbGeologySection::dragBoreholeId() const {
  assertReadEnabled();
  return mDragBoreholeId;
}
AcGeIntArray RvDbGeologySection::dragElements() const {
  assertReadEnabled();
  return mDragElements;
}
AcGeDoubleArray RvDbGeologySection::dragThicknesses() const {
  assertReadEnabled();
  return mDragThicknesses;
}

// Writes the dragged thicknesses to the borehole, then has the site analysed and last the section,
// each step building on the one before.
void RvDbGeologySection::transformExtendedData() {
  assertWriteEnabled();
  AcDbObjectId siteId;
  {
    const int was = rvgoIsRactorActive();
    // Reactors are switched off while the borehole changes, and the earlier state, rather than
    // plain on, is put back afterwards.
    rvgoSetRactorActive(0);
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(mDragBoreholeId, AcDb::kForWrite);
    if (borehole.openStatus() == Acad::eOk) {
      for (int k = 0; k < mDragElements.length() && k < mDragThicknesses.length(); ++k) {
        if (RvRsGeologyBoreholeElement* layer = borehole->elementAt(mDragElements[k])) {
          layer->setPower(mDragThicknesses[k]);
        }
      }
      borehole->aquiferValidate();
      siteId = borehole->geologySiteId();
      // Closed by hand, because the pointer's own destructor would run after the reactors are
      // active again, and closing is what sends out the change notices.
      borehole.close();
    }
    rvgoSetRactorActive(was);
  }
  // Null when the borehole did not open or belongs to no site; there is then nothing to analyse.
  if (siteId.isNull()) return;
  {
    AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
    if (site.openStatus() != Acad::eOk) return;
    site->analysis();
  }
  if (analysis(true)) createPolygon();
}

Acad::ErrorStatus RvDbGeologySection::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                        AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcDbObjectIdArray viewIds;
  {
    rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
    if (!data) return Acad::eNotImplementedYet;
    data->sampleObjectViewArray(viewIds);
  }
  const AcGeIntArray& starts = mSets[0].lineStarts;
  const AcGeIntArray& ends = mSets[0].lineEnds;
  for (const AcDbObjectId& viewId : viewIds) {
    rvgo::Opened<RvDbBaseView> view(viewId);
    if (!view || !view->acadBound().contains(AcGePoint2d(pickPoint.x, pickPoint.y))) continue;
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
      const RvRsGeologySectionPoint* a = nodeAtPosition(std::abs(starts[i]));
      const RvRsGeologySectionPoint* b = nodeAtPosition(ends[i]);
      if (a == nullptr || b == nullptr) continue;
      // A temporary line in drawing coordinates lets the platform's own line snaps do the work for
      // each snap mode; the points found add up in snapPoints over lines and views.
      AcDbLine line(view->transToAcadForGeology(a->position()), view->transToAcadForGeology(b->position()));
      line.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
  }
  return Acad::eOk;
}
