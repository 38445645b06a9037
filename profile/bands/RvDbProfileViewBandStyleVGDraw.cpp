// The vertical-geometry band under a profile view, full form: for each tangent and vertical curve of the
// profile inside the view and the band, ticks at its ends, a schematic figure (a sloped or flat line for
// a tangent, a raised or lowered figure for a crest or sag curve) and the label layout of its kind.
#include <cmath>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfilePVI.h"
#include "RvRsStyleSelector.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "rvstConversions.h"
#include "rvutGraphics.h"

namespace {
constexpr double kVGDrawPi = 3.14159265358979323846;
// Elements narrower than this in the drawing are left out.
constexpr double kVGDrawNarrowest = 0.001;
// A curve whose flat middle would be shorter than this is drawn as an elliptical arc.
constexpr double kVGDrawSmallMiddle = 3.0;
constexpr int kVGDrawExactGrade = 0;
constexpr int kVGDrawCrestSide = 1;

using VGDrawStyle = RvDbProfileViewBandStyleVG;

void vgDrawLine(AcGiWorldDraw* worldDraw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

// Lines through the points, one per neighbouring pair.
void vgDrawChain(AcGiWorldDraw* worldDraw, std::initializer_list<AcGePoint3d> points) {
  const AcGePoint3d* previous = nullptr;
  for (const AcGePoint3d& point : points) {
    if (previous != nullptr) vgDrawLine(worldDraw, *previous, point);
    previous = &point;
  }
}

bool vgDrawVisible(RvRsDisplayStyle* display, RvDbProfileView* view) {
  return display != nullptr && display->visibleForDraw(view);
}

// The rows of the curve figure, by the signs of the rounded grades.
enum class VGDrawCurveRow { kStartSide, kEndSide, kBoth, kNone };

VGDrawCurveRow vgDrawCurveRow(bool crest, double g1, double g2) {
  const bool fallsThrough = crest ? (g1 < 0 && g2 < 0) : (g1 > 0 && g2 > 0);
  const bool risesThrough = crest ? (g1 > 0 && g2 > 0) : (g1 < 0 && g2 < 0);
  const bool turns = crest ? (g1 > 0 && g2 < 0) : (g1 < 0 && g2 > 0);
  if (g1 == 0.0 || fallsThrough) return VGDrawCurveRow::kStartSide;
  if (g2 == 0.0 || risesThrough) return VGDrawCurveRow::kEndSide;
  if (turns) return VGDrawCurveRow::kBoth;
  return VGDrawCurveRow::kNone;
}

struct VGDrawCurveLabel {
  VGDrawStyle::LayoutKind layout;
  int display;
};

// The curve's label in the extended draw-label modes; false for no label.
bool vgDrawCurveLabel(bool crest, double g1, double g2, VGDrawCurveLabel& label) {
  if (crest) {
    if (g1 == 0.0) label = {VGDrawStyle::kLayoutCrestCurveStartZeroGrade, 17};
    else if (g2 == 0.0) label = {VGDrawStyle::kLayoutCrestCurveEndZeroGrade, 18};
    else if (g1 > 0 && g2 > 0) label = {VGDrawStyle::kLayoutCrestCurvePlusPlus, 15};
    else if (g1 < 0 && g2 < 0) label = {VGDrawStyle::kLayoutCrestCurveMinusMinus, 16};
    else if (g1 > 0 && g2 < 0) label = {VGDrawStyle::kLayoutCrestCurvePlusMinus, 14};
    else return false;
    return true;
  }
  if (g1 == 0.0) label = {VGDrawStyle::kLayoutSagCurveStartZeroGrade, 22};
  else if (g2 == 0.0) label = {VGDrawStyle::kLayoutSagCurveEndZeroGrade, 23};
  else if (g1 < 0 && g2 < 0) label = {VGDrawStyle::kLayoutSagCurveMinusMinus, 20};
  else if (g1 > 0 && g2 > 0) label = {VGDrawStyle::kLayoutSagCurvePlusPlus, 21};
  else if (g1 < 0 && g2 > 0) label = {VGDrawStyle::kLayoutSagCurveMinusPlus, 19};
  else return false;
  return true;
}
}  // namespace

double RvDbProfileViewBandStyleVG::roundedGrade(double grade) const {
  const int precision = gradePrecision();
  // Any precision below -1 leaves the grade as it is, like -1 itself.
  if (precision < 0) return grade;
  double rounded = grade;
  if (!rvstStringToDouble(rvstDoubleToString(grade, precision, 0, u'0'), rounded)) return grade;
  return rounded;
}

int RvDbProfileViewBandStyleVG::drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                         RvDbProfile* profile, double from, double to, RvRsStyleSelector* selector) {
  assertReadEnabled();
  if (profile == nullptr || profile->profileType() == RvPf::kProfileSuperimposed) return 0;
  if (useProjectGraphic()) return drawBandProj(worldDraw, bottom, view, profile, from, to, selector);
  return drawBandFull(worldDraw, bottom, view, profile, from, to, selector);
}

