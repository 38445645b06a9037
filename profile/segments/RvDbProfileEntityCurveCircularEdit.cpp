// Editing the circular curve while holding fixed quantities: the block flags and what they imply, the
// predicates that tell which quantity may still change, the constrained edits and the setters that
// pick an edit from the flags. Every edit either keeps an arc within one half of its circle or
// refuses and leaves the curve as it was.
#include <cmath>

#include "RvDbProfileEntityCurveCircular.h"
#include "gegbl.h"
#include "geline2d.h"

namespace {
constexpr double kRvpfEditPi = 3.14159265358979323846;

// The flags of one curve by their short names, for the rules below.
struct RvpfCircFlags {
  // The enable predicates below show the pairing: lp is the projected length, rd the radius, sp
  // and ep the start and end points, sg and eg the grades there. True means fixed.
  bool lp, rd, sp, ep, sg, eg;
};

// The six flags in filing order by their short names.
RvpfCircFlags rvpfCircFlagsOf(const bool (&block)[RvDbProfileEntityCurveCircular::kBlockCount]) {
  // The initialisers are positional, so the field order of RvpfCircFlags and the order of the
  // block array have to change together.
  return {block[0], block[1], block[2], block[3], block[4], block[5]};
}

// A length or radius an edit can use: finite and not zero.
bool rvpfCircUsable(double value) { return std::isfinite(value) && value != 0.0; }
}  // namespace

// Puts back the geometry only; the block flags are not part of what an edit undoes.
void RvDbProfileEntityCurveCircular::restore(const Shape& before) {
  mStart = before.start;
  mEnd = before.end;
  mCenter = before.center;
  mClockWise = before.clockwise;
}

// Judges the curve as it now stands in the members, so a caller has to take its Shape before the
// first change. A false result means the edit has already been rolled back.
bool RvDbProfileEntityCurveCircular::keepIfValid(const Shape& before) {
  if (isCurveEnable() != 0) return true;
  restore(before);
  return false;
}

// Counts a touching line as a hit and hands back the first intersection. A false result means the
// station lies outside the half circle; callers then refuse or try another station.
bool RvDbProfileEntityCurveCircular::halfCircleAtStation(double station, AcGePoint2d& point) const {
  int count = 0;
  AcGePoint2d second;
  const AcGeLine2d vertical(AcGePoint2d(station, 0.0), AcGeVector2d(0.0, 1.0));
  return supportingHalfCircle().intersectWith(vertical, count, point, second) && count >= 1;
}

// Both lines are unbounded, so the crossing may lie beyond the arc. Parallel tangents give false.
bool RvDbProfileEntityCurveCircular::tangentsCross(AcGePoint2d& point) const {
  const AcGeLine2d atStart(mStart, startTangent());
  const AcGeLine2d atEnd(mEnd, endTangent());
  return atStart.intersectWith(atEnd, point) == Adesk::kTrue;
}

// Moves both ends along their own radii while the centre stays, so the tangent directions at the
// ends survive but their stations do not. With the centre at (0, 0), a start at (3, 4) and radius
// 10 the start becomes (6, 8). The sign is dropped here; callers that read a negative radius as a
// reversed turn flip the direction themselves.
void RvDbProfileEntityCurveCircular::scaleAboutCenter(double radius) {
  const double r = std::fabs(radius);
  mStart = mCenter + (mStart - mCenter).normal() * r;
  mEnd = mCenter + (mEnd - mCenter).normal() * r;
}

void RvDbProfileEntityCurveCircular::setBlockByType(int type, bool fixed) {
  if (type < 0 || type >= kBlockCount) return;
  assertWriteEnabled();
  mBlock[type] = fixed;
  // Two fixed points settle the horizontal distance between them, and a fixed radius then settles
  // both grades. This runs after the assignment, so releasing the projected length while both
  // points are fixed sets it again at once.
  if (mBlock[kBlockStartPoint] && mBlock[kBlockEndPoint]) {
    mBlock[kBlockLengthProj] = true;
    if (mBlock[kBlockRadius]) mBlock[kBlockStartGrade] = mBlock[kBlockEndGrade] = true;
  }
}

