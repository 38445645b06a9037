// The projected form of the horizontal-geometry band: a schematic of the plan elements on the band's
// middle line, curves as bumps or half ellipses on the side they turn to.
#include <algorithm>
#include <cmath>

#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvRsDisplayStyle.h"
#include "acgi.h"
#include "dbelipse.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntityCurve.h"

namespace {
constexpr double kHGProjPi = 3.14159265358979323846;

bool hgProjNonTangent(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr && e->type() != RvSt::kPlanEntityTangent;
}

bool hgProjIsSpiral(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr && e->type() == RvSt::kPlanEntitySpiral;
}

// The length a curve's symbol takes from the spiral beside it (direction -1 before, +1 after): all of
// it between two non-tangents that are both spirals, half of it when the far one is a curve, none
// beside a tangent.
double hgProjBorrowed(const RvRsAlignmentPlan& plan, int curve, int direction) {
  const int spiral = curve + direction;
  const int far = curve + 2 * direction;
  if (!hgProjIsSpiral(plan, spiral) || !hgProjNonTangent(plan, far)) return 0.0;
  const double length = plan.at(spiral)->length(0);
  return hgProjIsSpiral(plan, far) ? length : length / 2.0;
}

void hgProjLine(AcGiWorldDraw* worldDraw, double x0, double y0, double x1, double y1) {
  const AcGePoint3d points[2] = {AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}
}  // namespace

int RvDbProfileViewBandStyleHG::drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                                             const RvRsAlignmentPlan& plan, double from, double to) {
  assertReadEnabled();
  if (plan.count() == 0) return 0;
  if (view == nullptr || !isView2D(worldDraw)) return 1;
  const double h = height();
  const double m = bottom + h * 0.5;
  const double u = view->scaleHorizontal();
  const double dir = view->isGraphReversed() ? -1.0 : 1.0;
  const double q = h * 0.25;
  auto x = [view](double station) { return view->transToAcad(station, 0.0, false).x; };
  const double viewLo = std::min(view->startStation(), view->endStation());
  const double viewHi = std::max(view->startStation(), view->endStation());
  const double bandLo = std::min(from, to), bandHi = std::max(from, to);
  const double lo = std::max(viewLo, bandLo), hi = std::min(viewHi, bandHi);
  const double tol = AcGeContext::gTol.equalPoint();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  RvRsDisplayStyle* tangents = displayProjTangent();
  RvRsDisplayStyle* curves = displayProjCurve();
  const bool showTangents = tangents != nullptr && tangents->visibleForDraw(view);
  const bool showCurves = curves != nullptr && curves->visibleForDraw(view);
  double running = plan.startStation();
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    double s = running;
    running += element->length(0);
    double e = running;
    // An element is drawn where it meets both the view and the band range, clipped to the band range:
    // also one that begins before the range and ends after it.
    if (e < lo - tol || s > hi + tol) continue;
    const bool last = e >= bandHi;
    s = std::max(s, bandLo);
    e = std::min(e, bandHi);
    switch (element->type()) {
      case RvSt::kPlanEntityTangent:
      case RvSt::kPlanEntitySpiral: {
        const bool absorbed = element->type() == RvSt::kPlanEntitySpiral && hgProjNonTangent(plan, i - 1) &&
                              hgProjNonTangent(plan, i + 1);
        if (!showTangents || absorbed) break;
        tangents->setSubEntityTraits(traits, view);
        hgProjLine(worldDraw, x(s), m, x(e), m);
        break;
      }
      case RvSt::kPlanEntityCurve: {
        if (!showCurves) break;
        const double sign = element->asCurve()->isClockWise() ? 1.0 : -1.0;
        const double cs = s - hgProjBorrowed(plan, i, -1);
        const double ce = e + hgProjBorrowed(plan, i, 1);
        const double drawn = (ce - cs) * u;
        // A curve of no drawn length has no symbol.
        if (drawn <= 0.0) break;
        curves->setSubEntityTraits(traits, view);
        if (drawn >= h * 0.5) {
          const bool reversed = dir < 0.0;
          const AcGeVector3d up = AcGeVector3d::kYAxis, right = AcGeVector3d::kXAxis;
          const AcGeVector3d first = sign > 0 ? (reversed ? right : up) : (reversed ? -up : -right);
          const AcGeVector3d second = sign > 0 ? (reversed ? up : right) : (reversed ? -right : -up);
          worldDraw->geometry().circularArc(AcGePoint3d(x(cs) + dir * q, m, 0.0), q, AcGeVector3d::kZAxis, first,
                                            kHGProjPi / 2, kAcGiArcSimple);
          hgProjLine(worldDraw, x(cs) + dir * q, m + sign * q, x(ce) - dir * q, m + sign * q);
          worldDraw->geometry().circularArc(AcGePoint3d(x(ce) - dir * q, m, 0.0), q, AcGeVector3d::kZAxis, second,
                                            kHGProjPi / 2, kAcGiArcSimple);
        } else {
          AcDbEllipse ellipse;
          if (ellipse.set(AcGePoint3d(x((cs + ce) / 2.0), m, 0.0), AcGeVector3d::kZAxis, AcGeVector3d(0.0, sign * q, 0.0),
                          drawn / (h * 0.5), -kHGProjPi / 2, kHGProjPi / 2) == Acad::eOk)
            ellipse.worldDraw(worldDraw);
        }
        break;
      }
      default:
        break;
    }
    if (last) break;
  }
  return 1;
}
