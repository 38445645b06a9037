// How the geology section view style draws a view's frame: the four axes with their lines, titles, ticks
// and tick texts, the view title with its border, and the fault lines.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStFeatureDataProvider.h"
#include "acgi.h"
#include "dbmtext.h"
#include "gegbl.h"
#include "rvstContent.h"
#include "rvstDraw.h"

namespace {
using Style = RvDbGeologySectionViewStyle;
constexpr double kGvdHalfPi = 1.5707963267948966;
// The gap between a tick's end and its text.
constexpr double kGvdTickTextGap = 1.0;
constexpr double kGvdMaxTicks = 100000.0;

// One side's fixed drawing rules.
struct GvdSide {
  int firstComponent;  // line; then title, major text, minor text, major tick, minor tick
  int fromAnchor;
  int toAnchor;
  double titleRotation;
  AcDbMText::AttachmentPoint titleAttachment;
  AcDbMText::AttachmentPoint tickAttachment;
  bool vertical;  // ticks run over elevations (left and right)
};
const GvdSide kGvdSides[] = {
    {2, 9, 3, kGvdHalfPi, AcDbMText::AttachmentPoint(8), AcDbMText::AttachmentPoint(6), true},
    {8, 11, 5, kGvdHalfPi, AcDbMText::AttachmentPoint(8), AcDbMText::AttachmentPoint(4), true},
    {14, 3, 5, 0.0, AcDbMText::AttachmentPoint(8), AcDbMText::AttachmentPoint(8), false},
    {20, 9, 11, 0.0, AcDbMText::AttachmentPoint(2), AcDbMText::AttachmentPoint(2), false},
};

void gvdSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGePoint3d points[2] = {AcGePoint3d(from.x, from.y, 0.0), AcGePoint3d(to.x, to.y, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

// A snap segment: the counter's marker, its ends in the lists.
void gvdMarkedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, int& marker,
                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  worldDraw->subEntityTraits().setSelectionMarker(marker++);
  starts.append(from);
  ends.append(to);
  gvdSegment(worldDraw, from, to);
}

// The component when it draws for the view (its traits then set), else null.
RvRsDisplayStyle* gvdDrawn(const Style& style, int index, AcGiWorldDraw* worldDraw, AcDbEntity* view, bool apply) {
  RvRsDisplayStyle* component = style.displayStyle2dAt(index);
  if (component == nullptr || !component->visibleForDraw(view)) return nullptr;
  if (apply) component->setSubEntityTraits(worldDraw->subEntityTraits(), view);
  return component;
}

AcGePoint2d gvdAnchor(const RvDbGeologySectionView& view, int anchor) {
  return view.acadLocationPoint(static_cast<RvSt::AnchorLocationType>(anchor));
}

AcGeLineSeg2d gvdSideSegment(const RvDbGeologySectionView& view, Style::AxeSide side) {
  switch (side) {
    case Style::kAxeLeft: return view.acadLeftAxe();
    case Style::kAxeRight: return view.acadRightAxe();
    case Style::kAxeTop: return view.acadTopAxe();
    default: return view.acadBottomAxe();
  }
}

// The drawing point of a tick value on the side.
AcGePoint2d gvdTickPoint(const RvDbGeologySectionView& view, Style::AxeSide side, double v) {
  AcGePoint3d p;
  switch (side) {
    case Style::kAxeLeft: p = view.transToAcadForGeology(view.startStation(), v); break;
    case Style::kAxeRight: p = view.transToAcadForGeology(view.endStation(), v); break;
    case Style::kAxeTop: p = view.transToAcadForGeology(v, view.endElevation()); break;
    default: p = view.transToAcadForGeology(v, view.startElevation()); break;
  }
  return AcGePoint2d(p.x, p.y);
}

// The tick text's point: moved outwards from the tick point by half the tick and a gap.
AcGePoint3d gvdTickTextPoint(Style::AxeSide side, const AcGePoint2d& p, double size) {
  const double d = size / 2 + kGvdTickTextGap;
  switch (side) {
    case Style::kAxeLeft: return AcGePoint3d(p.x - d, p.y, 0.0);
    case Style::kAxeRight: return AcGePoint3d(p.x + d, p.y, 0.0);
    case Style::kAxeTop: return AcGePoint3d(p.x, p.y + d, 0.0);
    default: return AcGePoint3d(p.x, p.y - d, 0.0);
  }
}

// The values a + k step (k = 0, 1, ...) not above b; none for a step not above 0, and none when there would
// be more than a drawing can show (a step far too small for the range).
std::vector<double> gvdTickValues(double a, double b, double step) {
  std::vector<double> values;
  if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(a) || !std::isfinite(b)) return values;
  if ((b - a) / step > kGvdMaxTicks) return values;
  for (int k = 0; a + k * step <= b; ++k) values.push_back(a + k * step);
  return values;
}
}  // namespace