bool RvDbProfileViewBandStyleVG::fullElementBox(const BandArgs& args, double sa, double sb, AcGePoint3d& lower,
                                                AcGePoint3d& upper) const {
  double s1 = sa, s2 = sb;
  if (layout_data->graphReversed) std::swap(s1, s2);
  lower = args.view->transToAcad(s1, 0.0, false);
  upper = args.view->transToAcad(s2, 0.0, false);
  lower.y = args.bottom;
  upper.y = args.bottom + height();
  if (std::fabs(upper.x - lower.x) <= kVGDrawNarrowest) return false;
  return inViewAndBand(args, s1) && inViewAndBand(args, s2);
}

void RvDbProfileViewBandStyleVG::drawFullTangentElement(const BandArgs& args, int pviIndex, int kind, double grade,
                                                        const AcGeLineSeg2d& tangent) {
  layout_data->pviIndex = pviIndex;
  layout_data->elementKind = kind;
  AcGePoint3d lower, upper;
  if (!fullElementBox(args, tangent.startPoint().x, tangent.endPoint().x, lower, upper)) return;
  drawFullBandTangent(args.worldDraw, roundedGrade(grade), lower, upper, args.view, args.selector);
}

int RvDbProfileViewBandStyleVG::drawBandFull(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                             RvDbProfile* profile, double from, double to,
                                             RvRsStyleSelector* selector) {
  assertReadEnabled();
  // The draw holds the band's state for as long as it draws, its passes and the layouts of the styles a
  // selector picks included.
  const RvStDrawState drawing(layout_data);
  if (worldDraw == nullptr || view == nullptr || profile == nullptr || !isView2D(worldDraw)) return 0;
  LayoutData& d = *layout_data;
  d.view = view;
  d.profile = profile;
  d.style = this;
  d.yTop = bottom + height();
  d.yBottom = bottom;
  d.tangentsToPvi = !curveVisibility();
  bool negate = false;
  d.graphReversed = view->isGraphReversed(&negate);
  d.negateOffset = negate;
  const BandArgs args{worldDraw, bottom, view, profile, from, to, selector};
  const int count = profile->pviCount();
  if (count < 2) return 1;
  if (count == 2) {
    const RvRsProfilePVI* first = profile->pviAt(0);
    drawFullTangentElement(args, 0, kTangentAfter, first->gradeOut(kVGDrawExactGrade),
                           first->tangentAfter(d.tangentsToPvi));
    return 1;
  }
  for (int i = 1; i <= count - 2; ++i) {
    const RvRsProfilePVI* pvi = profile->pviAt(i);
    drawFullTangentElement(args, i, kTangentBefore, pvi->gradeIn(kVGDrawExactGrade),
                           pvi->tangentBefore(d.tangentsToPvi));
    if (i == count - 2) {
      drawFullTangentElement(args, i, kTangentAfter, pvi->gradeOut(kVGDrawExactGrade),
                             pvi->tangentAfter(d.tangentsToPvi));
    }
    if (pvi->curveType() == RvRsProfilePVI::kCurveNone || !curveVisibility()) continue;
    AcGePoint3d lower, upper;
    if (!fullElementBox(args, pvi->curveStartPoint().x, pvi->curveEndPoint().x, lower, upper)) continue;
    const int side = static_cast<int>(pvi->curveSide());
    d.pviIndex = i;
    d.elementKind = side == kVGDrawCrestSide ? kCrest : kSag;
    drawFullBandCurve(worldDraw, side, roundedGrade(pvi->gradeIn(kVGDrawExactGrade)),
                      roundedGrade(pvi->gradeOut(kVGDrawExactGrade)), lower, upper, view, selector);
  }
  return 1;
}

