// The spline entity: NURBS evaluation by de Boor's algorithm on homogeneous points, fit splines as
// the cubic through their points at chord-length parameters, twice differentiable at every fit point,
// written as a NURBS of its pieces.
#include <algorithm>
#include <array>
#include <memory>
#include <cmath>

#include "DbCurvePath.h"
#include "DbList.h"
#include "DbSmoothCurve.h"
#include "dbspline.h"
#include "geplane.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SPLINE, "AcDb")

namespace {

constexpr Adesk::UInt32 kSplineVersion = 1;
// From version 2 on a spline of a DXF file files the flags (group 70) the file gave it and whether it
// gave the fit tolerance; one of no file is filed as of version 1.
constexpr Adesk::UInt32 kSplineDxfFlagsVersion = 2;
constexpr int kFitOrder = 4;
constexpr int kMaxDegree = 25;
constexpr Adesk::UInt32 kSplineMaxCount = 1u << 24;
// Chords per knot span for drawing, extents and crossings.
constexpr int kChordsPerSpan = 16;
// The fewest chords a span is drawn with, however flat, so that no turn of it is passed over.
constexpr int kDrawnChordsPerSpan = 4;

using Homogeneous = std::array<double, 4>;

bool finiteSplineValue(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool finiteSplineValue(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// de Boor's algorithm: the point at t of the B-spline of the degree over the knots.
Homogeneous deBoor(int degree, const std::vector<Homogeneous>& ctrl, const std::vector<double>& knots, double t) {
  const int n = static_cast<int>(ctrl.size());
  int k = degree;
  while (k < n - 1 && t >= knots[k + 1]) ++k;
  std::vector<Homogeneous> d(ctrl.begin() + (k - degree), ctrl.begin() + k + 1);
  for (int r = 1; r <= degree; ++r) {
    for (int j = degree; j >= r; --j) {
      const int i = j + k - degree;
      const double den = knots[i + degree - r + 1] - knots[i];
      const double a = den > 0.0 ? (t - knots[i]) / den : 0.0;
      for (int c = 0; c < 4; ++c) d[j][c] = (1.0 - a) * d[j - 1][c] + a * d[j][c];
    }
  }
  return d[degree];
}

struct Nurbs {
  int degree;
  std::vector<Homogeneous> ctrl;  // (w x, w y, w z, w)
  std::vector<double> knots;
  std::vector<Homogeneous> derivCtrl;
  std::vector<double> derivKnots;

  AcGePoint3d point(double t) const {
    const Homogeneous a = deBoor(degree, ctrl, knots, t);
    return AcGePoint3d(a[0] / a[3], a[1] / a[3], a[2] / a[3]);
  }
  // C' = (A' - w' C) / w for the homogeneous curve A = (w C, w).
  AcGeVector3d deriv(double t) const {
    const Homogeneous a = deBoor(degree, ctrl, knots, t);
    const Homogeneous da = deBoor(degree - 1, derivCtrl, derivKnots, t);
    const AcGeVector3d c(a[0] / a[3], a[1] / a[3], a[2] / a[3]);
    return (AcGeVector3d(da[0], da[1], da[2]) - c * da[3]) / a[3];
  }
};

Nurbs makeNurbs(int degree, const std::vector<AcGePoint3d>& points, const std::vector<double>& knots,
                const std::vector<double>& weights) {
  Nurbs n{degree, {}, knots, {}, {}};
  for (size_t i = 0; i < points.size(); ++i) {
    const double w = weights.empty() ? 1.0 : weights[i];
    n.ctrl.push_back({points[i].x * w, points[i].y * w, points[i].z * w, w});
  }
  // The derivative is a B-spline of one degree less over the inner knots.
  n.derivKnots.assign(knots.begin() + 1, knots.end() - 1);
  for (size_t i = 0; i + 1 < n.ctrl.size(); ++i) {
    const double den = knots[i + degree + 1] - knots[i + 1];
    Homogeneous q{};
    for (int c = 0; c < 4; ++c) q[c] = den > 0.0 ? degree * (n.ctrl[i + 1][c] - n.ctrl[i][c]) / den : 0.0;
    n.derivCtrl.push_back(q);
  }
  return n;
}

bool validNurbs(int degree, const std::vector<AcGePoint3d>& ctrl, const std::vector<double>& knots,
                const std::vector<double>& weights, bool rational) {
  if (degree < 1 || degree > kMaxDegree || ctrl.size() < static_cast<size_t>(degree) + 1) return false;
  if (knots.size() != ctrl.size() + degree + 1) return false;
  for (size_t i = 0; i < knots.size(); ++i)
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1])) return false;
  if (!(knots[ctrl.size()] > knots[degree])) return false;
  for (const AcGePoint3d& p : ctrl)
    if (!finiteSplineValue(p)) return false;
  if (rational && weights.size() != ctrl.size()) return false;
  if (!rational && !weights.empty()) return false;
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) return false;
  return true;
}

