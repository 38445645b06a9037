// How the surface breakline shows itself: a fault's lower and upper edges, their faces in model views and
// the upper edge beside the line in plan, the vertex elevation labels, snaps and explode.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbBreakline.h"
#include "aced.h"
#include "dbapserv.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvsfSurfaceLine.h"
#include "rvutColors.h"

namespace {

// Selection markers: the line itself, a fault's upper edge and the labels.
constexpr Adesk::GsMarker kBreaklineMarker = 0;
constexpr Adesk::GsMarker kBreaklineUpperMarker = 1;
constexpr Adesk::GsMarker kBreaklineLabelMarker = 3;
// The text whose height spaces a fault's two labels, and the gap between them (a tenth of it).
constexpr const ACHAR* kBreaklineLabelSample = u"123.456789";
constexpr double kBreaklineLabelGap = 0.1;

std::vector<AcGePoint3d> breaklineVertices(const RvDb3dPolyline& polyline) {
  std::vector<AcGePoint3d> points(static_cast<size_t>(polyline.numVerts()));
  for (int i = 0; i < polyline.numVerts(); ++i) polyline.getPointAt(i, points[static_cast<size_t>(i)]);
  return points;
}

void drawBreaklineEdge(AcGiWorldDraw* worldDraw, const std::vector<AcGePoint3d>& points) {
  if (points.size() > 1) worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
}

}  // namespace

bool RvDbBreakline::getDownPolyline(RvDb3dPolyline& polyline) const {
  assertReadEnabled();
  polyline.reset(0);
  polyline.setClosed(false);
  AcGePoint3dArray points;
  getSamplePoints(points);
  for (const AcGePoint3d& p : points) polyline.addVertexAt(polyline.numVerts(), p, 0.0);
  polyline.setPropertiesFrom(this);
  return true;
}

bool RvDbBreakline::getUpPolyline(RvDb3dPolyline& polyline, double offset) const {
  assertReadEnabled();
  if (!isFault()) return false;
  polyline.reset(0);
  polyline.setClosed(false);
  AcGePoint3dArray samples;
  getSamplePoints(samples);
  if (samples.isEmpty()) return false;
  RvDb3dPolyline plan(1.0, 0.0);
  for (const AcGePoint3d& p : samples) plan.addVertexAt(plan.numVerts(), AcGePoint3d(p.x, p.y, 0.0), 0.0);
  if (plan.numVerts() == 1) plan.addVertexAt(1, AcGePoint3d(samples[0].x, samples[0].y, 0.0), 0.0);
  rvsfline::PlanCurves curves;
  if (offset != 0.0) {
    const double toSide = mKind == kFaultNegative ? -std::fabs(offset) : std::fabs(offset);
    if (!rvsfline::planOffsets(plan, toSide, curves)) return false;
  } else {
    curves.emplace_back(AcDbPolyline::cast(plan.polyline()->clone()));
  }
  if (curves.size() != 1 || curves[0] == nullptr) return false;
  AcDbPolyline& curve = *curves[0];
  if (curve.isClosed() && curve.numVerts() > 1) {
    AcGePoint2d first, last;
    curve.getPointAt(0, first);
    curve.getPointAt(curve.numVerts() - 1, last);
    if (!first.isEqualTo(last)) curve.addVertexAt(curve.numVerts(), first);
    curve.setClosed(false);
  }
  for (unsigned int i = 0; i < curve.numVerts(); ++i) {
    AcGePoint3d vertex, closest;
    curve.getPointAt(i, vertex);
    const double upper = rvsfline::closestOnPlan(*this, vertex, closest) ? elevationUpAtPoint(closest) : kNoValue;
    polyline.addVertexAt(polyline.numVerts(), AcGePoint3d(vertex.x, vertex.y, upper), 0.0);
  }
  polyline.setPropertiesFrom(this);
  return true;
}

// ---- drawing ----

