// The projected form of the profile data band: one row of host texts and lines in the style's mode,
// kilometres and stations, elevations, work elevations or distances with cut-station cells.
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
#include "RvRsProfilePVI.h"
#include "RvStValueDistance.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "acgi.h"
#include "dbents.h"
#include "geblok2d.h"
#include "gegbl.h"

namespace {
using ProjBandStyle = RvDbProfileViewBandStyleProfile;
namespace projband = rvpfdataband;

// A quarter turn in radians, for text that reads upwards.
constexpr double kProjUpright = 1.5707963267948966;
// The gap between a cut cell's label and the slanted lines that join it to the cell's borders.
constexpr double kProjCellGap = 0.5;
// Kilometre numbers: every tenth picket, or 1000 m over the station index.
constexpr int kProjPicketsPerKilometre = 10;
constexpr double kProjKilometre = 1000.0;
// A distance equal to this within the band tolerance gets borders but no label.
constexpr double kProjHundred = 100.0;

// A value's format from a style setting: a whole field text, or its code list alone.
void projBandFormat(RvStValue& value, const CString& format) {
  // An empty setting leaves the value's default format. Otherwise the setting is first tried as a
  // whole field text, and only if that is refused is it wrapped: "abc" becomes "<[(abc)]>".
  if (format.IsEmpty() || value.setFormatString(format)) return;
  value.setFormatString(CString(u"<[(") + format + u")]>");
}

bool projBandVisible(RvRsDisplayStyle* display, RvDbProfileView* view) {
  return display != nullptr && display->visibleForDraw(view);
}

// A missing profile does not count as superimposed, so distances can still be drawn from the other
// profile or from the station marks alone.
bool projBandSuperimposed(const RvDbProfile* profile) {
  return profile != nullptr && profile->profileType() == RvPf::kProfileSuperimposed;
}

// One host text of the form, centred on its alignment point.
class ProjBandText {
public:
  // The text is a temporary entity on the stack, reused for many labels by stations and
  // elevations. It has no position until alignAt is called, so that must come before box or draw.
  ProjBandText(RvDbProfileView* view, const AcDbObjectId& style, double height, AcDb::TextVertMode vertical,
               double rotation, RvRsDisplayStyle* display)
      : mView(view), mDisplay(display) {
    mText.setTextStyle(style);
    mText.setHeight(height);
    mText.setHorizontalMode(AcDb::kTextMid);
    mText.setVerticalMode(vertical);
    mText.setRotation(rotation);
    if (display != nullptr) display->setEntityProperties(&mText, view);
  }
  void setString(const CString& text) { mText.setTextString(text.GetString()); }
  // A new height or rotation does not realign the text; callers follow it with alignAt before they
  // measure or draw.
  void setHeight(double height) { mText.setHeight(height); }
  void setRotation(double rotation) { mText.setRotation(rotation); }
  void alignAt(double x, double y) {
    mText.setAlignmentPoint(AcGePoint3d(x, y, 0.0));
    // The insertion point is derived from the alignment point here. The text itself belongs to no
    // database, so the view's database is passed in.
    mText.adjustAlignment(mView->database());
  }
  double alignX() const { return mText.alignmentPoint().x; }
  double alignY() const { return mText.alignmentPoint().y; }
  AcGeBoundBlock2d box() const {
    AcDbExtents extents;
    mText.getGeomExtents(extents);
    return AcGeBoundBlock2d(AcGePoint2d(extents.minPoint().x, extents.minPoint().y),
                            AcGePoint2d(extents.maxPoint().x, extents.maxPoint().y));
  }
  void draw(AcGiWorldDraw* worldDraw) {
    // The traits are set again for every text because border lines drawn between two texts leave
    // their own traits on the same world draw.
    if (mDisplay != nullptr) mDisplay->setSubEntityTraits(worldDraw->subEntityTraits(), mView);
    mText.worldDraw(worldDraw);
  }

private:
  RvDbProfileView* mView;
  RvRsDisplayStyle* mDisplay;
  AcDbText mText;
};

// The state of one draw call: band geometry, equations and tolerance are worked out once in the
// constructor, then run draws a single mode. It keeps a reference to the style and plain pointers
// to the view and the world draw, so it must not outlive the call.
class DataBandProjPass {
public:
  // The row spans from bottom to bottom plus the style's height, and texts sit on its middle:
  // bottom 20 and height 8 give top 28 and middle 24.
  DataBandProjPass(ProjBandStyle& style, AcGiWorldDraw* worldDraw, RvDbProfileView* view, double bottom,
                   std::function<bool(double)> inBand)
      : mStyle(style),
        mWd(worldDraw),
        mView(view),
        mInBand(std::move(inBand)),
        mBottom(bottom),
        mTop(bottom + style.height()),
        mMiddle(bottom + style.height() * 0.5),
        mAlignment(RvMtProfile::alignmentView()),
        mLocal(projband::localEquations(view)),
        mTolerance(projband::bandTolerance(style.precision())) {}

