// The full form of the profile data band: the marks of every kind along the view, each labelled by its
// kind's layout from the style's drawing context, and the distances between the breakpoints.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleProfileDrawSupport.h"
#include "RvMtProfile.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelLayout.h"
#include "RvRsProfilePVI.h"
#include "RvRsStyleSelector.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "dbmain.h"
#include "gegbl.h"
#include "rvgeGeometry.h"
#include "rvutNumbers.h"

namespace {
using DataBandStyle = RvDbProfileViewBandStyleProfile;
namespace band = rvpfdataband;

DataBandStyle::MarkObserver& dataBandMarkObserver() {
  static DataBandStyle::MarkObserver observer;
  return observer;
}

bool dataBandSuperimposed(const RvDbProfile* profile) {
  return profile != nullptr && profile->profileType() == RvPf::kProfileSuperimposed;
}

// One call of the full drawing: the arguments and what the passes share.
class DataBandFullPass {
public:
  DataBandFullPass(DataBandStyle& style, AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                   std::function<bool(double)> inBand, RvRsStyleSelector* selector)
      : mStyle(style),
        mWd(worldDraw),
        mView(view),
        mInBand(std::move(inBand)),
        mSelector(selector),
        mAlignment(RvMtProfile::alignmentView()),
        mLocal(band::localEquations(view)),
        mTolerance(band::bandTolerance(style.precision())) {}

  void run(RvDbProfile* profile1, RvDbProfile* profile2, double weeding, const AcArray<CString>* names) {
    mProfile1 = profile1;
    mProfile2 = profile2;
    mMarks = band::stationMarks(mAlignment, mLocal, mStyle.pointInterval());
    viewEnd(DataBandStyle::kStartPoint, mView->startStation());
    viewEnd(DataBandStyle::kEndPoint, mView->endStation());
    dropViewEnds();
    stations();
    equations();
    const RvDbProfile* own[2] = {profile1, profile2};
    const int pviKinds[2] = {DataBandStyle::kProfile1PVI, DataBandStyle::kProfile2PVI};
    const int vgKinds[2] = {DataBandStyle::kProfile1VGP, DataBandStyle::kProfile2VGP};
    for (int i = 0; i < 2; ++i) pvis(own[i], pviKinds[i]);
    for (int i = 0; i < 2; ++i) verticalGeometry(own[i], vgKinds[i], weeding);
    zeroWork();
    extrema(profile1, DataBandStyle::kProfile1ExtremumPlus, DataBandStyle::kProfile1ExtremumMinus);
    extrema(profile2, DataBandStyle::kProfile2ExtremumPlus, DataBandStyle::kProfile2ExtremumMinus);
    stationData(names);
    distances(weeding, names);
  }

private:
  bool visible(int kind) const {
    RvRsDisplayStyle* display = mStyle.displayOfKind(kind);
    return display != nullptr && display->visibleForDraw(mView);
  }
  bool drawable(double station) const { return band::inView(mView, station) && mInBand(station); }
  double x(double station) const { return band::stationX(mView, station); }
  double viewLow() const { return std::min(mView->startStation(), mView->endStation()); }
  double viewHigh() const { return std::max(mView->startStation(), mView->endStation()); }

  void place(double station) {
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    d.station = d.startStation = d.endStation = station;
    d.left = d.right = x(station);
  }
  // Moves the mark to the station shifted by profile 1's elevation there, when it has one.
  void shiftByElevation(double station) {
    if (mProfile1 == nullptr) return;
    const double e = mProfile1->elevationAt(station);
    if (e == band::kNoValue) return;
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    d.left = d.right = x(station + e);
  }
  void draw(int kind, RvRsLabelLayout& layout) {
    if (const DataBandStyle::MarkObserver& observer = dataBandMarkObserver()) observer(kind, *mStyle.layout_data);
    rvstDrawLayoutFor(layout, mWd, mView, *mStyle.layout_data);
  }
  void draw(int kind) { draw(kind, mStyle.layoutOfKind(kind)); }
  // The layout of the kind from the style the selector names for the width, else from this style.
  void drawSelected(int kind, double width) {
    AcDbObjectId chosen;
    if (mSelector == nullptr || !mSelector->useSelector() || !mSelector->getStyleId(width, chosen)) {
      draw(kind);
      return;
    }
    DataBandStyle* other = nullptr;
    if (acdbOpenObject(other, chosen, AcDb::kForRead) != Acad::eOk || other == nullptr) return;
    // The chosen style's layout answers from this band's context (it labels the mark this band labels),
    // bound only while it draws, before the style is closed.
    draw(kind, other->layoutOfKind(kind));
    other->close();
  }

