// The slope description's drawing: its Min and Max lines picked from the coded points of the design
// sections (imaginary ones at the implicit stations included), and the slope written into model space as
// its boundary polylines and alternating long and short hachures between them.
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "RvCrDescriptionWalk.h"
#include "RvCrOwnedList.h"
#include "RvCrStyleManager.h"
#include "RvCrUtilities.h"
#include "RvDbAlignment.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbTreeNode.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorSlopeDescription.h"
#include "RvRsDisplayStyle.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"
#include "rvstDrawingSettings.h"
#include "rvutEntities.h"
#include "rvutSymbolTables.h"

namespace crslope {

constexpr const ACHAR* kSlopeStandardStyle = u"Стандартный";
// The slope layer made when missing: white, the default lineweight.
constexpr int kSlopeLayerColour = 7;
constexpr AcDb::LineWeight kSlopeLayerWeight = static_cast<AcDb::LineWeight>(-3);
// Hachures stand this many output-scale units apart.
constexpr double kSlopeHachureStep = 1.5;
// Sections and hachure ends farther from the axis than twice the farthest slope point are none of this
// slope's.
constexpr double kSlopeReach = 2.0;
// The side of the Min line; any other side takes the Max line.
constexpr int kSlopeMinSide = 1;

using SlopeLines = AcArray<AcArray<AcGePoint3d>*>;

void slopeFree(SlopeLines& lines) {
  for (AcArray<AcGePoint3d>* line : lines) delete line;
  lines.setLogicalLength(0);
}

// A point of a line crossed in plan by the ray from the axis point along the perpendicular.
struct SlopeCrossing {
  AcGePoint2d plan;
  double elevation = 0.0;
  double distance = 0.0;
};

// The crossing of the perpendicular line through p (direction n) with the segments of the lines that
// lies nearest to p; a strictly nearer one replaces an earlier one.
std::optional<SlopeCrossing> slopeNearestCrossing(const SlopeLines& lines, const AcGePoint2d& p,
                                                  const AcGeVector2d& n) {
  std::optional<SlopeCrossing> best;
  for (const AcArray<AcGePoint3d>* line : lines) {
    for (int i = 0; i + 1 < line->length(); ++i) {
      const AcGePoint3d& a = (*line)[i];
      const AcGePoint3d& b = (*line)[i + 1];
      const AcGeVector2d ab(b.x - a.x, b.y - a.y);
      // p + u n = a + v ab, solved by Cramer's rule.
      const double det = n.x * (-ab.y) - n.y * (-ab.x);
      if (std::fabs(det) <= AcGeContext::gTol.equalPoint()) continue;
      const AcGeVector2d ap(a.x - p.x, a.y - p.y);
      const double u = (ap.x * (-ab.y) - ap.y * (-ab.x)) / det;
      const double v = (n.x * ap.y - n.y * ap.x) / det;
      if (v < -AcGeContext::gTol.equalVector() || v > 1.0 + AcGeContext::gTol.equalVector()) continue;
      const double t = std::clamp(v, 0.0, 1.0);
      SlopeCrossing found{AcGePoint2d(a.x + t * ab.x, a.y + t * ab.y), a.z + t * (b.z - a.z),
                          std::fabs(u) * n.length()};
      if (!best || found.distance < best->distance) best = found;
    }
  }
  return best;
}

// The hachure's far-end parameter: the percent as it is; a length taken in plan along the hachure, at
// most its whole length.
double slopeHachureParameter(RvCr::SlopeLinesLengthType type, double percent, double length, double planLength) {
  if (type == RvCr::kSlopeLinesPercent) return percent;
  if (planLength <= AcGeContext::gTol.equalPoint()) return 1.0;
  return std::min(1.0, std::max(0.0, length) / planLength);
}

// The entity on the slope layer with the display style's linetype, lineweight and colour, appended to
// model space and closed; discarded when it cannot be appended.
void slopeAppend(std::unique_ptr<AcDbEntity> entity, const AcDbObjectId& layer, const RvRsDisplayStyle* style) {
  entity->setLayer(layer);
  if (style != nullptr) {
    entity->setLinetype(style->linetypeId());
    entity->setLineWeight(style->lineWeight());
    entity->setColor(style->color());
  }
  if (rvdbAppendEntity(entity.get(), kRvdbModelSpace) != Acad::eOk) return;
  // The drawing holds it now.
  entity.release()->close();
}

// The slope style of the description, else the standard one of the corridor style tree, open for read.
RvDbCorridorSlopeStyle* slopeOpenStyle(const AcDbObjectId& own, AcDbDatabase* database) {
  RvDbCorridorSlopeStyle* style = nullptr;
  if (acdbOpenObject(style, own, AcDb::kForRead) == Acad::eOk) return style;
  AcDbObjectId standard;
  {
    AcDbObjectPointer<RvDbTreeNode> folder(rvcrStyleManager()->styleRoot(RvCr::kStyleObjectSlope, database),
                                           AcDb::kForRead);
    if (folder.openStatus() != Acad::eOk) return nullptr;
    standard = folder->at(CString(kSlopeStandardStyle));
  }
  if (acdbOpenObject(style, standard, AcDb::kForRead) != Acad::eOk) return nullptr;
  return style;
}

void slopeDrawHachures(const SlopeLines& minLines, const SlopeLines& maxLines, double reach,
                       const RvRsAlignmentPlan& plan, const RvDbCorridorSlopeStyle& style, const AcDbObjectId& layer,
                       double step) {
  bool longHachure = true;
  for (const AcArray<AcGePoint3d>* line : minLines) {
    if (line->length() < 2) continue;
    SlopeLines own;
    own.append(const_cast<AcArray<AcGePoint3d>*>(line));
    const AcGePoint3d& first = line->first();
    const AcGePoint3d& last = line->last();
    const AcGePoint2d firstSo = plan.stationOffset(AcGePoint2d(first.x, first.y));
    const AcGePoint2d lastSo = plan.stationOffset(AcGePoint2d(last.x, last.y));
    const double d = RvRsPlanEntity::isNoValue(firstSo) ? 0.0 : firstSo.x;
    const double e = RvRsPlanEntity::isNoValue(lastSo) ? plan.endStation() : lastSo.x;
    const double tol = AcGeContext::gTol.equalPoint();
    for (int i = 0; step > 0.0 && d + i * step <= e + tol; ++i) {
      const double station = d + i * step;
      const AcGePoint2d p = plan.pointLocation(station, 0.0);
      if (RvRsPlanEntity::isNoValue(p)) continue;
      const AcGeVector2d dir = plan.direction(station);
      const AcGeVector2d n(-dir.y, dir.x);
      const std::optional<SlopeCrossing> q1 = slopeNearestCrossing(own, p, n);
      if (!q1 || q1->distance > reach) continue;
      const std::optional<SlopeCrossing> q2 = slopeNearestCrossing(maxLines, p, n);
      if (!q2 || q2->distance > reach) continue;
      // The hachure runs from the higher slope point towards the lower one.
      SlopeCrossing start = *q1, other = *q2;
      if (start.elevation < other.elevation) std::swap(start, other);
      const double planLength = start.plan.distanceTo(other.plan);
      const double t = longHachure ? slopeHachureParameter(style.longLinesLengthType(), style.longLinesPercent(),
                                                           style.longLinesLength(), planLength)
                                   : slopeHachureParameter(style.shortLinesLengthType(), style.shortLinesPercent(),
                                                           style.shortLinesLength(), planLength);
      const bool flat = style.createIn2DMode() != 0;
      const AcGePoint3d from(start.plan.x, start.plan.y, flat ? 0.0 : start.elevation);
      const AcGePoint3d to(start.plan.x + t * (other.plan.x - start.plan.x),
                           start.plan.y + t * (other.plan.y - start.plan.y),
                           flat ? 0.0 : start.elevation + (other.elevation - start.elevation) * t);
      slopeAppend(std::make_unique<AcDbLine>(from, to), layer,
                  longHachure ? style.displayLongLines() : style.displayShortLines());
      longHachure = !longHachure;
    }
    own.setLogicalLength(0);
  }
}

}  // namespace crslope

