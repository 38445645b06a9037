/*
 * Fits curves into the corners between straight tangents and converts an alignment plan to and
 * from a polyline that carries side records. Corner and the fit helpers feed a Fitted transition,
 * which the filletVertex overloads turn into plan elements and the through-point methods read back
 * into a record. getPolyline walks mPlan, collapses a suitable run of arcs and spirals into one PI
 * vertex, and notes the lost geometry in mVertexes and mSpirals, keyed by vertex index.
 * setPolyline reverses this by refitting each recorded vertex, so the records must match the
 * vertex numbering of the polyline it is given. The int methods here return 1 for success, which
 * in some cases means nothing had to be done, and 0 for failure.
 */
#include "RvMtAlignment.h"

#include <cmath>
#include <memory>
#include <vector>

#include "RvGeFillet.h"
#include "RvGeSpiral.h"
#include "dbpl.h"
#include "geline2d.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace rvmtfit {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
// In radians, since it is compared with differences of direction angles. getPIs uses it, while
// getPolyline tests its joints against the global tolerance instead.
constexpr double kPIsDirectionTol = 1e-6;
constexpr double kStraightRadius = 1e20;

// The corner of two tangents: a point of the first, their intersection, a point of the second.
struct Corner {
  AcGePoint2d p1;
  AcGePoint2d pi;
  AcGePoint2d p3;
};

enum class Shape { kArc, kBiclothoid, kSpiralArcSpiral };

// A fitted transition; the flags say which parts exist.
struct Fitted {
  // The three parts are valid only where their flag is set. A biclothoid fills in and out and
  // leaves arc unset, so arc must not be read without checking hasArc.
  RvGeSpiral in;
  AcGeCircArc2d arc;
  RvGeSpiral out;
  bool hasIn = false;
  bool hasArc = false;
  bool hasOut = false;
};

bool cornerOf(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing, Corner& corner) {
  return RvGeFillet::math_getConer(incoming, outgoing, corner.p1, corner.pi, corner.p3) == 1;
}

// Without an entry spiral the transition begins at the arc, so at least one of hasIn and hasArc
// must be set before this is called. transitionEnd mirrors this for the exit side.
AcGePoint2d transitionStart(Fitted& f) { return f.hasIn ? f.in.startPoint() : f.arc.startPoint(); }
AcGePoint2d transitionEnd(Fitted& f) { return f.hasOut ? f.out.endPoint() : f.arc.endPoint(); }

// The transition starts on the first leg of the corner and ends on the second.
bool accepted(const Corner& c, Fitted& f) {
  // Rejects a transition that needs more tangent than the leg offers. For a right-angle corner and
  // an arc of radius 100 the tangent length is 100, so with a leg of 80 the start would lie 20
  // before p1, off the segment, and the fit is refused.
  if (!f.hasIn && !f.hasArc && !f.hasOut) return false;
  const AcGeLineSeg2d first(c.p1, c.pi), second(c.pi, c.p3);
  return first.isOn(transitionStart(f), AcGeContext::gTol) && second.isOn(transitionEnd(f), AcGeContext::gTol);
}

bool isZero(double value) { return std::fabs(value) <= AcGeContext::gTol.equalPoint(); }
// Compared exactly, because kRvPlanNoValue is a marker for an absent value rather than a
// measurement. Zero therefore counts as a value, and callers that must exclude it test for it
// separately.
bool hasValue(double value) { return value != kRvPlanNoValue; }
double orZero(double value) { return hasValue(value) ? value : 0.0; }

// Fits the shape at the corner. dropZeroSpirals: a spiral fitted with length 0 is left out.
bool fitShape(const Corner& c, Shape shape, double inLength, double radius, double outLength, bool dropZeroSpirals,
              Fitted& f) {
  switch (shape) {
    case Shape::kArc:
      if (radius == 0.0 || !hasValue(radius)) return false;
      // The sign of the radius is dropped here and in the spiral case, so the corner points alone
      // decide to which side the curve bends.
      if (!RvGeFillet::math_fillet_TT_arc_radius(c.p1, c.pi, c.p3, std::fabs(radius), f.arc)) return false;
      f.hasArc = true;
      break;
    case Shape::kBiclothoid:
      if (!RvGeFillet::math_fillet_TT_unsymmetrical_biclothoid_length(c.p1, c.pi, c.p3, inLength, outLength, f.in,
                                                                      f.out))
        return false;
      // Flags are set after the fit succeeds, so a failed fit leaves the caller's Fitted with no
      // parts. The radius argument plays no role for this shape; the two lengths determine it.
      f.hasIn = f.hasOut = true;
      break;
    case Shape::kSpiralArcSpiral:
      if (!hasValue(radius) || radius == 0.0) return false;
      if (!RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_length(
              c.p1, c.pi, c.p3, inLength, std::fabs(radius), outLength, f.in, f.arc, f.out))
        return false;
      f.hasIn = f.hasArc = f.hasOut = true;
      // Must come before accepted, which reads the flags to find the end points. With an entry
      // length of 0 and an exit length of 40, hasIn becomes false, the transition starts at the
      // arc, and deliver creates no entry spiral.
      if (dropZeroSpirals) {
        f.hasIn = !isZero(f.in.baseLength());
        f.hasOut = !isZero(f.out.baseLength());
      }
      break;
  }
  return accepted(c, f);
}

