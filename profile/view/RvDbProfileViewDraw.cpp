// The dressing of a profile view drawn by its style: the four axes with titles, ticks, tick texts and
// grids, the view title with its border, and the values those texts show.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "RvMtProfile.h"
#include "RvGsViewer.h"
#include "RvStFeatureData.h"
#include "RvRsDisplayStyle.h"
#include "RvStFeatureDataProvider.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "gepoly2d.h"
#include "gegbl.h"
#include "gelnsg2d.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"

namespace {

constexpr const ACHAR* kViewNameValue = u"Название окна профиля";
constexpr const ACHAR* kScaleGroundValue = u"Масштаб вертикальный грунтов";
constexpr const ACHAR* kStationRangeValue = u"Диапазон пикетов";
constexpr const ACHAR* kStartStationValue = u"Начальный пикет";
constexpr const ACHAR* kEndStationValue = u"Конечный пикет";
constexpr const ACHAR* kTickStationValue = u"Значение пикета";

AcGePoint2d pfViewFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

}  // namespace

double RvDbProfileViewStyle::firstElevationTick(double start, double interval, bool skipStart) {
  const double base = std::trunc(start / interval) * interval;
  if (rvview::sameValue(base, start)) return skipStart ? base + interval : base;
  return start > 0.0 ? base + interval : base;
}

double RvDbProfileViewStyle::firstStationTick(double start, double interval, bool skipStart) {
  return skipStart ? start + interval : start;
}

void RvDbProfileViewStyle::tickLoop(rvview::TickRun& run, RvDbProfileView* view, int side, double interval,
                                    bool skipStart) const {
  // An interval that does not move forward gives no ticks (it would never reach the end).
  if (!std::isfinite(interval) || interval <= 0.0) return;
  const bool vertical = rvview::isVertical(side);
  const double first = vertical ? firstElevationTick(view->startElevation(), interval, skipStart)
                                : firstStationTick(view->startStation(), interval, skipStart);
  const double last = vertical ? view->endElevation() : view->endStation();
  if (!std::isfinite(first) || !std::isfinite(last) || (last - first) / interval > kMaxTicksPerLoop) return;
  const double tolerance = AcGeContext::gTol.equalPoint();
  run.first = first;
  for (int k = 0;; ++k) {
    const double v = first + k * interval;
    if (v > last + tolerance) break;
    run.values.push_back(v);
  }
}

const RvDbProfileViewStyle::Axe& RvDbProfileViewStyle::axeRecord(int side) const {
  const Axe* axes[4] = {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom};
  return *axes[side];
}

void RvDbProfileViewStyle::drawAxeTicks(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int side, const Axe& axe,
                                        const RvStValueProvider& provider, AcGiClipBoundary* gridClip,
                                        const rvview::Segments& segments) {
  AcGiClipBoundary* clip = rvbsIsDrawPreview() != FALSE ? nullptr : gridClip;
  const rvview::FrameBox box{view->leftStation(), view->rightStation(), view->startElevation(), view->endElevation()};
  const rvview::TickText text{layout_data->value, layout_data->axisValue};
  // A minor tick on a major one is left to the major.
  rvview::TickRun major = tickRun(side, true, axe, axe.majorText);
  if (shown(major, view)) {
    tickLoop(major, view, side, axe.majorInterval, axe.skipStartTick);
    drawTicks(worldDraw, view, side, axe.textStyle, major, box, provider, text, clip, segments);
  }
  rvview::TickRun minor = tickRun(side, false, axe, axe.minorText);
  if (!shown(minor, view)) return;
  tickLoop(minor, view, side, axe.minorInterval, axe.skipStartTick);
  rvview::dropListed(minor.values, major.values);
  drawTicks(worldDraw, view, side, axe.textStyle, minor, box, provider, text, clip, segments);
}

void RvDbProfileViewStyle::drawViewTitle(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int&) {
  const RvStDrawState drawing(layout_data);
  layout_data->view = view;
  assertReadEnabled();
  RvStFeatureData data;
  connectToTitleData(data);
  const RvStLayoutBinding bound(data, *layout_data);
  drawFrameTitle(worldDraw, view, RvStFeatureDataProvider(data));
}

// Values.