  // Either profile may be null; the station mode needs neither, and the other modes make their own
  // checks. The names matter only to the two elevation modes.
  void run(RvDbProfile* profile1, RvDbProfile* profile2, const AcArray<CString>* names) {
    switch (mStyle.projectGraphicMode()) {
      case RvPf::kProjectGraphicNone: stations(); break;
      case RvPf::kProjectGraphicElevation: elevations(profile1, profile2, names, false); break;
      case RvPf::kProjectGraphicElevationDifference: elevations(profile1, profile2, names, true); break;
      case RvPf::kProjectGraphicDistance: distances(profile1, profile2); break;
      default: break;
    }
  }

private:
  // A station must pass two independent tests: it lies in the view, ends included within the
  // tolerance, and it lies in the range handed to the draw call.
  bool drawable(double station) const { return projband::inView(mView, station) && mInBand(station); }
  double x(double station) const { return projband::stationX(mView, station); }
  // The view's start may be the greater station, so clipping uses the ordered pair from here and
  // viewHigh.
  double viewLow() const { return std::min(mView->startStation(), mView->endStation()); }
  double viewHigh() const { return std::max(mView->startStation(), mView->endStation()); }
  // The line takes whatever traits were set last, so callers set those of the border or label
  // first.
  void line(double x0, double y0, double x1, double y1) {
    const AcGePoint3d points[2] = {AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0)};
    mWd->geometry().polyline(2, points, nullptr, -1);
  }

  // Picket number of a main station: through the alignment's station index when it uses one.
  bool picketNumber(double station, int& number) const {
    double plus = 0.0;
    // Only the number is wanted and the plus is dropped. Unlike splitStation, this does not carry
    // the station over to a station alignment first.
    if (mAlignment != nullptr && mAlignment->useStationIndex()) {
      return mAlignment->equations().externalStation(station, number, plus, mAlignment->stationIndex(),
                                                     AcGeContext::gTol);
    }
    return mLocal[projband::kPicketDigit].externalStation(station, number, plus, AcGeContext::gTol);
  }
  // Pickets per kilometre; 0 (no kilometres) for a station index above 1000 m or not positive.
  int kilometreDivisor() const {
    if (mAlignment == nullptr || !mAlignment->useStationIndex()) return kProjPicketsPerKilometre;
    const double index = mAlignment->stationIndex();
    if (!std::isfinite(index) || !(index > 0.0)) return 0;
    // Index 200 gives 5 pickets per kilometre and index 300 gives 3, the fraction being cut off.
    // Index 1500 gives 0, which turns kilometre numbers off.
    const double divisor = std::trunc(kProjKilometre / index);
    return divisor >= 1.0 ? static_cast<int>(divisor) : 0;
  }

