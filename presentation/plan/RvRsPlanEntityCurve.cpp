#include "plan/RvRsPlanEntityCurve.h"

#include "RvDbArc.h"
#include "RvGeFillet.h"
#include "RvPlanGeometry.h"
#include "acgi.h"
#include "dbents.h"
#include "gearc3d.h"
#include "gelent2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntitySpiral.h"

using rvplan::kPi;
using rvplan::kTwoPi;

RvRsPlanEntityCurve::RvRsPlanEntityCurve(AcDbObject* owner) : RvRsPlanEntity(owner) {}

RvRsPlanEntityCurve::RvRsPlanEntityCurve(const RvRsPlanEntityCurve& other)
    : RvRsPlanEntity(other),
      mCentre(other.mCentre),
      mStart(other.mStart),
      mEnd(other.mEnd),
      mClockwise(other.mClockwise),
      mAddToPrevPI(other.mAddToPrevPI),
      mBlockLength(other.mBlockLength),
      mBlockRadius(other.mBlockRadius),
      mBlockAngle(other.mBlockAngle) {}

RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcDbArc* arc) : RvRsPlanEntity(nullptr) {
  if (!arc) return;
  set(AcGePoint2d(arc->center().x, arc->center().y), arc->radius(), arc->startAngle(), arc->endAngle(), 0);
}

RvRsPlanEntityCurve::RvRsPlanEntityCurve(const RvDbArc* arc) : RvRsPlanEntity(nullptr) {
  if (!arc) return;
  set(AcGePoint2d(arc->center().x, arc->center().y), arc->radius(), arc->startAngle(), arc->endAngle(), 0);
  if (arc->isA() == RvDbArc::desc() && arc->isClockWise()) {
    std::swap(mStart, mEnd);
    mClockwise = true;
  }
}

RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcDbCurve* curve) : RvRsPlanEntity(nullptr) {
  if (const AcDbArc* arc = AcDbArc::cast(curve)) {
    set(AcGePoint2d(arc->center().x, arc->center().y), arc->radius(), arc->startAngle(), arc->endAngle(), 0);
  } else if (const RvDbArc* own = RvDbArc::cast(curve)) {
    set(AcGePoint2d(own->center().x, own->center().y), own->radius(), own->startAngle(), own->endAngle(), 0);
    if (own->isClockWise()) {
      std::swap(mStart, mEnd);
      mClockwise = true;
    }
  }
}

RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcGeCircArc2d& arc) : RvRsPlanEntity(nullptr) { set(arc); }
RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcGeCircArc3d& arc) : RvRsPlanEntity(nullptr) { set(arc); }
RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcGePoint2d& centre, double radius, double startAngle, double endAngle,
                                         int complement)
    : RvRsPlanEntity(nullptr) {
  set(centre, radius, startAngle, endAngle, complement);
}
RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3)
    : RvRsPlanEntity(nullptr) {
  set(p1, p2, p3);
}
RvRsPlanEntityCurve::RvRsPlanEntityCurve(const AcGePoint2d& start, const AcGePoint2d& centre, const AcGePoint2d& end,
                                         int clockwise)
    : RvRsPlanEntity(nullptr), mCentre(centre), mStart(start), mEnd(end), mClockwise(clockwise != 0) {}

RvRsPlanEntityCurve& RvRsPlanEntityCurve::operator=(const RvRsPlanEntityCurve& other) {
  if (this == &other) return *this;
  RvRsPlanEntity::operator=(other);
  mCentre = other.mCentre;
  mStart = other.mStart;
  mEnd = other.mEnd;
  mClockwise = other.mClockwise;
  mAddToPrevPI = other.mAddToPrevPI;
  mBlockLength = other.mBlockLength;
  mBlockRadius = other.mBlockRadius;
  mBlockAngle = other.mBlockAngle;
  return *this;
}

void RvRsPlanEntityCurve::takeArc(const AcGeCircArc2d& arc) {
  mCentre = arc.center();
  mStart = arc.startPoint();
  mEnd = arc.endPoint();
  mClockwise = arc.isClockWise();
}

void RvRsPlanEntityCurve::set(const AcDbEntity* entity) {
  if (const RvDbArc* own = RvDbArc::cast(entity)) {
    set(AcGePoint2d(own->startPoint().x, own->startPoint().y), AcGePoint2d(own->center().x, own->center().y),
        AcGePoint2d(own->endPoint().x, own->endPoint().y), own->isClockWise());
  } else if (const AcDbArc* arc = AcDbArc::cast(entity)) {
    set(AcGePoint2d(arc->center().x, arc->center().y), arc->radius(), arc->startAngle(), arc->endAngle(), 0);
  }
}