using namespace crslope;

RvRsCorridorPoint* RvRsCorridorSlopeDescription::getPointForSlopeFromOneSection(
    const AcArray<RvRsCorridorPoint*>& left, const AcArray<RvRsCorridorPoint*>& right, int side) const {
  const bool min = side == kSlopeMinSide;
  const int d = min ? mDirectionTypeMin : mDirectionTypeMax;
  const int c = min ? mCalculateDirectionMin : mCalculateDirectionMax;
  const int b = min ? mLineNumberMin : mLineNumberMax;
  if (b < 0) return nullptr;
  const auto at = [](const AcArray<RvRsCorridorPoint*>& list, int index) -> RvRsCorridorPoint* {
    return index >= 0 && index < list.length() ? list[index] : nullptr;
  };
  const int nl = left.length(), nr = right.length();
  if (d == kDirectionLeft && (c == kCalculateFromEdges || c == kCalculateLeftToRight)) return at(left, b);
  if (d == kDirectionLeft && (c == kCalculateFromAxis || c == kCalculateRightToLeft)) return at(left, nl - 1 - b);
  if (d == kDirectionRight && (c == kCalculateFromEdges || c == kCalculateRightToLeft)) return at(right, b);
  if (d == kDirectionRight && (c == kCalculateFromAxis || c == kCalculateLeftToRight)) return at(right, nr - 1 - b);
  if (d == kDirectionBoth && c == kCalculateLeftToRight) return b < nl ? at(left, b) : at(right, b - nl);
  if (d == kDirectionBoth && c == kCalculateRightToLeft) return b < nr ? at(right, nr - 1 - b) : at(left, b - nr);
  return nullptr;
}

