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
#include "RvScViewTitle.h"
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

RvDbSectionViewStyle::LayoutData RvDbSectionViewStyle::layout_data;

namespace {

constexpr const ACHAR* kSvViewName = u"Название окна сечения";
constexpr const ACHAR* kSvViewDescription = u"Описание окна сечения";
constexpr const ACHAR* kSvLineName = u"Название линии сечения";
constexpr const ACHAR* kSvLineDescription = u"Описание линии сечения";
constexpr const ACHAR* kSvLineStation = u"Пикет линии сечения";
constexpr const ACHAR* kSvDatum = u"Базовая отметка окна";
constexpr const ACHAR* kSvScaleHorizontal = u"Масштаб горизонтальный";
constexpr const ACHAR* kSvScaleVertical = u"Масштаб вертикальный";
constexpr const ACHAR* kSvWidth = u"Ширина окна смещений";
constexpr const ACHAR* kSvLeft = u"Левое смещение";
constexpr const ACHAR* kSvRight = u"Правое смещение";
constexpr const ACHAR* kSvRange = u"Диапазон отметок";
constexpr const ACHAR* kSvBottom = u"Нижняя отметка";
constexpr const ACHAR* kSvTop = u"Верхняя отметка";
constexpr const ACHAR* kSvTickOffset = u"Значение смещения";
constexpr const ACHAR* kSvTickAbscissa = u"Значение по оси абсцисс";
constexpr const ACHAR* kSvTickElevation = u"Значение отметки";
constexpr const ACHAR* kSvTickOrdinate = u"Значение по оси ординат";

constexpr int kSvIntegerKind = 0;
constexpr int kSvStringKind = 1;
constexpr int kSvDoubleKind = 2;
constexpr int kSvDistanceKind = 3;
constexpr int kSvElevationKind = 5;
constexpr int kSvStationKind = 11;

// Anchors of the grid's corners.
constexpr int kSvLowerLeft = 9;
constexpr int kSvUpperLeft = 3;
constexpr int kSvUpperRight = 5;
constexpr int kSvLowerRight = 11;
// The display component of the centre line.
constexpr int kSvCenterline = 34;
// A tick label stands this far beyond the end of its tick mark.
constexpr double kSvTickTextGap = 1.0;
// More ticks than this in one run are not drawn: an interval far too small for the range would never
// end in reasonable time.
constexpr double kSvMaxTicksPerRun = 1.0e6;

bool svVisible(RvRsDisplayStyle* display, RvDbSectionView* view) {
  return display != nullptr && display->visibleForDraw(view);
}

AcGePoint2d svFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// A line drawn with a selection marker: it takes the counter's value, advances it and is listed as a
// snap segment of the view.
void svRecordedLine(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display, RvDbSectionView* view, const AcGePoint2d& from,
                    const AcGePoint2d& to, int& marker, AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  display->setSubEntityTraits(worldDraw->subEntityTraits(), view);
  worldDraw->subEntityTraits().setSelectionMarker(marker++);
  starts.append(from);
  ends.append(to);
  const AcGePoint3d points[2] = {AcGePoint3d(from.x, from.y, 0.0), AcGePoint3d(to.x, to.y, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

bool svSameValue(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }

bool svListed(const std::vector<double>& values, double value) {
  return std::any_of(values.begin(), values.end(), [&](double listed) { return svSameValue(listed, value); });
}

// The ratio 1000 / scale cut toward zero; none for a scale that is not positive or a ratio too large.
bool svScaleRatio(double scale, COleVariant& result) {
  if (!std::isfinite(scale) || scale <= 0.0) return false;
  const double ratio = std::trunc(1000.0 / scale);
  if (!std::isfinite(ratio) || ratio > 2147483647.0) return false;
  result = COleVariant(static_cast<LONG>(ratio));
  return true;
}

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

AcGiClipBoundary svClipBoundary(const AcGePolyline2d& outline) {
  AcGiClipBoundary clip;
  clip.m_vNormal = AcGeVector3d::kZAxis;
  clip.m_ptPoint = AcGePoint3d::kOrigin;
  for (int i = 0; i < outline.numFitPoints(); ++i) clip.m_aptPoints.append(outline.fitPointAt(i));
  clip.m_xToClipSpace.setToIdentity();
  clip.m_xInverseBlockRefXForm.setToIdentity();
  clip.m_bClippingFront = false;
  clip.m_bClippingBack = false;
  clip.m_dFrontClipZ = 0.0;
  clip.m_dBackClipZ = 0.0;
  clip.m_bDrawBoundary = false;
  return clip;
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

// What differs between the four axes: their record, their components (line, title, major label, minor
// label, major tick, minor tick, major grid, minor grid), their line's anchors and where ticks stand.
struct RvDbSectionViewStyle::AxeDrawing {
  RvDbSectionViewStyle::Axe* axe;
  int side;  // 0 left, 1 right, 2 top, 3 bottom
  int firstComponent;
  int lineFrom;
  int lineTo;
  bool vertical() const { return side < 2; }
  RvRsDisplayStyle* component(const RvDbSectionViewStyle& style, int k) const {
    return style.displayStyle2dAt(firstComponent + k);
  }
};

// One run of ticks of one kind (major or minor) and the values it draws.
struct RvDbSectionViewStyle::TickRun {
  double tickSize;
  double textHeight;
  const CString* content;
  RvRsDisplayStyle* tick;
  RvRsDisplayStyle* text;
  RvRsDisplayStyle* grid;
  std::vector<double> values;
  double first;
};

double RvDbSectionViewStyle::firstElevationTick(double datum, double interval, bool skipEdgeTick) {
  const double base = std::trunc(datum / interval) * interval;
  if (svSameValue(base, datum)) return skipEdgeTick ? base + interval : base;
  return datum > 0.0 ? base + interval : base;
}

void RvDbSectionViewStyle::drawAxeLeft(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker,
                                       AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                       AcGiClipBoundary* clip) {
  drawAxe(worldDraw, view, AxeDrawing{&mOwn.axeLeft, 0, 2, kSvLowerLeft, kSvUpperLeft}, marker, starts, ends, clip);
}

void RvDbSectionViewStyle::drawAxeRight(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker,
                                        AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                        AcGiClipBoundary* clip) {
  drawAxe(worldDraw, view, AxeDrawing{&mOwn.axeRight, 1, 10, kSvLowerRight, kSvUpperRight}, marker, starts, ends,
          clip);
}

void RvDbSectionViewStyle::drawAxeTop(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker,
                                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                      AcGiClipBoundary* clip) {
  drawAxe(worldDraw, view, AxeDrawing{&mOwn.axeTop, 2, 18, kSvUpperLeft, kSvUpperRight}, marker, starts, ends, clip);
}

void RvDbSectionViewStyle::drawAxeBottom(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker,
                                         AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                         AcGiClipBoundary* clip) {
  drawAxe(worldDraw, view, AxeDrawing{&mOwn.axeBottom, 3, 26, kSvLowerLeft, kSvLowerRight}, marker, starts, ends,
          clip);
}

void RvDbSectionViewStyle::drawAxe(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const AxeDrawing& d, int& marker,
                                   AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip) {
  assertReadEnabled();
  layout_data.view = view;
  if (RvRsDisplayStyle* line = d.component(*this, 0); svVisible(line, view)) {
    svRecordedLine(worldDraw, line, view, view->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(d.lineFrom)),
                   view->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(d.lineTo)), marker, starts, ends);
  }
  if (worldDraw->isDragging()) return;
  if (svVisible(d.component(*this, 1), view)) drawAxeTitle(worldDraw, view, d);
  const Axe& axe = *d.axe;
  TickRun major{axe.majorTickSize, axe.majorTextHeight, &axe.majorContent, d.component(*this, 4),
                d.component(*this, 2), d.component(*this, 6), {}, 0.0};
  TickRun minor{axe.minorTickSize, axe.minorTextHeight, &axe.minorContent, d.component(*this, 5),
                d.component(*this, 3), d.component(*this, 7), {}, 0.0};
  const auto shown = [&](const TickRun& run) {
    return svVisible(run.tick, view) || svVisible(run.text, view) || svVisible(run.grid, view);
  };
  const bool majors = shown(major), minors = shown(minor);
  // A minor tick that falls on a major one of its run is left to the major.
  const auto dropMajors = [](TickRun& run, const TickRun& majorRun) {
    std::erase_if(run.values, [&](double t) { return svListed(majorRun.values, t); });
  };
  if (d.vertical()) {
    const double datum = view->datumElevation(), maximum = view->maximumElevation();
    if (majors && std::isfinite(axe.majorInterval) && axe.majorInterval > 0.0) {
      major.first = firstElevationTick(datum, axe.majorInterval, axe.skipEdgeTick);
      major.values = svTickRun(major.first, maximum, axe.majorInterval, false);
      drawTicks(worldDraw, view, d, major, marker, starts, ends, clip);
    }
    if (minors && std::isfinite(axe.minorInterval) && axe.minorInterval > 0.0) {
      minor.first = firstElevationTick(datum, axe.minorInterval, axe.skipEdgeTick);
      minor.values = svTickRun(minor.first, maximum, axe.minorInterval, false);
      dropMajors(minor, major);
      drawTicks(worldDraw, view, d, minor, marker, starts, ends, clip);
    }
    return;
  }
  // Offsets count from the sample line's centre outwards: a run to the right from 0, then one to the
  // left from one interval left of it, whose outermost tick is left out when the edge tick is skipped.
  const double left = view->leftOffset(), right = view->rightOffset();
  const auto runs = [&](const TickRun& kind, double interval, TickRun& positive, TickRun& negative) {
    positive = kind;
    negative = kind;
    positive.first = 0.0;
    if (right >= 0.0) positive.values = svTickRun(0.0, right, interval, false);
    negative.first = -interval;
    negative.values = svTickRun(-interval, axe.skipEdgeTick ? left + interval : left, interval, true);
  };
  TickRun majorPositive = major, majorNegative = major;
  if (majors) {
    runs(major, axe.majorInterval, majorPositive, majorNegative);
    drawTicks(worldDraw, view, d, majorPositive, marker, starts, ends, clip);
    drawTicks(worldDraw, view, d, majorNegative, marker, starts, ends, clip);
  }
  if (minors) {
    TickRun minorPositive = minor, minorNegative = minor;
    runs(minor, axe.minorInterval, minorPositive, minorNegative);
    dropMajors(minorPositive, majorPositive);
    dropMajors(minorNegative, majorNegative);
    drawTicks(worldDraw, view, d, minorPositive, marker, starts, ends, clip);
    drawTicks(worldDraw, view, d, minorNegative, marker, starts, ends, clip);
  }
}

void RvDbSectionViewStyle::drawAxeTitle(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const AxeDrawing& d) {
  const Axe& axe = *d.axe;
  AcGeLineSeg2d segment;
  switch (d.side) {
    case 0: segment = view->acadLeftAxe(); break;
    case 1: segment = view->acadRightAxe(); break;
    case 2: segment = view->acadTopAxe(); break;
    default: segment = view->acadBottomAxe(); break;
  }
  AcGePoint2d at(0.0, 0.0);
  if (axe.titlePosition == 0) at = segment.startPoint();
  if (axe.titlePosition == 1) at = segment.midPoint();
  if (axe.titlePosition == 2) at = segment.endPoint();
  const AcGeVector3d directions[4] = {AcGeVector3d::kYAxis, -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis,
                                      AcGeVector3d::kXAxis};
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(axe.textStyle);
  text->setTextHeight(axe.titleTextHeight);
  text->setDirection(directions[d.side]);
  text->setLocation(AcGePoint3d(at.x + axe.titleOffsetX, at.y + axe.titleOffsetY, 0.0));
  text->setAttachment(d.side == 3 ? AcDbMText::kTopCenter : AcDbMText::kBottomCenter);
  RvStFeatureData data;
  connectToAxeTitleData(data);
  const RvStFeatureDataProvider provider(data);
  text->setContents(rvstContentToDisplay(axe.title, &provider));
  RvRsDisplayStyle* title = d.component(*this, 1);
  title->setSubEntityTraits(worldDraw->subEntityTraits(), view);
  rvstDrawMText(worldDraw, text.get());
}

void RvDbSectionViewStyle::drawTicks(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const AxeDrawing& d,
                                     const TickRun& run, int& marker, AcArray<AcGePoint2d>& starts,
                                     AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip) {
  if (run.values.empty()) return;
  const double half = run.tickSize / 2.0;
  const double left = view->leftOffset(), right = view->rightOffset();
  const double datum = view->datumElevation(), maximum = view->maximumElevation();
  // One label text for the whole run, moved from tick to tick.
  static constexpr AcDbMText::AttachmentPoint kTickAttachments[4] = {AcDbMText::kMiddleRight, AcDbMText::kMiddleLeft,
                                                                     AcDbMText::kBottomCenter, AcDbMText::kTopCenter};
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(d.axe->textStyle);
  text->setDirection(AcGeVector3d::kXAxis);
  text->setAttachment(kTickAttachments[d.side]);
  text->setTextHeight(run.textHeight);
  RvStFeatureData data;
  if (d.vertical()) {
    connectToTickVerticalData(data);
  } else {
    connectToTickHorizontalData(data);
  }
  const RvStFeatureDataProvider provider(data);
  const bool clipped = clip != nullptr && (d.vertical() ? clipHorizontalGrid() : clipVerticalGrid());
  const AcGePoint2d labelOffsets[4] = {AcGePoint2d(-(half + kSvTickTextGap), 0.0), AcGePoint2d(half + kSvTickTextGap, 0.0),
                                       AcGePoint2d(0.0, half + kSvTickTextGap), AcGePoint2d(0.0, -(half + kSvTickTextGap))};
  for (const double t : run.values) {
    AcGePoint2d p;
    switch (d.side) {
      case 0: p = svFlat(view->transToAcad(left, t)); break;
      case 1: p = svFlat(view->transToAcad(right, t)); break;
      case 2: p = svFlat(view->transToAcad(t, maximum)); break;
      default: p = svFlat(view->transToAcad(t, datum)); break;
    }
    if (svVisible(run.tick, view)) {
      const AcGeVector2d across = d.vertical() ? AcGeVector2d(half, 0.0) : AcGeVector2d(0.0, half);
      svRecordedLine(worldDraw, run.tick, view, p - across, p + across, marker, starts, ends);
    }
    if (svVisible(run.text, view)) {
      layout_data.tickValue = t;
      layout_data.tickRelative = t - run.first;
      const AcGePoint2d& offset = labelOffsets[d.side];
      text->setLocation(AcGePoint3d(p.x + offset.x, p.y + offset.y, 0.0));
      text->setContents(rvstContentToDisplay(*run.content, &provider));
      run.text->setSubEntityTraits(worldDraw->subEntityTraits(), view);
      rvstDrawMText(worldDraw, text.get());
    }
    if (svVisible(run.grid, view)) {
      const AcGePoint2d from = d.vertical() ? svFlat(view->transToAcad(left, t)) : svFlat(view->transToAcad(t, datum));
      const AcGePoint2d to = d.vertical() ? svFlat(view->transToAcad(right, t)) : svFlat(view->transToAcad(t, maximum));
      if (clipped) worldDraw->geometry().pushClipBoundary(clip);
      svRecordedLine(worldDraw, run.grid, view, from, to, marker, starts, ends);
      if (clipped) worldDraw->geometry().popClipBoundary();
    }
  }
}

void RvDbSectionViewStyle::drawTitle(AcGiWorldDraw* worldDraw, RvDbSectionView* view) {
  RvRsDisplayStyle* textComponent = displayTitleText();
  RvRsDisplayStyle* borderComponent = displayTitleBorder();
  const bool showText = svVisible(textComponent, view), showBorder = svVisible(borderComponent, view);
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
    textComponent->setSubEntityTraits(worldDraw->subEntityTraits(), view);
    rvstDrawMText(worldDraw, text.get());
  }
  if (!showBorder) return;
  AcDbExtents extents;
  if (text->getGeomExtents(extents) != Acad::eOk) return;
  const rvscview::TitleBorder border = rvscview::titleBorder(svFlat(extents.minPoint()), svFlat(extents.maxPoint()),
                                                             mOwn.titleBorderGap);
  borderComponent->setSubEntityTraits(worldDraw->subEntityTraits(), view);
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d side[2] = {AcGePoint3d(border.corners[i].x, border.corners[i].y, 0.0),
                                 AcGePoint3d(border.corners[i + 1].x, border.corners[i + 1].y, 0.0)};
    worldDraw->geometry().polyline(2, side, nullptr, -1);
  }
}

void RvDbSectionViewStyle::drawView(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker,
                                    AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                    AcGePolyline2d* clipOutline) {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || !isView2D(worldDraw)) return;
  AcGiClipBoundary boundary;
  AcGiClipBoundary* clip = nullptr;
  if ((mOwn.clipHorizontalGrid || mOwn.clipVerticalGrid) && clipOutline != nullptr) {
    boundary = svClipBoundary(*clipOutline);
    clip = &boundary;
  }
  drawAxeLeft(worldDraw, view, marker, starts, ends, clip);
  drawAxeRight(worldDraw, view, marker, starts, ends, clip);
  drawAxeTop(worldDraw, view, marker, starts, ends, clip);
  drawAxeBottom(worldDraw, view, marker, starts, ends, clip);
  if (!worldDraw->isDragging()) {
    drawTitle(worldDraw, view);
    if (RvRsDisplayStyle* centre = displayStyle2dAt(kSvCenterline); svVisible(centre, view)) {
      const double datum = view->datumElevation(), maximum = view->maximumElevation();
      svRecordedLine(worldDraw, centre, view, svFlat(view->transToAcad(0.0, datum)),
                     svFlat(view->transToAcad(0.0, maximum)), marker, starts, ends);
    }
  }
  // The view is valid only while it is drawn.
  layout_data = LayoutData{};
}