// Trims the segments to the transition and hands out its new elements.
void deliver(const Corner& c, Fitted& f, AcGeLineSeg2d& incoming, AcGeLineSeg2d& outgoing,
             RvRsPlanEntitySpiral*& inSpiral, RvRsPlanEntityCurve*& curve, RvRsPlanEntitySpiral*& outSpiral) {
  // The far ends stay and the near ends move to the transition. With p1 (0,0), PI (200,0), p3
  // (200,200) and an arc of radius 50, incoming becomes (0,0) to (150,0) and outgoing (200,50) to
  // (200,200).
  incoming.set(c.p1, transitionStart(f));
  outgoing.set(transitionEnd(f), c.p3);
  // Pointers of absent parts are not written, so callers must initialise all three to null. The
  // caller owns whatever is created here.
  if (f.hasIn) inSpiral = new RvRsPlanEntitySpiral(f.in);
  if (f.hasArc) curve = new RvRsPlanEntityCurve(f.arc);
  if (f.hasOut) outSpiral = new RvRsPlanEntitySpiral(f.out);
}

Shape shapeOf(const RvMtAlignment::VertexSmooth& record) {
  // Zero lengths win over useCurve: a record with both lengths 0 is an arc even when useCurve is
  // 0. Otherwise useCurve decides whether an arc sits between the spirals.
  if (record.inSpiralLength == 0.0 && record.outSpiralLength == 0.0) return Shape::kArc;
  return record.useCurve == 0 ? Shape::kBiclothoid : Shape::kSpiralArcSpiral;
}

// A point a through-point change may use: not the PI nor either far end.
bool usablePoint(const Corner& c, const AcGePoint2d& point) {
  return !point.isEqualTo(c.pi, AcGeContext::gTol) && !point.isEqualTo(c.p1, AcGeContext::gTol) &&
         !point.isEqualTo(c.p3, AcGeContext::gTol);
}

// The arc of the spiral-arc-spiral moved so that its middle passes through the point.
bool spiralArcSpiralThrough(const Corner& c, double inLength, double radius, double outLength, const AcGePoint2d& point,
                            Fitted& f) {
  // The present shape is fitted first merely to learn where its arc lies. If that fit fails there
  // is no middle to move from, and f stays untouched.
  Fitted current;
  if (!fitShape(c, Shape::kSpiralArcSpiral, inLength, radius, outLength, false, current)) return false;
  const AcGePoint2d middle = current.arc.evalPoint((current.arc.startAng() + current.arc.endAng()) / 2);
  // Moving the centre by the same vector that takes the middle to the point keeps the point
  // exactly one radius from the new centre. With the middle at (10,5) and the point at (10,7), the
  // centre moves by (0,2). The radius is held, so the refit yields new spiral lengths.
  const AcGePoint2d centre = current.arc.center() + (point - middle);
  if (!RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_radius_center(c.p1, c.pi, c.p3, std::fabs(radius), centre,
                                                                        f.in, f.arc, f.out))
    return false;
  f.hasIn = f.hasArc = f.hasOut = true;
  return true;
}

// Start or end through a point for each shape; the results land in f.
enum class End { kStart, kEnd };

bool arcAt(const Corner& c, End end, const AcGePoint2d& point, Fitted& f) {
  const int ok = end == End::kStart ? RvGeFillet::math_fillet_TT_arc_point_start(c.p1, c.pi, c.p3, point, f.arc)
                                    : RvGeFillet::math_fillet_TT_arc_point_end(c.p1, c.pi, c.p3, point, f.arc);
  f.hasArc = ok == 1;
  return f.hasArc;
}

bool biclothoidAt(const Corner& c, End end, const AcGePoint2d& point, double inLength, double outLength, Fitted& f) {
  if (outLength == 0.0) return false;
  // The point fixes the size of the pair, so the old lengths serve just as a proportion: 60 in and
  // 40 out give 1.5. A zero exit length is refused above because it would be the divisor.
  const double ratio = std::fabs(inLength / outLength);
  if (end == End::kStart) {
    if (!RvGeFillet::math_fillet_TT_unsymmetrical_biclothoid_point_start(c.p1, c.pi, c.p3, point, ratio, f.in, f.out))
      return false;
    f.hasIn = f.hasOut = true;
    return true;
  }
  if (!RvGeFillet::math_fillet_TT_unsymmetrical_biclothoid_point_end(c.p1, c.pi, c.p3, point, ratio, f.in, f.out))
    return false;
  f.hasIn = f.hasOut = true;
  return accepted(c, f);
}

