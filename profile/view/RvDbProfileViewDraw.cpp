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

RvDbProfileViewStyle::LayoutData RvDbProfileViewStyle::layout_data;

namespace {

constexpr const ACHAR* kViewNameValue = u"Название окна профиля";
constexpr const ACHAR* kScaleHorizontalValue = u"Масштаб горизонтальный";
constexpr const ACHAR* kScaleVerticalValue = u"Масштаб вертикальный";
constexpr const ACHAR* kScaleGroundValue = u"Масштаб вертикальный грунтов";
constexpr const ACHAR* kStationRangeValue = u"Диапазон пикетов";
constexpr const ACHAR* kStartStationValue = u"Начальный пикет";
constexpr const ACHAR* kEndStationValue = u"Конечный пикет";
constexpr const ACHAR* kElevationRangeValue = u"Диапазон отметок";
constexpr const ACHAR* kLowElevationValue = u"Нижняя отметка";
constexpr const ACHAR* kHighElevationValue = u"Верхняя отметка";
constexpr const ACHAR* kTickStationValue = u"Значение пикета";
constexpr const ACHAR* kTickAbscissaValue = u"Значение по оси абсцисс";
constexpr const ACHAR* kTickElevationValue = u"Значение отметки";
constexpr const ACHAR* kTickOrdinateValue = u"Значение по оси ординат";

// Kinds of the default values the texts offer.
constexpr int kIntegerKind = 0;
constexpr int kStringKind = 1;
constexpr int kDoubleKind = 2;
constexpr int kDistanceKind = 3;
constexpr int kElevationKind = 5;
constexpr int kStationKind = 11;

// The view's anchors at the frame's corners.
constexpr int kAnchorBottomLeft = 9;
constexpr int kAnchorTopLeft = 3;
constexpr int kAnchorTopRight = 5;
constexpr int kAnchorBottomRight = 11;

// The scale's ratio (1000 per drawing unit), cut toward zero; false for a zero or unusable scale.
bool pfViewScaleRatio(double scale, COleVariant& result) {
  if (!std::isfinite(scale) || scale == 0.0) return false;
  const double ratio = std::trunc(1000.0 / scale);
  if (!std::isfinite(ratio) || std::fabs(ratio) > 2147483647.0) return false;
  result = COleVariant(static_cast<LONG>(ratio));
  return true;
}

void pfViewAppendValues(RvStFeatureData& data, std::initializer_list<std::pair<int, const ACHAR*>> values) {
  data.removeAll();
  data.setFeatureGetValueFunc(&RvDbProfileViewStyle::layout_FeatureGetValue);
  for (const auto& [kind, name] : values) data.valueAppend(rvstDefaultValue(kind, name), 1, 0, 0);
}

AcGePoint2d pfViewFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// One selectable two-point segment: it takes the counter's value as its marker and lists its ends.
void pfViewSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, int& marker,
                   AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  worldDraw->subEntityTraits().setSelectionMarker(marker++);
  starts.append(from);
  ends.append(to);
  const AcGePoint3d points[2] = {AcGePoint3d(from.x, from.y, 0.0), AcGePoint3d(to.x, to.y, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

bool pfViewVisible(RvRsDisplayStyle* display, RvDbProfileView* view) {
  return display != nullptr && display->visibleForDraw(view);
}

void pfViewTraits(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display, RvDbProfileView* view) {
  display->setSubEntityTraits(worldDraw->subEntityTraits(), view);
}

bool pfViewSameValue(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }

}  // namespace

// What differs between the four axes.
struct RvDbProfileViewStyle::AxeDrawing {
  RvDbProfileViewStyle::Axe* axe;
  bool vertical;    // left and right carry elevations
  int sideIndex;    // 0 left, 1 right, 2 top, 3 bottom
  RvRsDisplayStyle* line;
  RvRsDisplayStyle* title;
  RvRsDisplayStyle* majorText;
  RvRsDisplayStyle* minorText;
  RvRsDisplayStyle* majorTick;
  RvRsDisplayStyle* minorTick;
  RvRsDisplayStyle* majorGrid;
  RvRsDisplayStyle* minorGrid;
  int lineFrom;
  int lineTo;
};

double RvDbProfileViewStyle::firstElevationTick(double start, double interval, bool skipStart) {
  const double base = std::trunc(start / interval) * interval;
  if (pfViewSameValue(base, start)) return skipStart ? base + interval : base;
  return start > 0.0 ? base + interval : base;
}

double RvDbProfileViewStyle::firstStationTick(double start, double interval, bool skipStart) {
  return skipStart ? start + interval : start;
}

void RvDbProfileViewStyle::drawAxeLeft(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                       AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                       AcGiClipBoundary* gridClip) {
  const AxeDrawing axe{&mOwn.axeLeft, true, 0, displayLeftAxeLine(), displayLeftAxeTitle(),
                       displayLeftAxeMajorText(), displayLeftAxeMinorText(), displayLeftAxeMajorTick(),
                       displayLeftAxeMinorTick(), displayLeftAxeMajorGrid(), displayLeftAxeMinorGrid(),
                       kAnchorBottomLeft, kAnchorTopLeft};
  drawAxe(worldDraw, view, axe, marker, starts, ends, gridClip);
}

void RvDbProfileViewStyle::drawAxeRight(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                        AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                        AcGiClipBoundary* gridClip) {
  const AxeDrawing axe{&mOwn.axeRight, true, 1, displayRightAxeLine(), displayRightAxeTitle(),
                       displayRightAxeMajorText(), displayRightAxeMinorText(), displayRightAxeMajorTick(),
                       displayRightAxeMinorTick(), displayRightAxeMajorGrid(), displayRightAxeMinorGrid(),
                       kAnchorBottomRight, kAnchorTopRight};
  drawAxe(worldDraw, view, axe, marker, starts, ends, gridClip);
}

void RvDbProfileViewStyle::drawAxeTop(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                      AcGiClipBoundary* gridClip) {
  const AxeDrawing axe{&mOwn.axeTop, false, 2, displayTopAxeLine(), displayTopAxeTitle(),
                       displayTopAxeMajorText(), displayTopAxeMinorText(), displayTopAxeMajorTick(),
                       displayTopAxeMinorTick(), displayTopAxeMajorGrid(), displayTopAxeMinorGrid(),
                       kAnchorTopLeft, kAnchorTopRight};
  drawAxe(worldDraw, view, axe, marker, starts, ends, gridClip);
}

void RvDbProfileViewStyle::drawAxeBottom(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                         AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                         AcGiClipBoundary* gridClip) {
  const AxeDrawing axe{&mOwn.axeBottom, false, 3, displayBottomAxeLine(), displayBottomAxeTitle(),
                       displayBottomAxeMajorText(), displayBottomAxeMinorText(), displayBottomAxeMajorTick(),
                       displayBottomAxeMinorTick(), displayBottomAxeMajorGrid(), displayBottomAxeMinorGrid(),
                       kAnchorBottomLeft, kAnchorBottomRight};
  drawAxe(worldDraw, view, axe, marker, starts, ends, gridClip);
}

void RvDbProfileViewStyle::drawAxe(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const AxeDrawing& d,
                                   int& marker, AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                   AcGiClipBoundary* gridClip) {
  layout_data.view = view;
  assertReadEnabled();
  if (pfViewVisible(d.line, view)) {
    pfViewTraits(worldDraw, d.line, view);
    pfViewSegment(worldDraw, view->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(d.lineFrom)),
                  view->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(d.lineTo)), marker, starts, ends);
  }
  if (worldDraw->isDragging()) return;
  const Axe& axe = *d.axe;
  const bool preview = rvbsIsDrawPreview() != FALSE;
  if (pfViewVisible(d.title, view)) {
    AcGeLineSeg2d segment;
    switch (d.sideIndex) {
      case 0: segment = view->acadLeftAxe(); break;
      case 1: segment = view->acadRightAxe(); break;
      case 2: segment = view->acadTopAxe(); break;
      default: segment = view->acadBottomAxe(); break;
    }
    AcGePoint2d at(0.0, 0.0);
    if (axe.titlePosition == 0) at = segment.startPoint();
    if (axe.titlePosition == 1) at = segment.startPoint() + (segment.endPoint() - segment.startPoint()) * 0.5;
    if (axe.titlePosition == 2) at = segment.endPoint();
    auto text = std::make_unique<AcDbMText>();
    text->setTextStyle(axe.textStyle);
    text->setTextHeight(axe.titleTextHeight);
    const AcGeVector3d direction = d.sideIndex == 0 ? AcGeVector3d::kYAxis
                                   : d.sideIndex == 1 ? -AcGeVector3d::kYAxis
                                                      : AcGeVector3d::kXAxis;
    text->setDirection(direction);
    text->setLocation(AcGePoint3d(at.x + axe.titleOffsetX, at.y + axe.titleOffsetY, 0.0));
    text->setAttachment(d.sideIndex == 3 ? AcDbMText::kTopCenter : AcDbMText::kBottomCenter);
    RvStFeatureData data;
    connectToAxeTitleData(data);
    const RvStFeatureDataProvider provider(data);
    text->setContents(rvstContentToDisplay(axe.title, &provider));
    pfViewTraits(worldDraw, d.title, view);
    rvstDrawMText(worldDraw, text.get());
  }
  std::vector<double> majors;
  const bool anyMajor = pfViewVisible(d.majorTick, view) || pfViewVisible(d.majorText, view) ||
                        pfViewVisible(d.majorGrid, view);
  if (anyMajor) {
    const TickLoop loop{axe.majorInterval, axe.majorTickSize, axe.majorTextHeight, &axe.majorText,
                        d.majorTick, d.majorText, d.majorGrid};
    drawTicks(worldDraw, view, d, loop, nullptr, &majors, marker, starts, ends, preview ? nullptr : gridClip);
  }
  const bool anyMinor = pfViewVisible(d.minorTick, view) || pfViewVisible(d.minorText, view) ||
                        pfViewVisible(d.minorGrid, view);
  if (anyMinor) {
    const TickLoop loop{axe.minorInterval, axe.minorTickSize, axe.minorTextHeight, &axe.minorText,
                        d.minorTick, d.minorText, d.minorGrid};
    drawTicks(worldDraw, view, d, loop, &majors, nullptr, marker, starts, ends, preview ? nullptr : gridClip);
  }
}