namespace crslope {

// The design sections of the listed intervals that the corridor data holds, their end stations and the
// implicit stations of those whose flag is 1; with fewer than two sections no implicit stations.
RvCrWalkSetup slopeWalkSetup(const RvDbCorridorData& data, const AcArray<int>& numbers, const AcArray<int>& flags) {
  RvCrWalkSetup setup;
  AcArray<int> positions, implicitNumbers;
  for (int i = 0; i < numbers.length(); ++i) {
    const RvRsCorridorInterval* interval = data.intervalByNumber(numbers[i]);
    if (interval == nullptr) continue;
    positions.append(data.intervalIndexByNumber(numbers[i]));
    setup.ends.push_back(interval->stationEnd());
    if (flags[i] == 1) implicitNumbers.append(numbers[i]);
  }
  setup.sections = data.formatRedSectionIds(positions);
  if (setup.sections.length() < 2) return setup;
  const AcArray<double> stations = data.implicitStations(implicitNumbers);
  for (int i = 0; i < stations.length(); ++i) setup.implicit.push_back(stations[i]);
  return setup;
}

// The slope's walk: the design-section walk with a station of 0 for a section without sample line, the
// first section as the one before, the factor only across a span, only the section before asked for its
// mode, and once past the last section.
RvCrWalkOptions slopeWalkOptions() {
  RvCrWalkOptions options;
  options.stationWithoutLine = 0.0;
  options.firstSectionBefore = true;
  options.factorOnlyAcrossSpan = true;
  options.onlySectionBeforeMode = true;
  options.pastLastOnce = true;
  return options;
}

// The coded points of the section on the description's side: with the left side only, the points at
// offset 0 count as left ones.
void slopeSidePoints(const RvDbRedSection& section, const AcArray<CString>& codes, int direction,
                     AcArray<RvRsCorridorPoint*>& left, AcArray<RvRsCorridorPoint*>& right) {
  section.getSortedPointsByPointCodes(codes, left, right);
  if (direction == RvRsCorridorSlopeDescription::kDirectionLeft) {
    while (!right.isEmpty() && right.first()->offset() == 0.0) {
      left.insertAt(0, right.first());
      right.removeAt(0);
    }
    right.setLogicalLength(0);
  } else if (direction == RvRsCorridorSlopeDescription::kDirectionRight) {
    left.setLogicalLength(0);
  }
}

}  // namespace crslope

