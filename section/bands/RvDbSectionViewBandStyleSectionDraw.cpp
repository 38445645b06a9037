// The drawing of a section-data band: offset series, section points, projections, alignment marks and
// the distances between break offsets.
#include <algorithm>
#include <cmath>
#include <set>

#include "RvDbCrossSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvRsCrossSectionPoint.h"
#include "RvRsSectionViewAlignment.h"
#include "RvRsSectionViewProjection.h"
#include "RvRsStyleSelector.h"
#include "RvScBandDefaults.h"
#include "RvScTypes.h"
#include "RvStLayoutBinding.h"
#include "dbobjptr.h"

namespace rvscsectiondraw {

// A series stops after this many offsets on each side of 0: a tiny interval (a damaged record) must not
// hang the drawing, and more labels than this are no band anybody reads.
constexpr int kMostSeriesOffsets = 10000;
// A pair drawn this wide or narrower gets no distance label.
constexpr double kNarrowest = 0.001;

double drawingX(const RvDbSectionView* view, double offset) { return view->transToAcad(offset, 0.0).x; }

// The visible points of a section in their order.
AcArray<AcGePoint2d> visiblePoints(const RvDbCrossSection* section) {
  AcArray<AcGePoint2d> points;
  if (section != nullptr) section->polyline(points, true);
  return points;
}

}  // namespace rvscsectiondraw

std::vector<double> RvDbSectionViewBandStyleSection::offsetSeries(double interval, double left, double right) {
  std::vector<double> series;
  if (!(interval > 0.0) || !std::isfinite(interval)) return series;
  using rvscsectiondraw::kMostSeriesOffsets;
  if (left < 0.0) {
    double o = 0.0;
    for (int n = 0; o > left && n < kMostSeriesOffsets; ++n, o -= interval) series.push_back(o);
  }
  if (right > 0.0) {
    const bool zeroHeld = !series.empty();
    double o = 0.0;
    for (int n = 0; right > o && n < kMostSeriesOffsets; ++n, o += interval) {
      if (n > 0 || !zeroHeld) series.push_back(o);
    }
  }
  return series;
}

std::vector<double> RvDbSectionViewBandStyleSection::weeded(const std::vector<double>& offsets, double weeding) {
  std::vector<double> kept;
  for (const double o : offsets) {
    if (kept.empty() || weeding == 0.0 || !(std::fabs(o - kept.back()) < weeding)) kept.push_back(o);
  }
  return kept;
}

int RvDbSectionViewBandStyleSection::drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbSectionView* view,
                                              RvDbCrossSection* section1, RvDbCrossSection* section2, double weeding,
                                              const RvRsStyleSelector& selector) {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || !isView2D(worldDraw)) return 0;
  using namespace rvscsectiondraw;
  LayoutData d;
  d.tolerance = 10.0 / std::pow(10.0, mSettings.precision + 1.0);
  d.section1 = section1;
  d.section2 = section2;
  d.elevation1 = d.elevation2 = RvSc::kNoValue;
  d.bottom = bottom;
  d.top = bottom + height();
  const double left = view->leftOffset(), right = view->rightOffset();
  const auto labelAt = [&](double offset, RvRsLabelLayout& layout) {
    d.offset = d.startOffset = d.endOffset = offset;
    d.left = d.right = drawingX(view, offset);
    rvstDrawLayoutFor(layout, worldDraw, view, d);
  };

  // Offsets: the major series, then the minor one (an offset of both gets both labels).
  const struct {
    int display;
    double interval;
    RvRsLabelLayout* layout;
  } series[] = {{3, mSettings.majorOffsetInterval, &mBandLayouts[0]},
                {4, mSettings.minorOffsetInterval, &mBandLayouts[1]}};
  for (const auto& s : series) {
    if (!displayed(s.display, view)) continue;
    for (const double o : offsetSeries(s.interval, left, right)) {
      if (rvscbands::inViewRange(o, left, right)) labelAt(o, *s.layout);
    }
  }

  // The points of either section, at their own elevations.
  const struct {
    RvDbCrossSection* section;
    int display;
    RvRsLabelLayout* layout;
    bool first;
  } surfaces[] = {{section1, 5, &mBandLayouts[2], true}, {section2, 6, &mBandLayouts[3], false}};
  for (const auto& s : surfaces) {
    if (s.section == nullptr || !displayed(s.display, view)) continue;
    const AcArray<AcGePoint2d> points = visiblePoints(s.section);
    AcArray<AcGePoint2d> kept;
    for (int i = 0; i < points.length(); ++i) {
      if (i == 0 || weeding == 0.0 || !(std::fabs(points[i].x - kept.last().x) < weeding)) kept.append(points[i]);
    }
    for (int i = 0; i < kept.length(); ++i) {
      if (!rvscbands::inViewRange(kept[i].x, left, right)) continue;
      d.elevation1 = s.first ? kept[i].y : RvSc::kNoValue;
      d.elevation2 = s.first ? RvSc::kNoValue : kept[i].y;
      labelAt(kept[i].x, *s.layout);
    }
  }
  d.elevation1 = d.elevation2 = RvSc::kNoValue;

  if (displayed(8, view)) {
    const RvRsSectionViewProjectionSet& set = view->projectionSet();
    for (int i = 0; i < set.count(); ++i) {
      RvRsSectionViewProjection* p = set.at(i);
      if (p == nullptr || !p->visibility() || !rvscbands::inViewRange(p->offset(), left, right)) continue;
      d.projection = p;
      labelAt(p->offset(), mBandLayouts[5]);
    }
    d.projection = nullptr;
  }
  if (displayed(9, view)) {
    const RvRsSectionViewAlignmentSet& set = view->alignmentSet();
    for (int i = 0; i < set.count(); ++i) {
      RvRsSectionViewAlignment* a = set.at(i);
      if (a == nullptr || !a->visibility() || !rvscbands::inViewRange(a->offset(), left, right)) continue;
      d.alignment = a;
      labelAt(a->offset(), mBandLayouts[6]);
    }
    d.alignment = nullptr;
  }
  if (displayed(7, view)) drawDistances(worldDraw, view, d, section1, section2, weeding, selector);
  return 1;
}