// A quantity may change when it is not fixed itself and the other fixed quantities do not already
// determine it. Here the end point with the projected length gives the start station, and so does
// the end point with the radius and both grades.
int RvDbProfileEntityCurveCircular::enableStartStation() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.sp || (f.lp && f.ep) || (f.rd && f.ep && f.sg && f.eg));
}
int RvDbProfileEntityCurveCircular::enableEndStation() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.ep || (f.lp && f.sp) || (f.rd && f.sp && f.sg && f.eg));
}
// Stricter than the station test: two fixed grades with a free radius also rule out an elevation
// change, which matches the refusal in setStartElevationByBlockType.
int RvDbProfileEntityCurveCircular::enableStartElevation() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.sp || (f.sg && f.eg && !f.rd) || (f.lp && f.rd && f.ep) || (f.ep && f.sg && f.eg));
}
int RvDbProfileEntityCurveCircular::enableEndElevation() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.ep || (f.sg && f.eg && !f.rd) || (f.lp && f.rd && f.sp) || (f.sp && f.sg && f.eg));
}
int RvDbProfileEntityCurveCircular::enableStartGrade() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.sg || (f.rd && f.sp && f.ep) || (f.lp && f.rd && f.eg) || (f.sp && f.ep && f.eg));
}
int RvDbProfileEntityCurveCircular::enableEndGrade() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.eg || (f.rd && f.sp && f.ep) || (f.lp && f.rd && f.sg) || (f.sp && f.ep && f.sg));
}
// The projected length equals the radius times the difference of the horizontal parts of the two
// end normals, so the radius with both grades determines it.
int RvDbProfileEntityCurveCircular::enableLengthProj() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.lp || (f.sp && f.ep) || (f.rd && f.sg && f.eg));
}
// The same relation read the other way: projected length and both grades give the radius. Two
// points with one grade give it as well.
int RvDbProfileEntityCurveCircular::enableRadius() const {
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  return !(f.rd || (f.lp && f.sg && f.eg) || (f.sp && f.ep && f.sg) || (f.sp && f.ep && f.eg));
}

// Rebuilds the arc from its projected length, a new grade at one end and the unchanged tangent at
// the other. The radius is the result, so this serves only while the radius is free.
bool RvDbProfileEntityCurveCircular::setCurveByFixPrjGrade(double lengthProj, double grade, int atStart,
                                                           int keepOtherEnd) {
  assertWriteEnabled();
  if (!rvpfCircUsable(lengthProj) || lengthProj < 0.0) return false;
  const double g0 = atStart != 0 ? endGrade() : startGrade();
  if (grade == g0) return false;  // no arc joins two equal grades
  const Shape before = shape();
  // p is the end whose tangent stays and n0 the old place of the end that gets the new grade. Both
  // are copied before the members change.
  const AcGePoint2d p = atStart != 0 ? mEnd : mStart;
  const AcGePoint2d n0 = atStart != 0 ? mStart : mEnd;
  const double l = atStart != 0 ? endTangent().y : -startTangent().y;
  const AcGeVector2d toCenter = mCenter - p;
  // A centre lying on the end point gives no direction to normalise.
  if (toCenter.length() <= AcGeContext::gTol.equalPoint()) return false;
  const AcGeVector2d u = toCenter.normal();
  const double h = mStart.x > mEnd.x ? -1.0 : 1.0;
  // The grade becomes a unit direction that points the way the curve runs, to lower stations when
  // the start lies beyond the end.
  const AcGeVector2d d = AcGeVector2d(h, grade).normal();
  const bool steeper = d.y > l;
  const bool clockwise = atStart != 0 ? steeper : !steeper;
  const double turn = clockwise ? -kRvpfEditPi / 2 : kRvpfEditPi / 2;
  // A quarter turn towards the inside of the curve makes the tangent a unit normal pointing from
  // the new end to the centre.
  AcGeVector2d n = d;
  n.rotateBy(turn);
  n.normalize();
  // Equal horizontal components leave the radius undefined.
  if (std::fabs(n.x - u.x) <= AcGeContext::gTol.equalVector()) return false;
  // Each end lies one radius from the centre against its normal, so with an unchanged turn the
  // stations differ by r times the difference of n.x and u.x. For a level end with u = (0, -1) and
  // a start grade of 0.75, n is (0.6, -0.8), and a projected length of 60 gives a radius of 100.
  const double r = lengthProj / std::fabs(n.x - u.x);
  mCenter = clockwise == mClockWise ? p + u * r : p - u * r;
  const AcGePoint2d moved = mCenter - n * r;
  (atStart != 0 ? mStart : mEnd) = moved;
  mClockWise = clockwise;
  // Up to here p has stayed in place. Without that request the whole arc is moved so that the
  // regraded end returns to its old position.
  if (keepOtherEnd == 0) shiftBy(n0 - moved);
  return keepIfValid(before);
}