void RvRsPlanEntityCurve::set(const AcGeCircArc2d& arc) {
  assertWriteEnabled(true, true);
  takeArc(arc);
}

void RvRsPlanEntityCurve::set(const AcGeCircArc3d& arc) {
  assertWriteEnabled(true, true);
  mCentre.set(arc.center().x, arc.center().y);
  mStart.set(arc.startPoint().x, arc.startPoint().y);
  mEnd.set(arc.endPoint().x, arc.endPoint().y);
  mClockwise = arc.normal().z < 0;
}

void RvRsPlanEntityCurve::set(const AcGePoint2d& centre, double radius, double startAngle, double endAngle,
                              int complement) {
  assertWriteEnabled(true, true);
  AcGeCircArc2d arc(centre, radius, startAngle, endAngle);
  if (complement) arc.setToComplement();
  takeArc(arc);
}

void RvRsPlanEntityCurve::set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
  assertWriteEnabled(true, true);
  takeArc(AcGeCircArc2d(p1, p2, p3));
  mStart = p1;
  mEnd = p3;
}

void RvRsPlanEntityCurve::set(const AcGePoint2d& start, const AcGePoint2d& centre, const AcGePoint2d& end,
                              int clockwise) {
  assertWriteEnabled(true, true);
  mStart = start;
  mCentre = centre;
  mEnd = end;
  mClockwise = clockwise != 0;
}

double RvRsPlanEntityCurve::plainRadius() const { return mCentre.distanceTo(mStart); }

double RvRsPlanEntityCurve::sweep() const {
  const double a0 = std::atan2(mStart.y - mCentre.y, mStart.x - mCentre.x);
  const double a1 = std::atan2(mEnd.y - mCentre.y, mEnd.x - mCentre.x);
  double s = std::fmod(mClockwise ? a0 - a1 : a1 - a0, kTwoPi);
  if (s < 0) s += kTwoPi;
  return s;
}

AcGeCircArc2d RvRsPlanEntityCurve::curve() const {
  assertReadEnabled();
  const double a0 = std::atan2(mStart.y - mCentre.y, mStart.x - mCentre.x);
  const double a1 = std::atan2(mEnd.y - mCentre.y, mEnd.x - mCentre.x);
  AcGeCircArc2d arc(mCentre, plainRadius(), a0, a1);
  if (mClockwise) arc.setToComplement();
  return arc;
}

AcGePoint2d RvRsPlanEntityCurve::ownPointAt(double distance) const {
  const double r = plainRadius();
  if (r == 0.0) return mStart;
  const double a = std::atan2(mStart.y - mCentre.y, mStart.x - mCentre.x) + turnSign() * distance / r;
  return AcGePoint2d(mCentre.x + r * std::cos(a), mCentre.y + r * std::sin(a));
}

AcGeVector2d RvRsPlanEntityCurve::ownDirectionAt(double distance) const {
  const double r = plainRadius();
  if (r == 0.0) return noValueVector();
  const double a = std::atan2(mStart.y - mCentre.y, mStart.x - mCentre.x) + turnSign() * distance / r;
  // The radius vector turned a quarter in the turning sense.
  return AcGeVector2d(-std::sin(a), std::cos(a)) * turnSign();
}

AcGePoint2d RvRsPlanEntityCurve::centerPoint() const {
  assertReadEnabled();
  return mCentre;
}
void RvRsPlanEntityCurve::setCenterPoint(const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  mCentre = centre;
}
int RvRsPlanEntityCurve::isClockWise() const {
  assertReadEnabled();
  return mClockwise;
}
double RvRsPlanEntityCurve::radius() const {
  assertReadEnabled();
  return mClockwise ? plainRadius() : -plainRadius();
}
double RvRsPlanEntityCurve::startAngle() const { return curve().startAng(); }
double RvRsPlanEntityCurve::endAngle() const { return curve().endAng(); }

void RvRsPlanEntityCurve::setStartAngle(double angle) {
  AcGeCircArc2d arc = curve();
  arc.setAngles(angle, arc.endAng());
  assertWriteEnabled(true, true);
  takeArc(arc);
  mCentre = arc.center();
}
void RvRsPlanEntityCurve::setEndAngle(double angle) {
  AcGeCircArc2d arc = curve();
  arc.setAngles(arc.startAng(), angle);
  assertWriteEnabled(true, true);
  takeArc(arc);
}

