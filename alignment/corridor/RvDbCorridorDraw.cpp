// The drawing of a corridor result: each string and surface of a visible region is drawn with the style
// its code takes from the region's style set.
#include <algorithm>
#include <vector>

#include "RvDbCorridor.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvGsViewer.h"
#include "RvRsDisplayStyle.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbhatch.h"
#include "dbobjptr.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "rvstDrawingSettings.h"

namespace rvagcorridordraw {

// The one selection marker of every surface of a region.
constexpr Adesk::LongPtr kSurfaceMarker = 2147483647;
// Stations of slope strokes lie this many output-scale units apart.
constexpr double kStrokeSpacing = 1.5;
// At most this many stations are walked; a plan so long for its spacing gets strokes along its start only.
constexpr long kMaxStrokeStations = 100000;
// The hatch loop is a polyline loop.
constexpr Adesk::Int32 kPolylineLoop = 2;

// The entry of the code (letter case ignored), else the no-code entry of its kind.
const RvRsCorridorStyleSetCode* entryOf(const RvDbCorridorStyleSet& set, const CString& code, bool surface) {
  if (const RvRsCorridorStyleSetCode* entry = surface ? set.surfaceAt(code) : set.polylineAt(code)) return entry;
  return surface ? set.surfaceCodeNoCodes() : set.polylineCodeNoCodes();
}

// The style id a record draws with: null when the region has no set, the entry is hidden or missing.
AcDbObjectId styleIdOf(const RvRsCorridorRegion* region, const CString& code, bool surface) {
  if (region == nullptr) return AcDbObjectId::kNull;
  const RvRsCorridorStyleSetCode* entry = entryOf(region->styleSet(), code, surface);
  if (entry == nullptr || !entry->visibility()) return AcDbObjectId::kNull;
  return entry->objectStyleId();
}

bool shown(RvRsDisplayStyle* component, AcDbEntity* entity) {
  return component != nullptr && component->visibleForDraw(entity);
}

void applyTraits(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* component, AcDbEntity* entity) {
  component->setSubEntityTraits(worldDraw->subEntityTraits(), entity);
}

std::vector<AcGePoint3d> fitPoints(const AcGePolyline3d& polyline) {
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < polyline.numFitPoints(); ++i) points.push_back(polyline.fitPointAt(i));
  return points;
}

void drawPolyline(AcGiWorldDraw* worldDraw, const std::vector<AcGePoint3d>& points) {
  if (points.empty()) return;
  worldDraw->geometry().polyline(Adesk::UInt32(points.size()), points.data());
}

void drawLine(AcGiWorldDraw* worldDraw, const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGePoint3d points[2] = {from, to};
  worldDraw->geometry().polyline(2, points);
}

// Where the unbounded cross line meets the boundary first (in plan), with the elevation there.
bool crossing(const std::vector<AcGePoint3d>& boundary, const AcGeLine2d& cross, AcGePoint2d& hit, double& z) {
  for (size_t i = 0; i + 1 < boundary.size(); ++i) {
    const AcGePoint3d& p0 = boundary[i];
    const AcGePoint3d& p1 = boundary[i + 1];
    const AcGeLineSeg2d segment(AcGePoint2d(p0.x, p0.y), AcGePoint2d(p1.x, p1.y));
    if (!segment.intersectWith(cross, hit)) continue;
    const double u = segment.paramOf(hit);
    z = p0.z + (p1.z - p0.z) * u;
    return true;
  }
  return false;
}

// The options of one kind of stroke.
struct StrokeKind {
  bool byPercent;
  double percent;
  double length;
  AcDb::LineWeight lineWeight;
  AcDbObjectId lineTypeId;
};

StrokeKind longStroke(const RvDbCorridorStyleSurface& style) {
  return {style.slopeLongLengthByPercent(), style.slopeLongPercent(), style.slopeLongLength(),
          style.slopeLongLineWeight(), style.slopeLongLineTypeId()};
}

StrokeKind shortStroke(const RvDbCorridorStyleSurface& style) {
  return {style.slopeShortLengthByPercent(), style.slopeShortPercent(), style.slopeShortLength(),
          style.slopeShortLineWeight(), style.slopeShortLineTypeId()};
}