// The clothoids keep their lengths; the point is first put on the tangent it belongs to.
bool spiralArcSpiralAt(const Corner& c, End end, const AcGePoint2d& point, double inLength, double outLength,
                       Fitted& f) {
  const AcGeLine2d leg = end == End::kStart ? AcGeLine2d(c.p1, c.pi) : AcGeLine2d(c.pi, c.p3);
  // The leg is an unbounded line here, so a point beyond either end of the segment still projects
  // onto it. Since both lengths are passed in as given, it is the arc radius that adapts to the
  // point.
  const AcGePoint2d onLeg = leg.closestPointTo(point);
  const int ok = end == End::kStart ? RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_start(
                                          c.p1, c.pi, c.p3, onLeg, inLength, outLength, 0.0, f.in, f.arc, f.out)
                                    : RvGeFillet::math_fillet_TT_clothoid_curve_clothoid_point_end(
                                          c.p1, c.pi, c.p3, onLeg, inLength, outLength, 0.0, f.in, f.arc, f.out);
  if (ok != 1) return false;
  f.hasIn = f.hasArc = f.hasOut = true;
  return true;
}

// Vertex form of the start and end changes.
int vertexAt(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing, RvMtAlignment::VertexSmooth& record,
             const AcGePoint2d& point, End end) {
  // Shared by both public vertex overloads. The record is written after a successful fit, so a
  // return of 0 leaves the caller's values as they were.
  Corner c;
  if (!cornerOf(incoming, outgoing, c) || !usablePoint(c, point)) return 0;
  Fitted f;
  switch (shapeOf(record)) {
    case Shape::kArc:
      if (!arcAt(c, end, point, f)) return 0;
      record.curveRadius = f.arc.radius();
      return 1;
    case Shape::kBiclothoid:
      if (!biclothoidAt(c, end, point, record.inSpiralLength, record.outSpiralLength, f)) return 0;
      record.inSpiralLength = f.in.baseLength();
      record.outSpiralLength = f.out.baseLength();
      // This is the radius where the two clothoids meet. It is kept for information, as fitShape
      // ignores the radius when it refits this shape from the lengths.
      record.curveRadius = std::fabs(f.in.endRadius());
      return 1;
    case Shape::kSpiralArcSpiral:
      if (!spiralArcSpiralAt(c, end, point, record.inSpiralLength, record.outSpiralLength, f)) return 0;
      record.inSpiralLength = f.in.baseLength();
      record.outSpiralLength = f.out.baseLength();
      record.curveRadius = f.arc.radius();
      return 1;
  }
  return 0;
}

// Shape of a PI record for the through-point changes; false for a combination nothing is done for.
bool recordShape(const RvRsAlignmentPlan::PIInfo& record, Shape& shape) {
  // The shape is inferred from which values are present, not from piType. A radius of 300 with
  // lengths 50 and 0 matches no case and gives false, as does a radius with just one spiral
  // present. Two lengths without a radius mean a biclothoid.
  const bool hasIn = hasValue(record.spiralInLength), hasOut = hasValue(record.spiralOutLength);
  if (hasValue(record.arcRadius)) {
    if (!hasIn && !hasOut) {
      shape = Shape::kArc;
      return true;
    }
    if (hasIn && hasOut && record.spiralInLength != 0.0 && record.spiralOutLength != 0.0) {
      shape = Shape::kSpiralArcSpiral;
      return true;
    }
    return false;
  }
  if (hasIn && hasOut) {
    shape = Shape::kBiclothoid;
    return true;
  }
  return false;
}

// The corner of a PI record from the tangents around its run in the plan.
bool recordCorner(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, Corner& c) {
  // Both neighbours must exist. A run 1..3 in a plan of 5 elements uses tangents 0 and 4; in a
  // plan of 4 there is no element 4 and the corner is refused.
  if (record.firstIndex < 1 || record.lastIndex + 1 >= plan.count()) return false;
  const RvRsPlanEntity* before = plan.at(record.firstIndex - 1);
  const RvRsPlanEntity* after = plan.at(record.lastIndex + 1);
  if (!before || !after || before->type() != RvSt::kPlanEntityTangent || after->type() != RvSt::kPlanEntityTangent)
    return false;
  // The outer ends of the neighbouring tangents become the far ends of the corner, while the PI is
  // taken from the record rather than computed again.
  c.p1 = before->startPoint(0);
  c.pi = record.piPoint;
  c.p3 = after->endPoint(0);
  return true;
}

