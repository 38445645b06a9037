// How an alignment shows itself: its world drawing through the display style (solid line, elements
// under their selection markers with direction arrows, tangent extensions and PI crosses), object
// snaps, label subentities, highlighting and its geometric extents.
#include <algorithm>
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbAlignmentStyle.h"
#include "RvGeSpiral.h"
#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvdbEntities.h"
#include "rvutModule.h"

namespace rvagentitydraw {

// The marker of everything drawn after the elements.
constexpr Adesk::GsMarker kAfterElementsMarker = 2147483647;
// The smallest marker, never a label.
constexpr Adesk::GsMarker kNoLabelMarker = -2147483647 - 1;
// One arrow per element, 8.5 % of its length long and 1.2 % of it wide on each side.
constexpr int kArrowCount = 1;
constexpr double kArrowLengthPercent = 8.5;
constexpr double kArrowWidthPercent = 1.2;
// Sampling of curves for the solid line: even steps of one drawing unit.
constexpr double kCurveSampleStep = 1.0;
constexpr int kSampleCount = 10;
// Statuses of the subentity protocol.
constexpr auto kStatusFailure = Acad::eInvalidInput;
constexpr auto kStatusWrongType = Acad::eWrongSubentityType;
// Given by subGetGeomExtents for an alignment outside the current project.
constexpr auto kStatusOtherProject = static_cast<Acad::ErrorStatus>(1);

// The plan is two-dimensional, so everything drawn from it lies at elevation 0.
AcGePoint3d at3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// The component of the index for this drawing context, when it takes part in the drawing; then its
// traits are the current ones.
class Components {
public:
  // Made for a single drawing pass: whether the view is 2D is decided once here. The style is held
  // by reference and must stay open as long as this object is used.
  Components(const RvDbAlignmentStyle& style, AcGiWorldDraw* worldDraw, AcDbEntity* entity)
      : mStyle(style), mWorldDraw(worldDraw), mEntity(entity), mView2d(RvDbObjectStyle::isView2D(worldDraw)) {}