// Slides one end along the unchanged circle until the projected length fits, so radius and the
// grade at the other end hold while the sliding end takes a new grade.
bool RvDbProfileEntityCurveCircular::setProjectionLengthByGradeFixRadius(double lengthProj, int slideEnd,
                                                                         int keepSlidingEnd) {
  assertWriteEnabled();
  if (!rvpfCircUsable(lengthProj) || lengthProj < 0.0) return false;
  const bool forward = mEnd.x > mStart.x;
  double s = 0.0;
  // The station is measured from the end that does not slide. Start 100, end 160 and a new length
  // of 80 send a sliding end to 180, or a sliding start to 80.
  if (forward) s = slideEnd != 0 ? mStart.x + lengthProj : mEnd.x - lengthProj;
  else s = slideEnd != 0 ? mStart.x - lengthProj : mEnd.x + lengthProj;
  AcGePoint2d p;
  if (!halfCircleAtStation(s, p)) return false;
  const Shape before = shape();
  if (slideEnd != 0) {
    if (keepSlidingEnd != 0) {
      // Sliding the end to p and then moving everything by mEnd - p returns it to where it was, so
      // only the start and the centre need changing.
      const AcGeVector2d t = mEnd - p;
      mStart += t;
      mCenter += t;
    } else {
      mEnd = p;
    }
  } else if (keepSlidingEnd != 0) {
    const AcGeVector2d t = mStart - p;
    mEnd += t;
    mCenter += t;
  } else {
    mStart = p;
  }
  return keepIfValid(before);
}

// Spreads the new length evenly about the middle station on the same circle. When one side runs
// out of the half circle, the arc is placed against the fallback end of that half instead.
bool RvDbProfileEntityCurveCircular::setProjectionLengthByFixRadius(double lengthProj, int keepStart, int keepEnd) {
  assertWriteEnabled();
  if (!rvpfCircUsable(lengthProj) || lengthProj < 0.0) return false;
  const bool forward = mEnd.x > mStart.x;
  const AcGeCircArc2d half = supportingHalfCircle();
  const AcGePoint2d fallback = forward ? half.endPoint() : half.startPoint();
  const double m = (mStart.x + mEnd.x) / 2;
  AcGePoint2d p1;
  bool usedFallback = false;
  if (!halfCircleAtStation(m + lengthProj / 2, p1)) {
    usedFallback = true;
    p1 = fallback;
  }
  AcGePoint2d p2;
  if (!halfCircleAtStation(p1.x - lengthProj, p2)) {
    // The fallback was already the last position to try, so the length does not fit this half
    // circle.
    if (usedFallback) return false;
    p1 = fallback;
    if (!halfCircleAtStation(p1.x - lengthProj, p2)) return false;
  }
  const Shape before = shape();
  // p1 has the higher station, which makes it the end only when the curve runs towards higher
  // stations.
  const AcGePoint2d newStart = forward ? p2 : p1;
  const AcGePoint2d newEnd = forward ? p1 : p2;
  // With neither end kept the circle stays in place. If both were requested the end would win, but
  // setLengthProjectionByBlockType refuses two fixed points before it calls this.
  AcGeVector2d t(0.0, 0.0);
  if (keepStart != 0) t = mStart - newStart;
  if (keepEnd != 0) t = mEnd - newEnd;
  mStart = newStart + t;
  mEnd = newEnd + t;
  mCenter += t;
  return keepIfValid(before);
}

