// How the grading object shows itself and is edited: drawing by the display components of its style,
// grips on its footprint with the recomputation at the end of a drag, object snaps on its footprint and
// daylight lines, explode, and the grading editor's recomputation of one object.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbGradeNew.h"
#include "RvGiWorldDraw.h"
#include "RvRsDisplayStyle.h"
#include "aced.h"
#include "axboiler.h"
#include "dbapserv.h"
#include "gitextstyle.h"
#include "rvdbEntities.h"
#include "rvutCoordinates.h"
#include "rvutModule.h"
#include "rvutNumbers.h"

namespace rvsfdraw {

// Selection markers of the footprint, the cut daylight lines and the fill daylight lines (which the
// footprint labels share).
constexpr Adesk::GsMarker kFootprintMarker = 1;
constexpr Adesk::GsMarker kCutMarker = 2;
constexpr Adesk::GsMarker kFillMarker = 3;
constexpr int kPrecisionOutsideDrawing = 2;
// The snap mode the object answers as the nearest point besides the host's own.
constexpr int kNearestSnapCode = 10;

// The object being edited by the product's grading editor (not owned); cleared by the object's
// destructor. Process-wide, as the editor is.
RvDbGradeNew* gEditorObject = nullptr;

// The component when it is to be drawn, with its traits applied; null otherwise.
RvRsDisplayStyle* shown(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display, AcDbEntity* entity) {
  if (display == nullptr || !display->visible()) return nullptr;
  display->setSubEntityTraits(worldDraw->subEntityTraits(), entity);
  return display;
}

void drawLines(AcGiWorldDraw* worldDraw, const RvDbGradeNew::PolylineList& lines) {
  for (const auto& line : lines) {
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < line->numFitPoints(); ++i) points.push_back(line->fitPointAt(i));
    if (points.size() > 1) worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
}

void drawSegments(AcGiWorldDraw* worldDraw, const RvDbGradeNew::SegmentList& segments) {
  for (const auto& segment : segments) {
    const AcGePoint3d points[2] = {segment->startPoint(), segment->endPoint()};
    worldDraw->geometry().polyline(2, points);
  }
}

void drawSurface(AcGiWorldDraw* worldDraw, const RvDbGradeNew::GradeSurface& surface) {
  const int faces = surface.first.length();
  if (surface.points.isEmpty() || faces == 0 || surface.second.length() != faces || surface.third.length() != faces)
    return;
  std::vector<Adesk::Int32> list;
  list.reserve(4 * static_cast<size_t>(faces));
  const int points = surface.points.length();
  const auto named = [points](int index) { return index >= 0 && index < points; };
  for (int k = 0; k < faces; ++k) {
    if (!named(surface.first[k]) || !named(surface.second[k]) || !named(surface.third[k])) continue;
    list.insert(list.end(), {3, surface.first[k], surface.second[k], surface.third[k]});
  }
  if (list.empty()) return;
  worldDraw->geometry().shell(static_cast<Adesk::UInt32>(surface.points.length()), surface.points.asArrayPtr(),
                              static_cast<Adesk::UInt32>(list.size()), list.data());
}

// The points of the lines: each line's point nearest to the pick point, the nearest of them; or every
// fit point.
void snapLines(const RvDbGradeNew::PolylineList& lines, bool nearest, const AcGePoint3d& pick,
               AcGePoint3dArray& snaps) {
  if (!nearest) {
    for (const auto& line : lines)
      for (int i = 0; i < line->numFitPoints(); ++i) snaps.append(line->fitPointAt(i));
    return;
  }
  bool found = false;
  AcGePoint3d best;
  for (const auto& line : lines) {
    if (line->numFitPoints() == 0) continue;
    const AcGePoint3d closest = line->closestPointTo(pick);
    if (!found || closest.distanceTo(pick) < best.distanceTo(pick)) best = closest;
    found = true;
  }
  if (found) snaps.append(best);
}

}  // namespace rvsfdraw

