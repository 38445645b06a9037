#include "RvDbProfileEntityCurveCircular.h"

#include <algorithm>
#include <cmath>

#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "RvPfFiling.h"
#include "acgi.h"
#include "gelent2d.h"
#include "geline2d.h"
#include "gemat2d.h"
#include "RvStClassRegistration.h"

// The class's DXF name is registered as the literal text below, quotes and parentheses included, as
// drawings of earlier releases hold it.
RVST_DEFINE_MEMBERS(RvDbProfileEntityCurveCircular,
                    rvstClass(u"RvDbProfileEntity", u"ACRX_T(\"RvDbProfileEntityCurveCircular\")",
                              u"RvProfile|Product Desc: Примитив профиля - Круговая кривая", 3071))

const Adesk::UInt32 RvDbProfileEntityCurveCircular::kCurrentVersionNumber = 1;

namespace {
constexpr double kRvpfCirclePi = 3.14159265358979323846;
constexpr double kRvpfTwoPi = 2 * kRvpfCirclePi;
constexpr Adesk::Int32 kRvpfAngleSegmentCount = 10;
// The turn below which the centre counts as lying counter-clockwise of the chord.
constexpr double kRvpfTurnEpsilon = 1e-10;

bool rvpfSamePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b); }

// The intersection of two lines given by a point and a direction; false when they are parallel.
bool rvpfCrossLines(const AcGePoint2d& p, const AcGeVector2d& u, const AcGePoint2d& q, const AcGeVector2d& v,
                    AcGePoint2d& at) {
  const double det = u.x * v.y - u.y * v.x;
  if (std::fabs(det) <= AcGeContext::gTol.equalVector() * u.length() * v.length()) return false;
  const AcGeVector2d w = q - p;
  const double t = (w.x * v.y - w.y * v.x) / det;
  at = p + u * t;
  return true;
}

// The arc through three points; false when they lie on one line or two coincide.
bool rvpfArcThrough(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, AcGeCircArc2d& arc) {
  if (rvpfSamePoint(a, b) || rvpfSamePoint(b, c) || rvpfSamePoint(a, c)) return false;
  const AcGeVector2d ab = b - a;
  const AcGeVector2d ac = c - a;
  const double cross = ab.x * ac.y - ab.y * ac.x;
  if (std::fabs(cross) <= AcGeContext::gTol.equalPoint() * std::max(ab.length(), ac.length())) return false;
  arc.set(a, b, c);
  return true;
}

// The primitive of sqrt(r^2 - u^2).
double rvpfHalfDiskPrimitive(double u, double r) {
  const double clamped = std::clamp(u, -r, r);
  return 0.5 * (clamped * std::sqrt(std::max(0.0, r * r - clamped * clamped)) + r * r * std::asin(clamped / r));
}
}  // namespace

RvDbProfileEntityCurveCircular::RvDbProfileEntityCurveCircular() = default;

RvDbProfileEntityCurveCircular::RvDbProfileEntityCurveCircular(const AcGeCircArc2d& arc)
    : mStart(arc.startPoint()), mEnd(arc.endPoint()), mCenter(arc.center()), mClockWise(arc.isClockWise()) {}

RvDbProfileEntityCurveCircular::RvDbProfileEntityCurveCircular(const AcGePoint2d& center, double radius,
                                                               double startAngle, double endAngle, int clockwise) {
  set(center, radius, startAngle, endAngle, clockwise);
  mSegmentCount = kRvpfAngleSegmentCount;
}

RvDbProfileEntityCurveCircular::RvDbProfileEntityCurveCircular(const RvDbProfileEntityCurveCircular& other)
    : RvDbProfileEntity() {
  *this = other;
}

RvDbProfileEntityCurveCircular::~RvDbProfileEntityCurveCircular() = default;

RvDbProfileEntityCurveCircular& RvDbProfileEntityCurveCircular::operator=(const RvDbProfileEntityCurveCircular& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbProfileEntity::operator=(other);
  mStart = other.mStart;
  mEnd = other.mEnd;
  mCenter = other.mCenter;
  mClockWise = other.mClockWise;
  mSegmentCount = other.mSegmentCount;
  std::copy(std::begin(other.mBlock), std::end(other.mBlock), std::begin(mBlock));
  return *this;
}