  void viewEnd(int kind, double station) {
    if (!visible(kind) || !drawable(station)) return;
    place(station);
    if (mStyle.stationShift()) shiftByElevation(station);
    keepInside(mStyle.layoutOfKind(kind));
    double low = 0.0, high = 0.0, narrow = 0.0;
    if (textSpan(mStyle.layoutOfKind(kind), low, high, narrow)) mEndSpans.emplace_back(low - narrow, high + narrow);
    draw(kind);
  }
  // The span along the band of the texts of the mark as it stands in the layout, and their narrower extent
  // (composed as its drawing will compose them); false when it has none.
  bool textSpan(const RvRsLabelLayout& layout, double& low, double& high, double& narrow) {
    const RvStLayoutBinding bound(layout, *mStyle.layout_data);
    return layout.textSpanX(low, high, narrow);
  }
  // Whether the texts of the mark as it stands would come nearer to those of the view's start or end mark
  // than their narrower extent (a text's height): a station beside the view's end station, which that
  // station's own hundreds already give, would read as one number with it ("10" and "10+35.60").
  bool crowdsViewEnd(const RvRsLabelLayout& layout) {
    double low = 0.0, high = 0.0, narrow = 0.0;
    if (!textSpan(layout, low, high, narrow)) return false;
    return std::any_of(mEndSpans.begin(), mEndSpans.end(),
                       [&](const auto& end) { return low < end.second && high > end.first; });
  }
  // The texts of a mark at the view's start or end stand across the band's side there, which would strike
  // them through: the mark is moved into the band, as a whole, until they stand inside it with a gap of a
  // quarter of their narrower extent. Texts wider than the band stay where they are.
  void keepInside(const RvRsLabelLayout& layout) {
    double low = 0.0, high = 0.0, narrow = 0.0;
    if (!textSpan(layout, low, high, narrow)) return;
    const double gap = narrow / 4.0;
    const double left = std::min(x(viewLow()), x(viewHigh())) + gap;
    const double right = std::max(x(viewLow()), x(viewHigh())) - gap;
    if (high - low > right - left) return;
    const double shift = low < left ? left - low : (high > right ? right - high : 0.0);
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    d.left += shift;
    d.right += shift;
  }

  void dropViewEnds() {
    const double tol = AcGeContext::gTol.equalPoint();
    AcArray<double> kept;
    for (double v : mMarks) {
      if (std::fabs(v - mView->startStation()) <= tol || std::fabs(v - mView->endStation()) <= tol) continue;
      kept.append(v);
    }
    mMarks = kept;
  }

  void stations() {
    const bool kilometres = visible(DataBandStyle::kKilometre);
    const bool pickets = visible(DataBandStyle::kStation);
    const bool points = visible(DataBandStyle::kPoint);
    if (!kilometres && !pickets && !points) return;
    double planStart = band::kNoValue, planEnd = band::kNoValue;
    if (mAlignment != nullptr) {
      planStart = mAlignment->plan().startStation();
      planEnd = mAlignment->plan().endStation();
    }
    const double tol = AcGeContext::gTol.equalPoint();
    const int ratio = mStyle.kilometreRatio();
    for (double v : mMarks) {
      const double s = std::fabs(v);
      if (!drawable(s)) continue;
      if (std::fabs(s - planStart) <= tol || std::fabs(s - planEnd) <= tol) continue;
      place(s);
      if (v < 0.0) {
        if (points) draw(DataBandStyle::kPoint);
        continue;
      }
      int number = 0;
      const band::SplitResult split = band::splitStation(mAlignment, mLocal, v, number);
      if (split == band::SplitResult::kSkip) continue;
      // No picket is a kilometre for a ratio that is not positive.
      const bool kilometre = split == band::SplitResult::kSplit && ratio > 0 && number % ratio == 0;
      if (kilometre) {
        mStyle.layout_data->kilometreNumber = number / ratio;
        if (kilometres) {
          if (mStyle.kilometreShift()) shiftByElevation(s);
          if (!crowdsViewEnd(mStyle.layoutOfKind(DataBandStyle::kKilometre))) draw(DataBandStyle::kKilometre);
        }
        continue;
      }
      if (!pickets) continue;
      place(s);
      if (mStyle.stationShift()) shiftByElevation(s);
      if (!crowdsViewEnd(mStyle.layoutOfKind(DataBandStyle::kStation))) draw(DataBandStyle::kStation);
    }
  }