double RvRsPlanEntityCurve::angle() const {
  const double r = radius();
  return r == 0.0 ? 0.0 : std::fabs(length(0) / r);
}
double RvRsPlanEntityCurve::bulge() const {
  assertReadEnabled();
  const double b = std::fabs(std::tan(sweep() / 4));
  return mClockwise ? -b : b;
}
double RvRsPlanEntityCurve::degree() const {
  const double r = radius();
  return r == 0.0 ? kRvPlanNoValue : 1.0 / r;
}
double RvRsPlanEntityCurve::tangent() const { return std::tan(angle() / 2) * radius(); }
double RvRsPlanEntityCurve::chord() const { return 2 * radius() * std::sin(angle() / 2); }
double RvRsPlanEntityCurve::middleOrdinate() const { return std::fabs(2 * tangent()) - std::fabs(length(0)); }
double RvRsPlanEntityCurve::bisectrix() const { return radius() * (1.0 / std::cos(angle() / 2) - 1.0); }

AcGePoint2d RvRsPlanEntityCurve::intersection(int full) const {
  AcGePoint2d meet;
  if (!rvplan::lineMeet(startPoint(0), rvplan::unitAt(startDirection(full)), endPoint(0),
                        rvplan::unitAt(endDirection(full)), meet))
    return noValuePoint();  // parallel tangents have no PI
  return meet;
}

double RvRsPlanEntityCurve::angleChange(int full) const {
  return rvplan::unitAt(startDirection(full)).angleTo(rvplan::unitAt(endDirection(full)));
}

void RvRsPlanEntityCurve::setRadius(double r, int keepCentre, int adoptSign) {
  if (keepCentre) {
    AcGeCircArc2d arc = curve();
    arc.setRadius(std::fabs(r));
    assertWriteEnabled(true, true);
    takeArc(arc);
  } else {
    const AcGePoint2d pi = intersection(0);
    if (isNoValue(pi) || std::fabs(angle() - kPi) == 0.0) return;  // parallel tangents: nothing to keep
    const AcGeVector2d v1 = mStart - pi, v2 = mEnd - pi;
    if (v1.isZeroLength() || v2.isZeroLength()) return;
    const double theta = v1.angleTo(v2);
    const double k = 2 * std::fabs(r) * std::sin(theta / 2);
    AcGeCircArc2d arc;
    if (!RvGeFillet::math_fillet_TT_arc_radius(mStart + v1.normal() * k, pi, mEnd + v2.normal() * k, std::fabs(r), arc))
      return;
    assertWriteEnabled(true, true);
    takeArc(arc);
  }
  if (adoptSign && ((r >= 0) != (radius() >= 0))) flip();
}

void RvRsPlanEntityCurve::setDegree(double d) {
  if (d != 0.0) setRadius(1.0 / d, 0, 1);
}
void RvRsPlanEntityCurve::setLength(double len) {
  const double delta = angle();
  if (delta == 0.0) return;
  const double r = std::fabs(len) / delta;
  setRadius(radius() < 0 ? -r : r, 0, 1);
}
void RvRsPlanEntityCurve::setChord(double c) {
  const double s = std::sin(angle() / 2);
  if (s == 0.0) return;
  setRadius(c / (2 * s), 0, 1);
}
void RvRsPlanEntityCurve::setMiddleOrdinate(double m) {
  const double delta = angle();
  const double den = 2 * std::tan(delta / 2) - delta;
  if (den == 0.0) return;
  setRadius((radius() < 0 ? -1 : 1) * m / den, 0, 1);
}
void RvRsPlanEntityCurve::setBisectrix(double b) {
  const double den = 1.0 / std::cos(angle() / 2) - 1.0;
  if (den == 0.0) return;
  setRadius(b / den, 0, 1);
}
void RvRsPlanEntityCurve::setTangent(double t) {
  const AcGePoint2d pi = intersection(0);
  if (isNoValue(pi) || (mStart - pi).isZeroLength()) return;
  setStartPoint(pi + (mStart - pi).normal() * std::fabs(t));
}