void RvDbProfileViewBandStyleVG::drawFullTicks(AcGiWorldDraw* worldDraw, const AcGePoint3d& lower,
                                               const AcGePoint3d& upper, RvDbProfileView* view) {
  RvRsDisplayStyle* ticks = displayGraphVerticalTick();
  if (!vgDrawVisible(ticks, view)) return;
  ticks->setSubEntityTraits(worldDraw->subEntityTraits(), view);
  vgDrawLine(worldDraw, lower, AcGePoint3d(lower.x, upper.y, lower.z));
  vgDrawLine(worldDraw, upper, AcGePoint3d(upper.x, lower.y, upper.z));
}

void RvDbProfileViewBandStyleVG::drawFullLabel(AcGiWorldDraw* worldDraw, LayoutKind kind, RvRsDisplayStyle* display,
                                               double width, RvDbProfileView* view, RvRsStyleSelector* selector) {
  if (!vgDrawVisible(display, view)) return;
  AcDbObjectId chosen;
  if (selector != nullptr && selector->useSelector() && selector->getStyleId(width, chosen)) {
    RvDbProfileViewBandStyleVG* other = nullptr;
    if (acdbOpenObject(other, chosen, AcDb::kForRead) != Acad::eOk || other == nullptr) return;
    // The chosen style's layout answers from this band's context (it labels what this band labels), bound
    // only while it draws, before the style is closed.
    rvstDrawLayoutFor(other->layoutAt(kind), worldDraw, view, *layout_data);
    other->close();
    return;
  }
  rvstDrawLayoutFor(mBandLayouts[kind], worldDraw, view, *layout_data);
}

int RvDbProfileViewBandStyleVG::drawFullBandTangent(AcGiWorldDraw* worldDraw, double grade, const AcGePoint3d& lower,
                                                    const AcGePoint3d& upper, RvDbProfileView* view,
                                                    RvRsStyleSelector* selector) {
  LayoutData& d = *layout_data;
  d.graphSegmentValid = false;
  drawFullTicks(worldDraw, lower, upper, view);
  d.graphSegmentValid = true;
  const double z = lower.z;
  const bool reversed = d.graphReversed;
  AcGePoint3d a, b;
  RvRsDisplayStyle* graph = nullptr;
  RvRsDisplayStyle* label = nullptr;
  LayoutKind layout = kLayoutHorizontalTangent;
  if (grade > 0.0) {
    a = reversed ? AcGePoint3d(upper.x, lower.y, z) : lower;
    b = reversed ? AcGePoint3d(lower.x, upper.y, z) : AcGePoint3d(upper.x, upper.y, z);
    graph = displayGraphUphillTangent();
    label = displayLabelUphillTangent();
    layout = kLayoutUphillTangent;
  } else if (grade < 0.0) {
    a = reversed ? AcGePoint3d(upper.x, upper.y, z) : AcGePoint3d(lower.x, upper.y, z);
    b = reversed ? lower : AcGePoint3d(upper.x, lower.y, z);
    graph = displayGraphDownhillTangent();
    label = displayLabelDownhillTangent();
    layout = kLayoutDownhillTangent;
  } else {
    const double y0 = lower.y + std::fabs(upper.y - lower.y) * graphTangentShift();
    a = AcGePoint3d(lower.x, y0, z);
    b = AcGePoint3d(upper.x, y0, z);
    graph = displayGraphHorizontalTangent();
    label = displayLabelHorizontalTangent();
  }
  d.graphSegment.set(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y));
  if (vgDrawVisible(graph, view)) {
    graph->setSubEntityTraits(worldDraw->subEntityTraits(), view);
    vgDrawLine(worldDraw, a, b);
  }
  drawFullLabel(worldDraw, layout, label, std::fabs(upper.x - lower.x), view, selector);
  return 1;
}