  // Clips an interval to the view and sets its ends in the drawing state; false when it is not drawn.
  bool placeInterval(double a, double b, double& width) {
    width = std::fabs(x(b) - x(a));
    if (width < band::kNarrowest) return false;
    if (!drawable(a) || !drawable(b)) return false;
    a = std::max(a, viewLow());
    b = std::min(b, viewHigh());
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    d.startStation = a;
    d.endStation = b;
    d.left = x(a);
    d.right = x(b);
    if (mView->isGraphReversed()) std::swap(d.left, d.right);
    return true;
  }

  void equations() {
    const bool cuts = visible(DataBandStyle::kEquation);
    const bool irregular = visible(DataBandStyle::kIrregular);
    if (!cuts && !irregular) return;
    AcArray<double> starts, ends, mains;
    if (cuts && mAlignment != nullptr && mAlignment->useEquations()) {
      for (const auto& [a, b] : band::equationRecords(mLocal)) {
        starts.append(a);
        ends.append(b);
        mains.append(0.0);
      }
    }
    const int cutCount = starts.length();
    if (irregular && mAlignment != nullptr && mAlignment->useStationAlignment()) {
      mAlignment->getIrregularStation(starts, ends, mains, mStyle.irregularPrecision());
    }
    const bool selecting = mSelector != nullptr && mSelector->useSelector();
    const int count = std::min({starts.length(), ends.length(), mains.length()});
    for (int i = 0; i < count; ++i) {
      double width = 0.0;
      if (!placeInterval(starts[i], ends[i], width)) continue;
      DataBandStyle::LayoutData& d = *mStyle.layout_data;
      d.cutLength = d.endStation - d.startStation;
      d.irregularLength = ends[i] - starts[i];
      d.lengthDifference = d.irregularLength - mains[i];
      d.mainLength = mains[i];
      if (selecting) {
        drawSelected(DataBandStyle::kEquation, width);
        continue;
      }
      draw(i < cutCount ? DataBandStyle::kEquation : DataBandStyle::kIrregular);
    }
  }

  void pvis(const RvDbProfile* profile, int kind) {
    if (profile == nullptr || dataBandSuperimposed(profile) || !visible(kind)) return;
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    d.pviProfile = const_cast<RvDbProfile*>(profile);
    for (int i = 0; i < profile->pviCount(); ++i) {
      const RvRsProfilePVI* pvi = profile->pviAt(i);
      if (pvi == nullptr || !pvi->visibility() || !drawable(pvi->station())) continue;
      d.pviIndex = i;
      place(pvi->station());
      draw(kind);
    }
  }

  void verticalGeometry(const RvDbProfile* profile, int kind, double weeding) {
    if (profile == nullptr || dataBandSuperimposed(profile) || !visible(kind)) return;
    AcGeDoubleArray stations;
    profile->getVGPStation(stations, weeding, false);
    for (double s : stations) {
      if (!drawable(s)) continue;
      place(s);
      draw(kind);
    }
  }

  void zeroWork() {
    if (mProfile1 == nullptr || mProfile2 == nullptr || !visible(DataBandStyle::kIntersect)) return;
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    for (const auto& [s, px] : band::zeroWorkPoints(mView, mProfile1, mProfile2)) {
      if (!drawable(s)) continue;
      // The end station is the mark's own too, not one left from an earlier mark.
      d.station = d.startStation = d.endStation = s;
      d.left = d.right = px;
      draw(DataBandStyle::kIntersect);
    }
  }

  void extremumPoints(const AcGePoint2dArray& points, int kind) {
    if (!visible(kind)) return;
    for (const AcGePoint2d& p : points) {
      if (!drawable(p.x)) continue;
      place(p.x);
      DataBandStyle::LayoutData& d = *mStyle.layout_data;
      d.left = d.right = mView->transToAcad(p.x, p.y, false).x;
      draw(kind);
    }
  }

