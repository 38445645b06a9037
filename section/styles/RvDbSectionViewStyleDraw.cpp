// The grid frame of a section view drawn by its style: the four axes with lines, titles, ticks, tick
// labels and grid lines, the view title with its border and the centre line, and the values their
// texts show.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewStyle.h"
#include "RvRsDisplayStyle.h"
#include "RvStValueTypes.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "gepoly2d.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"

namespace {

constexpr const ACHAR* kSvViewName = u"Название окна сечения";
constexpr const ACHAR* kSvViewDescription = u"Описание окна сечения";
constexpr const ACHAR* kSvLineName = u"Название линии сечения";
constexpr const ACHAR* kSvLineDescription = u"Описание линии сечения";
constexpr const ACHAR* kSvLineStation = u"Пикет линии сечения";
constexpr const ACHAR* kSvDatum = u"Базовая отметка окна";
constexpr const ACHAR* kSvWidth = u"Ширина окна смещений";
constexpr const ACHAR* kSvLeft = u"Левое смещение";
constexpr const ACHAR* kSvRight = u"Правое смещение";
constexpr const ACHAR* kSvTickOffset = u"Значение смещения";

// The display component of the centre line.
constexpr int kSvCenterline = 34;
// More ticks than this in one run are not drawn: an interval far too small for the range would never
// end in reasonable time.
constexpr double kSvMaxTicksPerRun = 1.0e6;

AcGePoint2d svFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// The values of the view's sample line: its name, description and station.
int svLineValue(const RvDbSectionView& view, const CString& name, COleVariant& result, const RvStValue* format) {
  AcDbObjectPointer<RvDbSampleLine> line(view.sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return 0;
  if (name == kSvLineName) {
    result = COleVariant(line->name());
    return 1;
  }
  if (name == kSvLineDescription) {
    result = COleVariant(line->description());
    return 1;
  }
  if (line->sectionsId().isNull()) return 0;
  RvDbAlignment* alignment = line->alignment(AcDb::kForRead);
  if (alignment == nullptr) return 0;
  result = COleVariant(rvdbStationToString(line->station(), alignment, false, const_cast<RvStValue*>(format)));
  alignment->close();
  return 1;
}

// The values of one run of ticks: from `first` on by the interval up to `last` (or down to it), none
// for an interval that is not positive or a run of too many ticks.
std::vector<double> svTickRun(double first, double last, double interval, bool downwards) {
  std::vector<double> values;
  if (!std::isfinite(interval) || interval <= 0.0 || !std::isfinite(first) || !std::isfinite(last)) return values;
  if (std::fabs(last - first) / interval > kSvMaxTicksPerRun) return values;
  const double tolerance = AcGeContext::gTol.equalPoint();
  if (downwards) {
    for (double t = first; t >= last - tolerance; t -= interval) values.push_back(t);
  } else {
    for (double t = first; t <= last + tolerance; t += interval) values.push_back(t);
  }
  return values;
}

}  // namespace

double RvDbSectionViewStyle::firstElevationTick(double datum, double interval, bool skipEdgeTick) {
  const double base = std::trunc(datum / interval) * interval;
  if (rvview::sameValue(base, datum)) return skipEdgeTick ? base + interval : base;
  return datum > 0.0 ? base + interval : base;
}

const RvDbSectionViewStyle::Axe& RvDbSectionViewStyle::axeRecord(int side) const {
  const Axe* axes[4] = {&mOwn.axeLeft, &mOwn.axeRight, &mOwn.axeTop, &mOwn.axeBottom};
  return *axes[side];
}

void RvDbSectionViewStyle::drawAxeTicks(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int side, const Axe& axe,
                                        const RvStValueProvider& provider, AcGiClipBoundary* clip,
                                        const rvview::Segments& segments) {
  if (!rvview::isVertical(side)) {
    drawOffsetTicks(worldDraw, view, side, axe, provider, clip, segments);
    return;
  }
  const rvview::FrameBox box{view->leftOffset(), view->rightOffset(), view->datumElevation(), view->maximumElevation()};
  const rvview::TickText text{layout_data->tickValue, layout_data->tickRelative};
  rvview::TickRun major = tickRun(side, true, axe, axe.majorContent);
  rvview::TickRun minor = tickRun(side, false, axe, axe.minorContent);
  const bool majors = shown(major, view), minors = shown(minor, view);
  // A minor tick that falls on a major one of its run is left to the major.
  if (majors && std::isfinite(axe.majorInterval) && axe.majorInterval > 0.0) {
    major.first = firstElevationTick(box.bottom, axe.majorInterval, axe.skipEdgeTick);
    major.values = svTickRun(major.first, box.top, axe.majorInterval, false);
    drawTicks(worldDraw, view, side, axe.textStyle, major, box, provider, text, clip, segments);
  }
  if (minors && std::isfinite(axe.minorInterval) && axe.minorInterval > 0.0) {
    minor.first = firstElevationTick(box.bottom, axe.minorInterval, axe.skipEdgeTick);
    minor.values = svTickRun(minor.first, box.top, axe.minorInterval, false);
    rvview::dropListed(minor.values, major.values);
    drawTicks(worldDraw, view, side, axe.textStyle, minor, box, provider, text, clip, segments);
  }
}

void RvDbSectionViewStyle::drawOffsetTicks(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int side, const Axe& axe,
                                           const RvStValueProvider& provider, AcGiClipBoundary* clip,
                                           const rvview::Segments& segments) {
  const rvview::FrameBox box{view->leftOffset(), view->rightOffset(), view->datumElevation(), view->maximumElevation()};
  const rvview::TickText text{layout_data->tickValue, layout_data->tickRelative};
  const rvview::TickRun major = tickRun(side, true, axe, axe.majorContent);
  const rvview::TickRun minor = tickRun(side, false, axe, axe.minorContent);
  const bool majors = shown(major, view), minors = shown(minor, view);
  // Offsets count from the sample line's centre outwards: a run to the right from 0, then one to the
  // left from one interval left of it, whose outermost tick is left out when the edge tick is skipped.
  const auto runs = [&](const rvview::TickRun& kind, double interval, rvview::TickRun& positive,
                        rvview::TickRun& negative) {
    positive = kind;
    negative = kind;
    positive.first = 0.0;
    if (box.right >= 0.0) positive.values = svTickRun(0.0, box.right, interval, false);
    negative.first = -interval;
    negative.values = svTickRun(-interval, axe.skipEdgeTick ? box.left + interval : box.left, interval, true);
  };
  const auto draw = [&](const rvview::TickRun& run) {
    drawTicks(worldDraw, view, side, axe.textStyle, run, box, provider, text, clip, segments);
  };
  rvview::TickRun majorPositive = major, majorNegative = major;
  if (majors) {
    runs(major, axe.majorInterval, majorPositive, majorNegative);
    draw(majorPositive);
    draw(majorNegative);
  }
  if (!minors) return;
  rvview::TickRun minorPositive = minor, minorNegative = minor;
  runs(minor, axe.minorInterval, minorPositive, minorNegative);
  rvview::dropListed(minorPositive.values, majorPositive.values);
  rvview::dropListed(minorNegative.values, majorNegative.values);
  draw(minorPositive);
  draw(minorNegative);
}

void RvDbSectionViewStyle::drawView(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker,
                                    AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                    AcGePolyline2d* clipOutline) {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || !isView2D(worldDraw)) return;
  // The view is the context only while it is drawn.
  const RvStDrawState drawing(layout_data);
  layout_data->view = view;
  AcGiClipBoundary boundary;
  AcGiClipBoundary* clip = gridClip(clipOutline, boundary);
  drawAxeLeft(worldDraw, view, marker, starts, ends, clip);
  drawAxeRight(worldDraw, view, marker, starts, ends, clip);
  drawAxeTop(worldDraw, view, marker, starts, ends, clip);
  drawAxeBottom(worldDraw, view, marker, starts, ends, clip);
  if (!worldDraw->isDragging()) {
    RvStFeatureData data;
    connectToTitleData(data);
    const RvStLayoutBinding bound(data, *layout_data);
    drawFrameTitle(worldDraw, view, RvStFeatureDataProvider(data));
    if (RvRsDisplayStyle* centre = displayStyle2dAt(kSvCenterline); rvview::visible(centre, view)) {
      const double datum = view->datumElevation(), maximum = view->maximumElevation();
      rvview::useTraits(worldDraw, centre, view);
      rvview::markedSegment(worldDraw, svFlat(view->transToAcad(0.0, datum)), svFlat(view->transToAcad(0.0, maximum)),
                            marker, starts, ends);
    }
  }
}