AcRxObject* RvDbProfileEntityCurveCircular::clone() const { return new RvDbProfileEntityCurveCircular(*this); }

AcGePoint2d RvDbProfileEntityCurveCircular::startStationElevation() const {
  assertReadEnabled();
  return mStart;
}

AcGePoint2d RvDbProfileEntityCurveCircular::endStationElevation() const {
  assertReadEnabled();
  return mEnd;
}

AcGePoint2d RvDbProfileEntityCurveCircular::centerStationElevation() const {
  assertReadEnabled();
  return mCenter;
}

void RvDbProfileEntityCurveCircular::setCenterStationElevation(double station, double elevation) {
  setCenterStationElevation(AcGePoint2d(station, elevation));
}

void RvDbProfileEntityCurveCircular::setCenterStationElevation(const AcGePoint2d& center) {
  assertWriteEnabled();
  shiftBy(center - mCenter);
}

double RvDbProfileEntityCurveCircular::radius() const { return mCenter.distanceTo(mStart); }

bool RvDbProfileEntityCurveCircular::isClockWise() const {
  assertReadEnabled();
  return mClockWise;
}

void RvDbProfileEntityCurveCircular::setClockWise(bool clockwise) {
  if (clockwise == mClockWise) return;
  assertWriteEnabled();
  mClockWise = clockwise;
  std::swap(mStart, mEnd);
}

void RvDbProfileEntityCurveCircular::negative() {
  assertWriteEnabled();
  mClockWise = !mClockWise;
}

void RvDbProfileEntityCurveCircular::flip() {
  assertWriteEnabled();
  mClockWise = !mClockWise;
  std::swap(mStart, mEnd);
}

int RvDbProfileEntityCurveCircular::segmentCount() const {
  assertReadEnabled();
  return mSegmentCount;
}

void RvDbProfileEntityCurveCircular::setSegmentCount(int count) {
  assertWriteEnabled();
  mSegmentCount = count;
}

bool RvDbProfileEntityCurveCircular::blockByType(int type) const {
  assertReadEnabled();
  return type >= 0 && type < kBlockCount && mBlock[type];
}

void RvDbProfileEntityCurveCircular::setBlockFlag(int type, bool fixed) {
  if (type < 0 || type >= kBlockCount) return;
  assertWriteEnabled();
  mBlock[type] = fixed;
}

double RvDbProfileEntityCurveCircular::angleOf(const AcGePoint2d& point) const {
  const double angle = AcGeVector2d::kXAxis.angleTo(point - mCenter);
  return mCenter.y > point.y ? kRvpfTwoPi - angle : angle;
}

double RvDbProfileEntityCurveCircular::startAngle() const { return angleOf(mStart); }
double RvDbProfileEntityCurveCircular::endAngle() const { return angleOf(mEnd); }

double RvDbProfileEntityCurveCircular::totalAngle() const {
  const double a0 = startAngle();
  const double a1 = endAngle();
  if (a0 == a1) return kRvpfTwoPi;
  if (mClockWise) return a0 - a1 + (a1 > a0 ? kRvpfTwoPi : 0.0);
  return a1 - a0 + (a0 > a1 ? kRvpfTwoPi : 0.0);
}

int RvDbProfileEntityCurveCircular::isCrest() const {
  const double a0 = startAngle();
  const double a1 = endAngle();
  if (mClockWise) return a0 > a1 && a0 <= kRvpfCirclePi ? 1 : 0;
  return a1 > a0 && a0 < kRvpfCirclePi ? 1 : 0;
}

double RvDbProfileEntityCurveCircular::lengthProj() const { return std::fabs(mEnd.x - mStart.x); }
double RvDbProfileEntityCurveCircular::lengthFull() const { return radius() * totalAngle(); }
double RvDbProfileEntityCurveCircular::minStation() const { return std::min(mStart.x, mEnd.x); }
double RvDbProfileEntityCurveCircular::maxStation() const { return std::max(mStart.x, mEnd.x); }

double RvDbProfileEntityCurveCircular::minElevation() const {
  AcGePoint2d lowest;
  if (isCrest() == 0 && extremum(lowest) == 1) return lowest.y;
  return std::min(mStart.y, mEnd.y);
}

