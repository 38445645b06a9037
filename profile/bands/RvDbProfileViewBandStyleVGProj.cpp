// The vertical-geometry band under a profile view, projected form: a fixed schematic of host lines in
// colour 1 (a rising, falling or middle line across each tangent, a trapezoid for each vertical curve,
// boundary lines between the elements) with three texts per element: the tangent's grade, length and end
// station, the curve's radius, length and end station.
#include <algorithm>
#include <cmath>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvMtProfile.h"
#include "RvPfBandStations.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfilePVI.h"
#include "RvStValueDistance.h"
#include "RvStValueGrade.h"
#include "RvStValueStation.h"
#include "acgi.h"
#include "dbents.h"
#include "gegbl.h"
#include "rvstDraw.h"
#include "rvutNumbers.h"

namespace {
// Draws the projected band as a row of figures, one per tangent and one per vertical curve, whose
// heights are schematic and not to scale. drawBandProj walks the PVIs and draws the curve at each,
// then the tangent that follows it. Each element goes through the same two steps: a method ending
// in Only draws the lines and hands back their corner points, then the texts are formatted and
// placed from those points. An element with an end outside the view or the band is left out whole,
// not clipped. Reversed views are handled by mirroring X offsets and text attachments.
constexpr Adesk::UInt16 kVGProjLineColor = 1;
// Distance of the texts from the lines they stand by.
constexpr double kVGProjTextGap = 0.2;
// Each sloped side of a curve's figure spans this part of the curve's width.
constexpr double kVGProjSlopeShare = 10.0;
// Argument for the PVI's gradeIn and gradeOut: the shape of the figures is decided from the exact
// setting, the grade text is written from the rounded one.
constexpr int kVGProjExactGrade = 0;
constexpr int kVGProjRoundedGrade = 1;

// Where a text stands, how it hangs on that point and whether it reads upwards.
struct VGProjPlacement {
  // The defaults describe a horizontal text standing centred on its point; upright turns its
  // direction to the Y axis.
  AcGePoint3d location;
  AcDbMText::AttachmentPoint attachment = AcDbMText::kBottomCenter;
  bool upright = false;
};

AcGePoint3d vgProjMid(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
}

// A null PVI or any type besides these three counts as having no curve, so its station is used in
// place of curve ends.
bool vgProjHasCurve(const RvRsProfilePVI* pvi) {
  if (pvi == nullptr) return false;
  const int type = static_cast<int>(pvi->curveType());
  return type == RvRsProfilePVI::kCurveCircular || type == RvRsProfilePVI::kCurveParabolic ||
         type == RvRsProfilePVI::kCurveAsymmetric;
}

// The stations a tangent runs between: from the end of the curve at PVI i (or the PVI itself) to the
// start of the curve at PVI i + 1 (or that PVI). The caller checks that both PVIs exist.
struct VGProjSpan {
  double start;
  double end;
};
// With PVIs at 100 and 200, a curve ending at 120 on the first and one starting at 170 on the
// second, the span is 120 to 170. When two curves touch, start and end are equal and the callers
// draw no tangent.
VGProjSpan vgProjTangentSpan(const RvDbProfile* profile, int index) {
  const RvRsProfilePVI* p = profile->pviAt(index);
  const RvRsProfilePVI* n = profile->pviAt(index + 1);
  return {vgProjHasCurve(p) ? p->curveEndPoint().x : p->station(),
          vgProjHasCurve(n) ? n->curveStartPoint().x : n->station()};
}

// An element's ends on the band's lower and upper edges: at the drawing X of its start and end stations.
struct VGProjEnds {
  // Start and end follow the stations, not left and right: in a reversed view the start has the
  // larger X.
  AcGePoint3d startLow, startHigh, endLow, endHigh;
};
VGProjEnds vgProjEnds(const RvDbProfileView* view, double bottom, double top, double start, double end) {
  const double xs = rvpfbandstations::stationX(view, start);
  const double xe = rvpfbandstations::stationX(view, end);
  return {AcGePoint3d(xs, bottom, 0.0), AcGePoint3d(xs, top, 0.0), AcGePoint3d(xe, bottom, 0.0),
          AcGePoint3d(xe, top, 0.0)};
}

// The line is a temporary that is not added to the database. Its colour is set on the draw traits
// right before it is drawn, so it does not depend on what was drawn earlier.
void vgProjLine(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const AcGePoint3d& p, const AcGePoint3d& q) {
  AcDbLine line(p, q);
  line.setDatabaseDefaults(view->database());
  worldDraw->subEntityTraits().setColor(kVGProjLineColor);
  line.worldDraw(worldDraw);
}

}  // namespace