void RvDbGradeNew::drawFootprint(AcGiWorldDraw* worldDraw) {
  worldDraw->subEntityTraits().setSelectionMarker(rvsfdraw::kFootprintMarker);
  RvRsDisplayStyle* display = mStyle.displayFootprint(worldDraw);
  if (display == nullptr || !display->visible()) return;
  // A copy takes the component's properties: drawing changes nothing of the object.
  RvDb3dPolyline footprint(mFootprint);
  display->setEntityProperties(&footprint, this);
  worldDraw->geometry().draw(&footprint);
}

void RvDbGradeNew::drawFootprintLabels(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display) {
  if (display == nullptr) return;
  AcDbDatabase* db = database();
  AcGiTextStyle textStyle;
  if (fromAcDbTextStyle(textStyle, mStyle.footprintTextStyle()) != Acad::eOk) fromAcDbTextStyle(textStyle, u"Standard");
  textStyle.setTextSize(rvutCalculateTxtHeightToDrw(mStyle.footprintTextHeight(), db));
  AcGeVector3d offset(rvutCalculateTxtHeightToDrw(mStyle.footprintTextOffsetX(), db),
                      rvutCalculateTxtHeightToDrw(mStyle.footprintTextOffsetY(), db), 0.0);
  AcGeMatrix3d ucs;
  if (acedGetCurrentUCS(ucs) == Acad::eOk) offset.transformBy(ucs);
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  direction.rotateBy(rvutUcsAngle2Wcs(0.0), AcGeVector3d::kZAxis);
  const int precision = db != nullptr ? db->luprec() : rvsfdraw::kPrecisionOutsideDrawing;
  worldDraw->subEntityTraits().setSelectionMarker(rvsfdraw::kFillMarker);
  for (int i = 0; i < mFootprint.numVerts(); ++i) {
    AcGePoint3d vertex;
    mFootprint.getPointAt(i, vertex);
    const CString text = rvutDoubleToStr(rvutTrimDouble(vertex.z, precision), precision, false);
    worldDraw->geometry().text(vertex + offset, AcGeVector3d::kZAxis, direction, text.GetString(), -1, true, textStyle);
  }
}

Adesk::Boolean RvDbGradeNew::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcGiRegenType kind = worldDraw->regenType();
  if (kind < kAcGiStandardDisplay || kind > kAcGiSaveWorldDrawForProxy) return false;
  using rvsfdraw::shown;
  drawFootprint(worldDraw);
  if (worldDraw->isDragging()) {
    if (shown(worldDraw, mStyle.displayFootCut(worldDraw), this)) rvsfdraw::drawLines(worldDraw, mResults.cutDaylights);
    if (shown(worldDraw, mStyle.displayFootFill(worldDraw), this))
      rvsfdraw::drawLines(worldDraw, mResults.fillDaylights);
    if (shown(worldDraw, mStyle.displayHatchCut(worldDraw), this))
      rvsfdraw::drawSegments(worldDraw, mResults.cutProjections);
    if (shown(worldDraw, mStyle.displayHatchFill(worldDraw), this))
      rvsfdraw::drawSegments(worldDraw, mResults.fillProjections);
    return true;
  }
  worldDraw->subEntityTraits().setSelectionMarker(rvsfdraw::kCutMarker);
  if (shown(worldDraw, mStyle.displayFootCut(worldDraw), this)) rvsfdraw::drawLines(worldDraw, mResults.cutDaylights);
  worldDraw->subEntityTraits().setSelectionMarker(rvsfdraw::kFillMarker);
  if (shown(worldDraw, mStyle.displayFootFill(worldDraw), this)) rvsfdraw::drawLines(worldDraw, mResults.fillDaylights);
  if (rvutIsPlanView(worldDraw)) {
    if (shown(worldDraw, mStyle.displayHatchCut(worldDraw), this))
      rvsfdraw::drawSegments(worldDraw, mResults.cutProjections);
    if (shown(worldDraw, mStyle.displayHatchFill(worldDraw), this))
      rvsfdraw::drawSegments(worldDraw, mResults.fillProjections);
  }
  if (mFootprint.isClosed() && shown(worldDraw, mStyle.displaySurfaceFootprint(worldDraw), this))
    rvsfdraw::drawSurface(worldDraw, mResults.footprintSurface);
  if (shown(worldDraw, mStyle.displaySurfaceCut(worldDraw), this))
    rvsfdraw::drawSurface(worldDraw, mResults.cutSurface);
  if (shown(worldDraw, mStyle.displaySurfaceFill(worldDraw), this))
    rvsfdraw::drawSurface(worldDraw, mResults.fillSurface);
  drawFootprintLabels(worldDraw, shown(worldDraw, mStyle.displayFootpintLabel(worldDraw), this));
  return true;
}