// Changes the radius while one end keeps its grade and the projected length holds. The arc is
// scaled, the end with the kept grade is put back, and the other end is taken where the new circle
// meets its old station. With radius 100, a start 60 before the centre and an end at the centre
// station, radius 200 puts the centre 120 past the start, and the end stays 60 past it.
bool RvDbProfileEntityCurveCircular::setRadiusByGradeFixLength(double radius, int keepStartGrade, int keepOtherEnd) {
  if (!rvpfCircUsable(radius)) return false;
  const Shape before = shape();
  scaleAboutCenter(radius);
  shiftBy(keepStartGrade != 0 ? before.start - mStart : before.end - mEnd);
  AcGePoint2d slid;
  if (!halfCircleAtStation(keepStartGrade != 0 ? before.end.x : before.start.x, slid)) {
    restore(before);
    return false;
  }
  (keepStartGrade != 0 ? mEnd : mStart) = slid;
  // Moving the whole arc changes neither grades nor length, so the other end can still be returned
  // to its exact old point.
  if (keepOtherEnd != 0) shiftBy(keepStartGrade != 0 ? before.end - mEnd : before.start - mStart);
  return keepIfValid(before);
}

// Keeps the centre and both stations, and lets elevations and grades change. A radius too small to
// reach a station is refused: ends 60 before and 80 past the centre cannot take radius 50.
bool RvDbProfileEntityCurveCircular::setRadiusFixProj(double radius) {
  assertWriteEnabled();
  if (!rvpfCircUsable(radius)) return false;
  const Shape before = shape();
  scaleAboutCenter(radius);
  if (radius < 0) setClockWise(!mClockWise);
  AcGePoint2d s;
  AcGePoint2d e;
  if (!halfCircleAtStation(before.start.x, s) || !halfCircleAtStation(before.end.x, e)) {
    restore(before);
    return false;
  }
  mStart = s;
  mEnd = e;
  return keepIfValid(before);
}

int RvDbProfileEntityCurveCircular::setRadius(double radius) {
  // Written as a negated comparison so that NaN is refused together with zero and negative values.
  if (!(radius > 0.0) || !std::isfinite(radius)) return 0;
  assertWriteEnabled();
  AcGeCircArc2d arc = curve();
  arc.setRadius(radius);
  mStart = arc.startPoint();
  mEnd = arc.endPoint();
  mCenter = arc.center();
  mClockWise = arc.isClockWise();
  return 1;
}

bool RvDbProfileEntityCurveCircular::setRadiusOnBothPoints(double radius) {
  const Shape before = shape();
  if (!set(mStart, mEnd, mClockWise ? 1 : 0, radius)) return false;
  return keepIfValid(before);
}

// Picks the edit by what must hold. Zero and non-finite values are refused, while a negative
// radius passes this test.
bool RvDbProfileEntityCurveCircular::setRadiusByBlockType(double radius) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.rd || radius == 0.0 || !std::isfinite(radius)) return false;
  const Shape before = shape();
  if (!f.lp && !f.sp && !f.ep) {
    AcGePoint2d t0;
    const bool crossed = tangentsCross(t0);
    // Scaling keeps the end directions but displaces the tangents, so their crossing is measured
    // before and after and the difference is taken out by a shift.
    scaleAboutCenter(radius);
    if (radius < 0) setClockWise(!mClockWise);
    AcGePoint2d t1;
    // Parallel end tangents have no intersection to keep: the shift is skipped.
    if (crossed && tangentsCross(t1)) shiftBy(t0 - t1);
    return keepIfValid(before);
  }
  // Scaling preserves both grades, so fixed grades need no test here; only the fixed point has to
  // be put back.
  if (f.sp != f.ep && !f.lp) {
    scaleAboutCenter(radius);
    shiftBy(f.sp ? before.start - mStart : before.end - mEnd);
    return keepIfValid(before);
  }
  if (f.sp && f.ep) return f.sg || f.eg ? false : setRadiusOnBothPoints(radius);
  // Past the earlier branches the projected length is fixed and at most one point is. Both grades
  // would then determine the radius.
  if (f.sg && f.eg) return false;
  if (f.eg) return setRadiusByGradeFixLength(radius, 0, f.sp);
  if (f.sg) return setRadiusByGradeFixLength(radius, 1, f.ep);
  if (!setRadiusFixProj(radius)) return false;
  // Both stations were kept, so this shift only corrects the elevation of the fixed point.
  if (f.sp) shiftBy(before.start - mStart);
  else if (f.ep) shiftBy(before.end - mEnd);
  return true;
}