  void stations() {
    RvRsDisplayStyle* kmDisplay = mStyle.displayProjKilometre();
    RvRsDisplayStyle* stDisplay = mStyle.displayProjStation();
    const bool kilometres = projBandVisible(kmDisplay, mView);
    const bool pickets = projBandVisible(stDisplay, mView);
    if (!kilometres && !pickets) return;
    const AcDbObjectId textStyle = mStyle.textStyle();
    ProjBandText stationText(mView, textStyle, mStyle.projStationTextHeight(), AcDb::kTextBase, 0.0, stDisplay);
    ProjBandText kilometreText(mView, textStyle, mStyle.projKilometreTextHeight(), AcDb::kTextBase, 0.0, kmDisplay);
    RvStValueStation stationValue;
    projBandFormat(stationValue, mStyle.projStationFormat());
    RvStValueInteger kilometreValue;
    projBandFormat(kilometreValue, mStyle.projKilometreFormat());
    const int divisor = kilometreDivisor();
    // Step 0 is not usable, so only main stations come back and no additional, negative marks need
    // handling.
    for (double s : projband::stationMarks(mAlignment, mLocal, 0.0)) {
      if (!drawable(s)) continue;
      int number = 0;
      // The order of the tests matters: number has a meaning only after a successful split, and a
      // divisor of 0 must never reach the remainder. With divisor 10, picket 20 is kilometre 2,
      // while picket 23 is an ordinary station.
      const bool kilometre = picketNumber(s, number) && divisor > 0 && number % divisor == 0;
      if (kilometre) {
        // A kilometre mark is not drawn as a station when kilometres are hidden; its place stays
        // empty.
        if (!kilometres) continue;
        kilometreText.setString(kilometreValue.valueString(number / divisor));
        kilometreText.alignAt(x(s), mMiddle);
        kilometreText.draw(mWd);
        continue;
      }
      if (!pickets) continue;
      stationText.setString(RvMtProfile::stationToStringView(s, &stationValue));
      stationText.alignAt(x(s), mMiddle);
      stationText.draw(mWd);
    }
  }

  void alignmentPoints(std::vector<double>& points) const {
    const bool kilometre = mStyle.projPointKilometre();
    const bool major = mStyle.projPointStationMajor();
    const bool minor = mStyle.projPointStationMinor();
    // Without an alignment none of these points are produced, although stationMarks could list
    // marks from the local equations.
    if ((!kilometre && !major && !minor) || mAlignment == nullptr) return;
    // stationMarks takes the equations by non-const reference and this method is const, so it
    // works on a copy.
    RvStStationEquations local = mLocal;
    // The sign tells the kind of mark: 300 is a main station, -320 an additional point at station
    // 320. The sign is removed before the point is stored.
    for (double v : projband::stationMarks(mAlignment, local, mStyle.projPointStationMinorStep())) {
      if (kilometre && v >= 0.0) {
        int number = 0;
        const projband::SplitResult split = projband::splitStation(mAlignment, mLocal, v, number);
        // A mark that cannot be carried over is left out altogether, so it is not added as a major
        // station either.
        if (split == projband::SplitResult::kSkip) continue;
        // The fixed ten pickets apply here, not the divisor that stations takes from the station
        // index. With the major option also on, a kilometre mark enters the list twice.
        if (split == projband::SplitResult::kSplit && number % kProjPicketsPerKilometre == 0) points.push_back(v);
      }
      if (major && v >= 0.0) points.push_back(v);
      if (minor && v < 0.0) points.push_back(-v);
    }
  }