  void extrema(const RvDbProfile* profile, int highKind, int lowKind) {
    if (profile == nullptr || dataBandSuperimposed(profile)) return;
    AcGePoint2dArray high, low;
    profile->getExtremumHighPoints(high);
    extremumPoints(high, highKind);
    profile->getExtremumLowPoints(low);
    extremumPoints(low, lowKind);
  }

  void stationData(const AcArray<CString>* names) {
    if (mProfile1 == nullptr || names == nullptr || !visible(DataBandStyle::kStationData)) return;
    std::vector<double> stations = band::stationDataStations(mProfile1, names);
    band::dropNearRepeats(stations, mTolerance);
    // A station-data value standing exactly on a picket or an additional point is not drawn again.
    for (double v : mMarks) {
      const auto same = std::find(stations.begin(), stations.end(), std::fabs(v));
      if (same != stations.end()) stations.erase(same);
    }
    for (double s : stations) {
      if (!drawable(s)) continue;
      place(s);
      draw(DataBandStyle::kStationData);
    }
  }

  std::vector<double> breakpoints(double weeding, const AcArray<CString>* names,
                                  const std::vector<std::pair<double, double>>& records) {
    std::vector<double> list;
    if (mStyle.stationUse()) {
      const double step = mStyle.pointUse() ? mStyle.pointInterval() : 0.0;
      for (double v : band::stationMarks(mAlignment, mLocal, step)) list.push_back(std::fabs(v));
    }
    const RvDbProfile* own[2] = {mProfile1, mProfile2};
    const bool useVG[2] = {mStyle.profile1UseVGP(), mStyle.profile2UseVGP()};
    const bool usePVI[2] = {mStyle.profile1UsePVI(), mStyle.profile2UsePVI()};
    for (int i = 0; i < 2; ++i) {
      if (own[i] == nullptr || dataBandSuperimposed(own[i])) continue;
      AcGeDoubleArray stations;
      if (useVG[i]) own[i]->getVGPStation(stations, weeding, false);
      if (usePVI[i]) own[i]->getPVIStation(stations, weeding, false);
      list.insert(list.end(), stations.begin(), stations.end());
    }
    if (mStyle.stationDataUse() && mProfile1 != nullptr && !dataBandSuperimposed(mProfile1)) {
      const std::vector<double> data = band::stationDataStations(mProfile1, names);
      list.insert(list.end(), data.begin(), data.end());
    }
    if (!mStyle.equationUse()) {
      for (const auto& [a, b] : records) {
        list.push_back(a);
        list.push_back(b);
      }
    }
    std::sort(list.begin(), list.end());
    band::dropNearRepeats(list, mTolerance);
    if (!mStyle.equationUse()) band::removeInsideEquations(list, records);
    return list;
  }

  std::vector<double> mainStations() {
    std::vector<double> mains;
    for (double v : band::stationMarks(mAlignment, mLocal, 0.0)) mains.push_back(v);
    return mains;
  }

  void distances(double weeding, const AcArray<CString>* names) {
    if (!visible(DataBandStyle::kDistance)) return;
    const std::vector<std::pair<double, double>> records = band::equationRecords(mLocal);
    const std::vector<double> points = breakpoints(weeding, names, records);
    const bool round = mStyle.roundDistance();
    const int decimals = mStyle.roundDistancePrecision();
    std::vector<double> steps = DataBandStyle::breakpointDistances(points, round, decimals);
    if (round) DataBandStyle::balanceDistances(steps, points, mainStations(), decimals, mTolerance);
    DataBandStyle::LayoutData& d = *mStyle.layout_data;
    d.muteDistance = mStyle.muteDistance();
    const double bottom = d.bottom;
    for (size_t k = 1; k < points.size(); ++k) {
      const double a = points[k - 1], b = points[k];
      d.startStation = a;
      d.endStation = b;
      d.distance = steps[k];
      if (!mStyle.equationUse() && isRecord(records, a, b)) continue;
      double width = 0.0;
      if (!placeInterval(a, b, width)) continue;
      if (mStyle.equationUse() && insideRecord(records, a, b)) {
        d.bottom = d.top - mStyle.distanceSDPercent() * mStyle.height();
      }
      drawSelected(DataBandStyle::kDistance, width);
      d.bottom = bottom;
    }
  }