// Scales start, middle and end about one point and fits an arc through the results. Radius and
// projected length grow by the factor while the end grades stay: factor 1.5 turns length 40 and
// radius 100 into 60 and 150.
bool RvDbProfileEntityCurveCircular::setLengthBySimilarArc(double factor, const AcGePoint2d& about) {
  const Shape before = shape();
  const AcGePoint2d middle = middlePoint();
  if (!set(about + (mStart - about) * factor, about + (middle - about) * factor, about + (mEnd - about) * factor))
    return false;
  return keepIfValid(before);
}

bool RvDbProfileEntityCurveCircular::setLengthProjectionByBlockType(double lengthProj) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  const double l0 = this->lengthProj();
  if (f.lp || (f.sp && f.ep)) return false;
  // A free radius lets the arc be scaled as a whole, which leaves the grades alone, so their flags
  // are not consulted in this branch.
  if (!f.rd) {
    // A curve without horizontal extent has no scale to apply.
    if (l0 <= AcGeContext::gTol.equalPoint() || !(lengthProj > 0.0)) return false;
    const double k = lengthProj / l0;
    // A point is unmoved by scaling about itself, so the fixed end serves as the centre of
    // scaling.
    if (f.sp) return setLengthBySimilarArc(k, mStart);
    if (f.ep) return setLengthBySimilarArc(k, mEnd);
    const Shape before = shape();
    AcGePoint2d t0;
    const bool crossed = tangentsCross(t0);
    if (!setLengthBySimilarArc(k, mStart + (mEnd - mStart) * 0.5)) return false;
    AcGePoint2d t1;
    if (crossed && tangentsCross(t1)) shiftBy(t0 - t1);
    return keepIfValid(before);
  }
  if (!f.sg && !f.eg) return setProjectionLengthByFixRadius(lengthProj, f.sp, f.ep);
  if (f.sg && f.eg) return false;
  // The end opposite the fixed grade slides. If that end is a fixed point, the arc is moved back
  // onto it afterwards.
  return f.sg ? setProjectionLengthByGradeFixRadius(lengthProj, 1, f.ep)
              : setProjectionLengthByGradeFixRadius(lengthProj, 0, f.sp);
}

bool RvDbProfileEntityCurveCircular::setGradeOnBothPoints(double grade, int atStart) {
  const Shape before = shape();
  if (!set(mStart, mEnd, grade, atStart)) return false;
  return keepIfValid(before);
}

// Two fixed points, or a fixed length with a fixed end grade, each leave one arc for a new start
// grade, and only while the radius is free. Other combinations go to rotateByGrade.
bool RvDbProfileEntityCurveCircular::setStartGradeByBlockType(double grade) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.sg) return false;
  if (f.sp && f.ep) return f.rd || f.eg ? false : setGradeOnBothPoints(grade, 1);
  if (f.lp && f.eg) return f.rd ? false : setCurveByFixPrjGrade(lengthProj(), grade, 1, f.ep);
  return rotateByGrade(grade, 1, f.lp, f.ep, f.eg);
}

bool RvDbProfileEntityCurveCircular::setEndGradeByBlockType(double grade) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.eg) return false;
  if (f.sp && f.ep) return f.rd || f.sg ? false : setGradeOnBothPoints(grade, 0);
  if (f.lp && f.sg) return f.rd ? false : setCurveByFixPrjGrade(lengthProj(), grade, 0, f.sp);
  return rotateByGrade(grade, 0, f.lp, f.sp, f.sg);
}

// Decides whether the nearer intersection would carry the moved end past the other end. a0 is the
// angle of its old position, a1 that of the nearer candidate and b that of the other end; if a0
// and a1 lie on different sides of b, the order would reverse. On a crest that test suffices: b =
// 1.0, a0 = 1.7 and a1 = 0.9 select the far point.
bool RvDbProfileEntityCurveCircular::takesFarPoint(bool atStart, double a0, double a1) const {
  const double b = atStart ? endAngle() : startAngle();
  const bool sameSide = (b > a1 && b > a0) || (a1 > b && a0 > b);
  // A lower half circle runs from pi to 2 pi, and its right extremity can read as angle 0 and
  // compare below the rest. The exact zero tests deal with that position.
  const bool atZero = a0 == 0.0 || a1 == 0.0;
  if (isCrest() == 1) return !sameSide;
  if (sameSide) {
    const bool firstAtZero = atStart == mClockWise ? a0 == 0.0 : a1 == 0.0;
    return firstAtZero;
  }
  // Only a clockwise start or a counterclockwise end can stand at the right extremity of a lower
  // half. For a clockwise start with b = 5.0, a0 = 0 and a1 = 5.5 the sides merely seem to differ,
  // so the nearer point is kept.
  if (atStart) return mClockWise ? !atZero : true;
  return mClockWise ? true : !atZero;
}