int recordAt(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record, const AcGePoint2d& point, End end) {
  Corner c;
  if (!recordCorner(plan, record, c) || !usablePoint(c, point)) return 0;
  Shape shape;
  // A combination without a shape counts as success and leaves the record unchanged, so a result
  // of 1 does not prove that anything moved.
  if (!recordShape(record, shape)) return 1;
  Fitted f;
  switch (shape) {
    case Shape::kArc:
      if (!arcAt(c, end, point, f)) return 0;
      record.arcRadius = f.arc.radius();
      return 1;
    case Shape::kBiclothoid:
      if (!biclothoidAt(c, end, point, record.spiralInLength, record.spiralOutLength, f)) return 0;
      // No radius is stored for this shape. recordShape recognises a biclothoid by its missing
      // arcRadius, so filling that in would make the next call treat the record as a
      // spiral-arc-spiral.
      record.spiralInLength = f.in.baseLength();
      record.spiralOutLength = f.out.baseLength();
      return 1;
    case Shape::kSpiralArcSpiral:
      if (!spiralArcSpiralAt(c, end, point, record.spiralInLength, record.spiralOutLength, f)) return 0;
      record.spiralInLength = f.in.baseLength();
      record.spiralOutLength = f.out.baseLength();
      record.arcRadius = f.arc.radius();
      return 1;
  }
  return 0;
}

// ---- PI listing and the polyline form -------------------------------------------------------------

double turnBetween(double fromAngle, double toAngle) {
  // The fmod result lies strictly within one full turn either way, so a single correction brings
  // it into -kPi to kPi. From 6.2 to 0.1 the difference is -6.1, which becomes about 0.183, the
  // short way across zero.
  double d = std::fmod(toAngle - fromAngle, kTwoPi);
  if (d > kPi) d -= kTwoPi;
  if (d < -kPi) d += kTwoPi;
  return d;
}

bool sameDirection(double a, double b, double tol) { return std::fabs(turnBetween(a, b)) <= tol; }

bool smoothJoint(const RvRsPlanEntity* a, const RvRsPlanEntity* b, double tol) {
  // Compares directions alone; whether the two elements actually touch is not checked here.
  return sameDirection(a->endDirection(0), b->startDirection(0), tol);
}

bool isTangent(const RvRsPlanEntity* e) { return e && e->type() == RvSt::kPlanEntityTangent; }
bool isArcOrSpiral(const RvRsPlanEntity* e) {
  return e && (e->type() == RvSt::kPlanEntityCurve || e->type() == RvSt::kPlanEntitySpiral);
}

double elementTurn(const RvRsPlanEntity* e) {
  // An element that is neither curve nor spiral contributes no turn, so summing over a mixed run
  // is allowed.
  if (const auto* curve = e->asCurve()) return curve->angle();
  if (const auto* spiral = e->asSpiral()) return spiral->angle();
  return 0.0;
}

// Takes off full turns until the sum no longer exceeds one: 7.0 becomes about 0.717. A sum of
// exactly kTwoPi stays, so callers comparing with kPi still see it as a large turn.
double reducedTurn(double turn) {
  while (turn > kTwoPi) turn -= kTwoPi;
  return turn;
}

AcGeVector2d unitOf(double angle) { return AcGeVector2d(std::cos(angle), std::sin(angle)); }
double angleOfVector(const AcGeVector2d& v) { return std::atan2(v.y, v.x); }

// Intersection of two lines given by a point and a direction angle; false when parallel.
bool crossLines(const AcGePoint2d& a, double aAngle, const AcGePoint2d& b, double bAngle, AcGePoint2d& at) {
  // Both lines are unbounded, so the crossing may lie outside the elements they were taken from,
  // as a PI normally does.
  const AcGeLine2d first(a, unitOf(aAngle)), second(b, unitOf(bAngle));
  return first.intersectWith(second, at);
}

void addVertex(AcDbPolyline& polyline, const AcGePoint2d& point, double bulge) {
  // Appends at the end, so numVerts read just before the call is the index the new vertex gets.
  // The side records rely on this.
  polyline.addVertexAt(polyline.numVerts(), point, bulge, -1.0, -1.0);
}

RvMtAlignment::VertexSmooth breakRecord(int vertex) {
  RvMtAlignment::VertexSmooth record;
  record.vertex = vertex;
  record.bBreak = 1;
  return record;
}

}  // namespace rvmtfit

using namespace rvmtfit;

RvMtAlignment::RvMtAlignment(const RvRsAlignmentPlan& plan) : mPlan(plan) {}
RvMtAlignment::RvMtAlignment(const RvMtAlignment& other)
    : mPlan(other.mPlan), mVertexes(other.mVertexes), mSpirals(other.mSpirals) {}
RvMtAlignment& RvMtAlignment::operator=(const RvMtAlignment& other) {
  if (this == &other) return *this;
  mPlan = other.mPlan;
  mVertexes = other.mVertexes;
  mSpirals = other.mSpirals;
  return *this;
}
RvMtAlignment::~RvMtAlignment() = default;