// ---- values ----

int RvDbSectionViewStyle::layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& result,
                                                 const RvStValue* format) {
  if (name == kSvTickOffset || name == rvview::kValueTickElevation) {
    result = COleVariant(context.tickValue);
    return 1;
  }
  if (name == rvview::kValueTickAbscissa || name == rvview::kValueTickOrdinate) {
    result = COleVariant(context.tickRelative);
    return 1;
  }
  const RvDbSectionView* view = context.view;
  if (view == nullptr) return 0;
  if (name == kSvViewName) {
    result = COleVariant(view->name());
    return 1;
  }
  if (name == kSvViewDescription) {
    result = COleVariant(view->description());
    return 1;
  }
  if (name == kSvLineName || name == kSvLineDescription || name == kSvLineStation)
    return svLineValue(*view, name, result, format);
  if (name == rvview::kValueScaleHorizontal) return rvview::scaleRatio(view->scaleHorizontal(), true, result) ? 1 : 0;
  if (name == rvview::kValueScaleVertical) return rvview::scaleRatio(view->scaleVertical(), true, result) ? 1 : 0;
  const double left = view->leftOffset(), right = view->rightOffset();
  const double datum = view->datumElevation(), maximum = view->maximumElevation();
  const std::pair<const ACHAR*, double> numbers[] = {
      {kSvDatum, datum},
      {kSvWidth, right - left},
      {kSvLeft, left},
      {kSvRight, right},
      {rvview::kValueElevationRange, maximum - datum},
      {rvview::kValueLowElevation, datum},
      {rvview::kValueHighElevation, maximum},
  };
  for (const auto& [valueName, number] : numbers) {
    if (name != valueName) continue;
    result = COleVariant(number);
    return 1;
  }
  return 0;
}

