// How the older grading object shows itself: its footprint and the results its grading component left,
// each kind in its stored colour, linetype and visibility; the footprint's grips with the computation
// after a move; explode; and the list.
#include <memory>
#include <vector>

#include "RvCmColor.h"
#include "RvDbGrade.h"
#include "RvGiWorldDraw.h"
#include "acgi.h"
#include "acutads.h"
#include "rvsfGradeList.h"

namespace {

void olderGradeTraits(AcGiWorldDraw* worldDraw, const RvCmColor& color, const AcDbObjectId& linetype) {
  worldDraw->subEntityTraits().setTrueColor(color.entityColor());
  worldDraw->subEntityTraits().setLineType(linetype);
}

void olderGradeLines(AcGiWorldDraw* worldDraw, const RvDbGrade::PolylineList& lines) {
  for (const auto& line : lines) {
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < line->numFitPoints(); ++i) points.push_back(line->fitPointAt(i));
    if (points.size() > 1) worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
}

void olderGradeSegments(AcGiWorldDraw* worldDraw, const RvDbGrade::SegmentList& segments) {
  for (const auto& segment : segments) {
    const AcGePoint3d points[2] = {segment->startPoint(), segment->endPoint()};
    worldDraw->geometry().polyline(2, points);
  }
}

// One face through all the points in order, with automatic normals.
void olderGradeShell(AcGiWorldDraw* worldDraw, const std::vector<AcGePoint3d>& points) {
  if (points.size() < 3) return;
  std::vector<Adesk::Int32> faces{static_cast<Adesk::Int32>(points.size())};
  for (size_t i = 0; i < points.size(); ++i) faces.push_back(static_cast<Adesk::Int32>(i));
  worldDraw->geometry().shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
                              static_cast<Adesk::UInt32>(faces.size()), faces.data());
}

void olderGradeSurfaces(AcGiWorldDraw* worldDraw, const RvDbGrade::PolylineList& polygons) {
  for (const auto& polygon : polygons) {
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < polygon->numFitPoints(); ++i) points.push_back(polygon->fitPointAt(i));
    olderGradeShell(worldDraw, points);
  }
}

}  // namespace

Adesk::Boolean RvDbGrade::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcGiRegenType kind = worldDraw->regenType();
  if (kind < kAcGiStandardDisplay || kind > kAcGiSaveWorldDrawForProxy) return Adesk::kTrue;
  // The footprint draws into this object's traits (not as an entity of its own, which would take its own).
  olderGradeTraits(worldDraw, colorFootprint(), linetypeFootprint());
  mFootprint.worldDraw(worldDraw);
  if (mSet.cutDaylight.visible) {
    olderGradeTraits(worldDraw, colorCutDaylight(), linetypeCutDaylight());
    olderGradeLines(worldDraw, mResults.cutDaylights);
  }
  if (mSet.fillDaylight.visible) {
    olderGradeTraits(worldDraw, colorFillDaylight(), linetypeFillDaylight());
    olderGradeLines(worldDraw, mResults.fillDaylights);
  }
  if (mSet.cutProjection.visible) {
    olderGradeTraits(worldDraw, colorCutProjection(), linetypeCutProjection());
    olderGradeSegments(worldDraw, mResults.cutProjections);
  }
  if (mSet.fillProjection.visible) {
    olderGradeTraits(worldDraw, colorFillProjection(), linetypeFillProjection());
    olderGradeSegments(worldDraw, mResults.fillProjections);
  }
  AcDbDatabase* db = database();
  const AcDbObjectId continuous = db != nullptr ? db->continuousLinetype() : AcDbObjectId();
  if (mSet.footprintSurface.visible && mFootprint.isClosed()) {
    olderGradeTraits(worldDraw, colorFootprintSurface(), continuous);
    AcGePoint3dArray samples;
    mFootprint.getSamplePoints(samples);
    olderGradeShell(worldDraw, std::vector<AcGePoint3d>(samples.begin(), samples.end()));
  }
  if (mSet.cutSurface.visible) {
    olderGradeTraits(worldDraw, colorCutSurface(), continuous);
    olderGradeSurfaces(worldDraw, mResults.cutPolygons);
  }
  if (mSet.fillSurface.visible) {
    olderGradeTraits(worldDraw, colorFillSurface(), continuous);
    olderGradeSurfaces(worldDraw, mResults.fillPolygons);
  }
  return Adesk::kTrue;
}

// ---- grips and explode ----

Acad::ErrorStatus RvDbGrade::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                              AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (mSet.gripFootprint) mFootprint.getGripPoints(gripPoints, osnapModes, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGrade::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (mSet.gripFootprint) mFootprint.moveGripPointsAt(indices, offset);
  calculate();
  return Acad::eOk;
}

// A copy draws, so that drawing changes nothing of this object.
Acad::ErrorStatus RvDbGrade::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  std::unique_ptr<RvDbGrade> copy(RvDbGrade::cast(clone()));
  if (copy == nullptr) return Acad::eOutOfMemory;
  RvGiWorldDraw capture;
  capture.setInitialProps(const_cast<RvDbGrade*>(this));
  copy->worldDraw(&capture);
  copy.reset();
  capture.entityArray(entitySet);
  return Acad::eOk;
}

// ---- list ----

void RvDbGrade::subList() const {
  assertReadEnabled();
  RvDbEntity::subList();
  rvsfgradelist::listSettings(mSet, mFootprint);
  acutPrintf(u"\n");
  rvsfgradelist::listSlopeTags(mFootprint, mSet.slopeTags, mSet.cutSlopeType, mSet.fillSlopeType);
}