double RvDbProfileEntityCurveCircular::maxElevation() const {
  AcGePoint2d highest;
  if (isCrest() == 1 && extremum(highest) == 1) return highest.y;
  return std::max(mStart.y, mEnd.y);
}

double RvDbProfileEntityCurveCircular::horda() const { return mStart.distanceTo(mEnd); }

double RvDbProfileEntityCurveCircular::domer() const {
  return radius() - mCenter.distanceTo(mStart + (mEnd - mStart) * 0.5);
}

double RvDbProfileEntityCurveCircular::tangent() const {
  AcGePoint2d meet;
  if (!rvpfCrossLines(mStart, startTangent(), mEnd, endTangent(), meet)) return 0.0;
  return mStart.distanceTo(meet);
}

double RvDbProfileEntityCurveCircular::bisector() const {
  AcGePoint2d meet;
  if (!rvpfCrossLines(mStart, startTangent(), mEnd, endTangent(), meet)) return 0.0;
  return mCenter.distanceTo(meet) - radius();
}

AcGeCircArc2d RvDbProfileEntityCurveCircular::curve() const {
  AcGeCircArc2d arc;
  if (!rvpfArcThrough(mStart, middlePoint(), mEnd, arc)) arc.set(mCenter, radius());
  return arc;
}

AcGePoint2d RvDbProfileEntityCurveCircular::middlePoint() const {
  const double a0 = startAngle();
  const double a1 = endAngle();
  double c = (a0 + a1) / 2;
  if ((!mClockWise && a0 > a1) || (mClockWise && a1 > a0)) c += kRvpfCirclePi;
  AcGePoint2d middle = mStart;
  middle.rotateBy(c - a0, mCenter);
  return middle;
}

int RvDbProfileEntityCurveCircular::extremum(AcGePoint2d& point) const {
  const double r = radius();
  const bool crest = isCrest() == 1;
  point = mCenter + AcGeVector2d(0.0, crest ? r : -r);
  const double a0 = startAngle();
  const double a1 = endAngle();
  const double quarter = kRvpfCirclePi / 2;
  const double threeQuarters = 3 * kRvpfCirclePi / 2;
  bool onArc = false;
  if (mClockWise) {
    onArc = crest ? (a0 > quarter && a1 < quarter) : ((a0 > threeQuarters || a0 == 0.0) && a1 < threeQuarters);
  } else {
    onArc = crest ? (a0 < quarter && a1 > quarter) : (a0 < threeQuarters && (a1 > threeQuarters || a0 == 0.0));
  }
  return onArc ? 1 : 0;
}

void RvDbProfileEntityCurveCircular::setExtremum(const AcGePoint2d& point) {
  const double r = radius();
  const AcGePoint2d center = point + AcGeVector2d(0.0, isCrest() == 1 ? -r : r);
  setCenterStationElevation(center);
}

void RvDbProfileEntityCurveCircular::setExtremum(double station, double elevation) {
  setExtremum(AcGePoint2d(station, elevation));
}

int RvDbProfileEntityCurveCircular::isCurveEnable() {
  const double a0 = startAngle();
  const double a1 = endAngle();
  if (totalAngle() > kRvpfCirclePi) return 0;
  const bool upper = a0 <= kRvpfCirclePi && a1 <= kRvpfCirclePi;
  const bool lower = (a0 >= kRvpfCirclePi || a0 == 0.0) && (a1 >= kRvpfCirclePi || a1 == 0.0);
  return upper || lower ? 1 : 0;
}

AcGeVector2d RvDbProfileEntityCurveCircular::startTangent() const {
  AcGeVector2d t(-(mStart.y - mCenter.y), mStart.x - mCenter.x);
  if ((middlePoint() - mCenter).angleTo(t) < kRvpfCirclePi / 2) t = -t;
  return t.normal();
}

AcGeVector2d RvDbProfileEntityCurveCircular::endTangent() const {
  AcGeVector2d t(-(mEnd.y - mCenter.y), mEnd.x - mCenter.x);
  if ((middlePoint() - mCenter).angleTo(t) < kRvpfCirclePi / 2) t = -t;
  return t.normal();
}