// The stroke from the higher crossing towards the lower one, as far as its kind says.
void drawStroke(AcGiWorldDraw* worldDraw, const StrokeKind& kind, const AcGePoint2d& ha, double za,
                const AcGePoint2d& hb, double zb) {
  const AcGeLineSeg2d across(ha, hb);
  const double t = kind.byPercent ? kind.percent : across.paramAtLength(0.0, kind.length, true);
  const AcGePoint2d end = across.evalPoint(t);
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setLineType(kind.lineTypeId);
  traits.setLineWeight(kind.lineWeight);
  drawLine(worldDraw, AcGePoint3d(ha.x, ha.y, za), AcGePoint3d(end.x, end.y, za + (zb - za) * t));
}

double outputScaleOf(const AcDbEntity* entity) {
  AcDbDatabase* db = entity != nullptr ? entity->database() : nullptr;
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  return rvstOutputScale(db);
}

}  // namespace rvagcorridordraw

using namespace rvagcorridordraw;

// ======================= regions =======================

void RvRsCorridorRegion::draw(AcGiWorldDraw* worldDraw) const {
  if (!visibility()) return;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  for (size_t i = 0; i < mPolylines.size(); ++i) {
    traits.setSelectionMarker(Adesk::LongPtr(i + 1));
    mPolylines[i]->draw(worldDraw);
  }
  for (const auto& surface : mSurfaces) {
    traits.setSelectionMarker(kSurfaceMarker);
    surface->draw(worldDraw);
  }
}

// ======================= strings =======================