  // Gathers the stations to label in a fixed order of sources, without sorting or removing
  // duplicates. The order sets priority: elevations draws in this order, so an earlier label keeps
  // its place and a later one is moved aside. The first profile must not be null.
  std::vector<double> elevationPoints(RvDbProfile* profile1, RvDbProfile* profile2,
                                      const AcArray<CString>* names) const {
    std::vector<double> points;
    // The 0.0 for a profile without PVIs is only a filler, since withinSpan rejects every station
    // of such a profile.
    if (mStyle.projPointStart()) points.push_back(profile1->pviCount() > 0 ? profile1->pviFirst()->station() : 0.0);
    if (mStyle.projPointEnd()) points.push_back(profile1->pviCount() > 0 ? profile1->pviLast()->station() : 0.0);
    alignmentPoints(points);
    RvDbProfile* both[2] = {profile1, profile2};
    const bool pvis[2] = {mStyle.projPointPVIProfile1(), mStyle.projPointPVIProfile2()};
    const bool vgs[2] = {mStyle.projPointVGProfile1(), mStyle.projPointVGProfile2()};
    const bool extremes[2] = {mStyle.projPointExtremumProfile1(), mStyle.projPointExtremumProfile2()};
    for (int i = 0; i < 2; ++i) {
      if (both[i] == nullptr || !pvis[i]) continue;
      AcGeDoubleArray stations;
      both[i]->getPVIStation(stations, 0.0, false);
      points.insert(points.end(), stations.begin(), stations.end());
    }
    for (int i = 0; i < 2; ++i) {
      if (both[i] == nullptr || !vgs[i]) continue;
      AcGePoint2dArray vg;
      both[i]->getVGPoints(vg);
      for (const AcGePoint2d& p : vg) points.push_back(p.x);
    }
    // Crossings need the second profile, which may be missing in the plain elevation mode.
    if (mStyle.projPointIntersect() && profile2 != nullptr) {
      for (const auto& crossing : projband::zeroWorkPoints(mView, profile1, profile2)) {
        points.push_back(crossing.first);
      }
    }
    for (int i = 0; i < 2; ++i) {
      if (both[i] == nullptr || !extremes[i]) continue;
      AcGePoint2dArray extreme;
      both[i]->getExtremumPoints(extreme);
      for (const AcGePoint2d& p : extreme) points.push_back(p.x);
    }
    if (mStyle.projPointStationData()) {
      const std::vector<double> data = projband::stationDataStations(profile1, names);
      points.insert(points.end(), data.begin(), data.end());
    }
    return points;
  }

  // The ends count as inside, but no tolerance is applied: a station just past the last PVI is
  // outside. A missing or empty profile contains no station.
  static bool withinSpan(const RvDbProfile* profile, double station) {
    if (profile == nullptr || profile->pviCount() == 0) return false;
    return station >= profile->pviFirst()->station() && station <= profile->pviLast()->station();
  }

  // Moves the text off every box it overlaps: right past a box it starts in, left off a box it ends in.
  // The text's box is taken anew after each move, so that a third text at one station is not pushed onto
  // the second.
  static void pushApart(ProjBandText& text, const std::vector<AcGeBoundBlock2d>& boxes) {
    for (const AcGeBoundBlock2d& b : boxes) {
      const AcGeBoundBlock2d t = text.box();
      const double tLeft = t.minPoint().x, tRight = t.maxPoint().x;
      if (t.isDisjoint(b)) continue;
      const double bLeft = b.minPoint().x, bRight = b.maxPoint().x;
      // A text from 10 to 12 against a box from 9 to 11 starts inside it and moves right by 11 -
      // 10 = 1, to 11 to 13. In the other branch, a text from 8 to 10 ends inside the box and
      // moves left by 1, to 7 to 9.
      if (tLeft >= bLeft && bRight >= tLeft) {
        text.alignAt(text.alignX() + (bRight - tLeft), text.alignY());
      } else if (tRight >= bLeft && bRight >= tRight) {
        text.alignAt(text.alignX() - (tRight - bLeft), text.alignY());
      }
    }
  }