void RvDbSectionViewStyle::connectToTitleData(RvStFeatureData& data) {
  rvview::appendValues(data, rvstUnbound<&layout_FeatureGetValue>(),
                       {{RvSt::kValueString, kSvViewName},
                        {RvSt::kValueString, kSvViewDescription},
                        {RvSt::kValueString, kSvLineName},
                        {RvSt::kValueString, kSvLineDescription},
                        {RvSt::kValueStation, kSvLineStation},
                        {RvSt::kValueElevation, kSvDatum}});
  rvview::addScaleValues(data);
  rvview::addValues(
      data, {{RvSt::kValueDistance, kSvWidth}, {RvSt::kValueDistance, kSvLeft}, {RvSt::kValueDistance, kSvRight}});
  rvview::addElevationValues(data);
}

void RvDbSectionViewStyle::connectToAxeTitleData(RvStFeatureData& data) {
  rvview::appendValues(
      data, rvstUnbound<&layout_FeatureGetValue>(),
      {{RvSt::kValueDistance, kSvWidth}, {RvSt::kValueDistance, kSvLeft}, {RvSt::kValueDistance, kSvRight}});
  rvview::addScaleValues(data);
  rvview::addElevationValues(data);
}

void RvDbSectionViewStyle::connectToTickHorizontalData(RvStFeatureData& data) {
  rvview::appendHorizontalTickValues(data, rvstUnbound<&layout_FeatureGetValue>(), RvSt::kValueDistance, kSvTickOffset);
}

void RvDbSectionViewStyle::connectToTickVerticalData(RvStFeatureData& data) {
  rvview::appendVerticalTickValues(data, rvstUnbound<&layout_FeatureGetValue>());
}