void RvDbGeologySectionViewStyle::drawView(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker,
                                           AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                           const AcGePolyline2d*) const {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || !isView2D(worldDraw)) return;
  drawAxeLeft(worldDraw, view, marker, starts, ends, nullptr);
  drawAxeRight(worldDraw, view, marker, starts, ends, nullptr);
  drawAxeTop(worldDraw, view, marker, starts, ends, nullptr);
  drawAxeBottom(worldDraw, view, marker, starts, ends, nullptr);
  if (worldDraw->isDragging()) return;
  drawTitle(worldDraw, view);
  drawFaults(worldDraw, view);
}

void RvDbGeologySectionViewStyle::drawAxeLeft(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker,
                                              AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                              const void*) const {
  drawAxe(worldDraw, view, kAxeLeft, marker, starts, ends);
}
void RvDbGeologySectionViewStyle::drawAxeRight(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker,
                                               AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                               const void*) const {
  drawAxe(worldDraw, view, kAxeRight, marker, starts, ends);
}
void RvDbGeologySectionViewStyle::drawAxeTop(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker,
                                             AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                             const void*) const {
  drawAxe(worldDraw, view, kAxeTop, marker, starts, ends);
}
void RvDbGeologySectionViewStyle::drawAxeBottom(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker,
                                                AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                                const void*) const {
  drawAxe(worldDraw, view, kAxeBottom, marker, starts, ends);
}

void RvDbGeologySectionViewStyle::drawAxe(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, AxeSide side,
                                          int& marker, AcArray<AcGePoint2d>& starts,
                                          AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr) return;
  const LayoutData axisContext{view};
  const GvdSide& rule = kGvdSides[side];
  const Axe& axe = mAxes[side];
  if (gvdDrawn(*this, rule.firstComponent, worldDraw, view, true) != nullptr)
    gvdMarkedSegment(worldDraw, gvdAnchor(*view, rule.fromAnchor), gvdAnchor(*view, rule.toAnchor), marker, starts,
                     ends);
  if (worldDraw->isDragging()) return;
  if (gvdDrawn(*this, rule.firstComponent + 1, worldDraw, view, false) != nullptr) {
    const AcGeLineSeg2d segment = gvdSideSegment(*view, side);
    AcGePoint2d base = AcGePoint2d::kOrigin;
    if (axe.titlePosition == 0) base = segment.startPoint();
    if (axe.titlePosition == 1) base = segment.startPoint() + (segment.endPoint() - segment.startPoint()) * 0.5;
    if (axe.titlePosition == 2) base = segment.endPoint();
    AcDbMText text;
    text.setTextStyle(axe.textStyle);
    text.setTextHeight(axe.titleTextHeight);
    text.setRotation(rule.titleRotation);
    text.setLocation(AcGePoint3d(base.x + axe.titleOffsetX, base.y + axe.titleOffsetY, 0.0));
    text.setAttachment(rule.titleAttachment);
    RvStFeatureData data;
    connectToAxeTitleData(data);
    const RvStLayoutBinding bound(data, axisContext);
    const RvStFeatureDataProvider provider(data);
    text.setContents(rvstContentToDisplay(axe.title, &provider));
    gvdDrawn(*this, rule.firstComponent + 1, worldDraw, view, true);
    rvstDrawMText(worldDraw, &text);
  }
  const double a = rule.vertical ? view->startElevation() : view->startStation();
  const double b = rule.vertical ? view->endElevation() : view->endStation();
  std::vector<double> majors;
  // Major ticks, then minor ticks that do not stand on a major one.
  for (int pass = 0; pass < 2; ++pass) {
    const bool major = pass == 0;
    const int textComponent = rule.firstComponent + (major ? 2 : 3);
    const int tickComponent = rule.firstComponent + (major ? 4 : 5);
    const bool showText = gvdDrawn(*this, textComponent, worldDraw, view, false) != nullptr;
    const bool showTick = gvdDrawn(*this, tickComponent, worldDraw, view, false) != nullptr;
    if (!showText && !showTick) continue;
    const double size = major ? axe.majorTickSize : axe.minorTickSize;
    AcDbMText text;
    text.setTextStyle(axe.textStyle);
    text.setRotation(0.0);
    text.setAttachment(rule.tickAttachment);
    text.setTextHeight(major ? axe.majorTextHeight : axe.minorTextHeight);
    LayoutData tick{view};
    RvStFeatureData data;
    if (rule.vertical) {
      connectToTickVerticalData(data);
    } else {
      connectToTickHorizontalData(data);
    }
    const RvStLayoutBinding bound(data, tick);
    const RvStFeatureDataProvider provider(data);
    for (double v : gvdTickValues(a, b, major ? axe.majorStep : axe.minorStep)) {
      if (major) {
        majors.push_back(v);
      } else {
        bool onMajor = false;
        for (double m : majors) onMajor = onMajor || std::fabs(m - v) <= AcGeContext::gTol.equalPoint();
        if (onMajor) continue;
      }
      const AcGePoint2d p = gvdTickPoint(*view, side, v);
      if (showTick) {
        gvdDrawn(*this, tickComponent, worldDraw, view, true);
        const AcGeVector2d half = rule.vertical ? AcGeVector2d(size / 2, 0.0) : AcGeVector2d(0.0, size / 2);
        gvdMarkedSegment(worldDraw, p - half, p + half, marker, starts, ends);
      }
      if (showText) {
        tick.value = v;
        tick.offset = v - a;
        text.setLocation(gvdTickTextPoint(side, p, size));
        text.setContents(rvstContentToDisplay(major ? axe.majorText : axe.minorText, &provider));
        gvdDrawn(*this, textComponent, worldDraw, view, true);
        rvstDrawMText(worldDraw, &text);
      }
    }
  }
}