void RvMtAlignment::loadPlan(const RvRsAlignmentPlan& plan) { mPlan = plan; }
void RvMtAlignment::savePlan(RvRsAlignmentPlan& plan) const { plan = mPlan; }

// ---- Fitting ----------------------------------------------------------------------------------------

int RvMtAlignment::filletVertex(AcGeLineSeg2d& incoming, AcGeLineSeg2d& outgoing, const VertexSmooth& record,
                                RvRsPlanEntitySpiral*& inSpiral, RvRsPlanEntityCurve*& curve,
                                RvRsPlanEntitySpiral*& outSpiral) {
  // Nothing is written to the segments or pointers unless the fit is accepted, so on 0 the caller
  // still has its original tangents and nothing to free.
  Corner c;
  if (!cornerOf(incoming, outgoing, c)) return 0;
  Fitted f;
  if (!fitShape(c, shapeOf(record), record.inSpiralLength, record.curveRadius, record.outSpiralLength, false, f))
    return 0;
  deliver(c, f, incoming, outgoing, inSpiral, curve, outSpiral);
  return 1;
}

int RvMtAlignment::filletVertex(AcGeLineSeg2d& incoming, AcGeLineSeg2d& outgoing,
                                const RvRsAlignmentPlan::PIInfo& record, RvRsPlanEntitySpiral*& inSpiral,
                                RvRsPlanEntityCurve*& curve, RvRsPlanEntitySpiral*& outSpiral) {
  Corner c;
  if (!cornerOf(incoming, outgoing, c)) return 0;
  Shape shape;
  bool dropZero = false;
  // Unlike the vertex form, the shape follows piType. Types without a fit, and a group of more
  // than one element, return 1 with the segments and pointers untouched, so callers must test the
  // pointers before using them.
  switch (record.piType) {
    case RvSt::kPICurve: shape = Shape::kArc; break;
    case RvSt::kPIOtherGroup:
      if (record.firstIndex != record.lastIndex) return 1;
      shape = Shape::kArc;
      break;
    case RvSt::kPISpirals: shape = Shape::kBiclothoid; break;
    case RvSt::kPISpiralCurveSpiral:
      shape = Shape::kSpiralArcSpiral;
      dropZero = true;
      break;
    default: return 1;
  }
  Fitted f;
  // Absent lengths are passed as 0 because the fit takes plain numbers. The radius goes in
  // unconverted, since fitShape checks for the missing-value marker itself.
  if (!fitShape(c, shape, orZero(record.spiralInLength), record.arcRadius, orZero(record.spiralOutLength), dropZero, f))
    return 0;
  deliver(c, f, incoming, outgoing, inSpiral, curve, outSpiral);
  return 1;
}

// The arc case solves for the one radius whose arc passes through the point. A biclothoid returns
// 1 with the record unchanged, and a spiral-arc-spiral updates both lengths as well as the radius.
// On 0 the record is untouched.
int RvMtAlignment::filletVertexByPoint(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing,
                                       VertexSmooth& record, const AcGePoint2d& point) {
  Corner c;
  if (!cornerOf(incoming, outgoing, c) || !usablePoint(c, point)) return 0;
  Fitted f;
  switch (shapeOf(record)) {
    case Shape::kArc:
      if (!RvGeFillet::math_fillet_TT_arc_point_on(c.p1, c.pi, c.p3, point, f.arc)) return 0;
      record.curveRadius = f.arc.radius();
      return 1;
    case Shape::kBiclothoid: return 1;
    case Shape::kSpiralArcSpiral:
      if (!spiralArcSpiralThrough(c, record.inSpiralLength, record.curveRadius, record.outSpiralLength, point, f))
        return 0;
      record.inSpiralLength = f.in.baseLength();
      record.outSpiralLength = f.out.baseLength();
      record.curveRadius = f.arc.radius();
      return 1;
  }
  return 0;
}

int RvMtAlignment::filletVertexByStartPoint(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing,
                                            VertexSmooth& record, const AcGePoint2d& point) {
  return vertexAt(incoming, outgoing, record, point, End::kStart);
}

int RvMtAlignment::filletVertexByEndPoint(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing,
                                          VertexSmooth& record, const AcGePoint2d& point) {
  return vertexAt(incoming, outgoing, record, point, End::kEnd);
}

int RvMtAlignment::filletVertexByStartPoint(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record,
                                            const AcGePoint2d& point) {
  return recordAt(plan, record, point, End::kStart);
}

int RvMtAlignment::filletVertexByEndPoint(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record,
                                          const AcGePoint2d& point) {
  return recordAt(plan, record, point, End::kEnd);
}