// Slides one end along the unchanged half circle to the given elevation, so the radius and the
// grade at the other end hold.
bool RvDbProfileEntityCurveCircular::setElevationByFixGrade(double elevation, int atStart, int keepMovedEnd) {
  assertWriteEnabled();
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  const AcGeLine2d level(AcGePoint2d(0.0, elevation), AcGeVector2d(1.0, 0.0));
  if (!supportingHalfCircle().intersectWith(level, count, p1, p2) || count < 1) return false;
  const Shape before = shape();
  AcGePoint2d& moved = atStart != 0 ? mStart : mEnd;
  // moved refers to the member itself, so the old position has to be copied before the assignment
  // below.
  const AcGePoint2d m0 = moved;
  if (count == 1) {
    moved = p1;
  } else {
    const bool firstNearer = m0.distanceTo(p1) <= m0.distanceTo(p2);
    const AcGePoint2d n = firstNearer ? p1 : p2;
    const AcGePoint2d far = firstNearer ? p2 : p1;
    // The end already stands at this elevation, which leaves the second intersection as the only
    // different position.
    if (m0.isEqualTo(n)) {
      moved = far;
    } else {
      const double a0 = angleOf(m0);
      const double a1 = angleOf(n);
      moved = takesFarPoint(atStart != 0, a0, a1) ? far : n;
    }
  }
  // Returning the moved end to its old place passes the change of elevation, with opposite sign,
  // to the other end.
  if (keepMovedEnd != 0) shiftBy(m0 - moved);
  return keepIfValid(before);
}

// Used when nothing is fixed: the opposite end and the old middle point stay, and a new arc is
// fitted through them and the given point.
bool RvDbProfileEntityCurveCircular::refitThrough(bool atStart, const AcGePoint2d& point) {
  const AcGePoint2d middle = middlePoint();
  const AcGePoint2d old = atStart ? mStart : mEnd;
  const Shape before = shape();
  const bool fitted = atStart ? set(point, middle, mEnd) : set(mStart, middle, point);
  if (!fitted) return false;
  if (isCurveEnable() != 0) return true;
  restore(before);
  if (atStart) set(old, middle, mEnd);
  else set(mStart, middle, old);
  return false;
}

bool RvDbProfileEntityCurveCircular::setStartStationByBlockType(double station) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.sp) return false;
  const double shiftAlong = station - mStart.x;
  // The projected length that results if the end stays put. Moving the start from 100 to 110 with
  // the end at 160 leaves 50.
  const double c = mEnd.x > mStart.x ? lengthProj() - shiftAlong : lengthProj() + shiftAlong;
  const AcGePoint2d moved(station, mStart.y);
  if (!f.lp && !f.rd && !f.ep && !f.sg && !f.eg) return refitThrough(true, moved);
  const bool bothGrades = f.sg && f.eg;
  if (!f.lp && f.rd && !bothGrades) {
    // With a free start grade the start itself slides. With a fixed one the end slides and the arc
    // is then moved back onto it: for start 100, end 160 and length 50 the end goes to 150, and
    // the shift of 10 brings the start to 110 with its grade intact.
    return !f.sg ? setProjectionLengthByGradeFixRadius(c, 0, 0) : setProjectionLengthByGradeFixRadius(c, 1, 1);
  }
  if (!f.lp && !f.rd) {
    const Shape before = shape();
    if (bothGrades) return setCurveByFixPrjGrade(c, startGrade(), 1, 1);
    if (f.sg) set(moved, mEnd, startGrade(), 1);
    else if (f.eg) set(moved, mEnd, endGrade(), 0);
    else setStartStationElevation(moved);
    return keepIfValid(before);
  }
  // What remains is a fixed projected length, or a fixed radius with both grades. The arc can then
  // only move as a whole, which a fixed end forbids.
  if (f.ep) return false;
  shiftBy(AcGeVector2d(shiftAlong, 0.0));
  return true;
}