void RvDbSectionViewBandStyleSection::drawDistances(AcGiWorldDraw* worldDraw, RvDbSectionView* view, LayoutData& d,
                                                    RvDbCrossSection* section1, RvDbCrossSection* section2,
                                                    double weeding, const RvRsStyleSelector& selector) {
  using namespace rvscsectiondraw;
  d.muteDistance = mSettings.muteDistance;
  const double left = view->leftOffset(), right = view->rightOffset();
  std::vector<double> breaks;
  std::set<double> held;
  const auto add = [&](double o) {
    if (held.insert(o).second) breaks.push_back(o);
  };
  if (mSettings.centerlineUse) add(0.0);
  if (mSettings.alignmentExistingUse || mSettings.alignmentDesignedUse) {
    const RvRsSectionViewAlignmentSet& set = view->alignmentSet();
    for (int i = 0; i < set.count(); ++i) {
      const RvRsSectionViewAlignment* a = set.at(i);
      if (a == nullptr) continue;
      const int type = static_cast<int>(a->alignmentType());
      if ((mSettings.alignmentExistingUse && (type == 0 || type == 2)) ||
          (mSettings.alignmentDesignedUse && (type == 1 || type == 2))) {
        breaks.push_back(a->offset());
        held.insert(a->offset());
      }
    }
  }
  if (mSettings.majorOffsetUse) {
    for (const double o : offsetSeries(mSettings.majorOffsetInterval, left, right)) add(o);
  }
  if (mSettings.minorOffsetUse) {
    for (const double o : offsetSeries(mSettings.minorOffsetInterval, left, right)) add(o);
  }
  for (const auto& [section, use] :
       {std::pair{section1, mSettings.surface1UsePoint}, std::pair{section2, mSettings.surface2UsePoint}}) {
    if (section == nullptr || !use) continue;
    AcArray<double> offsets;
    section->getPointOffset(offsets, weeding, true);
    for (int i = 0; i < offsets.length(); ++i) add(offsets[i]);
  }
  if (mSettings.projectionUse) {
    std::set<double> distinct;
    const RvRsSectionViewProjectionSet& set = view->projectionSet();
    for (int i = 0; i < set.count(); ++i) {
      if (const RvRsSectionViewProjection* p = set.at(i)) distinct.insert(p->offset());
    }
    for (const double o : weeded(std::vector<double>(distinct.begin(), distinct.end()), weeding)) add(o);
  }
  std::sort(breaks.begin(), breaks.end());
  std::vector<double> b;
  for (const double o : breaks) {
    if (b.empty() || !(std::fabs(o - b.back()) <= d.tolerance)) b.push_back(o);
  }
  for (size_t i = 0; i + 1 < b.size(); ++i) {
    double s = b[i], e = b[i + 1];
    const double width = std::fabs(drawingX(view, e) - drawingX(view, s));
    if (!(width > kNarrowest)) continue;
    // A pair with neither end in the view is left out, also one that spans the whole view.
    if (!rvscbands::inViewRange(s, left, right) && !rvscbands::inViewRange(e, left, right)) continue;
    s = std::max(s, left);
    e = std::min(e, right);
    d.startOffset = s;
    d.endOffset = e;
    d.left = drawingX(view, s);
    d.right = drawingX(view, e);
    AcDbObjectId picked;
    if (selector.useSelector() && selector.getStyleId(width, picked)) {
      AcDbObjectPointer<RvDbSectionViewBandStyleSection> other(picked, AcDb::kForRead);
      if (other.openStatus() == Acad::eOk) rvstDrawLayoutFor(other->layoutDistance(), worldDraw, view, d);
      continue;
    }
    rvstDrawLayoutFor(mBandLayouts[4], worldDraw, view, d);
  }
}