// The three texts of a figure: set up those that show, then drawn in their order under their display.
class RvPfVGProjTexts {
public:
  // Labels may be any container indexed 0 to 2 whose items carry text, textHeight and display.
  // Placement i belongs to label i, so the callers must fill both in the same order.
  template <class Labels>
  static void draw(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const AcDbObjectId& textStyle, const Labels& labels,
                   const VGProjPlacement (&placements)[3]) {
    AcDbMText texts[3];
    bool shown[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
      const auto& label = labels[static_cast<size_t>(i)];
      // A text is dropped when it has no display style, when that style is not visible in this
      // view, or when it is empty; callers leave a label empty to suppress it.
      if (label.display == nullptr || !label.display->visibleForDraw(view) || label.text.IsEmpty()) continue;
      AcDbMText& text = texts[i];
      text.setDatabaseDefaults(view->database());
      text.setTextStyle(textStyle);
      text.setTextHeight(label.textHeight);
      text.setLocation(placements[i].location);
      text.setAttachment(placements[i].attachment);
      if (placements[i].upright) text.setDirection(AcGeVector3d::kYAxis);
      text.setContents(label.text.GetString());
      shown[i] = true;
    }
    for (int i = 0; i < 3; ++i) {
      if (!shown[i]) continue;
      // The traits are set anew before each text, since the three labels may have different
      // display styles. shown guarantees that display is not null here.
      labels[static_cast<size_t>(i)].display->setSubEntityTraits(worldDraw->subEntityTraits(), &texts[i]);
      rvstDrawMText(worldDraw, &texts[i]);
    }
  }
};

// The mirrorInX overloads change their argument in place and return it, and do nothing when mirror
// is false. Mirroring twice restores the value.
double& RvDbProfileViewBandStyleVG::mirrorInX(bool mirror, double& value) {
  if (mirror) value = -value;
  return value;
}

AcGeVector2d& RvDbProfileViewBandStyleVG::mirrorInX(bool mirror, AcGeVector2d& value) {
  if (mirror) value.x = -value.x;
  return value;
}

AcGeVector3d& RvDbProfileViewBandStyleVG::mirrorInX(bool mirror, AcGeVector3d& value) {
  if (mirror) value.x = -value.x;
  return value;
}

AcDbMText::AttachmentPoint& RvDbProfileViewBandStyleVG::mirrorInX(bool mirror, AcDbMText::AttachmentPoint& value) {
  if (!mirror) return value;
  // Left and right attachments swap within their row; centred ones look the same from both sides
  // and stay as they are.
  switch (value) {
    case AcDbMText::kTopLeft: value = AcDbMText::kTopRight; break;
    case AcDbMText::kTopRight: value = AcDbMText::kTopLeft; break;
    case AcDbMText::kMiddleLeft: value = AcDbMText::kMiddleRight; break;
    case AcDbMText::kMiddleRight: value = AcDbMText::kMiddleLeft; break;
    case AcDbMText::kBottomLeft: value = AcDbMText::kBottomRight; break;
    case AcDbMText::kBottomRight: value = AcDbMText::kBottomLeft; break;
    default: break;
  }
  return value;
}

bool RvDbProfileViewBandStyleVG::pviHasCurveType(const RvRsProfilePVI* pvi) { return vgProjHasCurve(pvi); }

// The station must lie in the view's own station range and in the range the band was asked for.
bool RvDbProfileViewBandStyleVG::inViewAndBand(const BandArgs& args, double station) const {
  return rvpfbandstations::viewRange(args.view).holds(station) && inRange(station, args.from, args.to) != 0;
}

// Returns 0 for a missing argument or a view that is not 2D, otherwise 1, even if every element
// was skipped, because the results of the element methods are not collected.
int RvDbProfileViewBandStyleVG::drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                             RvDbProfile* profile, double from, double to,
                                             RvRsStyleSelector* selector) {
  assertReadEnabled();
  // Like every other band form, the projected one is drawn in plan views only.
  if (worldDraw == nullptr || view == nullptr || profile == nullptr || !isView2D(worldDraw)) return 0;
  const BandArgs args{worldDraw, bottom, view, profile, from, to, selector};
  const int count = profile->pviCount();
  // There is one tangent fewer than there are PVIs, so the loop stops before the last one. Three
  // PVIs give the tangents 0 and 1 and the curves at PVIs 0 and 1.
  for (int i = 0; i + 1 < count; ++i) {
    const RvRsProfilePVI* pvi = profile->pviAt(i);
    switch (pvi->curveType()) {
      // Parabolas go their own way because their radius is worked out from length and grades; the
      // other two types take the radius stored with the PVI.
      case RvRsProfilePVI::kCurveParabolic: drawBandProjParabola(pvi, args); break;
      case RvRsProfilePVI::kCurveCircular:
      case RvRsProfilePVI::kCurveAsymmetric: drawBandProjCurve(pvi, args); break;
      default: break;
    }
    drawBandProjLine(i, args);
  }
  return 1;
}