// ---- values ----

int RvDbSectionViewStyle::layout_FeatureGetValue(const CString& name, COleVariant& result, const RvStValue* format) {
  if (name == kSvTickOffset || name == kSvTickElevation) {
    result = COleVariant(layout_data.tickValue);
    return 1;
  }
  if (name == kSvTickAbscissa || name == kSvTickOrdinate) {
    result = COleVariant(layout_data.tickRelative);
    return 1;
  }
  const RvDbSectionView* view = layout_data.view;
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
  if (name == kSvScaleHorizontal) return svScaleRatio(view->scaleHorizontal(), result) ? 1 : 0;
  if (name == kSvScaleVertical) return svScaleRatio(view->scaleVertical(), result) ? 1 : 0;
  const double left = view->leftOffset(), right = view->rightOffset();
  const double datum = view->datumElevation(), maximum = view->maximumElevation();
  const std::pair<const ACHAR*, double> numbers[] = {
      {kSvDatum, datum},   {kSvWidth, right - left},   {kSvLeft, left},      {kSvRight, right},
      {kSvRange, maximum - datum}, {kSvBottom, datum}, {kSvTop, maximum},
  };
  for (const auto& [valueName, number] : numbers) {
    if (name != valueName) continue;
    result = COleVariant(number);
    return 1;
  }
  return 0;
}