void RvDbProfileViewStyle::drawTicks(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const AxeDrawing& d,
                                     const TickLoop& loop, const std::vector<double>* skip,
                                     std::vector<double>* recorded, int& marker, AcArray<AcGePoint2d>& starts,
                                     AcArray<AcGePoint2d>& ends, AcGiClipBoundary* gridClip) {
  // An interval that does not move forward gives no ticks (it would never reach the end).
  if (!std::isfinite(loop.interval) || loop.interval <= 0.0) return;
  const double first = d.vertical ? firstElevationTick(view->startElevation(), loop.interval, d.axe->skipStartTick)
                                  : firstStationTick(view->startStation(), loop.interval, d.axe->skipStartTick);
  const double last = d.vertical ? view->endElevation() : view->endStation();
  const double tolerance = AcGeContext::gTol.equalPoint();
  if (!std::isfinite(first) || !std::isfinite(last) || (last - first) / loop.interval > kMaxTicksPerLoop) return;
  const double half = loop.tickSize / 2.0;
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(d.axe->textStyle);
  text->setDirection(AcGeVector3d::kXAxis);
  text->setTextHeight(loop.textHeight);
  static constexpr AcDbMText::AttachmentPoint kTickAttachments[4] = {
      AcDbMText::kMiddleRight, AcDbMText::kMiddleLeft, AcDbMText::kBottomCenter, AcDbMText::kTopCenter};
  text->setAttachment(kTickAttachments[d.sideIndex]);
  RvStFeatureData data;
  if (d.vertical) {
    connectToTickVerticalData(data);
  } else {
    connectToTickHorizontalData(data);
  }
  const RvStFeatureDataProvider provider(data);
  const bool clipFlag = d.vertical ? clipHorizontalGrid() : clipVerticalGrid();
  const double leftStation = view->leftStation();
  const double rightStation = view->rightStation();
  for (int k = 0;; ++k) {
    const double v = first + k * loop.interval;
    if (v > last + tolerance) break;
    const bool isMajorValue = skip != nullptr && std::any_of(skip->begin(), skip->end(), [&](double major) {
                                return pfViewSameValue(major, v);
                              });
    if (isMajorValue) continue;
    if (recorded != nullptr) recorded->push_back(v);
    AcGePoint2d p;
    switch (d.sideIndex) {
      case 0: p = pfViewFlat(view->transToAcad(leftStation, v, false)); break;
      case 1: p = pfViewFlat(view->transToAcad(rightStation, v, false)); break;
      case 2: p = pfViewFlat(view->transToAcad(v, view->endElevation(), false)); break;
      default: p = pfViewFlat(view->transToAcad(v, view->startElevation(), false)); break;
    }
    if (pfViewVisible(loop.tick, view)) {
      pfViewTraits(worldDraw, loop.tick, view);
      if (d.vertical) {
        pfViewSegment(worldDraw, AcGePoint2d(p.x - half, p.y), AcGePoint2d(p.x + half, p.y), marker, starts, ends);
      } else {
        pfViewSegment(worldDraw, AcGePoint2d(p.x, p.y - half), AcGePoint2d(p.x, p.y + half), marker, starts, ends);
      }
    }
    if (pfViewVisible(loop.text, view)) {
      layout_data.value = v;
      layout_data.axisValue = v - first;
      static constexpr double kTextGap = 1.0;
      const AcGePoint2d offsets[4] = {AcGePoint2d(-(half + kTextGap), 0.0), AcGePoint2d(half + kTextGap, 0.0),
                                      AcGePoint2d(0.0, half + kTextGap), AcGePoint2d(0.0, -half - kTextGap)};
      const AcGePoint2d& offset = offsets[d.sideIndex];
      text->setLocation(AcGePoint3d(p.x + offset.x, p.y + offset.y, 0.0));
      text->setContents(rvstContentToDisplay(*loop.content, &provider));
      pfViewTraits(worldDraw, loop.text, view);
      rvstDrawMText(worldDraw, text.get());
    }
    if (pfViewVisible(loop.grid, view)) {
      pfViewTraits(worldDraw, loop.grid, view);
      const AcGePoint2d from = d.vertical ? pfViewFlat(view->transToAcad(leftStation, v, false))
                                          : pfViewFlat(view->transToAcad(v, view->startElevation(), false));
      const AcGePoint2d to = d.vertical ? pfViewFlat(view->transToAcad(rightStation, v, false))
                                        : pfViewFlat(view->transToAcad(v, view->endElevation(), false));
      const bool clipped = clipFlag && gridClip != nullptr;
      if (clipped) worldDraw->geometry().pushClipBoundary(gridClip);
      pfViewSegment(worldDraw, from, to, marker, starts, ends);
      if (clipped) worldDraw->geometry().popClipBoundary();
    }
  }
}