int RvMtAlignment::filletVertexByPoint(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record,
                                       const AcGePoint2d& point) {
  Corner c;
  if (!recordCorner(plan, record, c) || !usablePoint(c, point)) return 0;
  Shape shape;
  // No change is made for a biclothoid or an unmatched combination, and this is reported as
  // success so that the caller carries on with the old record.
  if (!recordShape(record, shape) || shape == Shape::kBiclothoid) return 1;
  AcGeCircArc2d arc;
  if (!RvGeFillet::math_fillet_TT_arc_point_on(c.p1, c.pi, c.p3, point, arc)) return 0;
  record.arcRadius = arc.radius();
  return 1;
}

// ---- PIs --------------------------------------------------------------------------------------------

void RvMtAlignment::getPIs(AcGePoint2dArray& curveStarts, AcGePoint2dArray& piPoints, AcGePoint2dArray& curveEnds,
                           AcArray<int>* incoming, AcArray<int>* outgoing) const {
  // Keeps the result arrays parallel: each PI adds one entry to every array passed. The values are
  // appended to whatever the arrays already hold.
  auto add = [&](const AcGePoint2d& s, const AcGePoint2d& p, const AcGePoint2d& e, int in, int out) {
    curveStarts.append(s);
    piPoints.append(p);
    curveEnds.append(e);
    if (incoming) incoming->append(in);
    if (outgoing) outgoing->append(out);
  };
  // Stays -1 until a tangent leads smoothly into an arc or spiral. A plan that begins with an arc
  // thus gets no PI for that first run.
  int runIn = -1;  // index of the tangent before the pending run
  AcGePoint2d runStart;
  for (int i = 0; i + 1 < mPlan.count(); ++i) {
    const RvRsPlanEntity* a = mPlan.at(i);
    const RvRsPlanEntity* b = mPlan.at(i + 1);
    const bool smooth = smoothJoint(a, b, kPIsDirectionTol);
    // One kink anywhere in a run drops the whole run, because its tangents then no longer describe
    // the curve between them.
    if (!smooth) runIn = -1;
    if (isTangent(a) && isTangent(b)) {
      const AcGePoint2d joint = a->endPoint(0);
      // Two adjoining tangents form a PI without a curve, so curve start, PI and curve end
      // coincide.
      add(joint, joint, joint, i, i + 1);
    } else if (isTangent(a) && isArcOrSpiral(b) && smooth) {
      runIn = i;
      runStart = a->endPoint(0);
    } else if (isArcOrSpiral(a) && isTangent(b) && smooth && runIn >= 0) {
      double turn = 0.0;
      // Sums the elements strictly between the two tangents. For tangent 2, curves 3 and 4 and
      // tangent 5, the run is 3..4 and the PI is listed with incoming 2 and outgoing 5.
      for (int k = runIn + 1; k <= i; ++k) turn += elementTurn(mPlan.at(k));
      turn = reducedTurn(turn);
      if (turn < kPi) {
        const RvRsPlanEntity* in = mPlan.at(runIn);
        AcGePoint2d pi;
        const AcGeLine2d inLine(in->startPoint(0), in->endPoint(0)), outLine(b->startPoint(0), b->endPoint(0));
        // Parallel tangents have no crossing, so the end of the run stands in for the PI.
        if (!inLine.intersectWith(outLine, pi)) pi = a->endPoint(0);
        add(runStart, pi, a->endPoint(0), runIn, i + 1);
      } else {
        // From half a turn upwards the tangents no longer meet ahead of the curve, so each joint
        // is listed as its own PI. With tangents 2 and 5 around run 3..4 the index pairs are
        // (2,3), (3,4) and (4,5).
        for (int k = runIn; k <= i; ++k) {
          const AcGePoint2d end = mPlan.at(k)->endPoint(0);
          add(end, end, end, k, k + 1);
        }
      }
      runIn = -1;
    }
  }
}

// ---- Polyline form ----------------------------------------------------------------------------------