  bool visible(int index) const {
    RvRsDisplayStyle* component = at(index);
    return component != nullptr && component->visibleForDraw(mEntity);
  }
  // True with the component's traits set when it is visible.
  bool use(int index) const {
    // The traits stay in force until the next successful call, and a false return leaves the
    // former ones set. Each kind of geometry therefore asks again right before it is drawn.
    if (!visible(index)) return false;
    at(index)->setSubEntityTraits(mWorldDraw->subEntityTraits(), mEntity);
    return true;
  }

private:
  RvRsDisplayStyle* at(int index) const {
    return mView2d ? mStyle.displayStyle2dAt(index) : mStyle.displayStyle3dAt(index);
  }
  const RvDbAlignmentStyle& mStyle;
  AcGiWorldDraw* mWorldDraw;
  AcDbEntity* mEntity;
  bool mView2d;
};

// The solid line's points: tangents give their start points (the last one its end too), curves and
// spirals their samples without the last one unless they end the plan.
std::vector<AcGePoint3d> solidLinePoints(const RvRsAlignmentPlan& plan, double spiralStep) {
  // Each joint is written once, by the element that starts there. Tangent, curve, tangent gives
  // the first start point, the curve's samples without the last, then the second tangent's start
  // and end. Breaks add no points, so the line runs straight across them.
  std::vector<AcGePoint3d> points;
  const int count = plan.count();
  for (int k = 0; k < count; ++k) {
    const RvRsPlanEntity* element = plan.at(k);
    const bool last = k + 1 == count;
    const RvSt::PlanEntityType type = element->type();
    if (type == RvSt::kPlanEntityTangent) {
      points.push_back(at3d(element->startPoint(0)));
      if (last) points.push_back(at3d(element->endPoint(0)));
      continue;
    }
    if (type != RvSt::kPlanEntityCurve && type != RvSt::kPlanEntitySpiral) continue;
    AcGePoint2dArray samples;
    const double step = type == RvSt::kPlanEntityCurve ? kCurveSampleStep : spiralStep;
    element->getSamplePoints(samples, RvSt::kFixingStep, step, kSampleCount, 1);
    if (!last && !samples.isEmpty()) samples.removeLast();
    for (int i = 0; i < samples.length(); ++i) points.push_back(at3d(samples[i]));
  }
  return points;
}

void drawPolyline(AcGiWorldDraw* worldDraw, const std::vector<AcGePoint3d>& points) {
  // An empty plan or a single point gives no line to draw.
  if (points.size() < 2) return;
  worldDraw->geometry().polyline(Adesk::UInt32(points.size()), points.data());
}

void addVertex(AcDbPolyline& polyline, const AcGePoint2d& point, double bulge) {
  // Using the vertex count as index appends at the end; -1 for both widths is the host's own
  // default.
  polyline.addVertexAt(polyline.numVerts(), point, bulge, -1.0, -1.0);
}

void drawArrow(AcGiWorldDraw* worldDraw, const AcDbPolyline& polyline) {
  RvDbObjectStyle::worldDrawArrow(worldDraw, polyline, nullptr, kArrowCount, kArrowLengthPercent, kArrowWidthPercent);
}

// The arrow of one element along its own geometry.
void drawElementArrow(AcGiWorldDraw* worldDraw, const RvRsPlanEntity& element, Adesk::UInt32 segmentCount) {
  // Every kind is turned into a host curve so that the arrow can follow its shape: a line for a
  // tangent, a two-vertex polyline with a bulge for a curve, and a chain of chords for a spiral.
  switch (element.type()) {
    case RvSt::kPlanEntityTangent: {
      const AcDbLine line(at3d(element.startPoint(0)), at3d(element.endPoint(0)));
      RvDbObjectStyle::worldDrawArrow(worldDraw, line, nullptr, kArrowCount, kArrowLengthPercent, kArrowWidthPercent);
      return;
    }
    case RvSt::kPlanEntityCurve: {
      AcDbPolyline polyline;
      addVertex(polyline, element.startPoint(0), element.asCurve()->bulge());
      addVertex(polyline, element.endPoint(0), 0.0);
      drawArrow(worldDraw, polyline);
      return;
    }
    case RvSt::kPlanEntitySpiral: {
      RvGeSpiral spiral = element.asSpiral()->spiral();
      AcArray<AcGePoint3d> points;
      // The chord length is the spiral's length shared among the segments: 60 units with 20
      // segments gives steps of 3. If the spiral cannot be sampled, the element simply has no
      // arrow.
      if (spiral.math_getPolyline(element.length(0) / double(segmentCount), points) < 0) return;
      AcDbPolyline polyline;
      for (int i = 0; i < points.length(); ++i) addVertex(polyline, AcGePoint2d(points[i].x, points[i].y), 0.0);
      drawArrow(worldDraw, polyline);
      return;
    }
    default: return;
  }
}

// The component that draws an element kind, -1 for kinds the alignment does not draw.
int elementComponent(RvSt::PlanEntityType type) {
  switch (type) {
    case RvSt::kPlanEntityTangent: return RvDbAlignmentStyle::kTangent;
    case RvSt::kPlanEntityCurve: return RvDbAlignmentStyle::kCurve;
    case RvSt::kPlanEntitySpiral: return RvDbAlignmentStyle::kSpiral;
    case RvSt::kPlanEntityBreak: return RvDbAlignmentStyle::kBreak;
    default: return -1;
  }
}

void drawElements(AcGiWorldDraw* worldDraw, RvRsAlignmentPlan& plan, const Components& components,
                  Adesk::UInt32 segmentCount) {
  // Draws each visible element under its own marker, then its arrow under the same marker, so
  // picking the arrow picks the element.
  for (int k = 0; k < plan.count(); ++k) {
    RvRsPlanEntity* element = plan.at(k);
    const RvSt::PlanEntityType type = element->type();
    const int component = elementComponent(type);
    if (component < 0 || !components.visible(component)) continue;
    // Markers are the element index plus one, and subGetOsnapPoints subtracts the one again.
    // Hidden elements still use up their number, so a marker leads to the right element whatever
    // the style hides.
    worldDraw->subEntityTraits().setSelectionMarker(k + 1);
    // The count has to be set before the spiral draws itself. It changes the element, which is why
    // the plan is not passed as const.
    if (RvRsPlanEntitySpiral* spiral = element->asSpiral()) spiral->setDrawSegmentCount(int(segmentCount));
    components.use(component);
    element->draw(worldDraw);
    // This sets the arrow's traits, replacing the element's, so it must come after the element has
    // been drawn. Breaks have no direction to show.
    if (type == RvSt::kPlanEntityBreak || !components.use(RvDbAlignmentStyle::kArrow)) continue;
    drawElementArrow(worldDraw, *element, segmentCount);
  }
}

// Extensions of curved PI records and the crosses at the PIs and at both ends.
void drawPIMarks(AcGiWorldDraw* worldDraw, const RvRsAlignmentPlan& plan, const Components& components) {
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 0, 0, 0);
  for (int i = 0; i < records.length(); ++i) {
    const RvRsAlignmentPlan::PIInfo& r = records[i];
    // Extensions run from the record's first point to the PI and on to its last point. They are
    // left out where the two outer points coincide.
    const bool curved = r.piType == RvSt::kPIOtherGroup || r.hasCurveData != 0;
    if (curved && !r.fromPoint.isEqualTo(r.toPoint) && components.use(RvDbAlignmentStyle::kExtension)) {
      drawPolyline(worldDraw, {at3d(r.fromPoint), at3d(r.piPoint)});
      drawPolyline(worldDraw, {at3d(r.piPoint), at3d(r.toPoint)});
    }
    // The traits are set again for each record, since the extension drawn just before may have
    // changed them.
    if (components.use(RvDbAlignmentStyle::kPI))
      RvDbObjectStyle::worldDrawCross(worldDraw, at3d(r.piPoint), nullptr, 0.0);
  }
  // The plan's two ends get crosses of their own, and asking for a start and end point needs a
  // valid plan.
  if (!plan.isValid() || !components.use(RvDbAlignmentStyle::kPI)) return;
  RvDbObjectStyle::worldDrawCross(worldDraw, at3d(plan.startPoint()), nullptr, 0.0);
  RvDbObjectStyle::worldDrawCross(worldDraw, at3d(plan.endPoint()), nullptr, 0.0);
}