  void elevations(RvDbProfile* profile1, RvDbProfile* profile2, const AcArray<CString>* names, bool difference) {
    // The plain elevation mode works with the first profile alone; the difference needs both.
    if (profile1 == nullptr || (difference && profile2 == nullptr)) return;
    RvRsDisplayStyle* display = difference ? mStyle.displayProjElevationDifference() : mStyle.displayProjElevation();
    if (!projBandVisible(display, mView)) return;
    const double height = difference ? mStyle.projElevationDifferenceTextHeight() : mStyle.projElevationTextHeight();
    ProjBandText text(mView, mStyle.textStyle(), height, AcDb::kTextVertMid, kProjUpright, display);
    RvStValueElevation value;
    projBandFormat(value, difference ? mStyle.projElevationDifferenceFormat() : mStyle.projElevationFormat());
    std::vector<AcGeBoundBlock2d> boxes;
    const double tol = AcGeContext::gTol.equalPoint();
    for (double s : elevationPoints(profile1, profile2, names)) {
      if (!drawable(s) || !withinSpan(profile1, s)) continue;
      // A second profile limits the labels even in the plain elevation mode. With profiles over 0
      // to 500 and 100 to 400, station 450 gets no label.
      if ((difference || profile2 != nullptr) && !withinSpan(profile2, s)) continue;
      const double e1 = profile1->elevationAt(s);
      const double e2 = difference ? profile2->elevationAt(s) : 0.0;
      // The marker is tested before subtracting, because two missing elevations would otherwise
      // cancel to a believable difference of 0.
      if (e1 == projband::kNoValue || e2 == projband::kNoValue) continue;
      // The result is positive where the first profile is higher: 105.2 - 103.0 = 2.2. In the
      // plain elevation mode e2 is 0, so the elevation itself remains.
      const double number = e1 - e2;
      if (std::fabs(number - projband::kNoValue) <= tol) continue;
      text.setString(value.valueString(number));
      text.alignAt(x(s), mMiddle);
      // The text must already be aligned, since its box is compared with those of the labels drawn
      // before it.
      pushApart(text, boxes);
      text.draw(mWd);
      AcGeBoundBlock2d drawn = text.box();
      // The box is taken after the move and widened by the minimum text distance, so later labels
      // keep that gap. A label from 10 to 12 with distance 0.5 blocks 9.5 to 12.5.
      drawn.swell(mStyle.projMinTextDist());
      boxes.push_back(drawn);
    }
  }

  std::vector<double> distanceBreakpoints(RvDbProfile* profile1, RvDbProfile* profile2,
                                          const std::vector<std::pair<double, double>>& records) {
    std::vector<double> points;
    for (double v : projband::stationMarks(mAlignment, mLocal, 0.0)) points.push_back(std::fabs(v));
    for (RvDbProfile* profile : {profile1, profile2}) {
      if (profile == nullptr) continue;
      AcGeDoubleArray stations;
      profile->getVGPStation(stations, 0.0, false);
      profile->getPVIStation(stations, 0.0, false);
      points.insert(points.end(), stations.begin(), stations.end());
    }
    // Both ends of each record go in unchanged, because removeInsideEquations and isRecord look
    // for exactly equal values.
    for (const auto& [a, b] : records) {
      points.push_back(a);
      points.push_back(b);
    }
    // Sorting has to come first: dropNearRepeats compares neighbours only, and distances treats
    // each consecutive pair as one interval.
    std::sort(points.begin(), points.end());
    projband::dropNearRepeats(points, mTolerance);
    return points;
  }

  // The clipped interval's ends and drawing xs; false when it is not drawn.
  bool cell(double a, double b, double& ca, double& cb, double& left, double& right) const {
    // The ends are tested before clipping, so an interval that reaches clearly beyond the view is
    // left out rather than cut short. The clipping below then only trims an end that passed within
    // the tolerance.
    if (std::fabs(x(b) - x(a)) < projband::kNarrowest || !drawable(a) || !drawable(b)) return false;
    ca = std::max(a, viewLow());
    cb = std::min(b, viewHigh());
    left = x(ca);
    right = x(cb);
    // On a reversed graph the higher station lies to the left, so the two are exchanged to keep
    // left as the left border.
    if (mView->isGraphReversed()) std::swap(left, right);
    return true;
  }