void RvMtAlignment::getPolyline(AcDbPolyline*& polyline) {
  // Held by a smart pointer until the end, when ownership passes to the caller. The pointer passed
  // in is overwritten without being freed.
  auto result = std::make_unique<AcDbPolyline>();
  AcDbPolyline& pl = *result;
  const int count = mPlan.count();
  bool replaced = false;
  int runFirst = -1;

  // Adds the run's elements one by one.
  auto addRunByElements = [&](int first, int last) {
    for (int k = first; k <= last; ++k) {
      const RvRsPlanEntity* e = mPlan.at(k);
      if (const auto* curve = e->asCurve()) {
        addVertex(pl, e->startPoint(0), curve->bulge());
      } else if (const auto* spiral = e->asSpiral()) {
        SegmentSpiral record;
        record.vertex = int(pl.numVerts());
        record.basePoint = spiral->basePoint();
        record.baseLength = spiral->baseLength();
        record.startRadius = spiral->startRadius();
        record.endRadius = spiral->endRadius();
        // Stored relative to the chord so that it survives a rotation of the polyline. A start
        // angle of 0.3 on a chord at 0.5 is kept as -0.2; if the chord later lies at 1.5,
        // setPolyline obtains 1.3.
        record.startAngle = spiral->startAngle() - angleOfVector(e->endPoint(0) - e->startPoint(0));
        record.offset = spiral->offset();
        mSpirals.append(record);
        // The polyline shows the spiral as a plain chord. The record just appended is what tells
        // setPolyline that this segment is not a line.
        addVertex(pl, e->startPoint(0), 0.0);
      }
    }
  };

  // The run first..last between tangents replaced by one PI vertex; false when it stays as it is.
  auto replaceRun = [&](int first, int last) {
    // A run at the start of the plan has no tangent before it, and the loop below would read index
    // -1.
    if (first == 0) return false;
    // Covers the joints with both neighbouring tangents as well as those inside the run. Reading
    // last + 1 is valid because this is called only when a tangent follows the run.
    for (int k = first - 1; k <= last; ++k)
      if (!smoothJoint(mPlan.at(k), mPlan.at(k + 1), AcGeContext::gTol.equalPoint())) return false;
    double turn = 0.0;
    for (int k = first; k <= last; ++k) turn += elementTurn(mPlan.at(k));
    if (reducedTurn(turn) >= kPi) return false;
    VertexSmooth record;
    record.vertex = int(pl.numVerts());
    AcGePoint2d pi;
    const RvRsPlanEntity* head = mPlan.at(first);
    const RvRsPlanEntity* tail = mPlan.at(last);
    const int n = last - first + 1;
    // The accepted patterns are a lone arc, spiral-spiral and spiral-arc-spiral, the shapes
    // filletVertex can rebuild. Anything else, such as a spiral followed by an arc, is kept
    // element by element.
    if (n == 1 && head->asCurve()) {
      record.curveRadius = head->asCurve()->radius();
      record.useCurve = 1;
      record.indexCurve = first;
      pi = head->asCurve()->intersection();
    } else if ((n == 2 && head->asSpiral() && tail->asSpiral()) ||
               (n == 3 && head->asSpiral() && mPlan.at(first + 1)->asCurve() && tail->asSpiral())) {
      record.inSpiralLength = head->asSpiral()->baseLength();
      record.outSpiralLength = tail->asSpiral()->baseLength();
      record.indexInSpiral = first;
      record.indexOutSpiral = last;
      if (n == 2) {
        record.curveRadius = head->asSpiral()->endRadius();
        record.useCurve = 0;
      } else {
        record.curveRadius = mPlan.at(first + 1)->asCurve()->radius();
        record.useCurve = 1;
        record.indexCurve = first + 1;
      }
      if (!crossLines(head->startPoint(0), head->startDirection(0), tail->endPoint(0), tail->endDirection(0), pi))
        return false;
    } else {
      return false;
    }
    // Appended after every check has passed, so a refused run leaves no record pointing at a
    // vertex that belongs to something else.
    mVertexes.append(record);
    addVertex(pl, pi, 0.0);
    return true;
  };

  for (int i = 0; i < count; ++i) {
    const RvRsPlanEntity* e = mPlan.at(i);
    const RvRsPlanEntity* next = i + 1 < count ? mPlan.at(i + 1) : nullptr;
    if (isTangent(e)) {
      // After a collapsed run the PI vertex already stands for this tangent's start, which is now
      // a point inside the leg. Adding it would split the leg in two.
      if (!replaced) addVertex(pl, e->startPoint(0), 0.0);
      replaced = false;
      // The index is that of the next vertex to be added, which is this tangent's end. setPolyline
      // looks break records up by the end vertex of a segment.
      if (next && next->type() == RvSt::kPlanEntityBreak) mVertexes.append(breakRecord(int(pl.numVerts())));
      continue;
    }
    if (runFirst < 0) runFirst = i;
    if (next && isTangent(next)) {
      replaced = replaceRun(runFirst, i);
      if (!replaced) addRunByElements(runFirst, i);
      runFirst = -1;
    }
  }
  // A run that reaches the end of the plan has no closing tangent and cannot become a PI, so its
  // elements are written out. Each element adds only its start point; the final end point follows
  // below.
  if (runFirst >= 0) addRunByElements(runFirst, count - 1);
  if (count > 0) addVertex(pl, mPlan.at(count - 1)->endPoint(0), 0.0);
  polyline = result.release();
}