void RvDbGeologySectionViewStyle::drawTitle(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view) const {
  const bool showText = gvdDrawn(*this, 0, worldDraw, view, false) != nullptr;
  const bool showBorder = gvdDrawn(*this, 1, worldDraw, view, false) != nullptr;
  if (!showText && !showBorder) return;
  AcDbMText text;
  text.setTextStyle(mTitle.textStyle);
  text.setTextHeight(mTitle.textHeight);
  text.setRotation(0.0);
  const AcGePoint2d anchor = view->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(mTitle.location));
  text.setLocation(AcGePoint3d(anchor.x + mTitle.offsetX, anchor.y + mTitle.offsetY, 0.0));
  text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(mTitle.attachment + 1));
  const LayoutData context{view};
  RvStFeatureData data;
  connectToTitleData(data);
  const RvStLayoutBinding bound(data, context);
  const RvStFeatureDataProvider provider(data);
  text.setContents(rvstContentToDisplay(mTitle.content, &provider));
  if (showText) {
    gvdDrawn(*this, 0, worldDraw, view, true);
    rvstDrawMText(worldDraw, &text);
  }
  AcDbExtents extents;
  if (!showBorder || text.getGeomExtents(extents) != Acad::eOk) return;
  const double g = mTitle.borderGap;
  const double x0 = extents.minPoint().x - g, y0 = extents.minPoint().y - g;
  const double x1 = extents.maxPoint().x + g, y1 = extents.maxPoint().y + g;
  gvdDrawn(*this, 1, worldDraw, view, true);
  gvdSegment(worldDraw, AcGePoint2d(x0, y0), AcGePoint2d(x0, y1));
  gvdSegment(worldDraw, AcGePoint2d(x0, y1), AcGePoint2d(x1, y1));
  gvdSegment(worldDraw, AcGePoint2d(x1, y1), AcGePoint2d(x1, y0));
  gvdSegment(worldDraw, AcGePoint2d(x1, y0), AcGePoint2d(x0, y0));
}

void RvDbGeologySectionViewStyle::drawFaults(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view) const {
  if (gvdDrawn(*this, 26, worldDraw, view, true) == nullptr) return;
  for (int i = 0; i < view->faultCount(); ++i) {
    const double station = view->faultAt(i).x;
    if (!view->isStationValid(station)) continue;
    const AcGePoint3d low = view->transToAcadForGeology(station, view->startElevation());
    const AcGePoint3d high = view->transToAcadForGeology(station, view->endElevation());
    gvdSegment(worldDraw, AcGePoint2d(low.x, low.y), AcGePoint2d(high.x, high.y));
  }
}