std::vector<AcGePoint3d> toVector(const AcGePoint3dArray& a) {
  std::vector<AcGePoint3d> v;
  for (int i = 0; i < a.length(); ++i) v.push_back(a[i]);
  return v;
}
std::vector<double> toVector(const AcGeDoubleArray& a) {
  std::vector<double> v;
  for (int i = 0; i < a.length(); ++i) v.push_back(a[i]);
  return v;
}

// The fit points without immediate repeats.
std::vector<AcGePoint3d> distinctFit(const std::vector<AcGePoint3d>& fit) {
  std::vector<AcGePoint3d> pts;
  for (const AcGePoint3d& p : fit)
    if (pts.empty() || !pts.back().isEqualTo(p)) pts.push_back(p);
  return pts;
}

// The direction of a curve through the points at its first (or last) point, from the turns of the
// chords near it: the chord there and the next one weighed by how much the chords beyond them turn,
// with chords made up past the end that go on as the last ones do (Akima's five-point rule).
AcGeVector3d endDirection(const std::vector<AcGePoint3d>& pts, bool start) {
  const size_t n = pts.size();
  auto chord = [&](size_t k) { return start ? pts[k + 1] - pts[k] : pts[n - 1 - k] - pts[n - 2 - k]; };
  if (n < 3) return chord(0).normal();
  // From the end inwards: q1 the end's chord, q2 the next; q0 and q_1 made up beyond the end.
  const AcGeVector3d q1 = chord(0), q2 = chord(1), q0 = 2.0 * q1 - q2, qm = 2.0 * q0 - q1;
  const double beyond = qm.crossProduct(q0).length(), inner = q1.crossProduct(q2).length();
  const double a = beyond + inner > 0 ? beyond / (beyond + inner) : 0.5;
  const AcGeVector3d d = (1.0 - a) * q0 + a * q1;
  return d.isZeroLength() ? q1.normal() : d.normal();
}

// The slopes at the inner points of the cubic through the points at the parameters `u` whose second
// derivative is continuous at every one, the slopes at the ends as given: the tridiagonal system
//   h[i] m[i-1] + 2 (h[i-1] + h[i]) m[i] + h[i-1] m[i+1] = 3 (h[i] d[i-1] + h[i-1] d[i]),
// h the parameter's steps and d the chords over them, solved by elimination.
void innerSlopes(const std::vector<AcGePoint3d>& pts, const std::vector<double>& u, std::vector<AcGeVector3d>& m) {
  const size_t n = pts.size();
  if (n < 3) return;
  std::vector<double> diag(n), upper(n);
  std::vector<AcGeVector3d> rhs(n);
  for (size_t i = 1; i + 1 < n; ++i) {
    const double h0 = u[i] - u[i - 1], h1 = u[i + 1] - u[i];
    const AcGeVector3d d0 = (pts[i] - pts[i - 1]) / h0, d1 = (pts[i + 1] - pts[i]) / h1;
    double lower = h1;
    diag[i] = 2.0 * (h0 + h1);
    upper[i] = h0;
    rhs[i] = 3.0 * (h1 * d0 + h0 * d1);
    if (i == 1) rhs[i] -= lower * m[0];
    else {
      const double f = lower / diag[i - 1];
      diag[i] -= f * upper[i - 1];
      rhs[i] -= f * rhs[i - 1];
    }
    if (i + 2 == n) rhs[i] -= upper[i] * m[n - 1];
  }
  for (size_t i = n - 2; i >= 1; --i) {
    m[i] = (i + 2 == n ? rhs[i] : rhs[i] - upper[i] * m[i + 1]) / diag[i];
    if (i == 1) break;
  }
}

}  // namespace