void RvDbProfileViewStyle::drawViewTitle(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int&) {
  layout_data.view = view;
  assertReadEnabled();
  const bool showText = pfViewVisible(displayTitleText(), view);
  const bool showBorder = pfViewVisible(displayTitleBorder(), view);
  if (!showText && !showBorder) return;
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(mOwn.titleTextStyle);
  text->setTextHeight(mOwn.titleTextHeight);
  text->setDirection(AcGeVector3d::kXAxis);
  const AcGePoint2d anchor = view->acadLocationPoint(titleLocation());
  text->setLocation(AcGePoint3d(anchor.x + mOwn.titleOffsetX, anchor.y + mOwn.titleOffsetY, 0.0));
  text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(mOwn.titleAttachment + 1));
  RvStFeatureData data;
  connectToTitleData(data);
  const RvStFeatureDataProvider provider(data);
  text->setContents(rvstContentToDisplay(mOwn.titleContent, &provider));
  if (showText) {
    pfViewTraits(worldDraw, displayTitleText(), view);
    rvstDrawMText(worldDraw, text.get());
  }
  if (!showBorder) return;
  AcDbExtents extents;
  if (text->getGeomExtents(extents) != Acad::eOk) return;
  const double g = mOwn.titleBorderGap;
  const double x1 = extents.minPoint().x - g, y1 = extents.minPoint().y - g;
  const double x2 = extents.maxPoint().x + g, y2 = extents.maxPoint().y + g;
  pfViewTraits(worldDraw, displayTitleBorder(), view);
  const AcGePoint3d corners[5] = {AcGePoint3d(x1, y1, 0), AcGePoint3d(x1, y2, 0), AcGePoint3d(x2, y2, 0),
                                  AcGePoint3d(x2, y1, 0), AcGePoint3d(x1, y1, 0)};
  for (int i = 0; i < 4; ++i) worldDraw->geometry().polyline(2, &corners[i], nullptr, -1);
}