// Rebuilds the plan from nothing, one polyline segment at a time, using the records held by this
// object. On failure the plan is left empty and 0 is returned, so the previous plan is lost either
// way.
int RvMtAlignment::setPolyline(const AcDbPolyline& polyline) {
  mPlan.removeAll();
  const int n = int(polyline.numVerts());
  // Within this method the lambda hides the namespace function of the same name.
  auto vertexAt = [&](int k) {
    AcGePoint2d p;
    polyline.getPointAt(unsigned(k), p);
    return p;
  };
  auto recordFor = [&](int vertex) -> const VertexSmooth* {
    for (int k = 0; k < mVertexes.length(); ++k)
      if (mVertexes[k].vertex == vertex) return &mVertexes[k];
    return nullptr;
  };
  auto spiralFor = [&](int vertex) -> const SegmentSpiral* {
    for (int k = 0; k < mSpirals.length(); ++k)
      if (mSpirals[k].vertex == vertex) return &mSpirals[k];
    return nullptr;
  };
  auto fail = [&]() {
    mPlan.removeAll();
    return 0;
  };
  // Appends an element the plan takes; false (element deleted) when it does not join.
  auto put = [&](RvRsPlanEntity* element) {
    // Takes over the element in every case: the plan keeps it or it is deleted here. Null counts
    // as success, which lets absent spirals and already covered segments pass through.
    if (!element) return true;
    if (mPlan.append(element)) return true;
    delete element;
    return false;
  };

  int lastTransition = -1;
  for (int i = 0; i + 1 < n; ++i) {
    const int next = i + 1;
    const VertexSmooth* record = recordFor(next);
    // A PI needs a vertex on both sides, so a record on the last vertex is not fitted. Break
    // records take the plain segment path below.
    if (record && !record->bBreak && next + 1 < n) {
      // Two PIs in a row share a leg. With PIs at vertices 1 and 2, the first pass adds a tangent
      // ending at vertex 2; the second starts from that tangent's trimmed start and replaces it,
      // so the first transition is not overlapped.
      const bool shared = mPlan.count() > 0 && i == lastTransition;
      const AcGePoint2d inStart = shared ? mPlan.last()->startPoint(0) : vertexAt(i);
      AcGeLineSeg2d in(inStart, vertexAt(next)), out(vertexAt(next), vertexAt(next + 1));
      RvRsPlanEntitySpiral* inSpiral = nullptr;
      RvRsPlanEntityCurve* curve = nullptr;
      RvRsPlanEntitySpiral* outSpiral = nullptr;
      if (!filletVertex(in, out, *record, inSpiral, curve, outSpiral)) return fail();
      std::unique_ptr<RvRsPlanEntity> parts[] = {
          std::make_unique<RvRsPlanEntityTangent>(in), std::unique_ptr<RvRsPlanEntity>(inSpiral),
          std::unique_ptr<RvRsPlanEntity>(curve), std::unique_ptr<RvRsPlanEntity>(outSpiral),
          std::make_unique<RvRsPlanEntityTangent>(out)};
      // Done after the fit, since inStart was read from this tangent, and before the appends,
      // since its trimmed replacement comes first among the parts.
      if (shared) mPlan.removeLast();
      for (auto& part : parts)
        if (!put(part.release())) return fail();
      lastTransition = next;
      continue;
    }
    const SegmentSpiral* spiral = spiralFor(i);
    double bulge = 0.0;
    polyline.getBulgeAt(unsigned(i), bulge);
    RvRsPlanEntity* element = nullptr;
    if (spiral) {
      // Starts from the end of the plan where there is one, so the spiral joins the element before
      // it rather than relying on the vertex position.
      const AcGePoint2d base = mPlan.count() == 0 ? vertexAt(i) : mPlan.endPoint();
      const double startAngle = angleOfVector(vertexAt(next) - vertexAt(i)) + spiral->startAngle;
      element = new RvRsPlanEntitySpiral(base, spiral->startRadius, startAngle, spiral->endRadius, spiral->baseLength,
                                         spiral->offset);
    } else if (bulge != 0.0) {
      AcGeCircArc2d arc;
      polyline.getArcSegAt(unsigned(i), arc);
      element = new RvRsPlanEntityCurve(arc);
    } else if (i != lastTransition) {
      AcGeLineSeg2d segment;
      polyline.getLineSegAt(unsigned(i), segment);
      element = new RvRsPlanEntityTangent(segment);
    }
    if (!put(element)) return fail();
    if (record && record->bBreak && mPlan.count() > 0) {
      // Placed after the segment's own element, because position and start angle are read from the
      // plan's new end. Without a further vertex there is no outgoing direction, and the end angle
      // is not set.
      auto* mark = new RvRsPlanEntityBreak;
      mark->setPosition(mPlan.endPoint());
      mark->setStartAngle(mPlan.last()->endDirection(0));
      if (next + 1 < n) mark->setEndAngle(angleOfVector(vertexAt(next + 1) - mPlan.endPoint()));
      if (!put(mark)) return fail();
    }
  }
  return 1;
}