// Draws the tangent from PVI index to index + 1. Returns 0, with data untouched, when there is no
// next PVI, an end is out of range or the tangent has no length. data may be null.
int RvDbProfileViewBandStyleVG::drawBandProjLineOnly(int index, const BandArgs& args, BandProjLineData* data) {
  if (index < 0 || index + 1 >= args.profile->pviCount()) return 0;
  const RvRsProfilePVI* n = args.profile->pviAt(index + 1);
  const auto [s, e] = vgProjTangentSpan(args.profile, index);
  if (!inViewAndBand(args, s) || !inViewAndBand(args, e) || rvutDblCmp(s, e) == 0) return 0;
  const VGProjEnds ends = vgProjEnds(args.view, args.bottom, args.bottom + height(), s, e);
  BandProjLineData f;
  f.P0 = ends.startLow;
  f.P1 = ends.startHigh;
  f.P2 = ends.endLow;
  f.P3 = ends.endHigh;
  vgProjLine(args.worldDraw, args.view, f.P0, f.P1);
  // The grade entering the next PVI is this tangent's grade. It goes through roundedGrade first,
  // so a grade that comes out as zero there is drawn as a level middle line, not as a slope.
  const int sign = rvutDblCmp(roundedGrade(n->gradeIn(kVGProjExactGrade)), 0.0);
  if (sign < 0) {
    // A fall runs from the upper corner at the start to the lower corner at the end; a rise does
    // the opposite.
    f.Ds = f.P1;
    f.De = f.P2;
  } else if (sign > 0) {
    f.Ds = f.P0;
    f.De = f.P3;
  } else {
    f.Ds = vgProjMid(f.P0, f.P1);
    f.De = vgProjMid(f.P2, f.P3);
  }
  vgProjLine(args.worldDraw, args.view, f.Ds, f.De);
  // Each element draws the boundary at its start, and the next one closes it. The last tangent has
  // no follower, so it draws its end boundary too: with 4 PVIs that is index 2.
  if (index + 2 == args.profile->pviCount()) vgProjLine(args.worldDraw, args.view, f.P2, f.P3);
  if (data != nullptr) *data = f;
  return 1;
}

int RvDbProfileViewBandStyleVG::drawBandProjLine(int index, const BandArgs& args) {
  if (index < 0 || index + 1 >= args.profile->pviCount()) return 0;
  BandProjLineData figure;
  if (drawBandProjLineOnly(index, args, &figure) == 0) return 0;
  const RvRsProfilePVI* n = args.profile->pviAt(index + 1);
  const auto [s, e] = vgProjTangentSpan(args.profile, index);
  const double hmin = projMinTextHeight();
  // The style's minimum acts as a floor for each text height: a minimum of 2.5 turns 2.0 into 2.5
  // and leaves 3.0 alone.
  const double tangentHeight = std::max(hmin, projTangentTextHeight());
  BandProjLineLabelsData labels;
  const RvStValueGrade grade(projTangentGradeFormat());
  // The sign is dropped since the sloping line already shows rise or fall.
  labels[0] = {grade.valueString(std::fabs(n->gradeIn(kVGProjRoundedGrade))), tangentHeight, displayProjTangentLabel()};
  // The tangent's length along the stations, whatever the view's horizontal scale.
  const RvStValueDistance length(projTangentLengthFormat());
  labels[1] = {length.valueString(std::fabs(e - s)), tangentHeight, displayProjTangentLabel()};
  const RvStValueStation station(projStationFormat());
  labels[2] = {RvMtProfile::stationToStringView(e, &station), std::max(hmin, projStationTextHeight()),
               displayProjStationLabel()};
  return drawBandProjLineLabelsOnly(index, args, figure, labels);
}