int RvDbProfileViewStyle::layout_FeatureGetValue(const LayoutData& current, const CString& name, COleVariant& result,
                                                 const RvStValue* format) {
  if (name == rvview::kValueTickAbscissa || name == rvview::kValueTickOrdinate) {
    result = COleVariant(current.axisValue);
    return 1;
  }
  if (name == rvview::kValueTickElevation) {
    result = COleVariant(current.value);
    return 1;
  }
  if (name == kTickStationValue) {
    result = COleVariant(RvMtProfile::stationToStringView(current.value, format));
    return 1;
  }
  // Whatever the name and the context, the answer is 1: a value that cannot be formed leaves the result
  // as it was.
  RvDbProfileView* view = current.view;
  if (view == nullptr) return 1;
  if (name == kViewNameValue) {
    result = COleVariant(view->name());
    return 1;
  }
  const std::pair<const ACHAR*, double> scales[] = {
      {rvview::kValueScaleHorizontal, view->scaleHorizontal()},
      {rvview::kValueScaleVertical, view->scaleVertical()},
      {kScaleGroundValue, view->scaleGround()},
  };
  for (const auto& [valueName, scale] : scales) {
    if (name != valueName) continue;
    rvview::scaleRatio(scale, false, result);
    return 1;
  }
  const std::pair<const ACHAR*, double> numbers[] = {
      {kStationRangeValue, view->endStation() - view->startStation()},
      {rvview::kValueElevationRange, view->endElevation() - view->startElevation()},
      {rvview::kValueLowElevation, view->startElevation()},
      {rvview::kValueHighElevation, view->endElevation()},
  };
  for (const auto& [valueName, number] : numbers) {
    if (name != valueName) continue;
    result = COleVariant(number);
    return 1;
  }
  if (name == kStartStationValue || name == kEndStationValue) {
    const double station = name == kStartStationValue ? view->startStation() : view->endStation();
    result = COleVariant(RvMtProfile::stationToStringView(station, format));
  }
  return 1;
}

void RvDbProfileViewStyle::connectToTitleData(RvStFeatureData& data) {
  rvview::appendValues(data, rvstUnbound<&layout_FeatureGetValue>(), {{RvSt::kValueString, kViewNameValue}});
  rvview::addScaleValues(data);
  rvview::addValues(data, {{RvSt::kValueInteger, kScaleGroundValue},
                           {RvSt::kValueDistance, kStationRangeValue},
                           {RvSt::kValueStation, kStartStationValue},
                           {RvSt::kValueStation, kEndStationValue}});
  rvview::addElevationValues(data);
}

void RvDbProfileViewStyle::connectToAxeTitleData(RvStFeatureData& data) {
  rvview::appendValues(data, rvstUnbound<&layout_FeatureGetValue>(),
                       {{RvSt::kValueDistance, kStationRangeValue},
                        {RvSt::kValueStation, kStartStationValue},
                        {RvSt::kValueStation, kEndStationValue}});
  rvview::addScaleValues(data);
  rvview::addValues(data, {{RvSt::kValueInteger, kScaleGroundValue}});
  rvview::addElevationValues(data);
}

void RvDbProfileViewStyle::connectToTickHorizontalData(RvStFeatureData& data) {
  rvview::appendHorizontalTickValues(data, rvstUnbound<&layout_FeatureGetValue>(), RvSt::kValueStation,
                                     kTickStationValue);
}

void RvDbProfileViewStyle::connectToTickVerticalData(RvStFeatureData& data) {
  rvview::appendVerticalTickValues(data, rvstUnbound<&layout_FeatureGetValue>());
}

// The frame's dressing.

namespace {

// Outside the view's station range: beyond an end by more than the point tolerance.
bool pfViewStationOutside(const RvDbProfileView& view, double station) {
  const double tolerance = AcGeContext::gTol.equalPoint();
  if (std::fabs(station - view.startStation()) <= tolerance || std::fabs(station - view.endStation()) <= tolerance) {
    return false;
  }
  return station < view.startStation() || station > view.endStation();
}

}  // namespace

void RvDbProfileViewStyle::drawView(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                    AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                    AcGePolyline2d* clipOutline) {
  assertReadEnabled();
  if (view == nullptr || !isView2D(worldDraw)) return;
  const bool dragging = worldDraw->isDragging();
  if (!dragging) drawRegions(worldDraw, view);
  AcGiClipBoundary gridClipBoundary;
  AcGiClipBoundary* clip = gridClip(clipOutline, gridClipBoundary);
  drawAxeLeft(worldDraw, view, marker, starts, ends, clip);
  drawAxeRight(worldDraw, view, marker, starts, ends, clip);
  drawAxeTop(worldDraw, view, marker, starts, ends, clip);
  drawAxeBottom(worldDraw, view, marker, starts, ends, clip);
  if (!dragging) drawHorizontalGeometryMarks(worldDraw, view, marker, starts, ends, clip);
}

