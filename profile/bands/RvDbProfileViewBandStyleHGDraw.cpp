// The full form of the horizontal-geometry band: the graph of the plan elements, the ticks at their
// borders and the labels of elements, breaks, PIs and PI groups, composed by the style's layouts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvRsDisplayStyle.h"
#include "RvRsStyleSelector.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "dbmain.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntity.h"
#include "rvutGraphics.h"

namespace {
constexpr double kHGDrawPi = 3.14159265358979323846;
constexpr double kHGDrawNone = -1e20;
constexpr double kHGNarrowest = 0.001;

using HGS = RvDbProfileViewBandStyleHG;

// The band's levels: middle line and the curve shift.
struct HGLevels {
  double ym;
  double s;
};

double hgX(RvDbProfileView* view, double station) {
  return view->transToAcad(station, view->startElevation(), false).x;
}

bool hgInView(RvDbProfileView* view, double station) {
  const double tol = AcGeContext::gTol.equalPoint();
  const double a = view->startStation();
  const double b = view->endStation();
  if (std::fabs(station - a) <= tol || std::fabs(station - b) <= tol) return true;
  return station > std::min(a, b) && station < std::max(a, b);
}

// Whether a range [start, end] meets both the view and the drawn range; an element that runs past
// either end is drawn clipped.
bool hgOverlaps(RvDbProfileView* view, double start, double end, double from, double to) {
  const double tol = AcGeContext::gTol.equalPoint();
  const double lo = std::max({std::min(view->startStation(), view->endStation()), std::min(from, to)});
  const double hi = std::min({std::max(view->startStation(), view->endStation()), std::max(from, to)});
  return start <= hi + tol && end >= lo - tol;
}

void hgLine(AcGiWorldDraw* worldDraw, double x0, double y0, double x1, double y1) {
  const AcGePoint3d points[2] = {AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

void hgQuarterCircle(AcGiWorldDraw* worldDraw, double cx, double cy, double radius, const AcGeVector3d& start) {
  worldDraw->geometry().circularArc(AcGePoint3d(cx, cy, 0.0), radius, AcGeVector3d::kZAxis, start, kHGDrawPi / 2,
                                    kAcGiArcSimple);
}

void hgQuarterEllipse(AcGiWorldDraw* worldDraw, double cx, double cy, double rx, double ry, double a0, double a1) {
  rvutDrawEllipticalArc(worldDraw, AcGePoint3d(cx, cy, 0.0), rx, ry, a0, a1);
}

bool hgOpenSide(int neighbour) {
  return neighbour == -1 || neighbour == RvPf::BandHG_Tangent || neighbour == RvPf::BandHG_Break;
}

bool hgIsCurveKind(int kind) { return kind == RvPf::BandHG_CurvePlus || kind == RvPf::BandHG_CurveMinus; }

// Layout and label component of an element kind in each form; -1 for none.
struct HGRole {
  HGS::LayoutKind layout;
  int display;
};
bool hgRoleOf(int kind, bool extended, HGRole& role) {
  switch (kind) {
    case RvPf::BandHG_Tangent: role = {HGS::kLayoutTangent, 7}; return true;
    case RvPf::BandHG_CurvePlus: role = {HGS::kLayoutCurvePlus, 9}; return true;
    case RvPf::BandHG_CurveMinus: role = {HGS::kLayoutCurveMinus, 12}; return true;
    case RvPf::BandHG_SpiralPlus_T_C:
      role = extended ? HGRole{HGS::kLayoutSpiralPlus_T_C, 8} : HGRole{HGS::kLayoutSpiralStart, 21};
      return true;
    case RvPf::BandHG_SpiralPlus_C_T:
      role = extended ? HGRole{HGS::kLayoutSpiralPlus_C_T, 10} : HGRole{HGS::kLayoutSpiralEnd, 23};
      return true;
    case RvPf::BandHG_SpiralMinus_T_C:
      role = extended ? HGRole{HGS::kLayoutSpiralMinus_T_C, 11} : HGRole{HGS::kLayoutSpiralStart, 21};
      return true;
    case RvPf::BandHG_SpiralMinus_C_T:
      role = extended ? HGRole{HGS::kLayoutSpiralMinus_C_T, 13} : HGRole{HGS::kLayoutSpiralEnd, 23};
      return true;
    case RvPf::BandHG_SpiralPlus_C_C:
      role = extended ? HGRole{HGS::kLayoutSpiralPlus_C_C, 14} : HGRole{HGS::kLayoutSpiralMiddle, 22};
      return true;
    case RvPf::BandHG_SpiralMinus_C_C:
      role = extended ? HGRole{HGS::kLayoutSpiralMinus_C_C, 15} : HGRole{HGS::kLayoutSpiralMiddle, 22};
      return true;
    default: return false;
  }
}

// The graph component of an element kind; -1 for a break.
int hgGraphDisplayOf(int kind) {
  if (kind == RvPf::BandHG_Tangent) return 4;
  if (hgIsCurveKind(kind)) return 5;
  if (kind >= RvPf::BandHG_SpiralPlus_T_C && kind <= RvPf::BandHG_SpiralMinus_C_C) return 6;
  return -1;
}

bool hgVisible(const HGS* style, int index, RvDbProfileView* view) {
  RvRsDisplayStyle* display = style->displayStyle2dAt(index);
  return display != nullptr && display->visibleForDraw(view);
}
}  // namespace

int RvDbProfileViewBandStyleHG::drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                         const RvPfElevationSource* profile1, const RvPfElevationSource* profile2,
                                         double from, double to, RvRsStyleSelector* selector) {
  assertReadEnabled();
  if (RvMtProfile::alignmentBandHG() == nullptr || view == nullptr) return 0;
  if (mSettings.useProjectGraphic) {
    return drawBandProj(worldDraw, bottom, view, RvMtProfile::alignmentBandHG()->plan(), from, to);
  }
  if (drawLabelMode() != RvPf::kDrawLabelMode0)
    return drawBandFullExtend(worldDraw, bottom, view, profile1, profile2, selector, from, to);
  return drawBandFullSimple(worldDraw, bottom, view, profile1, profile2, selector, from, to);
}

int RvDbProfileViewBandStyleHG::drawBandFullExtend(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                                   const RvPfElevationSource* profile1,
                                                   const RvPfElevationSource* profile2, RvRsStyleSelector* selector,
                                                   double from, double to) {
  return drawBandFull(true, worldDraw, bottom, view, profile1, profile2, selector, from, to);
}

int RvDbProfileViewBandStyleHG::drawBandFullSimple(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                                   const RvPfElevationSource* profile1,
                                                   const RvPfElevationSource* profile2, RvRsStyleSelector* selector,
                                                   double from, double to) {
  return drawBandFull(false, worldDraw, bottom, view, profile1, profile2, selector, from, to);
}

void RvDbProfileViewBandStyleHG::drawLayoutIn(AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                                              RvRsDisplayStyle* display, RvRsLabelLayout& layout) {
  if (display == nullptr || !display->visibleForDraw(view)) return;
  rvstDrawLayoutFor(layout, worldDraw, view, *layout_data);
}

int RvDbProfileViewBandStyleHG::drawBandFull(bool extended, AcGiWorldDraw* worldDraw, double bottom,
                                             RvDbProfileView* view, const RvPfElevationSource* profile1,
                                             const RvPfElevationSource* profile2, RvRsStyleSelector* selector,
                                             double from, double to) {
  assertReadEnabled();
  // The draw holds the band's state for as long as it draws, its passes and the layouts of the styles a
  // selector picks included.
  const RvStDrawState drawing(layout_data);
  if (!isView2D(worldDraw) || view == nullptr || RvMtProfile::alignmentBandHG() == nullptr) return 0;
  LayoutData& d = *layout_data;
  d.profile1 = profile1;
  d.profile2 = profile2;
  d.yBottom = bottom;
  d.yTop = bottom + height();
  bool negate = false;
  d.graphReversed = view->isGraphReversed(&negate);
  d.negateOffset = negate;
  drawPILabels(extended, worldDraw, view, from, to);
  if (extended) drawBreakLabels(worldDraw, view, from, to);
  AcArray<int> kinds, recordIndices;
  AcArray<double> groupStarts, groupEnds, part[6];
  d.piArray.removeAll();
  if (RvMtProfile::getAlignmentBandHG_PI_Array(d.piArray, kinds, groupStarts, groupEnds, recordIndices, part[0],
                                               part[1], part[2], part[3], part[4], part[5]) == 0)
    return 0;
  std::vector<int> drawnGroups;
  RvDbAlignment* alignment = RvMtProfile::alignmentBandHG();
  for (int i = 0; extended && i < kinds.length(); ++i) {
    const int record = recordIndices[i];
    if (record < 0 || record >= d.piArray.length()) continue;
    if (!hgOverlaps(view, groupStarts[i], groupEnds[i], from, to)) continue;
    d.pi = d.piArray[record];
    d.xStart = hgX(view, std::max(groupStarts[i], std::min(from, to)));
    d.xEnd = hgX(view, std::min(groupEnds[i], std::max(from, to)));
    d.elementIndex = -1;
    // The group's own PI: the records start with the chain's start record.
    d.piNumber = alignment->numberPI(record - 1);
    d.piDescription = RvMtProfile::descriptionPIBandHG(record);
    double* abscissae[6] = {&d.spiralInStartX, &d.spiralInEndX,    &d.curveStartX,
                            &d.curveEndX,      &d.spiralOutStartX, &d.spiralOutEndX};
    const int first = d.pi.firstIndex;
    const int last = d.pi.lastIndex;
    int display = -1;
    LayoutKind layout = kLayoutMultiCurve;
    switch (kinds[i]) {
      case RvPf::BandHG_ComboSpiCurSpiPlus:
      case RvPf::BandHG_ComboSpiCurSpiMinus:
      case RvPf::BandHG_ComboSpiSpiPlus:
      case RvPf::BandHG_ComboSpiSpiMinus: {
        const bool withCurve = kinds[i] <= RvPf::BandHG_ComboSpiCurSpiMinus;
        d.spiralInIndex = first;
        d.curveIndex = withCurve ? first + 1 : -1;
        d.spiralOutIndex = last;
        for (int k = 0; k < 6; ++k) {
          const double station = part[k][i];
          *abscissae[k] =
              station == kHGDrawNone || (!withCurve && (k == 2 || k == 3)) ? kHGDrawNone : hgX(view, station);
        }
        display = 16 + (kinds[i] - RvPf::BandHG_ComboSpiCurSpiPlus);
        layout = static_cast<LayoutKind>(kLayoutComboSpiCurSpiPlus + (kinds[i] - RvPf::BandHG_ComboSpiCurSpiPlus));
        break;
      }
      case RvPf::BandHG_MultiCurve:
        d.spiralInIndex = d.curveIndex = d.spiralOutIndex = -1;
        display = 20;
        layout = kLayoutMultiCurve;
        break;
      default: continue;
    }
    if (!hgVisible(this, display, view)) continue;
    rvstDrawLayoutFor(mBandLayouts[layout], worldDraw, view, *layout_data);
    drawnGroups.push_back(record);
  }
  return drawElements(extended, worldDraw, view, selector, from, to, drawnGroups);
}

void RvDbProfileViewBandStyleHG::drawPILabels(bool extended, AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                                              double from, double to) {
  if (!hgVisible(this, 25, view) && !hgVisible(this, 26, view)) return;
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  AcArray<int> kinds, numbers, curves, entry, exit;
  AcArray<CString> descriptions;
  if (RvMtProfile::getAlignmentBandHG_PI_Data(records, kinds, numbers, descriptions, curves, entry, exit) == 0) return;
  LayoutData& d = *layout_data;
  d.elementIndex = -1;
  const RvRsAlignmentPlan& plan = RvMtProfile::alignmentBandHG()->plan();
  for (int j = 0; j < records.length(); ++j) {
    // The extended form places a PI at its nearest plan point, carried like the PI station.
    const double t = extended ? RvMtProfile::stationBandHGToView(records[j].projectedStation) : records[j].piStation;
    if (t == kHGDrawNone || !hgInView(view, t)) continue;
    if (!mSettings.curvePIVisibility) {
      bool withCurve = false;
      for (int k = records[j].firstIndex; k >= 0 && k <= records[j].lastIndex; ++k) {
        const RvRsPlanEntity* e = plan.at(k);
        withCurve = withCurve || (e != nullptr && e->type() == RvSt::kPlanEntityCurve);
      }
      if (withCurve) continue;
    }
    if (!inRange(t, from, to)) continue;
    d.xStart = d.xEnd = hgX(view, t);
    d.piNumber = numbers[j];
    d.pi = records[j];
    d.piDescription = descriptions[j];
    d.curveIndex = curves[j];
    d.spiralInIndex = entry[j];
    d.spiralOutIndex = exit[j];
    if (kinds[j] == RvPf::BandHG_PI_Left) drawLayoutIn(worldDraw, view, displayLabelPI_Left(), layoutPI_Left());
    if (kinds[j] == RvPf::BandHG_PI_Right) drawLayoutIn(worldDraw, view, displayLabelPI_Right(), layoutPI_Right());
  }
}

void RvDbProfileViewBandStyleHG::drawBreakLabels(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double from,
                                                 double to) {
  if (!hgVisible(this, 24, view)) return;
  AcArray<double> stations;
  AcArray<int> clockwise, indices;
  if (RvMtProfile::getAlignmentBandHG_Break(stations, clockwise, indices) == 0) return;
  LayoutData& d = *layout_data;
  for (int j = 0; j < stations.length(); ++j) {
    if (!hgInView(view, stations[j]) || !inRange(stations[j], from, to)) continue;
    d.elementIndex = indices[j];
    d.xStart = d.xEnd = hgX(view, stations[j]);
    rvstDrawLayoutFor(mBandLayouts[clockwise[j] ? kLayoutBreakRight : kLayoutBreakLeft], worldDraw, view, *layout_data);
  }
}

int RvDbProfileViewBandStyleHG::drawElements(bool extended, AcGiWorldDraw* worldDraw, RvDbProfileView* view,
                                             RvRsStyleSelector* selector, double from, double to,
                                             const std::vector<int>& drawnGroups) {
  static const int kExtendedPass[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  static const int kSimplePass[] = {4, 5, 6, 7, 9, 12, 21, 22, 23};
  bool any = false;
  if (extended) {
    for (int index : kExtendedPass) any = any || hgVisible(this, index, view);
  } else {
    for (int index : kSimplePass) any = any || hgVisible(this, index, view);
  }
  if (!any) return 1;
  AcArray<int> kinds, indices;
  AcArray<double> starts, ends;
  if (RvMtProfile::getAlignmentBandHG_Elements(kinds, starts, ends, indices) == 0) return 0;
  LayoutData& d = *layout_data;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  for (int j = 0; j < kinds.length(); ++j) {
    const int kind = kinds[j];
    const int previous = j > 0 ? kinds[j - 1] : -1;
    const int next = j + 1 < kinds.length() ? kinds[j + 1] : -1;
    d.elementIndex = indices[j];
    if (!hgOverlaps(view, starts[j], ends[j], from, to)) continue;
    d.xStart = hgX(view, std::max(starts[j], std::min(from, to)));
    d.xEnd = hgX(view, std::min(ends[j], std::max(from, to)));
    const double w = std::fabs(d.xEnd - d.xStart);
    if ((kind == RvPf::BandHG_Tangent || hgIsCurveKind(kind)) && w < kHGNarrowest) continue;
    if (extended && mSettings.drawComboOnly && d.piArray.length() > 0) {
      bool inDrawnGroup = false;
      for (int record : drawnGroups) {
        const RvRsAlignmentPlan::PIInfo& r = d.piArray[record];
        inDrawnGroup = inDrawnGroup || (r.firstIndex <= indices[j] && indices[j] <= r.lastIndex);
      }
      if (inDrawnGroup) continue;
    }
    calculateGrahpSegment(kind, previous, next);
    if (RvRsDisplayStyle* ticks = displayGraphVerticalTick(); ticks != nullptr && ticks->visibleForDraw(view)) {
      ticks->setSubEntityTraits(traits, view);
      hgLine(worldDraw, d.xStart, d.yBottom, d.xStart, d.yTop);
      hgLine(worldDraw, d.xEnd, d.yBottom, d.xEnd, d.yTop);
    }
    if (kind == RvPf::BandHG_Break) continue;
    const int graph = hgGraphDisplayOf(kind);
    if (graph >= 0 && hgVisible(this, graph, view)) {
      displayStyle2dAt(graph)->setSubEntityTraits(traits, view);
      drawFullBandGrahp(worldDraw, kind, previous, next);
    }
    HGRole role{};
    if (!hgRoleOf(kind, extended, role) || !hgVisible(this, role.display, view)) continue;
    AcDbObjectId chosen;
    if (selector != nullptr && selector->useSelector() && selector->getStyleId(w, chosen)) {
      RvDbProfileViewBandStyleHG* other = nullptr;
      if (acdbOpenObject(other, chosen, AcDb::kForRead) != Acad::eOk || other == nullptr) continue;
      // The chosen style's layout answers from this band's context (it labels what this band labels), bound
      // only while it draws, before the style is closed.
      rvstDrawLayoutFor(other->layoutAt(role.layout), worldDraw, view, *layout_data);
      other->close();
      continue;
    }
    rvstDrawLayoutFor(mBandLayouts[role.layout], worldDraw, view, *layout_data);
  }
  return 1;
}

void RvDbProfileViewBandStyleHG::drawFullBandGrahp(AcGiWorldDraw* worldDraw, int kind, int previous, int next) {
  const LayoutData& d = *layout_data;
  const double h = height();
  const HGLevels lv{d.yBottom + h / 2.0, h * mSettings.graphCurveShift};
  const double ym = lv.ym, s = lv.s;
  double x0 = d.xStart, x1 = d.xEnd;
  const double w = std::fabs(x0 - x1);
  const bool rev = d.graphReversed;
  const double pi = kHGDrawPi;
  switch (kind) {
    case RvPf::BandHG_Tangent: hgLine(worldDraw, x0, ym, x1, ym); return;
    case RvPf::BandHG_SpiralPlus_C_C: hgLine(worldDraw, x0, ym + s, x1, ym + s); return;
    case RvPf::BandHG_SpiralMinus_C_C: hgLine(worldDraw, x0, ym - s, x1, ym - s); return;
    case RvPf::BandHG_SpiralPlus_T_C:
    case RvPf::BandHG_SpiralPlus_C_T:
    case RvPf::BandHG_SpiralMinus_T_C:
    case RvPf::BandHG_SpiralMinus_C_T: {
      const bool plus = kind == RvPf::BandHG_SpiralPlus_T_C || kind == RvPf::BandHG_SpiralPlus_C_T;
      const bool toCurve = kind == RvPf::BandHG_SpiralPlus_T_C || kind == RvPf::BandHG_SpiralMinus_T_C;
      const double level = plus ? ym + s : ym - s;
      if (!mSettings.graphRoundSpiral) {
        toCurve ? hgLine(worldDraw, x0, ym, x1, level) : hgLine(worldDraw, x0, level, x1, ym);
        return;
      }
      // Quarter ellipses: centre at the end that lies on the middle line's far side.
      struct Arc {
        double a0, a1, r0, r1;
      };
      const Arc arcs[4] = {{pi / 2, pi, 0, pi / 2},                // 1
                           {0, pi / 2, pi / 2, pi},                // 3
                           {pi, 3 * pi / 2, 3 * pi / 2, 2 * pi},   // 4
                           {3 * pi / 2, 2 * pi, pi, 3 * pi / 2}};  // 6
      const int row = kind == RvPf::BandHG_SpiralPlus_T_C    ? 0
                      : kind == RvPf::BandHG_SpiralPlus_C_T  ? 1
                      : kind == RvPf::BandHG_SpiralMinus_T_C ? 2
                                                             : 3;
      const double cx = toCurve ? x1 : x0;
      hgQuarterEllipse(worldDraw, cx, ym, w, s, rev ? arcs[row].r0 : arcs[row].a0, rev ? arcs[row].r1 : arcs[row].a1);
      return;
    }
    case RvPf::BandHG_CurvePlus:
    case RvPf::BandHG_CurveMinus: {
      const bool plus = kind == RvPf::BandHG_CurvePlus;
      const double level = plus ? ym + s : ym - s;
      const bool round = mSettings.graphRoundCurve;
      const bool wide = w >= 2 * s;
      const double toward = rev ? -1.0 : 1.0;  // direction from x0 to x1
      // Start side.
      if (hgOpenSide(previous)) {
        if (!round) {
          hgLine(worldDraw, x0, ym, x0, level);
        } else if (wide) {
          const AcGeVector3d start = plus ? (rev ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis)
                                          : (rev ? -AcGeVector3d::kYAxis : -AcGeVector3d::kXAxis);
          hgQuarterCircle(worldDraw, x0 + toward * s, ym, s, start);
          x0 += toward * s;
        } else {
          const double a0 = plus ? (rev ? 0 : pi / 2) : (rev ? 3 * pi / 2 : pi);
          hgQuarterEllipse(worldDraw, x0 + toward * w / 2, ym, w / 2, s, a0, a0 + pi / 2);
        }
      }
      // End side.
      if (hgOpenSide(next)) {
        if (!round) {
          hgLine(worldDraw, x1, ym, x1, level);
        } else if (wide) {
          const AcGeVector3d start = plus ? (rev ? AcGeVector3d::kYAxis : AcGeVector3d::kXAxis)
                                          : (rev ? -AcGeVector3d::kXAxis : -AcGeVector3d::kYAxis);
          hgQuarterCircle(worldDraw, x1 - toward * s, ym, s, start);
          x1 -= toward * s;
        } else {
          const double a0 = plus ? (rev ? pi / 2 : 0) : (rev ? pi : 3 * pi / 2);
          hgQuarterEllipse(worldDraw, x1 - toward * w / 2, ym, w / 2, s, a0, a0 + pi / 2);
        }
      }
      if (round && !wide) return;
      hgLine(worldDraw, x0, level, x1, level);
      return;
    }
    default: return;
  }
}

void RvDbProfileViewBandStyleHG::calculateGrahpSegment(int kind, int previous, int next) {
  LayoutData& d = *layout_data;
  d.graphSegmentValid = false;
  if (kind < RvPf::BandHG_SpiralPlus_T_C || kind > RvPf::BandHG_SpiralMinus_C_C) return;
  const double h = height();
  const double ym = d.yBottom + h / 2.0;
  const double s = h * mSettings.graphCurveShift;
  double x0 = d.xStart, x1 = d.xEnd;
  const double up = ym + s, down = ym - s;
  AcGePoint2d p, q;
  switch (kind) {
    case RvPf::BandHG_SpiralPlus_T_C:
      p = {x0, ym};
      q = {x1, up};
      break;
    case RvPf::BandHG_SpiralPlus_C_T:
      p = {x0, up};
      q = {x1, ym};
      break;
    case RvPf::BandHG_SpiralMinus_T_C:
      p = {x0, ym};
      q = {x1, down};
      break;
    case RvPf::BandHG_SpiralMinus_C_T:
      p = {x0, down};
      q = {x1, ym};
      break;
    case RvPf::BandHG_SpiralPlus_C_C:
      p = {x0, up};
      q = {x1, up};
      break;
    case RvPf::BandHG_SpiralMinus_C_C:
      p = {x0, down};
      q = {x1, down};
      break;
    default: {
      const double level = kind == RvPf::BandHG_CurvePlus ? up : down;
      const double w = std::fabs(x1 - x0);
      const double toward = d.graphReversed ? -1.0 : 1.0;
      if (mSettings.graphRoundCurve && w >= 2 * s) {
        if (hgOpenSide(previous)) x0 += toward * s;
        if (hgOpenSide(next)) x1 -= toward * s;
      }
      p = {x0, level};
      q = {x1, level};
      break;
    }
  }
  d.graphSegment.set(p, q);
  d.graphSegmentValid = true;
}