void RvDbBreakline::drawFault(AcGiWorldDraw* worldDraw) const {
  RvDb3dPolyline lower(1.0, 0.0), upper(1.0, 0.0);
  getDownPolyline(lower);
  const AcDbObjectId continuous = rvsfline::continuousLinetype();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const RvObSettingsDrawing& settings = rvobSettingsDrawing(database());
  if (rvutIsPlanView(worldDraw)) {
    if (!settings.faultPlan || !getUpPolyline(upper, settings.faultPlanOffset)) return;
    RvCmColor colour = rvedStringToColor(settings.faultPlanColor);
    if (colour.isByBlock()) colour = color();
    traits.setTrueColor(colour.entityColor());
    traits.setLineType(continuous);
    traits.setSelectionMarker(kBreaklineUpperMarker);
    drawBreaklineEdge(worldDraw, breaklineVertices(upper));
    return;
  }
  if (!getUpPolyline(upper, 0.0)) return;
  traits.setLineType(continuous);
  traits.setTrueColor(entityColor());
  const std::vector<AcGePoint3d> down = breaklineVertices(lower), up = breaklineVertices(upper);
  const size_t count = std::min(down.size(), up.size());
  static const Adesk::Int32 kFace[] = {4, 0, 1, 2, 3};
  for (size_t i = 1; i < count; ++i) {
    const AcGePoint3d face[] = {down[i - 1], up[i - 1], up[i], down[i]};
    worldDraw->geometry().shell(4, face, 5, kFace);
  }
  traits.setSelectionMarker(kBreaklineUpperMarker);
  drawBreaklineEdge(worldDraw, up);
}

void RvDbBreakline::drawLabels(AcGiWorldDraw* worldDraw) const {
  const RvObSettingsDrawing& settings = rvobSettingsDrawing(database());
  if (!settings.breaklineLabels) return;
  const rvsfline::Labels labels = rvsfline::prepareLabels(
      worldDraw, *this,
      {settings.breaklineLabelTextStyle, settings.breaklineLabelHeight, settings.breaklineLabelColor,
       settings.breaklineLabelOffsetX, settings.breaklineLabelOffsetY},
      AcGeVector3d::kZAxis);
  const double h = labels.style.extents(kBreaklineLabelSample, false, -1, true, worldDraw).y;
  AcGeVector3d lineStep(0.0, h + h * kBreaklineLabelGap, 0.0);
  AcGeMatrix3d ucs;
  if (acedGetCurrentUCS(ucs) == Acad::eOk) lineStep.transformBy(ucs);
  worldDraw->subEntityTraits().setSelectionMarker(kBreaklineLabelMarker);
  const bool fault = isFault();
  for (int i = 0; i < numVerts(); ++i) {
    AcGePoint3d vertex;
    getPointAt(i, vertex);
    rvsfline::drawLabel(worldDraw, labels, vertex, vertex.z);
    const double upper = fault ? elevationUpAt(i) : kNoValue;
    if (upper != kNoValue) rvsfline::drawLabel(worldDraw, labels, vertex, upper, lineStep);
  }
}

// The line itself is drawn in its own colour and linetype whatever the edges and labels set before it.
Adesk::Boolean RvDbBreakline::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (isFault()) drawFault(worldDraw);
  drawLabels(worldDraw);
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setSelectionMarker(kBreaklineMarker);
  traits.setTrueColor(entityColor());
  traits.setLineType(linetypeId());
  return RvDb3dPolyline::subWorldDraw(worldDraw);
}

// ---- snaps and explode ----

// The line's own snaps take every segment: it draws no marker of its own per segment.
Acad::ErrorStatus RvDbBreakline::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  const RvObSettingsDrawing& settings = rvobSettingsDrawing(database());
  if (gsSelectionMark != kBreaklineMarker && gsSelectionMark != kBreaklineLabelMarker) {
    RvDb3dPolyline upper(1.0, 0.0);
    if (!getUpPolyline(upper, settings.faultLineOffset)) return Acad::eOk;
    return upper.getOsnapPoints(osnapMode, kBreaklineMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  if (settings.breaklineSnap)
    return RvDb3dPolyline::subGetOsnapPoints(osnapMode, kBreaklineMarker, pickPoint, lastPoint, viewXform, snapPoints,
                                             geomIds);
  RvDb3dPolyline lower(1.0, 0.0);
  getDownPolyline(lower);
  return lower.getOsnapPoints(osnapMode, kBreaklineMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

Acad::ErrorStatus RvDbBreakline::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  auto lower = std::make_unique<RvDb3dPolyline>(1.0, 0.0);
  getDownPolyline(*lower);
  entitySet.append(lower.release());
  auto upper = std::make_unique<RvDb3dPolyline>(1.0, 0.0);
  if (getUpPolyline(*upper, rvobSettingsDrawing(database()).faultLineOffset)) entitySet.append(upper.release());
  return Acad::eOk;
}