void RvDbProfileViewStyle::drawRegions(AcGiWorldDraw* worldDraw, RvDbProfileView* view) {
  RvRsDisplayStyle* regions[3] = {displayRegionTangent(), displayRegionCurve(), displayRegionSpiral()};
  RvRsDisplayHatchStyle* hatches[3] = {displayHatchRegionTangent(), displayHatchRegionCurve(),
                                       displayHatchRegionSpiral()};
  if (!rvview::visible(regions[0], view) && !rvview::visible(regions[1], view) && !rvview::visible(regions[2], view))
    return;
  const AcGeLineSeg2d left = view->acadLeftAxe();
  const AcGeLineSeg2d right = view->acadRightAxe();
  // The frame's corners in their order round it: up the left axis, then down the right one (both axes run
  // up, so taking the right one from its start would cross the frame into an hourglass).
  AcGePoint2dArray outline;
  outline.append(left.startPoint());
  outline.append(left.endPoint());
  outline.append(right.endPoint());
  outline.append(right.startPoint());
  AcGiClipBoundary frame = rvview::clipBoundary(outline, true);
  worldDraw->subEntityTraits().setSelectionMarker(kRegionMarker);
  const bool preview = rvbsIsDrawPreview() != FALSE;
  if (!preview) worldDraw->geometry().pushClipBoundary(&frame);
  if (RvDbAlignment* alignment = view->alignment()) {
    const RvRsAlignmentPlan& plan = alignment->plan();
    for (int i = 0; i < plan.count(); ++i) {
      const RvRsPlanEntity* element = plan.at(i);
      const int kind = element != nullptr ? static_cast<int>(element->type()) : -1;
      if (kind < 0 || kind > 2) continue;
      double from = element->startStation(0);
      double to = element->endStation(0);
      if (from > to) std::swap(from, to);
      // An element is left out only when it lies wholly to one side of the range; one that spans
      // the whole range is cut to it.
      const bool beforeRange = pfViewStationOutside(*view, to) && to < view->startStation();
      const bool afterRange = pfViewStationOutside(*view, from) && from > view->endStation();
      if (beforeRange || afterRange) continue;
      from = std::max(from, view->startStation());
      to = std::min(to, view->endStation());
      if (!rvview::visible(regions[kind], view)) continue;
      drawRegion(worldDraw, view, from, to, regions[kind], hatches[kind], preview);
    }
    alignment->close();
  }
  if (!preview) worldDraw->geometry().popClipBoundary();
}

void RvDbProfileViewStyle::drawRegion(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double from, double to,
                                      RvRsDisplayStyle* display, RvRsDisplayHatchStyle* pattern, bool preview) {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setHatchObjectType(AcDbHatch::kHatchObject);
  hatch->setAssociative(false);
  hatch->setElevation(0.0);
  const double low = view->startElevation();
  const double high = view->endElevation();
  const AcGePoint2d corners[5] = {AcGePoint2d(from, low), AcGePoint2d(from, high), AcGePoint2d(to, high),
                                  AcGePoint2d(to, low), AcGePoint2d(from, low)};
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (const AcGePoint2d& corner : corners) {
    vertices.append(pfViewFlat(view->transToAcad(corner.x, corner.y, false)));
    bulges.append(0.0);
  }
  hatch->appendLoop(AcDbHatch::kPolyline, vertices, bulges);
  if (pattern != nullptr) {
    hatch->setPatternAngle(pattern->angle());
    hatch->setPatternScale(pattern->scale());
    hatch->setPattern(static_cast<AcDbHatch::HatchPatternType>(pattern->type()), pattern->hatchName());
  }
  rvview::useTraits(worldDraw, display, view);
  display->setEntityProperties(hatch.get(), view);
  hatch->evaluateHatch();
  if (preview) {
    hatch->worldDraw(worldDraw);
  } else {
    rvstDrawHatch(worldDraw, hatch.get());
  }
}

void RvDbProfileViewStyle::drawHorizontalGeometryMarks(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                                       AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                                       AcGiClipBoundary* gridClip) {
  const bool clipped = clipVerticalGrid() && gridClip != nullptr && rvbsIsDrawPreview() == FALSE;
  if (clipped) worldDraw->geometry().pushClipBoundary(gridClip);
  RvDbAlignment* alignment = RvMtProfile::alignmentView();
  AcArray<double> stations;
  if (rvview::visible(displayHGPGrid(), view) && alignment != nullptr &&
      alignment->plan().getHorizontalGeometryPoints(stations, nullptr, nullptr, 0) != 0) {
    rvview::useTraits(worldDraw, displayHGPGrid(), view);
    for (int i = 0; i < stations.length(); ++i) {
      if (pfViewStationOutside(*view, stations[i])) continue;
      rvview::markedSegment(worldDraw, pfViewFlat(view->transToAcad(stations[i], view->startElevation(), false)),
                            pfViewFlat(view->transToAcad(stations[i], view->endElevation(), false)), marker, starts,
                            ends);
    }
  }
  if (clipped) worldDraw->geometry().popClipBoundary();
}