  // Turns a label too wide for its cell upright, then shrinks it; false when it would be too small.
  bool fitLabel(ProjBandText& text, double left, double right, double margin, double height) const {
    // The label is centred in its cell, so checking the left side is enough. With the border at
    // 100, text distance 1 and margin 0.5, the label must not begin before 101.5.
    const double inner = std::min(left, right) + mStyle.projMinTextDist() + margin;
    if (!(inner > text.box().minPoint().x)) return true;
    const double ax = text.alignX(), ay = text.alignY();
    text.setRotation(kProjUpright);
    // The alignment point is applied again after turning, so that the box measured next belongs to
    // the upright text.
    text.alignAt(ax, ay);
    const double excess = inner - text.box().minPoint().x;
    if (!(excess > 0.0)) return true;
    // The overhang is taken off the height, which is the width of an upright text: height 2.5 with
    // an excess of 0.4 gives 2.1. A result equal to the minimum height is already refused, and the
    // caller then must not draw the text.
    const double smaller = height - excess;
    if (!(smaller > mStyle.projMinTextHeight())) return false;
    text.setHeight(smaller);
    text.alignAt(ax, ay);
    return true;
  }

  void distances(RvDbProfile* profile1, RvDbProfile* profile2) {
    RvRsDisplayStyle* label = mStyle.displayProjDistanceLabel();
    RvRsDisplayStyle* border = mStyle.displayProjDistanceBorder();
    const bool showLabel = projBandVisible(label, mView);
    const bool showBorder = projBandVisible(border, mView);
    if (!showLabel && !showBorder) return;
    // One superimposed profile is enough to suppress the whole row, cut cells included.
    if (projBandSuperimposed(profile1) || projBandSuperimposed(profile2)) return;
    const std::vector<std::pair<double, double>> records = projband::equationRecords(mLocal);
    std::vector<double> points = distanceBreakpoints(profile1, profile2, records);
    // Cut stations get cells of their own only if their border or label is visible. Otherwise
    // their ends remain ordinary breakpoints and the span between them is labelled like any other
    // distance.
    const bool cells = projBandVisible(mStyle.displayProjEquationBorder(), mView) ||
                       projBandVisible(mStyle.displayProjEquationLabel(), mView);
    // This must happen before the intervals are formed: only when nothing is left between a
    // record's ends do they become a consecutive pair that isRecord can recognise.
    if (cells) projband::removeInsideEquations(points, records);
    RvStValueDistance value;
    projBandFormat(value, mStyle.projDistanceFormat());
    for (size_t k = 1; k < points.size(); ++k) {
      const double a = points[k - 1], b = points[k];
      if (cells && isRecord(records, a, b)) continue;
      double ca = 0.0, cb = 0.0, left = 0.0, right = 0.0;
      if (!cell(a, b, ca, cb, left, right)) continue;
      if (showBorder) {
        // Set again for each interval, because the label drawn for the previous one changed the
        // traits.
        border->setSubEntityTraits(mWd->subEntityTraits(), mView);
        line(left, mBottom, left, mTop);
        line(right, mBottom, right, mTop);
      }
      const double length = cb - ca;
      // With tolerance 0.01, a length of 99.995 counts as 100 and stays unlabelled, while 99.98 is
      // labelled. The borders are already drawn by then.
      if (!showLabel || std::fabs(length - kProjHundred) <= mTolerance) continue;
      ProjBandText text(mView, mStyle.textStyle(), mStyle.projDistanceTextHeight(), AcDb::kTextVertMid, 0.0, label);
      text.setString(value.valueString(length));
      text.alignAt(x((ca + cb) * 0.5), mMiddle);
      // The fit matters only when there are borders to collide with. A label that would become too
      // small is dropped and its borders stay.
      if (showBorder && !fitLabel(text, left, right, 0.0, mStyle.projDistanceTextHeight())) continue;
      text.draw(mWd);
    }
    if (cells) cutCells(records, value);
  }