// The PI record nearest to the pick point (the first of equally near ones).
bool nearestPI(const RvRsAlignmentPlan& plan, const AcGePoint3d& pick, AcGePoint3d& found) {
  // Only x and y of the pick point count. The strict comparison keeps the earlier record on a tie:
  // distances 5, 3, 3 give the second. Without records it returns false and leaves `found`
  // untouched.
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 0, 0, 0);
  if (records.isEmpty()) return false;
  const AcGePoint2d pick2d(pick.x, pick.y);
  int best = 0;
  for (int i = 1; i < records.length(); ++i)
    if (records[i].piPoint.distanceTo(pick2d) < records[best].piPoint.distanceTo(pick2d)) best = i;
  found = at3d(records[best].piPoint);
  return true;
}

// Whether the owner is the model or paper space of the database.
bool ownedBySpace(const AcDbObjectId& owner, AcDbDatabase* db) {
  // False also covers a missing database and a block table that cannot be opened. The caller rules
  // out a null owner first, because the two ids stay null when a lookup finds nothing.
  if (db == nullptr) return false;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return false;
  AcDbObjectId model, paper;
  table->getAt(ACDB_MODEL_SPACE, model);
  table->getAt(ACDB_PAPER_SPACE, paper);
  table->close();
  return owner == model || owner == paper;
}

// Negative markers but the smallest name labels.
bool isLabelIndex(Adesk::GsMarker index) { return index < 0 && index != kNoLabelMarker; }

}  // namespace rvagentitydraw