double RvDbProfileEntityCurveCircular::startGrade() const {
  const AcGeVector2d t = startTangent();
  return t.x == 0.0 ? 0.0 : -t.y / std::fabs(t.x);
}

double RvDbProfileEntityCurveCircular::endGrade() const {
  const AcGeVector2d t = endTangent();
  return t.x == 0.0 ? 0.0 : t.y / std::fabs(t.x);
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::pointByStation(double station, AcGePoint2d& point) const {
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  const AcGeLine2d vertical(AcGePoint2d(station, 0.0), AcGeVector2d(0.0, 1.0));
  if (!curve().intersectWith(vertical, count, p1, p2) || count < 1) return Acad::eInvalidInput;
  point = p1;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::pointByGrade(double grade, AcGePoint2d& point) const {
  const double d = mStart.x > mEnd.x ? -1.0 : 1.0;
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  const AcGeLine2d normal(mCenter, AcGeVector2d(-grade, d));
  if (!curve().intersectWith(normal, count, p1, p2) || count < 1) return Acad::eInvalidInput;
  point = p1;
  return Acad::eOk;
}

bool RvDbProfileEntityCurveCircular::elevationByStation(double station, double& elevation) const {
  AcGePoint2d point;
  if (pointByStation(station, point) != Acad::eOk) return false;
  elevation = point.y;
  return true;
}

bool RvDbProfileEntityCurveCircular::gradeByStation(double station, double& grade) const {
  AcGePoint2d p;
  if (pointByStation(station, p) != Acad::eOk) return false;
  if (std::fabs(p.y - mCenter.y) <= AcGeContext::gTol.equalPoint()) return false;
  grade = -(p.x - mCenter.x) / (p.y - mCenter.y);
  return true;
}

double RvDbProfileEntityCurveCircular::signedAreaUnder(double a, double b, bool upper, double shift) const {
  const double r = radius();
  const double sign = upper ? 1.0 : -1.0;
  const double disk = rvpfHalfDiskPrimitive(b - mCenter.x, r) - rvpfHalfDiskPrimitive(a - mCenter.x, r);
  return (mCenter.y + shift) * (b - a) + sign * disk;
}

double RvDbProfileEntityCurveCircular::areaAt(double station1, double station2, double shift) const {
  if (station1 == station2) return 0.0;
  double a = std::min(station1, station2);
  double b = std::max(station1, station2);
  // The curve's own station range, whichever way it runs.
  const double low = minStation();
  const double high = maxStation();
  if (a >= high || b <= low) return 0.0;
  a = std::max(a, low);
  b = std::min(b, high);
  if (a == b) return 0.0;
  const double r = radius();
  if (r <= AcGeContext::gTol.equalPoint()) return 0.0;
  // The branch of the circle the curve takes between the two stations.
  AcGePoint2d middle;
  if (pointByStation((a + b) / 2, middle) != Acad::eOk) middle = middlePoint();
  const bool upper = middle.y >= mCenter.y;
  const double sign = upper ? 1.0 : -1.0;
  // Where the raised branch crosses elevation zero, the range is split so that each part keeps a sign.
  double cuts[4] = {a, 0.0, 0.0, b};
  int cutCount = 1;
  const double level = -(mCenter.y + shift) * sign;
  if (level > 0.0 && level < r) {
    const double half = std::sqrt(r * r - level * level);
    for (const double x : {mCenter.x - half, mCenter.x + half}) {
      if (x > a && x < b) cuts[cutCount++] = x;
    }
  }
  cuts[cutCount++] = b;
  double area = 0.0;
  for (int i = 0; i + 1 < cutCount; ++i) area += std::fabs(signedAreaUnder(cuts[i], cuts[i + 1], upper, shift));
  return area;
}

int RvDbProfileEntityCurveCircular::isOn(const AcGePoint2d& point, int extend) const {
  const double tolerance = AcGeContext::gTol.equalPoint();
  if (extend == 0) return curve().distanceTo(point) < tolerance ? 1 : 0;
  const double r = radius();
  const bool crest = isCrest() == 1;
  AcGeCircArc2d half;
  half.set(AcGePoint2d(mCenter.x - r, mCenter.y), AcGePoint2d(mCenter.x, mCenter.y + (crest ? r : -r)),
           AcGePoint2d(mCenter.x + r, mCenter.y));
  return half.distanceTo(point) < tolerance ? 1 : 0;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::getAcadPoints(AcGePoint3d& start, AcGePoint3d& end,
                                                                AcGePoint3d& center) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  start = view->transToAcad(mStart, false);
  end = view->transToAcad(mEnd, false);
  center = view->transToAcad(mCenter, false);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::setAcadPoints(const AcGePoint3d& start, const AcGePoint3d& end,
                                                                const AcGePoint3d& center) {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  const AcGePoint2d s = view->transToStEl(start, false);
  const AcGePoint2d e = view->transToStEl(end, false);
  const AcGePoint2d c = view->transToStEl(center, false);
  view.close();
  assertWriteEnabled();
  mStart = s;
  mEnd = e;
  mCenter = c;
  return Acad::eOk;
}

int RvDbProfileEntityCurveCircular::refitEnd(bool atStart, const AcGePoint2d& point) {
  const AcGePoint2d other = atStart ? mEnd : mStart;
  if (rvpfSamePoint(point, other)) return 0;
  double s = (point.x + other.x) / 2;
  if (s > maxStation() || s < minStation()) s = middlePoint().x;
  AcGePoint2d through;
  if (pointByStation(s, through) != Acad::eOk) return 0;
  AcGeCircArc2d arc;
  if (!(atStart ? rvpfArcThrough(point, through, mEnd, arc) : rvpfArcThrough(mStart, through, point, arc))) return 0;
  assertWriteEnabled();
  mStart = arc.startPoint();
  mEnd = arc.endPoint();
  mCenter = arc.center();
  mClockWise = arc.isClockWise();
  return 1;
}

int RvDbProfileEntityCurveCircular::setStartStationElevation(const AcGePoint2d& point) { return refitEnd(true, point); }
int RvDbProfileEntityCurveCircular::setStartStationElevation(double station, double elevation) {
  return setStartStationElevation(AcGePoint2d(station, elevation));
}
int RvDbProfileEntityCurveCircular::setStartStation(double station) {
  return setStartStationElevation(AcGePoint2d(station, mStart.y));
}
int RvDbProfileEntityCurveCircular::setStartElevation(double elevation) {
  return setStartStationElevation(AcGePoint2d(mStart.x, elevation));
}
int RvDbProfileEntityCurveCircular::setEndStationElevation(const AcGePoint2d& point) { return refitEnd(false, point); }
int RvDbProfileEntityCurveCircular::setEndStationElevation(double station, double elevation) {
  return setEndStationElevation(AcGePoint2d(station, elevation));
}
int RvDbProfileEntityCurveCircular::setEndStation(double station) {
  return setEndStationElevation(AcGePoint2d(station, mEnd.y));
}
int RvDbProfileEntityCurveCircular::setEndElevation(double elevation) {
  return setEndStationElevation(AcGePoint2d(mEnd.x, elevation));
}

int RvDbProfileEntityCurveCircular::setStartGrade(double grade) { return rotateByGrade(grade, 1, 1, 1, 1) ? 1 : 0; }
int RvDbProfileEntityCurveCircular::setEndGrade(double grade) { return rotateByGrade(grade, 0, 1, 1, 1) ? 1 : 0; }

AcGeCircArc2d RvDbProfileEntityCurveCircular::supportingHalfCircle() const {
  const bool crest = isCrest() == 1;
  // Upper half (angles 0 to pi) for a crest, lower half for a sag, in the curve's direction.
  const bool fromPi = mClockWise == crest;
  const double start = fromPi ? kRvpfCirclePi : 0.0;
  const double end = fromPi ? 0.0 : kRvpfCirclePi;
  AcGeCircArc2d half;
  const double r = radius();
  const AcGePoint2d first = mCenter + AcGeVector2d(std::cos(start), std::sin(start)) * r;
  const AcGePoint2d last = mCenter + AcGeVector2d(std::cos(end), std::sin(end)) * r;
  const AcGePoint2d apex = mCenter + AcGeVector2d(0.0, crest ? r : -r);
  half.set(first, apex, last);
  return half;
}

bool RvDbProfileEntityCurveCircular::rotateByGrade(double grade, int atStart, int keepStation, int keepPosition,
                                                   int keepOtherGrade) {
  assertWriteEnabled();
  AcGePoint2d& pivot = atStart != 0 ? mStart : mEnd;
  AcGePoint2d& other = atStart != 0 ? mEnd : mStart;
  const AcGePoint2d pivot0 = pivot;
  const AcGePoint2d other0 = other;
  const AcGePoint2d center0 = mCenter;
  const AcGePoint2d start0 = mStart;
  const AcGePoint2d end0 = mEnd;
  const AcGeVector2d v = atStart != 0 ? -startTangent() : endTangent();
  const AcGeVector2d w = AcGeVector2d(v.x, std::fabs(v.x) * grade).normal();
  const double a = v.angleTo(w);
  const bool forward = mEnd.x > mStart.x;
  const double turn = ((forward && v.y > w.y) || (!forward && w.y > v.y)) ? -a : a;
  mStart.rotateBy(turn, pivot0);
  mEnd.rotateBy(turn, pivot0);
  mCenter.rotateBy(turn, pivot0);
  pivot = pivot0;
  if (keepStation != 0) {
    int count = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    const AcGeLine2d vertical(AcGePoint2d(other0.x, 0.0), AcGeVector2d(0.0, 1.0));
    if (!supportingHalfCircle().intersectWith(vertical, count, p1, p2) || count < 1) {
      mStart = start0;
      mEnd = end0;
      mCenter = center0;
      return false;
    }
    other = p1;
  } else if (keepOtherGrade != 0) {
    other = other0 + (mCenter - center0);
    if (isCurveEnable() == 0) {
      mStart = start0;
      mEnd = end0;
      mCenter = center0;
      return false;
    }
  } else if (isCurveEnable() == 0) {
    const bool crest = isCrest() == 1;
    const double r = radius();
    other = mCenter + AcGeVector2d(mClockWise == crest ? r : -r, 0.0);
  }
  if (keepPosition != 0) shiftBy(other0 - other);
  return true;
}

bool RvDbProfileEntityCurveCircular::set(const AcGePoint2d& start, const AcGePoint2d& through, const AcGePoint2d& end) {
  AcGeCircArc2d arc;
  if (!rvpfArcThrough(start, through, end, arc)) return false;
  assertWriteEnabled();
  mStart = start;
  mEnd = end;
  mCenter = arc.center();
  mClockWise = arc.isClockWise();
  return true;
}

bool RvDbProfileEntityCurveCircular::set(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end) {
  const AcDbObjectId view = ownerView();
  return set(rvpfGetStElPoint(start, view), rvpfGetStElPoint(through, view), rvpfGetStElPoint(end, view));
}

void RvDbProfileEntityCurveCircular::set(const AcGePoint2d& start, const AcGePoint2d& center, const AcGePoint2d& end,
                                         bool clockwise) {
  assertWriteEnabled();
  mStart = start;
  mCenter = center;
  mEnd = end;
  mClockWise = clockwise;
}

bool RvDbProfileEntityCurveCircular::set(const AcGePoint2d& start, const AcGePoint2d& end, double grade, int atStart) {
  const double d = start.x > end.x ? -1.0 : 1.0;
  const AcGeVector2d travel(d, d * grade);
  const AcGeVector2d chord = end - start;
  const AcGePoint2d fixed = atStart != 0 ? start : end;
  AcGePoint2d center;
  if (!rvpfCrossLines(fixed, AcGeVector2d(-d * grade, d), start + chord * 0.5, AcGeVector2d(-chord.y, chord.x), center))
    return false;
  const AcGeVector2d toCenter = center - fixed;
  const double g = chord.angleTo(toCenter);
  AcGeVector2d turned = chord;
  turned.rotateBy(g);
  const double h = turned.angleTo(toCenter);
  const bool clockwise = (h > kRvpfTurnEpsilon) != (travel.angleTo(chord) > kRvpfCirclePi / 2);
  set(start, center, end, clockwise);
  return true;
}

void RvDbProfileEntityCurveCircular::set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                         int clockwise) {
  assertWriteEnabled();
  mCenter = center;
  mStart = center + AcGeVector2d(std::cos(startAngle), std::sin(startAngle)) * radius;
  mEnd = center + AcGeVector2d(std::cos(endAngle), std::sin(endAngle)) * radius;
  mClockWise = clockwise != 0;
}

bool RvDbProfileEntityCurveCircular::set(const AcGePoint2d& start, const AcGePoint2d& end, int flag, double radius) {
  int count = 0;
  AcGePoint2d first;
  AcGePoint2d second;
  const AcGeCircArc2d around(start, std::fabs(radius));
  const AcGeCircArc2d aroundEnd(end, std::fabs(radius));
  if (!around.intersectWith(aroundEnd, count, first, second) || count < 1) return false;
  const bool clockwise = radius >= 0 ? flag != 0 : flag == 0;
  set(start, clockwise && count > 1 ? second : first, end, clockwise);
  return true;
}

Adesk::Boolean RvDbProfileEntityCurveCircular::isClosed() const { return rvpfSamePoint(mStart, mEnd); }

Acad::ErrorStatus RvDbProfileEntityCurveCircular::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = dwgOutFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writePoint2d(mStart);
  filer->writePoint2d(mEnd);
  filer->writePoint2d(mCenter);
  filer->writeBool(mClockWise);
  filer->writeInt32(mSegmentCount);
  for (const bool fixed : mBlock) filer->writeBool(fixed);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = dwgInFieldsWithoutBaseClass(filer)) != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = filer->readUInt32(&version)) != Acad::eOk) return es;
  if (version != kCurrentVersionNumber) return Acad::eMakeMeProxy;
  AcGePoint2d start;
  AcGePoint2d end;
  AcGePoint2d center;
  bool clockwise = false;
  Adesk::Int32 count = 0;
  bool block[kBlockCount] = {};
  rvpffile::FieldReader read(filer);
  read.point2d(start);
  read.point2d(end);
  read.point2d(center);
  read.flag(clockwise);
  read.int32(count);
  for (bool& fixed : block) read.flag(fixed);
  if (!read.ok()) return rvpffile::readFailure(filer);
  mStart = start;
  mEnd = end;
  mCenter = center;
  mClockWise = clockwise;
  mSegmentCount = count;
  std::copy(std::begin(block), std::end(block), std::begin(mBlock));
  return filer->filerStatus();
}