// Values.

int RvDbProfileViewStyle::layout_FeatureGetValue(const CString& name, COleVariant& result, const RvStValue* format) {
  const LayoutData& current = layout_data;
  if (name == kTickAbscissaValue || name == kTickOrdinateValue) {
    result = COleVariant(current.axisValue);
    return 1;
  }
  if (name == kTickElevationValue) {
    result = COleVariant(current.value);
    return 1;
  }
  if (name == kTickStationValue) {
    result = COleVariant(RvMtProfile::stationToStringView(current.value, format));
    return 1;
  }
  RvDbProfileView* view = current.view;
  if (view == nullptr) return 0;
  if (name == kViewNameValue) {
    result = COleVariant(view->name());
    return 1;
  }
  if (name == kScaleHorizontalValue) return pfViewScaleRatio(view->scaleHorizontal(), result) ? 1 : 0;
  if (name == kScaleVerticalValue) return pfViewScaleRatio(view->scaleVertical(), result) ? 1 : 0;
  if (name == kScaleGroundValue) return pfViewScaleRatio(view->scaleGround(), result) ? 1 : 0;
  const std::pair<const ACHAR*, double> numbers[] = {
      {kStationRangeValue, view->endStation() - view->startStation()},
      {kElevationRangeValue, view->endElevation() - view->startElevation()},
      {kLowElevationValue, view->startElevation()},
      {kHighElevationValue, view->endElevation()},
  };
  for (const auto& [valueName, number] : numbers) {
    if (name != valueName) continue;
    result = COleVariant(number);
    return 1;
  }
  if (name == kStartStationValue || name == kEndStationValue) {
    const double station = name == kStartStationValue ? view->startStation() : view->endStation();
    result = COleVariant(RvMtProfile::stationToStringView(station, format));
    return 1;
  }
  return 0;
}