void RvDbProfileViewBandStyleVG::drawFullCurveFigure(AcGiWorldDraw* worldDraw, bool crest, double g1, double g2,
                                                     const AcGePoint3d& lower, const AcGePoint3d& upper) {
  const double hb = std::fabs(upper.y - lower.y);
  const double w = std::fabs(upper.x - lower.x);
  const double z = lower.z;
  const double base = crest ? graphCurveCrestShiftBottom() : graphCurveSagShiftTop();
  const double middle = crest ? graphCurveCrestShiftMiddle() : graphCurveSagShiftMiddle();
  const double outer = crest ? graphCurveSagShiftTop() : graphCurveCrestShiftBottom();
  const double yB = lower.y + hb * base;
  const double yM = lower.y + hb * middle;
  const double yO = lower.y + hb * outer;
  const double d = yM - yB;
  double run = std::fabs(d) / std::tan(graphCurveAngle());
  // A flat or upright side angle gives no usable run: the sides then meet in the middle.
  if (!std::isfinite(run) || run < 0.0) run = w / 2.0;
  const bool reversed = layout_data->graphReversed;
  const double xs = reversed ? upper.x : lower.x;
  const double xe = reversed ? lower.x : upper.x;
  const double inward = xe >= xs ? 1.0 : -1.0;
  const AcGePoint3d A1(xs, yB, z), A2(xe, yB, z);
  const AcGePoint3d M1(xs + inward * run, yM, z), M2(xe - inward * run, yM, z);
  const AcGePoint3d E1(xs, yM, z), E2(xe, yM, z);
  const AcGePoint3d O1(xs, yO, z), O2(xe, yO, z);
  const AcGePoint3d G(lower.x + w / 2.0, yB, z);
  const bool small = graphAutoSmallSegmentLength() ? w - 2.0 * run < kVGDrawSmallMiddle : w < graphSmallSegmentLength();
  const bool split = graphCurveSplitSameSign();
  const double ry = std::fabs(d);
  const double pi = kVGDrawPi;
  // Quarter arcs: {normal start, normal end, reversed start, reversed end}, crest then sag.
  const double startArc[2][4] = {{0, pi / 2, pi / 2, pi}, {3 * pi / 2, 2 * pi, pi, 3 * pi / 2}};
  const double endArc[2][4] = {{pi / 2, pi, 0, pi / 2}, {pi, 3 * pi / 2, 3 * pi / 2, 2 * pi}};
  const int kind = crest ? 0 : 1;
  const int column = reversed ? 2 : 0;
  switch (vgDrawCurveRow(crest, g1, g2)) {
    case VGDrawCurveRow::kStartSide: {
      const bool sameSign = g1 != 0.0;
      if (small) {
        rvutDrawEllipticalArc(worldDraw, A1, w, ry, startArc[kind][column], startArc[kind][column + 1]);
      } else if (split && sameSign) {
        vgDrawChain(worldDraw, {O1, M1, M2, A2});
      } else {
        vgDrawChain(worldDraw, {E1, M2, A2});
      }
      return;
    }
    case VGDrawCurveRow::kEndSide: {
      const bool sameSign = g2 != 0.0;
      if (small) {
        rvutDrawEllipticalArc(worldDraw, A2, w, ry, endArc[kind][column], endArc[kind][column + 1]);
      } else if (split && sameSign) {
        vgDrawChain(worldDraw, {A1, M1, M2, O2});
      } else {
        vgDrawChain(worldDraw, {A1, M1, E2});
      }
      return;
    }
    case VGDrawCurveRow::kBoth:
      if (small) {
        rvutDrawEllipticalArc(worldDraw, G, w / 2.0, ry, crest ? 0.0 : pi, crest ? pi : 2 * pi);
      } else {
        vgDrawChain(worldDraw, {A1, M1, M2, A2});
      }
      return;
    case VGDrawCurveRow::kNone: return;
  }
}

int RvDbProfileViewBandStyleVG::drawFullBandCurve(AcGiWorldDraw* worldDraw, int side, double g1, double g2,
                                                  const AcGePoint3d& lower, const AcGePoint3d& upper,
                                                  RvDbProfileView* view, RvRsStyleSelector* selector) {
  layout_data->graphSegmentValid = false;
  drawFullTicks(worldDraw, lower, upper, view);
  const bool crest = side == kVGDrawCrestSide;
  RvRsDisplayStyle* graph = crest ? displayGraphCrestCurve() : displayGraphSagCurve();
  if (vgDrawVisible(graph, view)) {
    graph->setSubEntityTraits(worldDraw->subEntityTraits(), view);
    drawFullCurveFigure(worldDraw, crest, g1, g2, lower, upper);
  }
  const double width = std::fabs(upper.x - lower.x);
  if (drawLabelMode() == RvPf::kDrawLabelMode0) {
    drawFullLabel(worldDraw, crest ? kLayoutCrestCurve : kLayoutSagCurve,
                  crest ? displayLabelCrestCurve() : displayLabelSagCurve(), width, view, selector);
    return 1;
  }
  VGDrawCurveLabel label{};
  if (vgDrawCurveLabel(crest, g1, g2, label)) {
    drawFullLabel(worldDraw, label.layout, displayStyle2dAt(label.display), width, view, selector);
  }
  return 1;
}