bool RvDbProfileEntityCurveCircular::setEndStationByBlockType(double station) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.ep) return false;
  const double shiftAlong = station - mEnd.x;
  // The mirror of the start case: moving the end from 160 to 170 with the start at 100 gives 70.
  const double d = mEnd.x > mStart.x ? lengthProj() + shiftAlong : lengthProj() - shiftAlong;
  const AcGePoint2d moved(station, mEnd.y);
  if (!f.lp && !f.rd && !f.sp && !f.sg && !f.eg) return refitThrough(false, moved);
  const bool bothGrades = f.sg && f.eg;
  if (!f.lp && f.rd && !bothGrades) {
    return !f.eg ? setProjectionLengthByGradeFixRadius(d, 1, 0) : setProjectionLengthByGradeFixRadius(d, 0, 1);
  }
  if (!f.lp && !f.rd) {
    const Shape before = shape();
    if (bothGrades) return setCurveByFixPrjGrade(d, endGrade(), 0, 1);
    if (f.eg) set(mStart, moved, endGrade(), 0);
    else if (f.sg) set(mStart, moved, startGrade(), 1);
    else setEndStationElevation(moved);
    return keepIfValid(before);
  }
  if (f.sp) return false;
  shiftBy(AcGeVector2d(shiftAlong, 0.0));
  return true;
}

bool RvDbProfileEntityCurveCircular::setStartElevationByBlockType(double elevation) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.sp) return false;
  const AcGePoint2d moved(mStart.x, elevation);
  if (!f.lp && !f.rd && !f.ep && !f.sg && !f.eg) return refitThrough(true, moved);
  // The edits in this branch keep both stations, so a fixed projected length is respected without
  // a test.
  if (!f.rd) {
    // Both grades fixed leave no elevation to change.
    if (f.sg && f.eg) return false;
    const Shape before = shape();
    if (f.eg) set(moved, mEnd, endGrade(), 0);
    else if (f.sg) set(moved, mEnd, startGrade(), 1);
    else setStartStationElevation(moved);
    return keepIfValid(before);
  }
  // The start must keep its grade, so the end slides and is then put back, which lifts the start.
  // For start 10, end 14 and a wanted 12, the end slides to 10 + 14 - 12 = 12, and the shift of 2
  // leaves the start at 12 and the end at 14.
  if (f.sg && !f.eg && !f.lp) return setElevationByFixGrade(mStart.y + mEnd.y - elevation, 0, 1);
  if (!f.sg && !f.lp) return setElevationByFixGrade(elevation, 1, 0);
  if (f.ep) return false;
  shiftBy(AcGeVector2d(0.0, elevation - mStart.y));
  return true;
}

bool RvDbProfileEntityCurveCircular::setEndElevationByBlockType(double elevation) {
  assertWriteEnabled();
  const RvpfCircFlags f = rvpfCircFlagsOf(mBlock);
  if (f.ep) return false;
  const AcGePoint2d moved(mEnd.x, elevation);
  if (!f.lp && !f.rd && !f.sp && !f.sg && !f.eg) return refitThrough(false, moved);
  if (!f.rd) {
    if (f.sg && f.eg) return false;
    const Shape before = shape();
    if (f.eg) set(mStart, moved, endGrade(), 0);
    else if (f.sg) set(mStart, moved, startGrade(), 1);
    else setEndStationElevation(moved);
    return keepIfValid(before);
  }
  // The same reflected elevation with the roles swapped: the start slides and returns, and the end
  // arrives at the requested elevation with its grade unchanged.
  if (f.eg && !f.sg && !f.lp) return setElevationByFixGrade(mStart.y + mEnd.y - elevation, 1, 1);
  if (!f.eg && !f.lp) return setElevationByFixGrade(elevation, 0, 0);
  if (f.sp) return false;
  shiftBy(AcGeVector2d(0.0, elevation - mEnd.y));
  return true;
}