// ---- grips ----

Acad::ErrorStatus RvDbGradeNew::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                 AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (!mSet.updateFromObject) mFootprint.getGripPoints(gripPoints, osnapModes, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeNew::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                                 const AcGeVector3d& curViewDir, int bitflags) const {
  assertReadEnabled();
  if (!mSet.updateFromObject) mFootprint.getGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  return Acad::eOk;
}

// The drag flag is set when a drag ends: the move that follows is the last one, and it computes the
// object again; the moves during the drag only move the footprint.
Acad::ErrorStatus RvDbGradeNew::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  mFootprint.moveGripPointsAt(indices, offset);
  deleteDublicatePoint(&mFootprint);
  if (mDragFlag) {
    calculate();
    mDragFlag = false;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeNew::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                    int bitflags) {
  assertWriteEnabled();
  mFootprint.moveGripPointsAt(gripAppData, offset, bitflags);
  deleteDublicatePoint(&mFootprint);
  if (mDragFlag) {
    calculate();
    mDragFlag = false;
  }
  return Acad::eOk;
}

void RvDbGradeNew::subGripStatus(AcDb::GripStat status) { mFootprint.gripStatus(status); }

void RvDbGradeNew::dragStatus(const AcDb::DragStat status) {
  if (status == AcDb::kDragEnd) mDragFlag = true;
}

// ---- snaps and explode ----

Acad::ErrorStatus RvDbGradeNew::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (gsSelectionMark == rvsfdraw::kFootprintMarker) {
    // The footprint's own markers name its segments: without one, it snaps on all of them.
    mFootprint.getOsnapPoints(osnapMode, 0, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    return Acad::eOk;
  }
  if (gsSelectionMark != rvsfdraw::kCutMarker && gsSelectionMark != rvsfdraw::kFillMarker) return Acad::eOk;
  const bool nearest = osnapMode == AcDb::kOsModeNear || static_cast<int>(osnapMode) == rvsfdraw::kNearestSnapCode;
  if (!nearest && osnapMode != AcDb::kOsModeEnd) return Acad::eOk;
  rvsfdraw::snapLines(gsSelectionMark == rvsfdraw::kCutMarker ? mResults.cutDaylights : mResults.fillDaylights, nearest,
                      pickPoint, snapPoints);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGradeNew::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // A copy draws, so that drawing changes nothing of this object.
  std::unique_ptr<RvDbGradeNew> copy(RvDbGradeNew::cast(clone()));
  if (copy == nullptr) return Acad::eOutOfMemory;
  RvGiWorldDraw capture;
  capture.setInitialProps(const_cast<RvDbGradeNew*>(this));
  copy->worldDraw(&capture);
  capture.entityArray(entitySet);
  return Acad::eOk;
}

// ---- the grading editor ----

void RvDbGradeNew::SetRecalculateForEditor(RvDbGradeNew* object) { rvsfdraw::gEditorObject = object; }

RvDbGradeNew* RvDbGradeNew::recalculateForEditor() { return rvsfdraw::gEditorObject; }

void RvDbGradeNew::initForEditor(const RvDb3dPolyline* polyline) {
  RvDbGradeNew* object = rvsfdraw::gEditorObject;
  if (object == nullptr) return;
  object->clearData();
  if (polyline != nullptr) object->mFootprint.loadData(polyline);
  object->resetInternalArrays();
}

void RvDbGradeNew::calculateForEditor() {
  RvDbGradeNew* object = rvsfdraw::gEditorObject;
  if (object == nullptr) return;
  object->clearData();
  object->calculate();
  AcAxUpdate(object->objectId());
}

void RvDbGradeNew::ReCalculateGrade(const RvDb3dPolyline* polyline) {
  initForEditor(polyline);
  calculateForEditor();
}