void RvDbSectionViewStyle::appendValues(RvStFeatureData& data,
                                        std::initializer_list<std::pair<int, const ACHAR*>> values) {
  data.removeAll();
  data.setFeatureGetValueFunc(&RvDbSectionViewStyle::layout_FeatureGetValue);
  for (const auto& [kind, name] : values) data.valueAppend(rvstDefaultValue(kind, name), 1, 0, 0);
}

void RvDbSectionViewStyle::connectToTitleData(RvStFeatureData& data) {
  appendValues(data, {{kSvStringKind, kSvViewName},
                        {kSvStringKind, kSvViewDescription},
                        {kSvStringKind, kSvLineName},
                        {kSvStringKind, kSvLineDescription},
                        {kSvStationKind, kSvLineStation},
                        {kSvElevationKind, kSvDatum},
                        {kSvIntegerKind, kSvScaleHorizontal},
                        {kSvIntegerKind, kSvScaleVertical},
                        {kSvDistanceKind, kSvWidth},
                        {kSvDistanceKind, kSvLeft},
                        {kSvDistanceKind, kSvRight},
                        {kSvElevationKind, kSvRange},
                        {kSvElevationKind, kSvBottom},
                        {kSvElevationKind, kSvTop}});
}

void RvDbSectionViewStyle::connectToAxeTitleData(RvStFeatureData& data) {
  appendValues(data, {{kSvDistanceKind, kSvWidth},
                        {kSvDistanceKind, kSvLeft},
                        {kSvDistanceKind, kSvRight},
                        {kSvIntegerKind, kSvScaleHorizontal},
                        {kSvIntegerKind, kSvScaleVertical},
                        {kSvElevationKind, kSvRange},
                        {kSvElevationKind, kSvBottom},
                        {kSvElevationKind, kSvTop}});
}

void RvDbSectionViewStyle::connectToTickHorizontalData(RvStFeatureData& data) {
  appendValues(data, {{kSvDistanceKind, kSvTickOffset}, {kSvDoubleKind, kSvTickAbscissa}});
}

void RvDbSectionViewStyle::connectToTickVerticalData(RvStFeatureData& data) {
  appendValues(data, {{kSvElevationKind, kSvTickElevation}, {kSvDoubleKind, kSvTickOrdinate}});
}