// Draws in a fixed order: error checks, solid line, elements with arrows, PI marks, and finally
// labels. The style stays open until the marks are done because Components refers to it. If it
// cannot be opened, nothing is drawn and the call still returns true.
Adesk::Boolean RvDbAlignment::subWorldDraw(AcGiWorldDraw* worldDraw) {
  using namespace rvagentitydraw;
  assertReadEnabled();
  if (worldDraw == nullptr) return Adesk::kTrue;
  const bool dragging = worldDraw->isDragging();
  // While subentities are dragged only their labels are regenerated; the alignment is not drawn.
  if (dragging && gsMarkerCount() >= 1) {
    AcArray<int> positions;
    // Label markers are negative and count from -1, so -1 becomes position 0 and -3 becomes
    // position 2. subDeleteSubentPaths uses the same mapping.
    for (int i = 0; i < gsMarkerCount(); ++i) positions.append(std::abs(int(gsMarkerAt(i))) - 1);
    mLabelSet.generateLabels(worldDraw, this, positions);
    return Adesk::kFalse;
  }
  RvDbAlignmentStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) != Acad::eOk || style == nullptr) return Adesk::kTrue;
  // Error checks and labels are left out while dragging, which keeps the redraw of a moving
  // alignment short.
  if (!dragging && mCheckError) {
    RvDbAlignmentErrorStyle* check = nullptr;
    if (acdbOpenObject(check, mErrorStyleId, AcDb::kForRead) == Acad::eOk && check != nullptr) {
      check->draw(worldDraw, this, mErrorProfileId);
      check->close();
    }
  }
  const Components components(*style, worldDraw, this);
  const Adesk::UInt32 segmentCount = style->spiralSegmentCountForDraw();
  if (components.use(RvDbAlignmentStyle::kSolidLine))
    drawPolyline(worldDraw, solidLinePoints(mPlan, double(segmentCount)));
  drawElements(worldDraw, mPlan, components, segmentCount);
  // Without a new marker, the crosses and extensions would carry the last element's number and be
  // picked as part of it. This value lies above any element number, so the snap code ignores it.
  worldDraw->subEntityTraits().setSelectionMarker(kAfterElementsMarker);
  drawPIMarks(worldDraw, mPlan, components);
  style->close();
  // Labels are drawn only in plan view, after the style has been closed.
  if (!dragging && rvutIsPlanView(worldDraw)) mLabelSet.drawAll(worldDraw, this);
  return Adesk::kTrue;
}

// Node snaps and element snaps are independent. The nearest PI is offered in node mode whatever
// was picked, while the other snaps need an element marker from 1 to the element count. Labels and
// PI marks end with eOk and no further points.
Acad::ErrorStatus RvDbAlignment::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcGePoint3d node;
  if (osnapMode == AcDb::kOsModeNode && rvagentitydraw::nearestPI(mPlan, pickPoint, node)) snapPoints.append(node);
  if (gsSelectionMark < 1 || gsSelectionMark > mPlan.count()) return Acad::eOk;
  // The element is turned into a temporary host entity that computes the snap points and is
  // deleted on return. An element without such an entity adds none.
  std::unique_ptr<AcDbEntity> entity(mPlan.at(int(gsSelectionMark) - 1)->acadEntity());
  if (entity) entity->getOsnapPoints(osnapMode, 0, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  return Acad::eOk;
}