void RvDbProfileEntityCurveCircular::shiftBy(const AcGeVector2d& offset) {
  mStart += offset;
  mEnd += offset;
  mCenter += offset;
}

Adesk::Boolean RvDbProfileEntityCurveCircular::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!drawsFor(mode)) return false;
  setDrawTraits(mode);
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr || view->useFaults()) return true;
  const AcGeBoundBlock2d frame = view->acadBound();
  // The arc sampled in the station-elevation plane, each piece drawn clipped to the frame.
  const int pieces = std::clamp(mSegmentCount, kMinSampledSegments, kMaxSampledSegments);
  const double sweep = totalAngle() * (mClockWise ? -1.0 : 1.0);
  AcGePoint2d previous = mStart;
  AcGePoint3d previousDrawn = view->transToAcad(mStart, false);
  double drawnLength = 0.0;
  for (int i = 1; i <= pieces; ++i) {
    AcGePoint2d next = mStart;
    next.rotateBy(sweep * i / pieces, mCenter);
    const AcGePoint3d nextDrawn = view->transToAcad(next, false);
    drawClipped(mode, frame, previousDrawn, nextDrawn);
    drawnLength += previousDrawn.distanceTo(nextDrawn);
    previous = next;
    previousDrawn = nextDrawn;
  }
  if (isArrowVisible() && drawnLength > 0.0) {
    const AcGePoint2d middle = middlePoint();
    AcGeVector2d along(-(middle.y - mCenter.y), middle.x - mCenter.x);
    if (mClockWise) along = -along;
    const AcGePoint3d middleDrawn = view->transToAcad(middle, false);
    const AcGeVector3d direction = view->transToAcad(middle + along.normal() * (radius() * 1e-3), false) - middleDrawn;
    drawArrow(mode, frame, middleDrawn, direction, drawnLength);
  }
  view.close();
  recordGraphicsModified(true);
  return true;
}