void RvDbProfileViewStyle::connectToTitleData(RvStFeatureData& data) {
  pfViewAppendValues(data, {{kStringKind, kViewNameValue},
                            {kIntegerKind, kScaleHorizontalValue},
                            {kIntegerKind, kScaleVerticalValue},
                            {kIntegerKind, kScaleGroundValue},
                            {kDistanceKind, kStationRangeValue},
                            {kStationKind, kStartStationValue},
                            {kStationKind, kEndStationValue},
                            {kElevationKind, kElevationRangeValue},
                            {kElevationKind, kLowElevationValue},
                            {kElevationKind, kHighElevationValue}});
}

void RvDbProfileViewStyle::connectToAxeTitleData(RvStFeatureData& data) {
  pfViewAppendValues(data, {{kDistanceKind, kStationRangeValue},
                            {kStationKind, kStartStationValue},
                            {kStationKind, kEndStationValue},
                            {kIntegerKind, kScaleHorizontalValue},
                            {kIntegerKind, kScaleVerticalValue},
                            {kIntegerKind, kScaleGroundValue},
                            {kElevationKind, kElevationRangeValue},
                            {kElevationKind, kLowElevationValue},
                            {kElevationKind, kHighElevationValue}});
}

void RvDbProfileViewStyle::connectToTickHorizontalData(RvStFeatureData& data) {
  pfViewAppendValues(data, {{kStationKind, kTickStationValue}, {kDoubleKind, kTickAbscissaValue}});
}