void RvRsCorridorPolyline::draw(AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  AcDbObjectPointer<RvDbCorridorStylePolyline> style(styleIdOf(mOwnerRegion, mName, false), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return;
  AcDbEntity* entity = ownerCorridor();
  RvRsDisplayStyle* lines = style->displayLine(worldDraw);
  RvRsDisplayStyle* vertices = style->displayVertex(worldDraw);
  const bool showLines = shown(lines, entity);
  const bool showVertices = shown(vertices, entity);
  if (!showLines && !showVertices) return;
  for (const auto& segment : mSegments) {
    const std::vector<AcGePoint3d> points = fitPoints(*segment);
    if (showVertices) {
      for (const AcGePoint3d& point : points) {
        applyTraits(worldDraw, vertices, entity);
        RvDbObjectStyle::worldDrawCross(worldDraw, point, nullptr, 0.0);
      }
    }
    if (showLines) {
      applyTraits(worldDraw, lines, entity);
      drawPolyline(worldDraw, points);
    }
  }
}

// ======================= surfaces =======================

void RvRsCorridorSurface::draw(AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  AcDbObjectPointer<RvDbCorridorStyleSurface> style(styleIdOf(mOwnerRegion, mName, true), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return;
  AcDbEntity* entity = ownerCorridor();
  if (RvRsDisplayStyle* triangles = style->displaySurface(worldDraw); shown(triangles, entity)) {
    applyTraits(worldDraw, triangles, entity);
    drawTriangles(worldDraw);
  }
  if (mStartBoundary.numFitPoints() == 0 || mEndBoundary.numFitPoints() == 0) return;
  if (RvRsDisplayStyle* hatch = style->displayHatch(worldDraw); shown(hatch, entity)) { drawHatch(worldDraw, *style); }
  if (RvRsDisplayStyle* slope = style->displaySlope(worldDraw); shown(slope, entity) && mOwnerRegion != nullptr) {
    applyTraits(worldDraw, slope, entity);
    drawSlopeStrokes(worldDraw, *style, mOwnerRegion->alignPlan());
  }
  if (RvRsDisplayStyle* border = style->displayBorder(worldDraw); shown(border, entity)) {
    applyTraits(worldDraw, border, entity);
    drawOutline(worldDraw);
  }
}

// Triangles are counted by the shortest index array; one whose indices do not all lie in the vertex
// list is left out.
void RvRsCorridorSurface::drawTriangles(AcGiWorldDraw* worldDraw) const {
  const int triangles = std::min({mFaceIndex1.length(), mFaceIndex2.length(), mFaceIndex3.length()});
  const int vertexCount = mCoordinate.length();
  const auto valid = [vertexCount](int index) { return index >= 0 && index < vertexCount; };
  std::vector<Adesk::Int32> faces;
  for (int j = 0; j < triangles; ++j) {
    const int a = mFaceIndex1[j], b = mFaceIndex2[j], c = mFaceIndex3[j];
    if (!valid(a) || !valid(b) || !valid(c)) continue;
    faces.insert(faces.end(), {3, a, b, c});
  }
  if (faces.empty()) return;
  worldDraw->geometry().shell(Adesk::UInt32(vertexCount), mCoordinate.asArrayPtr(), Adesk::UInt32(faces.size()),
                              faces.data());
}

void RvRsCorridorSurface::drawHatch(AcGiWorldDraw* worldDraw, const RvDbCorridorStyleSurface& style) const {
  AcDbEntity* entity = ownerCorridor();
  RvRsDisplayStyle* component = style.displayHatch(worldDraw);
  AcDbHatch hatch;
  hatch.setHatchObjectType(AcDbHatch::kHatchObject);
  AcGePoint2dArray loop;
  for (const AcGePoint3d& p : fitPoints(mStartBoundary)) loop.append(AcGePoint2d(p.x, p.y));
  const std::vector<AcGePoint3d> back = fitPoints(mEndBoundary);
  for (auto it = back.rbegin(); it != back.rend(); ++it) loop.append(AcGePoint2d(it->x, it->y));
  loop.append(loop[0]);
  AcGeDoubleArray bulges;
  for (int i = 0; i < loop.length(); ++i) bulges.append(0.0);
  hatch.appendLoop(kPolylineLoop, loop, bulges);
  if (RvRsDisplayHatchStyle* pattern = style.displayHatchSurface(worldDraw)) {
    hatch.setPatternAngle(pattern->angle());
    hatch.setPatternScale(pattern->scale());
    hatch.setPattern(static_cast<AcDbHatch::HatchPatternType>(pattern->type()), pattern->hatchName());
  }
  hatch.evaluateHatch();
  applyTraits(worldDraw, component, entity);
  component->setEntityProperties(&hatch, entity);
  if (rvbsIsDrawPreview()) {
    hatch.worldDraw(worldDraw);
  } else {
    worldDraw->geometry().draw(&hatch);
  }
}

// Strokes across the strip at stations along the region's plan, alternately long and short, each from
// the higher boundary crossing towards the lower one. Every stroke takes its own kind's linetype and
// lineweight.
void RvRsCorridorSurface::drawSlopeStrokes(AcGiWorldDraw* worldDraw, const RvDbCorridorStyleSurface& style,
                                           const RvRsAlignmentPlan& plan) const {
  const double spacing = kStrokeSpacing * outputScaleOf(ownerCorridor());
  const double endStation = plan.endStation();
  if (!(spacing > 0.0) || !(endStation > 0.0)) return;
  const bool fromStart = style.slopeFromStart();
  const std::vector<AcGePoint3d> a = fitPoints(fromStart ? mStartBoundary : mEndBoundary);
  const std::vector<AcGePoint3d> b = fitPoints(fromStart ? mEndBoundary : mStartBoundary);
  const StrokeKind kinds[2] = {longStroke(style), shortStroke(style)};
  size_t drawn = 0;
  for (long step = 0; step < kMaxStrokeStations; ++step) {
    const double s = double(step) * spacing;
    if (!(endStation > s)) break;
    const AcGePoint2d p = plan.pointLocation(s, 0.0);
    if (p.x == kRvPlanNoValue && p.y == kRvPlanNoValue) continue;
    const AcGeVector2d d = plan.direction(s);
    const AcGeLine2d cross(p, AcGeVector2d(-d.y, d.x));
    AcGePoint2d ha, hb;
    double za = 0.0, zb = 0.0;
    if (!crossing(a, cross, ha, za) || !crossing(b, cross, hb, zb)) continue;
    if (za < zb) {
      std::swap(ha, hb);
      std::swap(za, zb);
    }
    drawStroke(worldDraw, kinds[drawn % 2], ha, za, hb, zb);
    ++drawn;
  }
}

void RvRsCorridorSurface::drawOutline(AcGiWorldDraw* worldDraw) const {
  const std::vector<AcGePoint3d> start = fitPoints(mStartBoundary);
  const std::vector<AcGePoint3d> end = fitPoints(mEndBoundary);
  drawPolyline(worldDraw, start);
  drawPolyline(worldDraw, end);
  drawLine(worldDraw, start.front(), end.front());
  drawLine(worldDraw, start.back(), end.back());
}