void RvRsPlanEntityCurve::setStartPoint(const AcGePoint2d& point) {
  const AcGePoint2d pi = intersection(0);
  if (isNoValue(pi)) return;
  const AcGeLine2d incoming(mStart, pi);
  const AcGePoint2d onLine = incoming.closestPointTo(point);
  AcGeCircArc2d arc;
  if (!RvGeFillet::math_fillet_TT_arc_point_start(mStart, pi, mEnd, onLine, arc)) return;
  assertWriteEnabled(true, true);
  const bool clockwise = mClockwise;
  takeArc(arc);
  if (mClockwise != clockwise) {  // keep the direction of travel from the incoming tangent
    std::swap(mStart, mEnd);
    mClockwise = clockwise;
  }
}

void RvRsPlanEntityCurve::setEndPoint(const AcGePoint2d& point) {
  const AcGePoint2d pi = intersection(0);
  if (isNoValue(pi)) return;
  const AcGeLine2d outgoing(mEnd, pi);
  const AcGePoint2d onLine = outgoing.closestPointTo(point);
  AcGeCircArc2d arc;
  if (!RvGeFillet::math_fillet_TT_arc_point_end(mStart, pi, mEnd, onLine, arc)) return;
  assertWriteEnabled(true, true);
  const bool clockwise = mClockwise;
  takeArc(arc);
  if (mClockwise != clockwise) {
    std::swap(mStart, mEnd);
    mClockwise = clockwise;
  }
}

void RvRsPlanEntityCurve::setLength(double len, int mode) {
  const double r = plainRadius();
  if (r == 0.0) return;
  const double target = std::min(std::fabs(len), kTwoPi * r * (1 - 1e-12));
  const double own = length(0);
  const double s = turnSign();
  auto rotateAboutCentre = [&](const AcGePoint2d& p, double arcLength) {
    return rvplan::rotated(p, s * arcLength / r, mCentre);
  };
  AcGePoint2d start = mStart, end = mEnd;
  if (mode == 0) {
    end = rotateAboutCentre(mStart, target);
  } else if (mode == 2) {
    start = rotateAboutCentre(mEnd, -target);
  } else {
    const AcGePoint2d mid = ownPointAt(own / 2);
    start = rotateAboutCentre(mid, -target / 2);
    end = rotateAboutCentre(mid, target / 2);
  }
  assertWriteEnabled(true, true);
  mStart = start;
  mEnd = end;
}

void RvRsPlanEntityCurve::split(RvRsPlanEntityCurve& first, RvRsPlanEntityCurve& second) const {
  const AcGePoint2d mid = ownPointAt(length(0) / 2);
  first = *this;
  second = *this;
  first.set(mStart, mCentre, mid, mClockwise);
  second.set(mid, mCentre, mEnd, mClockwise);
}

int RvRsPlanEntityCurve::blockLength() const { return mBlockLength; }
void RvRsPlanEntityCurve::setBlockLength(int lock) {
  assertWriteEnabled(true, true);
  mBlockLength = lock != 0;
}
int RvRsPlanEntityCurve::blockRadius() const { return mBlockRadius; }
void RvRsPlanEntityCurve::setBlockRadius(int lock) {
  assertWriteEnabled(true, true);
  mBlockRadius = lock != 0;
}
int RvRsPlanEntityCurve::blockAngle() const { return mBlockAngle; }
void RvRsPlanEntityCurve::setBlockAngle(int lock) {
  assertWriteEnabled(true, true);
  mBlockAngle = lock != 0;
}
bool RvRsPlanEntityCurve::addToPrevPI() const { return mAddToPrevPI; }
void RvRsPlanEntityCurve::setAddToPrevPI(bool value) {
  assertWriteEnabled(true, true);
  mAddToPrevPI = value;
}

int RvRsPlanEntityCurve::intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const {
  int n = 0;
  AcGePoint2d p1, p2;
  if (!curve().intersectWith(line, n, p1, p2) || n < 1) return 0;
  points.append(p1);
  if (n > 1) points.append(p2);
  return 1;
}

int RvRsPlanEntityCurve::getSamplePoints(AcGePoint2dArray& points, RvSt::FixingType kind, double step, int count,
                                         int) const {
  assertReadEnabled();
  if (kind == RvSt::kFixingEnds) {
    points.append(mStart);
    points.append(mEnd);
  } else {
    rvplan::samplePath(
        length(0), kind, step, count, [&](double d) { return ownPointAt(d); }, points);
  }
  if (points.isEmpty()) {
    points.append(mStart);
    points.append(mEnd);
  }
  return 1;
}

RvSt::PlanEntityType RvRsPlanEntityCurve::type() const { return RvSt::kPlanEntityCurve; }