void RvDbProfileViewStyle::connectToTickVerticalData(RvStFeatureData& data) {
  pfViewAppendValues(data, {{kElevationKind, kTickElevationValue}, {kDoubleKind, kTickOrdinateValue}});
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

AcGiClipBoundary pfViewClipBoundary(const AcGePoint2dArray& points, bool drawBoundary) {
  AcGiClipBoundary clip;
  clip.m_vNormal = AcGeVector3d::kZAxis;
  clip.m_ptPoint = AcGePoint3d::kOrigin;
  clip.m_aptPoints = points;
  clip.m_xToClipSpace.setToIdentity();
  clip.m_xInverseBlockRefXForm.setToIdentity();
  clip.m_bClippingFront = false;
  clip.m_bClippingBack = false;
  clip.m_bDrawBoundary = drawBoundary;
  return clip;
}

}  // namespace

void RvDbProfileViewStyle::drawView(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                    AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                    AcGePolyline2d* clipOutline) {
  assertReadEnabled();
  if (view == nullptr || !isView2D(worldDraw)) return;
  const bool dragging = worldDraw->isDragging();
  if (!dragging) drawRegions(worldDraw, view);
  AcGiClipBoundary gridClip;
  AcGiClipBoundary* clip = nullptr;
  if ((clipHorizontalGrid() || clipVerticalGrid()) && clipOutline != nullptr) {
    AcGePoint2dArray points;
    for (int i = 0; i < clipOutline->numFitPoints(); ++i) points.append(clipOutline->fitPointAt(i));
    gridClip = pfViewClipBoundary(points, false);
    clip = &gridClip;
  }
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
  if (!pfViewVisible(regions[0], view) && !pfViewVisible(regions[1], view) && !pfViewVisible(regions[2], view)) return;
  const AcGeLineSeg2d left = view->acadLeftAxe();
  const AcGeLineSeg2d right = view->acadRightAxe();
  // The frame's corners in their order round it: up the left axis, then down the right one (both axes run
  // up, so taking the right one from its start would cross the frame into an hourglass).
  AcGePoint2dArray outline;
  outline.append(left.startPoint());
  outline.append(left.endPoint());
  outline.append(right.endPoint());
  outline.append(right.startPoint());
  AcGiClipBoundary frame = pfViewClipBoundary(outline, true);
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
      if (!pfViewVisible(regions[kind], view)) continue;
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
  pfViewTraits(worldDraw, display, view);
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
  if (pfViewVisible(displayHGPGrid(), view) && alignment != nullptr &&
      alignment->plan().getHorizontalGeometryPoints(stations, nullptr, nullptr, 0) != 0) {
    pfViewTraits(worldDraw, displayHGPGrid(), view);
    for (int i = 0; i < stations.length(); ++i) {
      if (pfViewStationOutside(*view, stations[i])) continue;
      pfViewSegment(worldDraw, pfViewFlat(view->transToAcad(stations[i], view->startElevation(), false)),
                    pfViewFlat(view->transToAcad(stations[i], view->endElevation(), false)), marker, starts, ends);
    }
  }
  if (clipped) worldDraw->geometry().popClipBoundary();
}