int RvDbProfileViewBandStyleVG::drawBandProjLineLabelsOnly(int index, const BandArgs& args,
                                                           const BandProjLineData& data,
                                                           const BandProjLineLabelsData& labels) {
  if (index < 0 || index + 1 >= args.profile->pviCount()) return 0;
  const bool reversed = args.view->isGraphReversed();
  int slope = 0;
  // The slope is read back from the figure, not from the grade, so the text always matches the
  // line drawn. This needs the line's ends to be the corner points themselves.
  if (data.Ds.isEqualTo(data.P1) && data.De.isEqualTo(data.P2)) slope = -1;
  else if (data.Ds.isEqualTo(data.P0) && data.De.isEqualTo(data.P3)) slope = 1;
  VGProjPlacement placements[3];
  double shift = 0.0;
  placements[0].attachment = AcDbMText::kBottomCenter;
  // The grade text goes to the side where the line leaves room above it: right of the middle on a
  // fall, left on a rise. With a fall and its middle at (50, 5) the text hangs bottom-left at
  // (50.2, 5.2); reversed, it hangs bottom-right at (49.8, 5.2).
  if (slope < 0) {
    placements[0].attachment = AcDbMText::kBottomLeft;
    shift = kVGProjTextGap;
  } else if (slope > 0) {
    placements[0].attachment = AcDbMText::kBottomRight;
    shift = -kVGProjTextGap;
  }
  mirrorInX(reversed, placements[0].attachment);
  mirrorInX(reversed, shift);
  const AcGePoint3d mid = vgProjMid(data.Ds, data.De);
  placements[0].location = AcGePoint3d(mid.x + shift, mid.y + kVGProjTextGap, 0.0);
  const double w = std::fabs(data.P2.x - data.P0.x);
  // The length text is centred between the element's ends, just above the band's lower edge.
  placements[1].location =
      AcGePoint3d(reversed ? data.P0.x - w / 2.0 : data.P0.x + w / 2.0, data.P0.y + kVGProjTextGap, 0.0);
  // The station reads upwards beside the end boundary, on the element's own side. Text turned this
  // way has its bottom facing right, so it hangs by the bottom when the boundary is to its right
  // and by the top when a reversed view puts the boundary on its left.
  placements[2].upright = true;
  placements[2].location =
      AcGePoint3d(reversed ? data.P2.x + kVGProjTextGap : data.P2.x - kVGProjTextGap, data.P2.y + height() * 0.5, 0.0);
  placements[2].attachment = reversed ? AcDbMText::kTopCenter : AcDbMText::kBottomCenter;
  RvPfVGProjTexts::draw(args.worldDraw, args.view, textStyle(), labels, placements);
  return 1;
}

// Draws the start boundary, the level middle line and two sloped sides. The boundary at the end is
// left to the tangent that begins there. data may be null and is filled only on success.
int RvDbProfileViewBandStyleVG::drawBandProjCurveOnly(const RvRsProfilePVI* pvi, const BandArgs& args,
                                                      BandProjCurveData* data) {
  if (pvi == nullptr) return 0;
  const double s = pvi->curveStartPoint().x;
  const double e = pvi->curveEndPoint().x;
  if (!inViewAndBand(args, s) || !inViewAndBand(args, e) || rvutDblCmp(s, e) == 0) return 0;
  const VGProjEnds ends = vgProjEnds(args.view, args.bottom, args.bottom + height(), s, e);
  BandProjCurveData f;
  f.P0 = ends.startLow;
  f.P1 = ends.startHigh;
  f.Q0 = ends.endLow;
  f.Q1 = ends.endHigh;
  vgProjLine(args.worldDraw, args.view, f.P0, f.P1);
  const double xe = f.Q0.x;
  // A curve drawn from X 100 to 150 gets sides of 5, so the middle line runs from 105 to 145.
  // Reversed, it goes from 150 to 100 with a run of -5, from 145 to 105; without the mirroring the
  // sides would point outwards.
  double run = std::fabs(xe - f.P0.x) / kVGProjSlopeShare;
  mirrorInX(args.view->isGraphReversed(), run);
  const double ym = args.bottom + height() * 0.5;
  f.M1 = AcGePoint3d(f.P0.x + run, ym, 0.0);
  f.M2 = AcGePoint3d(xe - run, ym, 0.0);
  vgProjLine(args.worldDraw, args.view, f.M1, f.M2);
  // The sides start from the lower edge only when a rise turns into a fall. Any other pair,
  // including two grades of the same sign or a zero grade, starts from the upper edge.
  const bool hump = pvi->gradeIn(kVGProjExactGrade) > 0.0 && pvi->gradeOut(kVGProjExactGrade) < 0.0;
  f.S = hump ? f.P0 : f.P1;
  f.E = hump ? f.Q0 : f.Q1;
  vgProjLine(args.worldDraw, args.view, f.S, f.M1);
  vgProjLine(args.worldDraw, args.view, f.M2, f.E);
  if (data != nullptr) *data = f;
  return 1;
}