const RvRsPlanEntitySpiral* RvRsPlanEntityCurve::borrowedSpiral(bool before, bool& whole) const {
  whole = false;
  const RvRsAlignmentPlan* owner = plan();
  if (!owner || !owner->useFullLength()) return nullptr;
  const RvRsPlanEntity* neighbour = before ? prevEntity() : nextEntity();
  if (!neighbour || neighbour->type() != RvSt::kPlanEntitySpiral) return nullptr;
  const RvRsPlanEntity* beyond = before ? neighbour->prevEntity() : neighbour->nextEntity();
  if (owner->useFullLengthExcludeLast()) {
    if (!beyond) return nullptr;
    whole = beyond->type() == RvSt::kPlanEntityTangent;
  }
  return neighbour->asSpiral();
}

AcGePoint2d RvRsPlanEntityCurve::startPoint(int full) const {
  assertReadEnabled();
  bool whole = false;
  if (const RvRsPlanEntitySpiral* spiral = full ? borrowedSpiral(true, whole) : nullptr)
    return whole ? spiral->startPoint(0) : spiral->pointAtParam(0.5);
  return mStart;
}
AcGePoint2d RvRsPlanEntityCurve::endPoint(int full) const {
  assertReadEnabled();
  bool whole = false;
  if (const RvRsPlanEntitySpiral* spiral = full ? borrowedSpiral(false, whole) : nullptr)
    return whole ? spiral->endPoint(0) : spiral->pointAtParam(0.5);
  return mEnd;
}

double RvRsPlanEntityCurve::startDirection(int full) const {
  assertReadEnabled();
  bool whole = false;
  if (const RvRsPlanEntitySpiral* spiral = full ? borrowedSpiral(true, whole) : nullptr)
    return whole ? spiral->startDirection(0) : rvplan::angleOf(spiral->direction(spiral->length(0) / 2));
  return rvplan::angleOf(ownDirectionAt(0));
}
double RvRsPlanEntityCurve::endDirection(int full) const {
  assertReadEnabled();
  bool whole = false;
  if (const RvRsPlanEntitySpiral* spiral = full ? borrowedSpiral(false, whole) : nullptr)
    return whole ? spiral->endDirection(0) : rvplan::angleOf(spiral->direction(spiral->length(0) / 2));
  return rvplan::angleOf(ownDirectionAt(length(0)));
}
double RvRsPlanEntityCurve::startAzimuth(int full) const { return rvplan::azimuthOf(startDirection(full)); }
double RvRsPlanEntityCurve::endAzimuth(int full) const { return rvplan::azimuthOf(endDirection(full)); }
double RvRsPlanEntityCurve::startDegree() const { return degree(); }
double RvRsPlanEntityCurve::endDegree() const { return degree(); }

double RvRsPlanEntityCurve::length(int full) const {
  assertReadEnabled();
  double len = plainRadius() * sweep();
  if (!full) return len;
  bool whole = false;
  if (const RvRsPlanEntitySpiral* spiral = borrowedSpiral(true, whole))
    len += whole ? spiral->length(0) : spiral->length(0) / 2;
  if (const RvRsPlanEntitySpiral* spiral = borrowedSpiral(false, whole))
    len += whole ? spiral->length(0) : spiral->length(0) / 2;
  return len;
}

void RvRsPlanEntityCurve::move(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mCentre += offset;
  mStart += offset;
  mEnd += offset;
}
void RvRsPlanEntityCurve::rotateBy(double angle, const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  mCentre = rvplan::rotated(mCentre, angle, centre);
  mStart = rvplan::rotated(mStart, angle, centre);
  mEnd = rvplan::rotated(mEnd, angle, centre);
}
void RvRsPlanEntityCurve::flip() {
  assertWriteEnabled(true, true);
  std::swap(mStart, mEnd);
  mClockwise = !mClockwise;
}
RvRsPlanEntity* RvRsPlanEntityCurve::clone() const { return new RvRsPlanEntityCurve(*this); }
AcDbEntity* RvRsPlanEntityCurve::acadEntity() const {
  return new RvDbArc(AcGePoint3d(mStart.x, mStart.y, 0), AcGePoint3d(mCentre.x, mCentre.y, 0),
                     AcGePoint3d(mEnd.x, mEnd.y, 0), mClockwise);
}