AcDbSpline::AcDbSpline() = default;

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int order, double fitTolerance) {
  setFitData(fitPoints, order, fitTolerance, AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0));
}

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                       const AcGeVector3d& endTangent, int order, double fitTolerance) {
  setFitData(fitPoints, order, fitTolerance, startTangent, endTangent);
}

AcDbSpline::AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
                       const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                       const AcGeDoubleArray& weights, double controlPtTol, double knotTol) {
  setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
}

Acad::ErrorStatus AcDbSpline::setNurbsData(int degree, Adesk::Boolean rational, Adesk::Boolean closed,
                                           Adesk::Boolean periodic, const AcGePoint3dArray& controlPoints,
                                           const AcGeDoubleArray& knots, const AcGeDoubleArray& weights, double,
                                           double) {
  std::vector<AcGePoint3d> ctrl = toVector(controlPoints);
  std::vector<double> kn = toVector(knots), w = rational ? toVector(weights) : std::vector<double>();
  if (!validNurbs(degree, ctrl, kn, w, rational)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDegree = Adesk::Int16(degree);
  mRational = rational;
  mClosedFlag = closed;
  mPeriodic = periodic;
  mControl = std::move(ctrl);
  mKnots = std::move(kn);
  mWeights = std::move(w);
  mFit.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getNurbsData(int& degree, Adesk::Boolean& rational, Adesk::Boolean& closed,
                                           Adesk::Boolean& periodic, AcGePoint3dArray& controlPoints,
                                           AcGeDoubleArray& knots, AcGeDoubleArray& weights, double& controlPtTol,
                                           double& knotTol) const {
  assertReadEnabled();
  degree = mDegree;
  rational = mRational;
  closed = isClosed();
  periodic = mPeriodic;
  controlPoints.setLogicalLength(0);
  knots.setLogicalLength(0);
  weights.setLogicalLength(0);
  for (const AcGePoint3d& p : mControl) controlPoints.append(p);
  for (double k : mKnots) knots.append(k);
  for (double w : mWeights) weights.append(w);
  controlPtTol = knotTol = AcGeContext::gTol.equalPoint();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                         const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
  std::vector<AcGePoint3d> fit = toVector(fitPoints);
  if (degree != kFitOrder || distinctFit(fit).size() < 2 || !std::isfinite(fitTolerance) || fitTolerance < 0.0 ||
      !finiteSplineValue(startTangent) || !finiteSplineValue(endTangent))
    return Acad::eInvalidInput;
  for (const AcGePoint3d& p : fit)
    if (!finiteSplineValue(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFit = std::move(fit);
  mFitTolerance = fitTolerance;
  mStartTangent = startTangent;
  mEndTangent = endTangent;
  buildFromFit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                         Adesk::Boolean& tangentsExist, AcGeVector3d& startTangent,
                                         AcGeVector3d& endTangent) const {
  assertReadEnabled();
  if (mFit.empty()) return Acad::eNotApplicable;
  fitPoints.setLogicalLength(0);
  for (const AcGePoint3d& p : mFit) fitPoints.append(p);
  degree = kFitOrder;
  fitTolerance = mFitTolerance;
  tangentsExist = !mStartTangent.isZeroLength() || !mEndTangent.isZeroLength();
  startTangent = mStartTangent;
  endTangent = mEndTangent;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::purgeFitData() {
  assertWriteEnabled();
  mFit.clear();
  return Acad::eOk;
}

// One cubic Bezier piece per chord: ends at the fit points, inner control points a third of the chord
// parameter along the slopes. Interior knots are triple; the slopes make the pieces meet with equal
// first and second derivatives.
bool AcDbSpline::controlPointsFromFit() const {
  if (mFit.empty()) return false;
  // Laid again from what laying takes: the fit points and the tangents at the ends.
  AcDbSpline laid;
  laid.mFit = mFit;
  laid.mStartTangent = mStartTangent;
  laid.mEndTangent = mEndTangent;
  laid.buildFromFit();
  return laid.mControl == mControl && laid.mKnots == mKnots && laid.mWeights == mWeights;
}

void AcDbSpline::buildFromFit() {
  const std::vector<AcGePoint3d> pts = distinctFit(mFit);
  const size_t n = pts.size();
  std::vector<double> u(n, 0.0);
  for (size_t i = 1; i < n; ++i) u[i] = u[i - 1] + pts[i].distanceTo(pts[i - 1]);
  const bool closes = n > 2 && pts.front().isEqualTo(pts.back());
  std::vector<AcGeVector3d> tan(n);
  if (closes) {
    tan[0] = tan[n - 1] = (pts[1] - pts[n - 2]) / (u[1] - u[0] + u[n - 1] - u[n - 2]);
  } else {
    // A chord-length parameter runs at unit speed: the tangents at the ends count by direction only,
    // those a file does not give taken from the turn of the points near the end.
    tan[0] = endDirection(pts, true);
    tan[n - 1] = endDirection(pts, false);
    if (!mStartTangent.isZeroLength()) tan[0] = mStartTangent.normal();
    if (!mEndTangent.isZeroLength()) tan[n - 1] = mEndTangent.normal();
  }
  innerSlopes(pts, u, tan);
  mDegree = 3;
  mRational = false;
  mPeriodic = false;
  mClosedFlag = closes;
  mWeights.clear();
  mControl.clear();
  mKnots.assign(4, u[0]);
  mControl.push_back(pts[0]);
  for (size_t i = 0; i + 1 < n; ++i) {
    const double h = u[i + 1] - u[i];
    mControl.push_back(pts[i] + tan[i] * (h / 3.0));
    mControl.push_back(pts[i + 1] - tan[i + 1] * (h / 3.0));
    mControl.push_back(pts[i + 1]);
    const int mult = i + 2 == n ? 4 : 3;
    for (int k = 0; k < mult; ++k) mKnots.push_back(u[i + 1]);
  }
}

int AcDbSpline::degree() const {
  assertReadEnabled();
  return mDegree;
}
Adesk::Boolean AcDbSpline::isRational() const {
  assertReadEnabled();
  return mRational;
}
Adesk::Boolean AcDbSpline::hasFitData() const {
  assertReadEnabled();
  return !mFit.empty();
}
int AcDbSpline::numFitPoints() const {
  assertReadEnabled();
  return static_cast<int>(mFit.size());
}
double AcDbSpline::fitTolerance() const {
  assertReadEnabled();
  return mFitTolerance;
}
int AcDbSpline::numControlPoints() const {
  assertReadEnabled();
  return static_cast<int>(mControl.size());
}
int AcDbSpline::numKnots() const {
  assertReadEnabled();
  return static_cast<int>(mKnots.size());
}
bool AcDbSpline::isNull() const {
  assertReadEnabled();
  return mControl.empty();
}
double AcDbSpline::weightAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= numControlPoints()) return -1.0;
  return mWeights.empty() ? 1.0 : mWeights[index];
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= numFitPoints()) return Acad::eInvalidIndex;
  point = mFit[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFitPointAt(int index, const AcGePoint3d& point) {
  if (index < 0 || index >= numFitPoints() || !finiteSplineValue(point)) return Acad::eInvalidIndex;
  std::vector<AcGePoint3d> fit = mFit;
  fit[index] = point;
  if (distinctFit(fit).size() < 2) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFit = std::move(fit);
  buildFromFit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::insertFitPointAt(int index, const AcGePoint3d& point) {
  if (index < 0 || index > numFitPoints() || mFit.empty() || !finiteSplineValue(point)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mFit.insert(mFit.begin() + index, point);
  buildFromFit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::removeFitPointAt(int index) {
  if (index < 0 || index >= numFitPoints()) return Acad::eInvalidIndex;
  std::vector<AcGePoint3d> fit = mFit;
  fit.erase(fit.begin() + index);
  if (distinctFit(fit).size() < 2) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFit = std::move(fit);
  buildFromFit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= numControlPoints()) return Acad::eInvalidIndex;
  point = mControl[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setControlPointAt(int index, const AcGePoint3d& point) {
  if (index < 0 || index >= numControlPoints() || !finiteSplineValue(point)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  mControl[index] = point;
  mFit.clear();
  return Acad::eOk;
}

bool AcDbSpline::getSmooth(RvDbSmoothCurve& smooth) const {
  if (mControl.empty()) return false;
  auto nurbs = std::make_shared<Nurbs>(makeNurbs(mDegree, mControl, mKnots, mWeights));
  smooth.point = [nurbs](double t) { return nurbs->point(t); };
  smooth.deriv = [nurbs](double t) { return nurbs->deriv(t); };
  smooth.breaks.clear();
  for (size_t i = mDegree; i <= mControl.size(); ++i)
    if (smooth.breaks.empty() || mKnots[i] > smooth.breaks.back()) smooth.breaks.push_back(mKnots[i]);
  return true;
}

bool AcDbSpline::getPath(RvDbCurvePath& path) const {
  RvDbSmoothCurve smooth;
  if (!getSmooth(smooth)) return false;
  smooth.chordPath(path, kChordsPerSpan);
  return true;
}

Adesk::Boolean AcDbSpline::isClosed() const {
  assertReadEnabled();
  if (mControl.empty()) return false;
  return mControl.front().isEqualTo(mControl.back()) && mKnots[mDegree] == mKnots.front() &&
         mKnots[mControl.size()] == mKnots.back();
}

AcGeVector3d AcDbSpline::planeNormal() const {
  // Newell's normal of the control polygon: zero for a spline along a line.
  AcGeVector3d n(0, 0, 0);
  for (size_t i = 0; i < mControl.size(); ++i) {
    const AcGePoint3d& a = mControl[i];
    const AcGePoint3d& b = mControl[(i + 1) % mControl.size()];
    n += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  return n;
}

Adesk::Boolean AcDbSpline::isPlanar() const {
  assertReadEnabled();
  const AcGeVector3d n = planeNormal();
  if (n.isZeroLength()) return true;
  const AcGePlane plane(mControl.front(), n.normal());
  for (const AcGePoint3d& p : mControl)
    if (std::fabs(plane.signedDistanceTo(p)) > 1e-9 * (1.0 + p.asVector().length())) return false;
  return true;
}

Acad::ErrorStatus AcDbSpline::getArea(double& area) const {
  assertReadEnabled();
  RvDbCurvePath path;
  if (!getPath(path)) return Acad::eNotApplicable;
  const AcGeVector3d n = planeNormal();
  const AcGeVector3d unit = n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
  AcGeVector3d sum(0, 0, 0);
  for (const auto& pc : path.pieces) sum += pc.p0.asVector().crossProduct(pc.p1.asVector());
  area = std::fabs(0.5 * sum.dotProduct(unit));
  return Acad::eOk;
}

// Moving along a direction onto a plane is affine: the moved control points give the moved spline.
AcDbCurve* AcDbSpline::projected(const AcGePlane& plane, const AcGeVector3d& dir) const {
  if (mControl.empty()) return nullptr;
  auto* s = new AcDbSpline();
  s->setPropertiesFrom(this);
  s->mDegree = mDegree;
  s->mRational = mRational;
  s->mClosedFlag = mClosedFlag;
  s->mKnots = mKnots;
  s->mWeights = mWeights;
  for (const AcGePoint3d& p : mControl) s->mControl.push_back(p.project(plane, dir));
  return s;
}

Acad::ErrorStatus AcDbSpline::offsetCurves(double dist, AcDbVoidPtrArray& out) const {
  RvDbSmoothCurve smooth;
  if (!getSmooth(smooth)) return Acad::eDegenerateGeometry;
  const AcGeVector3d n = planeNormal();
  if (!isPlanar()) return Acad::eInvalidInput;
  AcDbSpline* spline =
      rvdbOffsetSpline(smooth, n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal(), dist, isClosed(), kChordsPerSpan);
  if (spline == nullptr) return Acad::eDegenerateGeometry;
  spline->setPropertiesFrom(this);
  out.append(spline);
  return Acad::eOk;
}

AcDbSpline* rvdbOffsetSpline(const RvDbSmoothCurve& curve, const AcGeVector3d& normal, double dist, bool closed,
                             int perSpan) {
  AcGePoint3dArray pts;
  for (size_t i = 0; i + 1 < curve.breaks.size(); ++i) {
    const double h = (curve.breaks[i + 1] - curve.breaks[i]) / perSpan;
    for (int k = 0; k < perSpan; ++k) {
      const double t = curve.breaks[i] + k * h;
      const AcGeVector3d side = curve.deriv(t).crossProduct(normal);
      if (side.isZeroLength()) continue;
      pts.append(curve.point(t) + side.normal() * dist);
    }
  }
  const double tEnd = curve.endParam();
  if (closed && !pts.isEmpty()) {
    pts.append(pts[0]);
  } else {
    const AcGeVector3d side = curve.deriv(tEnd).crossProduct(normal);
    if (!side.isZeroLength()) pts.append(curve.point(tEnd) + side.normal() * dist);
  }
  auto* s = new AcDbSpline();
  if (s->setFitData(pts, kFitOrder, 0.0, AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0)) != Acad::eOk) {
    delete s;
    return nullptr;
  }
  return s;
}

// Drawn to the deviation the drawing asks (the picture's), not by the chords of the curve protocol.
Adesk::Boolean AcDbSpline::subWorldDraw(AcGiWorldDraw* mode) {
  RvDbSmoothCurve smooth;
  if (!getSmooth(smooth)) return true;
  RvDbCurvePath path;
  smooth.chordPathWithin(path, mode->deviation(kAcGiMaxDevForCurve, mControl.front()), kDrawnChordsPerSpan);
  rvdbDrawPath(mode, path);
  return true;
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : mControl) p.transformBy(xform);
  for (AcGePoint3d& p : mFit) p.transformBy(xform);
  mStartTangent.transformBy(xform);
  mEndTangent.transformBy(xform);
  return Acad::eOk;
}

void AcDbSpline::subList() const {
  AcDbEntity::subList();
  rvdbListValue(u"degree", mDegree);
  rvdbListValue(u"control points", static_cast<double>(mControl.size()));
  rvdbListValue(u"fit points", static_cast<double>(mFit.size()));
}

namespace {

void writePoints(AcDbDwgFiler* f, const std::vector<AcGePoint3d>& pts) {
  f->writeUInt32(static_cast<Adesk::UInt32>(pts.size()));
  for (const AcGePoint3d& p : pts) f->writePoint3d(p);
}
void writeDoubles(AcDbDwgFiler* f, const std::vector<double>& values) {
  f->writeUInt32(static_cast<Adesk::UInt32>(values.size()));
  for (double v : values) f->writeDouble(v);
}
// Reads a count and that many items; false on a filer error or a count beyond the limit.
template <class T, class Read>
bool readList(AcDbDwgFiler* f, std::vector<T>& out, Read read) {
  Adesk::UInt32 n = 0;
  if (f->readUInt32(&n) != Acad::eOk || n > kSplineMaxCount) return false;
  out.clear();
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    T v{};
    if (read(&v) != Acad::eOk) return false;
    out.push_back(v);
  }
  return true;
}

}  // namespace

Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(mDxfFlags < 0 ? kSplineVersion : kSplineDxfFlagsVersion);
  f->writeInt16(mDegree);
  f->writeBool(mRational);
  f->writeBool(mClosedFlag);
  f->writeBool(mPeriodic);
  writePoints(f, mControl);
  writeDoubles(f, mKnots);
  writeDoubles(f, mWeights);
  writePoints(f, mFit);
  f->writeDouble(mFitTolerance);
  f->writeVector3d(mStartTangent);
  f->writeVector3d(mEndTangent);
  if (mDxfFlags >= 0) {
    f->writeInt16(mDxfFlags);
    f->writeBool(mDxfFitTolerance);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kSplineDxfFlagsVersion) return Acad::eMakeMeProxy;
  Adesk::Int16 degree = 0;
  bool rational = false, closed = false, periodic = false;
  std::vector<AcGePoint3d> ctrl, fit;
  std::vector<double> knots, weights;
  double fitTol = 0.0;
  AcGeVector3d t0, t1;
  f->readInt16(&degree);
  f->readBool(&rational);
  f->readBool(&closed);
  f->readBool(&periodic);
  auto readPoint = [f](AcGePoint3d* p) { return f->readPoint3d(p); };
  auto readDouble = [f](double* d) { return f->readDouble(d); };
  if (f->filerStatus() != Acad::eOk || !readList(f, ctrl, readPoint) || !readList(f, knots, readDouble) ||
      !readList(f, weights, readDouble) || !readList(f, fit, readPoint))
    return f->filerStatus() != Acad::eOk ? f->filerStatus() : Acad::eFilerError;
  f->readDouble(&fitTol);
  f->readVector3d(&t0);
  f->readVector3d(&t1);
  Adesk::Int16 dxfFlags = -1;
  bool dxfFitTolerance = false;
  if (v >= kSplineDxfFlagsVersion) {
    f->readInt16(&dxfFlags);
    f->readBool(&dxfFitTolerance);
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (v >= kSplineDxfFlagsVersion && dxfFlags < 0) return Acad::eFilerError;  // filed only when it has them
  const bool empty = ctrl.empty() && knots.empty() && weights.empty() && fit.empty();
  if (!empty && !validNurbs(degree, ctrl, knots, weights, rational)) return Acad::eFilerError;
  for (const AcGePoint3d& p : fit)
    if (!finiteSplineValue(p)) return Acad::eFilerError;
  if (!std::isfinite(fitTol) || !finiteSplineValue(t0) || !finiteSplineValue(t1)) return Acad::eFilerError;
  mDegree = degree;
  mRational = rational;
  mClosedFlag = closed;
  mPeriodic = periodic;
  mControl = std::move(ctrl);
  mKnots = std::move(knots);
  mWeights = std::move(weights);
  mFit = std::move(fit);
  mFitTolerance = fitTol;
  mStartTangent = t0;
  mEndTangent = t1;
  mDxfFlags = dxfFlags;
  mDxfFitTolerance = dxfFitTolerance;
  return Acad::eOk;
}

AcDbSpline* rvdbSplineOfFrame(const AcGePoint3dArray& frame, int degree, bool closed) {
  AcGePoint3dArray control(frame);
  if (closed && control.length() > 0) control.append(control[0]);
  const int n = control.length();
  if (degree < 1 || n < degree + 1) return nullptr;
  // Clamped uniform knots: degree + 1 equal knots at each end, whole steps between.
  AcGeDoubleArray knots;
  for (int i = 0; i <= degree; ++i) knots.append(0.0);
  for (int i = 1; i < n - degree; ++i) knots.append(double(i));
  for (int i = 0; i <= degree; ++i) knots.append(double(n - degree));
  auto* spline = new AcDbSpline();
  if (spline->setNurbsData(degree, false, closed, false, control, knots, AcGeDoubleArray()) != Acad::eOk) {
    delete spline;
    return nullptr;
  }
  return spline;
}