// Common path of all curve types, which differ just in how the radius is obtained. An infinite
// radius is allowed and means that no radius is shown.
int RvDbProfileViewBandStyleVG::drawBandProjCurveWithRadius(const RvRsProfilePVI* pvi, const BandArgs& args,
                                                            double radius) {
  BandProjCurveData figure;
  if (drawBandProjCurveOnly(pvi, args, &figure) == 0) return 0;
  const double hmin = projMinTextHeight();
  const double curveHeight = std::max(hmin, projCurveTextHeight());
  BandProjCurveLabelsData labels;
  const RvStValueDistance radiusValue(projCurveRadiusFormat());
  // A parabola without a change of grade has no radius to show.
  if (std::isfinite(radius)) labels[0] = {radiusValue.valueString(radius), curveHeight, displayProjCurveLabel()};
  const RvStValueDistance lengthValue(projCurveLengthFormat());
  // The length shown is the curve's horizontal projection, not the length along the curve.
  labels[1] = {lengthValue.valueString(pvi->lengthProjection()), curveHeight, displayProjCurveLabel()};
  const double e = pvi->curveEndPoint().x;
  if (inViewAndBand(args, e)) {
    const RvStValueStation station(projStationFormat());
    labels[2] = {RvMtProfile::stationToStringView(e, &station), std::max(hmin, projStationTextHeight()),
                 displayProjStationLabel()};
  }
  return drawBandProjCurveLabelsOnly(pvi, args, figure, labels);
}

int RvDbProfileViewBandStyleVG::drawBandProjCurve(const RvRsProfilePVI* pvi, const BandArgs& args) {
  if (pvi == nullptr) return 0;
  return drawBandProjCurveWithRadius(pvi, args, std::fabs(pvi->curveRadius()));
}

int RvDbProfileViewBandStyleVG::drawBandProjParabola(const RvRsProfilePVI* pvi, const BandArgs& args) {
  if (pvi == nullptr) return 0;
  const RvGeParabola parabola = pvi->curveParabolic();
  const double change = parabola.gradeIn() - parabola.gradeOut();
  // Radius as projected length over change of grade: 100 with grades 0.03 and -0.02 gives 100 /
  // 0.05 = 2000. Equal grades would divide by zero, so they give HUGE_VAL, which fails the
  // isfinite test and leaves the radius text empty.
  const double radius = change != 0.0 ? std::fabs(parabola.lengthProj() / change) : HUGE_VAL;
  return drawBandProjCurveWithRadius(pvi, args, radius);
}

int RvDbProfileViewBandStyleVG::drawBandProjAsymmetric(const RvRsProfilePVI* pvi, const BandArgs& args) {
  return drawBandProjCurve(pvi, args);
}

// Places the radius above the middle line, the length below it and the station upright at the
// curve's end. The first two are centred, so a reversed view changes the station text alone.
int RvDbProfileViewBandStyleVG::drawBandProjCurveLabelsOnly(const RvRsProfilePVI*, const BandArgs& args,
                                                            BandProjCurveData& data,
                                                            const BandProjCurveLabelsData& labels) {
  const bool reversed = args.view->isGraphReversed();
  const AcGePoint3d mid = vgProjMid(data.M1, data.M2);
  VGProjPlacement placements[3];
  placements[0].location = AcGePoint3d(mid.x, mid.y + kVGProjTextGap, 0.0);
  placements[0].attachment = AcDbMText::kBottomCenter;
  placements[1].location = AcGePoint3d(mid.x, mid.y - kVGProjTextGap, 0.0);
  placements[1].attachment = AcDbMText::kTopCenter;
  placements[2].upright = true;
  placements[2].location =
      AcGePoint3d(reversed ? data.Q0.x + kVGProjTextGap : data.Q0.x - kVGProjTextGap, data.Q0.y + height() * 0.5, 0.0);
  placements[2].attachment = reversed ? AcDbMText::kTopCenter : AcDbMText::kBottomCenter;
  RvPfVGProjTexts::draw(args.worldDraw, args.view, textStyle(), labels, placements);
  return 1;
}