// Only labels can be picked as subentities; a marker of an element fails. The outputs are cleared
// before any check, so a failing call never leaves a stale count or pointer.
Acad::ErrorStatus RvDbAlignment::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                             const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                             AcDbFullSubentPath*& subentPaths, int numInserts,
                                                             AcDbObjectId* entAndInsertStack) const {
  using namespace rvagentitydraw;
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  // With no insert stack given, the alignment must lie directly in model or paper space. An
  // alignment without an owner is let through.
  if (numInserts == 0 && entAndInsertStack == nullptr && !ownerId().isNull() && !ownedBySpace(ownerId(), database()))
    return kStatusFailure;
  if (type != AcDb::kClassSubentType) return kStatusWrongType;
  if (!isLabelIndex(gsMark)) return kStatusFailure;
  numPaths = 1;
  // Allocated as an array because the caller frees it with delete[].
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(RvDbAlignment::desc(), gsMark));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                             AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  if (path.subentId().type() != AcDb::kClassSubentType) return rvagentitydraw::kStatusWrongType;
  const Adesk::GsMarker index = path.subentId().index();
  // Index 0 stands for the whole alignment and expands to every element marker, so a plan of three
  // elements gives 1, 2 and 3. Any other index is itself the marker.
  if (index != 0) {
    markers.append(index);
    return Acad::eOk;
  }
  for (int k = 1; k <= mPlan.count(); ++k) markers.append(k);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::subHighlight(const AcDbFullSubentPath& path, bool highlightAll) const {
  assertReadEnabled();
  // A label is highlighted alone. An element path is replaced by the path with index 0, which
  // subGetGsMarkersAtSubentPath expands to all elements, so the alignment lights up as a whole.
  if (path.subentId().index() < 0) return RvDbStyleCurve::subHighlight(path, highlightAll);
  const AcDbFullSubentPath whole(objectId(), AcDbSubentId(RvDbAlignment::desc(), 0));
  return RvDbStyleCurve::subHighlight(whole, highlightAll);
}

Acad::ErrorStatus RvDbAlignment::subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) {
  assertReadEnabled();
  // Only label subentities are deleted: they leave the label set's list, the largest position first so
  // that the smaller ones stay valid. Elements (index 0 or positive) are never deleted this way.
  std::vector<int> positions;
  for (int i = 0; i < paths.length(); ++i) {
    const Adesk::GsMarker index = paths[i].subentId().index();
    // Turns a marker into a list position: -1 gives 0 and -4 gives 3.
    if (rvagentitydraw::isLabelIndex(index)) positions.push_back(static_cast<int>(-(index + 1)));
  }
  if (positions.empty()) return Acad::eOk;
  // A label named twice is removed once.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  // The alignment itself is only read here; it is the label set that has to be open for write. A
  // request naming no labels has already returned eOk above.
  RvDbAlignmentLabelSet& labels = labelSet();
  labels.assertWriteEnabled();
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) labels.labelRemoveAt(*it);
  return Acad::eOk;
}

void RvDbAlignment::subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) {
  subentGripStatusImpl(status, &path);
}

// Only the status for grips about to be deleted matters. A null path drops the stored data of all
// subentities, and a given path drops just the entries equal to it.
void RvDbAlignment::subentGripStatusImpl(AcDb::GripStat status, const AcDbFullSubentPath* path) {
  if (status != AcDb::kGripsToBeDeleted) return;
  if (path == nullptr) {
    mSubentGripInfos.clear();
    return;
  }
  std::erase_if(mSubentGripInfos, [&](const std::unique_ptr<GripInfo>& info) { return info->path == *path; });
}

// An alignment without a project belongs everywhere. One with a project counts only if a project
// is current, its GUID is the same and the alignment has not been erased from it.
bool RvDbAlignment::belongsToCurrentProject() const {
  if (!hasProject()) return true;
  int state = 0;
  GUID current{};
  rvutGetProjectData(state, current);
  return state != 0 && current == projectGUID() && !isErasedFromProject();
}

// Merges the extents of the elements' host entities, without labels, arrows or PI marks. Outside
// the current project it fails and leaves the caller's extents as they were.
Acad::ErrorStatus RvDbAlignment::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (!belongsToCurrentProject()) return rvagentitydraw::kStatusOtherProject;
  AcDbExtents all;
  for (int k = 0; k < mPlan.count(); ++k) {
    std::unique_ptr<AcDbEntity> entity(mPlan.at(k)->acadEntity());
    AcDbExtents one;
    // An element without an entity or without extents is passed over and does not fail the call.
    // If none has any, the result is eOk with extents that were never extended.
    if (entity && entity->getGeomExtents(one) == Acad::eOk) all.addExt(one);
  }
  extents = all;
  return Acad::eOk;
}