  void cutCells(const std::vector<std::pair<double, double>>& records, const RvStValueDistance& value) {
    RvRsDisplayStyle* label = mStyle.displayProjEquationLabel();
    RvRsDisplayStyle* border = mStyle.displayProjEquationBorder();
    const bool showLabel = projBandVisible(label, mView);
    const bool showBorder = projBandVisible(border, mView);
    for (const auto& [c, e] : records) {
      double cc = 0.0, ce = 0.0, left = 0.0, right = 0.0;
      if (!cell(c, e, cc, ce, left, right)) continue;
      if (showBorder) {
        border->setSubEntityTraits(mWd->subEntityTraits(), mView);
        line(left, mBottom, left, mTop);
        line(right, mBottom, right, mTop);
      }
      if (!showLabel) continue;
      const double height = mStyle.projEquationTextHeight();
      ProjBandText text(mView, mStyle.textStyle(), height, AcDb::kTextVertMid, 0.0, label);
      // The label gives the full length between the record's stations, not the clipped one; a
      // record from 250 to 300 reads as 50.
      text.setString(value.valueString(std::fabs(e - c)));
      const double textX = x((cc + ce) * 0.5);
      text.alignAt(textX, mMiddle);
      // This empty box at the cell's centre stands in for the text when the label does not fit, so
      // the slanted lines then run almost to the centre.
      AcGeBoundBlock2d box(AcGePoint2d(textX, mMiddle), AcGePoint2d(textX, mMiddle));
      if (!showBorder || fitLabel(text, left, right, kProjCellGap, height)) {
        text.draw(mWd);
        box = text.box();
      } else {
        // Drawing the text would have set these traits. Without this call the slanted lines of a
        // cell with no text would take on the border's look.
        label->setSubEntityTraits(mWd->subEntityTraits(), mView);
      }
      const AcGePoint2d lo = box.minPoint(), hi = box.maxPoint();
      // Each line joins a corner of the cell to the nearest corner of the text box, moved out by
      // the gap. For a box from (10, 22) to (14, 26), the lower left line ends at (9.5, 21.5) and
      // the upper right one at (14.5, 26.5).
      line(left, mBottom, lo.x - kProjCellGap, lo.y - kProjCellGap);
      line(left, mTop, lo.x - kProjCellGap, hi.y + kProjCellGap);
      line(right, mBottom, hi.x + kProjCellGap, lo.y - kProjCellGap);
      line(right, mTop, hi.x + kProjCellGap, hi.y + kProjCellGap);
    }
  }

  // Exact comparison is enough because the breakpoints hold copies of the record values. The order
  // counts too: the pair must run from the record's first station to its second.
  static bool isRecord(const std::vector<std::pair<double, double>>& records, double a, double b) {
    for (const auto& [first, second] : records) {
      if (first == a && second == b) return true;
    }
    return false;
  }

  ProjBandStyle& mStyle;
  AcGiWorldDraw* mWd;
  RvDbProfileView* mView;
  std::function<bool(double)> mInBand;
  double mBottom, mTop, mMiddle;
  // Null when no alignment is opened for the view; picket numbers and marks then come from mLocal.
  // The pointer is borrowed and never released here.
  RvDbAlignment* mAlignment;
  RvStStationEquations mLocal;
  // Derived from the style's precision, it both merges near breakpoints and decides when a
  // distance counts as 100.
  double mTolerance;
};
}  // namespace

// Returns 1 whether or not anything was drawn, so the result does not tell a caller that the band
// stayed empty.
int RvDbProfileViewBandStyleProfile::drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                                  RvDbProfile* profile1, RvDbProfile* profile2, double from, double to,
                                                  const AcArray<CString>* stationDataNames) {
  assertReadEnabled();
  if (view == nullptr || worldDraw == nullptr) return 1;
  // The range test captures the style and both limits for the pass, which is a local object and
  // ends with this call.
  DataBandProjPass pass(*this, worldDraw, view, bottom,
                        [this, from, to](double s) { return inRange(s, from, to) != 0; });
  pass.run(profile1, profile2, stationDataNames);
  return 1;
}