void RvRsCorridorSlopeDescription::createCharacteristicLinesForSlope(AcArray<AcArray<AcGePoint3d>*>& lines, int side,
                                                                     double* maxOffset) const {
  if (maxOffset != nullptr) *maxOffset = 0.0;
  slopeFree(lines);
  if (mCorridorData == nullptr) return;
  RvCrWalkSetup setup = slopeWalkSetup(*mCorridorData, mIntervalNumbers, mImplicitStationFlags);
  if (setup.sections.length() < 2) return;
  const AcArray<CString>& codes = side == kSlopeMinSide ? mCodesMin : mCodesMax;
  // The work on one section: its slope point continues the last line or, after a break, starts one.
  bool lastGavePoint = false;
  const auto work = [&](const RvDbRedSection& section, const AcGeMatrix3d& transform) {
    AcArray<RvRsCorridorPoint*> left, right;
    slopeSidePoints(section, codes, mDirectionType, left, right);
    const RvRsCorridorPoint* point = getPointForSlopeFromOneSection(left, right, side);
    if (point == nullptr) {
      lastGavePoint = false;
      return;
    }
    if (maxOffset != nullptr) *maxOffset = std::max(*maxOffset, std::fabs(point->offset()));
    // The caller owns the lines.
    if (!lastGavePoint) lines.append(new AcArray<AcGePoint3d>());
    lines.last()->append(point->asPoint3d().transformBy(transform));
    lastGavePoint = true;
  };
  const std::function<bool(double)> interpolated = [this](double x) { return isInterpolated(x) != 0; };
  rvcrWalkRedSections(std::move(setup), slopeWalkOptions(), interpolated, work);
}

void RvRsCorridorSlopeDescription::drawSlope() const {
  // The lines are freed on every path out of the drawing.
  RvCrOwnedList<AcArray<AcGePoint3d>> minLines, maxLines;
  double mMin = 0.0, mMax = 0.0;
  createCharacteristicLinesForSlope(minLines.items(), kSlopeMinSide, &mMin);
  createCharacteristicLinesForSlope(maxLines.items(), 0, &mMax);
  if (mCorridorData == nullptr) return;
  AcDbObjectPointer<RvDbAlignment> alignment(mCorridorData->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  AcDbDatabase* database = alignment->database();
  std::unique_ptr<RvDbCorridorSlopeStyle, void (*)(RvDbCorridorSlopeStyle*)> style(slopeOpenStyle(mStyleId, database),
                                                                                   [](RvDbCorridorSlopeStyle* s) {
                                                                                     if (s != nullptr) s->close();
                                                                                   });
  if (!style) return;
  const CString layerName = mName + style->layerNamePrefix();
  AcDbObjectId layer;
  if (rvdbGetLayerIdFromString(layerName, layer) != Acad::eOk) {
    rvdbAddLayer(layerName, layer, kSlopeLayerColour, kSlopeLayerWeight);
  } else if (style->clearLayer() != 0) {
    rvutEraseAllEntitiesByLayer(layerName);
  }
  if (const RvRsDisplayStyle* boundaries = style->displayBoundaries()) {
    for (const SlopeLines* lines : {&minLines.items(), &maxLines.items()}) {
      for (const AcArray<AcGePoint3d>* line : *lines) {
        AcGePoint3dArray vertices;
        for (const AcGePoint3d& point : *line) vertices.append(point);
        slopeAppend(std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, vertices, Adesk::kFalse), layer, boundaries);
      }
    }
  }
  const double step = kSlopeHachureStep * rvstOutputScale(database);
  slopeDrawHachures(minLines.items(), maxLines.items(), kSlopeReach * std::max(mMin, mMax), alignment->plan(), *style,
                    layer, step);
}
