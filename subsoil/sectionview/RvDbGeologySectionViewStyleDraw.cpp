// How the geology section view style draws a view's frame: the four axes with their lines, titles, ticks
// and tick texts, the view title with its border, and the fault lines.
#include <cmath>
#include <vector>

#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "rvviewAxe.h"

namespace {
using Style = RvDbGeologySectionViewStyle;
constexpr double kGvdHalfPi = 1.5707963267948966;
constexpr double kGvdMaxTicks = 100000.0;
// Where the components of an axis begin: its line, then title, major text, minor text, major tick, minor tick.
constexpr int kGvdFirstComponent[4] = {2, 8, 14, 20};
// The rotation of an axis title: along the left and right axes upwards, along the top and bottom ones.
constexpr double kGvdTitleRotation[4] = {kGvdHalfPi, kGvdHalfPi, 0.0, 0.0};

// The component when it draws for the view, else null.
RvRsDisplayStyle* gvdShown(const Style& style, int index, AcDbEntity* view) {
  RvRsDisplayStyle* component = style.displayStyle2dAt(index);
  return rvview::visible(component, view) ? component : nullptr;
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
                                          int& marker, AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr) return;
  LayoutData context{view};
  const int first = kGvdFirstComponent[side];
  const Axe& axe = mAxes[side];
  const double rotation = kGvdTitleRotation[side];
  const rvview::AxeLook look{
      displayStyle2dAt(first), displayStyle2dAt(first + 1),
      rvview::AxeTitle{axe.textStyle, &axe.title, axe.titleTextHeight, axe.titlePosition, axe.titleOffsetX,
                       axe.titleOffsetY, AcGeVector3d(std::cos(rotation), std::sin(rotation), 0.0)},
      &rvview::middleAlong};
  const rvview::Segments segments{marker, starts, ends};
  rvview::drawAxe(worldDraw, view, side, *this, context, look, segments, [&](const RvStValueProvider& provider) {
    // Ticks run from the start of the side's range by the step, not from multiples of it; the minor ticks
    // leave out where a drawn major one stands.
    const rvview::FrameBox box{view->startStation(), view->endStation(), view->startElevation(), view->endElevation()};
    const bool vertical = rvview::isVertical(side);
    const double a = vertical ? box.bottom : box.left;
    const double b = vertical ? box.top : box.right;
    const auto run = [&](double size, double height, const CString& content, int tick, int text) {
      RvRsDisplayStyle* const tickShown = gvdShown(*this, tick, view);
      return rvview::TickRun{size, height, &content, tickShown, gvdShown(*this, text, view), nullptr, {}, a};
    };
    rvview::TickRun major = run(axe.majorTickSize, axe.majorTextHeight, axe.majorText, first + 4, first + 2);
    rvview::TickRun minor = run(axe.minorTickSize, axe.minorTextHeight, axe.minorText, first + 5, first + 3);
    if (major.tick != nullptr || major.text != nullptr) major.values = gvdTickValues(a, b, axe.majorStep);
    if (minor.tick != nullptr || minor.text != nullptr) minor.values = gvdTickValues(a, b, axe.minorStep);
    rvview::dropListed(minor.values, major.values);
    const rvview::TickText text{context.value, context.offset};
    for (const rvview::TickRun* run : {&major, &minor})
      rvview::drawTickRun(worldDraw, view, side, axe.textStyle, *run, box, provider, text, nullptr, segments);
  });
}

void RvDbGeologySectionViewStyle::drawTitle(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view) const {
  const LayoutData context{view};
  RvStFeatureData data;
  connectToTitleData(data);
  const RvStLayoutBinding bound(data, context);
  drawFrameTitle(worldDraw, view, RvStFeatureDataProvider(data));
}

void RvDbGeologySectionViewStyle::drawFaults(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view) const {
  RvRsDisplayStyle* faults = gvdShown(*this, 26, view);
  if (faults == nullptr) return;
  rvview::useTraits(worldDraw, faults, view);
  for (int i = 0; i < view->faultCount(); ++i) {
    const double station = view->faultAt(i).x;
    if (!view->isStationValid(station)) continue;
    const AcGePoint3d low = view->transToAcadForGeology(station, view->startElevation());
    const AcGePoint3d high = view->transToAcadForGeology(station, view->endElevation());
    rvview::segment(worldDraw, AcGePoint2d(low.x, low.y), AcGePoint2d(high.x, high.y));
  }
}