  static bool isRecord(const std::vector<std::pair<double, double>>& records, double a, double b) {
    for (const auto& [first, second] : records) {
      if (first == a && second == b) return true;
    }
    return false;
  }
  static bool insideRecord(const std::vector<std::pair<double, double>>& records, double a, double b) {
    for (const auto& [first, second] : records) {
      if (first <= a && b <= second) return true;
    }
    return false;
  }

  DataBandStyle& mStyle;
  AcGiWorldDraw* mWd;
  RvDbProfileView* mView;
  std::function<bool(double)> mInBand;
  RvRsStyleSelector* mSelector;
  RvDbAlignment* mAlignment;
  RvStStationEquations mLocal;
  double mTolerance;
  RvDbProfile* mProfile1 = nullptr;
  RvDbProfile* mProfile2 = nullptr;
  AcArray<double> mMarks;
  // The spans of the texts of the view's start and end marks, grown by their narrower extent.
  std::vector<std::pair<double, double>> mEndSpans;
};
}  // namespace

RvDbProfileViewBandStyleProfile::MarkObserving::MarkObserving(MarkObserver observer)
    : mHad(std::exchange(dataBandMarkObserver(), std::move(observer))) {}

RvDbProfileViewBandStyleProfile::MarkObserving::~MarkObserving() { dataBandMarkObserver() = std::move(mHad); }

int RvDbProfileViewBandStyleProfile::drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                              RvDbProfile* profile1, RvDbProfile* profile2, double from, double to,
                                              double weeding, RvRsStyleSelector* selector,
                                              const AcArray<CString>* stationDataNames) {
  if (useProjectGraphic()) return drawBandProj(worldDraw, bottom, view, profile1, profile2, from, to, nullptr);
  return drawBandFull(worldDraw, bottom, view, profile1, profile2, from, to, weeding, selector, stationDataNames);
}

int RvDbProfileViewBandStyleProfile::drawBandFull(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                                  RvDbProfile* profile1, RvDbProfile* profile2, double from, double to,
                                                  double weeding, RvRsStyleSelector* selector,
                                                  const AcArray<CString>* stationDataNames) {
  assertReadEnabled();
  // The draw holds the band's state for as long as it draws, its passes and the layouts of the styles a
  // selector picks included.
  const RvStDrawState drawing(layout_data);
  if (view == nullptr || !isView2D(worldDraw)) return 0;
  LayoutData& d = *layout_data;
  d.distanceTolerance = rvpfdataband::bandTolerance(precision());
  d.profile1 = profile1;
  d.profile2 = profile2;
  d.top = bottom + height();
  d.bottom = bottom;
  DataBandFullPass pass(
      *this, worldDraw, view, [this, from, to](double s) { return inRange(s, from, to) != 0; }, selector);
  pass.run(profile1, profile2, weeding, stationDataNames);
  return 1;
}

std::vector<double> RvDbProfileViewBandStyleProfile::breakpointDistances(const std::vector<double>& breakpoints,
                                                                         bool round, int decimals) {
  std::vector<double> distances;
  if (breakpoints.empty()) return distances;
  distances.push_back(0.0);
  for (size_t k = 1; k < breakpoints.size(); ++k) {
    const double step = breakpoints[k] - breakpoints[k - 1];
    distances.push_back(round ? rvutRoundDouble(step, decimals) : step);
  }
  return distances;
}

void RvDbProfileViewBandStyleProfile::balanceDistances(std::vector<double>& distances,
                                                       const std::vector<double>& breakpoints,
                                                       const std::vector<double>& mainStations, int decimals,
                                                       double tolerance) {
  AcGeDoubleArray points;
  for (double b : breakpoints) points.append(b);
  const double tol = AcGeContext::gTol.equalPoint();
  for (size_t m = 1; m < mainStations.size(); ++m) {
    const double from = mainStations[m - 1], to = mainStations[m];
    const int h = rvgeFindDoubleInArray(points, from, tolerance);
    const int o = rvgeFindDoubleInArray(points, to, tolerance);
    if (h < 0 || o <= h || static_cast<size_t>(o) >= distances.size()) continue;
    double sum = 0.0;
    int largest = h + 1;
    for (int k = h + 1; k <= o; ++k) {
      sum += distances[size_t(k)];
      if (distances[size_t(k)] > distances[size_t(largest)]) largest = k;
    }
    const double expected = rvutRoundDouble(to - from, decimals);
    if (std::fabs(expected - sum) > tol) distances[size_t(largest)] += expected - sum;
  }
}