AcGePoint2d RvRsPlanEntityCurve::stationOffset(const AcGePoint2d& point) const {
  assertReadEnabled();
  const double r = plainRadius();
  if (rvplan::samePoint(mStart, mEnd) || r == 0.0) return noValuePoint();
  const AcGeVector2d radial = point - mCentre;
  const double dist = radial.length();
  if (dist == 0.0) return noValuePoint();  // every point of the arc is a foot
  const double a0 = std::atan2(mStart.y - mCentre.y, mStart.x - mCentre.x);
  double delta = std::fmod(turnSign() * (std::atan2(radial.y, radial.x) - a0), kTwoPi);
  if (delta < 0) delta += kTwoPi;
  const double total = sweep();
  const double tolAngle = AcGeContext::gTol.equalPoint() / r;
  if (delta > total + tolAngle) {
    // Just before the start counts as the start.
    if (kTwoPi - delta <= tolAngle) delta = 0.0;
    else return noValuePoint();
  }
  delta = std::min(delta, total);
  // Turning left the centre lies on the left: points outside the circle are on the right.
  const double offset = mClockwise ? r - dist : dist - r;
  return AcGePoint2d(r * delta, offset);
}

AcGePoint2d RvRsPlanEntityCurve::pointLocation(double station, double offset) const {
  assertReadEnabled();
  const double s = std::fabs(station);
  if (s > length(0) || plainRadius() == 0.0) return noValuePoint();
  return rvplan::offsetPoint(ownPointAt(s), ownDirectionAt(s), offset);
}

AcGeVector2d RvRsPlanEntityCurve::direction(double station) const {
  assertReadEnabled();
  const double s = std::fabs(station);
  if (s > length(0)) return noValueVector();
  return ownDirectionAt(s);
}
double RvRsPlanEntityCurve::degree(double) const { return degree(); }

int RvRsPlanEntityCurve::getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to,
                                             RvRsPlanEntity*& piece) const {
  auto* copy = new RvRsPlanEntityCurve(*this);
  copy->mStart = from;
  copy->mEnd = to;
  piece = copy;
  return 1;
}

int RvRsPlanEntityCurve::getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first,
                                              RvRsPlanEntity*& second) const {
  first = nullptr;
  second = nullptr;
  if (createSplitCurveIfItOne(at, first, second)) return 1;
  const AcGePoint2d so = stationOffset(at);
  if (isNoValue(so)) return 1;
  const AcGePoint2d onArc = ownPointAt(so.x);
  getObjectSplitCurve(mStart, onArc, first);
  getObjectSplitCurve(onArc, mEnd, second);
  return 1;
}

Acad::ErrorStatus RvRsPlanEntityCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); es != Acad::eOk) return es;
  filer->writePoint2d(mCentre);
  filer->writePoint2d(mStart);
  filer->writePoint2d(mEnd);
  filer->writeBool(mClockwise);
  filer->writeBool(mBlockLength);
  filer->writeBool(mBlockRadius);
  filer->writeBool(mBlockAngle);
  filer->writeBool(mAddToPrevPI);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsPlanEntityCurve::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kVersion, version); es != Acad::eOk) return es;
  if (version < 1) return filer->filerStatus();
  RvRsPlanEntityCurve read(*this);
  filer->readMeasure(&read.mCentre);
  filer->readMeasure(&read.mStart);
  filer->readMeasure(&read.mEnd);
  filer->readBool(&read.mClockwise);
  filer->readBool(&read.mBlockLength);
  filer->readBool(&read.mBlockRadius);
  filer->readBool(&read.mBlockAngle);
  if (version >= 2) filer->readBool(&read.mAddToPrevPI);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mCentre = read.mCentre;
  mStart = read.mStart;
  mEnd = read.mEnd;
  mClockwise = read.mClockwise;
  mBlockLength = read.mBlockLength;
  mBlockRadius = read.mBlockRadius;
  mBlockAngle = read.mBlockAngle;
  mAddToPrevPI = read.mAddToPrevPI;
  return Acad::eOk;
}

void RvRsPlanEntityCurve::draw(AcGiWorldDraw* draw) const {
  assertReadEnabled();
  if (!draw) return;
  const AcGePoint2d mid = pointLocation(length(0) / 2, 0);
  if (isNoValue(mid)) return;
  draw->geometry().circularArc(AcGePoint3d(mStart.x, mStart.y, 0), AcGePoint3d(mid.x, mid.y, 0),
                               AcGePoint3d(mEnd.x, mEnd.y, 0), kAcGiArcSimple);
}
