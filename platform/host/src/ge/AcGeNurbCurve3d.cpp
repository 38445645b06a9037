// NURBS curves: evaluation by the B-spline basis and its derivatives, cubic interpolation of fit points,
// the rational quadratic form of elliptical arcs, and degree elevation by collocation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geCurveImpl.h"
#include "geQuadrature.h"
#include "geell3d.h"
#include "gelnsg3d.h"
#include "genurb3d.h"

namespace rvnurbs {

// Homogeneous control point (w P, w).
struct HPoint {
  // Homogeneous coordinates turn a rational curve into plain sums: curve points, derivatives and
  // the solve in respace treat all four numbers alike, and the division by w comes last.
  double v[4] = {0, 0, 0, 0};
};

// The index s of the knot span [U_s, U_s+1) holding t, within [p, n]; parameters outside the domain
// take the first or last span (the curve extends by its end pieces).
int findSpan(const AcGeKnotVector& U, int p, int n, double t) {
  // At or past the domain's end the search starts from span n and steps back over empty spans, so
  // basisDerivs gets a span of positive length. With degree 2 and knots 0 0 0 1 1 1, t = 1 gives
  // span 2, that is [0, 1].
  if (t >= U[n + 1]) {
    int s = n;
    while (s > p && U[s] >= U[n + 1]) --s;
    return s;
  }
  if (t <= U[p]) {
    int s = p;
    while (s < n && U[s + 1] <= U[p]) ++s;
    return s;
  }
  // Bisection keeps U[lo] <= t < U[hi]. On a repeated knot it ends at the last copy: for degree 2
  // and knots 0 0 0 1 1 2 2 2, t = 1 moves lo from 2 to 3 to 4, and span 4 is [1, 2).
  int lo = p, hi = n + 1;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (t < U[mid]) hi = mid;
    else lo = mid;
  }
  return lo;
}

// The zeroed working rows of one evaluation of the basis: on the stack for the degrees drawings use, on the
// heap beyond them. The basis is evaluated for every point of a curve drawn or sampled, and a heap block for
// each row costs more than the arithmetic.
class BasisScratch {
public:
  // The count must cover the sum of all later take() calls, since take() does no bounds check. The
  // heap vector stays empty while the rows fit on the stack.
  explicit BasisScratch(size_t count) : mHeap(count > kOnStack ? count : 0, 0.0) {
    mData = count > kOnStack ? mHeap.data() : mOnStack;
    std::fill(mData, mData + std::min(count, kOnStack), 0.0);
  }
  // mData may point into the object's own array, so a copied pointer would refer to the source
  // object's storage.
  BasisScratch(const BasisScratch&) = delete;
  BasisScratch& operator=(const BasisScratch&) = delete;
  double* take(size_t count) {
    double* row = mData + mTaken;
    mTaken += count;
    return row;
  }

private:
  // basisDerivs asks for (p + 1)(p + 5) doubles: degree 8 needs 9 * 13 = 117 and fits, degree 9
  // needs 10 * 14 = 140 and goes to the heap.
  static constexpr size_t kOnStack = 128;  // rows of a basis up to degree 8
  double mOnStack[kOnStack];
  std::vector<double> mHeap;
  double* mData = nullptr;
  size_t mTaken = 0;
};

// Rows of `width` doubles one after another, indexed as a table.
struct BasisRows {
  double* data;
  size_t width;
  double* operator[](size_t row) const { return data + row * width; }
};

// The p + 1 basis functions that do not vanish on span s at t, and their derivatives up to `derivs`
// (at most 2): ders[k][j] is the k-th derivative of N_{s-p+j}.
void basisDerivs(const AcGeKnotVector& U, int p, int s, double t, int derivs, std::vector<double> ders[3]) {
  const size_t width = static_cast<size_t>(p) + 1;
  // Two rows for left and right, width rows for ndu and two rows for a add up to width * (width +
  // 4). A further row taken below must be added here.
  BasisScratch scratch(width * (width + 4));
  double* left = scratch.take(width);
  double* right = scratch.take(width);
  const BasisRows ndu{scratch.take(width * width), width};
  ndu[0][0] = 1.0;
  // Each pass raises the degree by one. Column j of ndu, down to the diagonal, receives the
  // functions of degree j; the part below the diagonal keeps the knot differences, which the
  // derivative loop divides by. With knots 0 0 1 1, p = 1, s = 1 and t = 0.25, left[1] is 0.25 and
  // right[1] is 0.75, so the functions come out as 0.75 and 0.25.
  for (int j = 1; j <= p; ++j) {
    left[j] = t - U[s + 1 - j];
    right[j] = U[s + j] - t;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      // The parameter cancels in this sum, leaving U[s + r + 1] - U[s + 1 - j + r]. A zero
      // difference makes the quotient 0 by the usual B-spline convention for 0/0.
      ndu[j][r] = right[r + 1] + left[j - r];
      const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  // Zero filling matters for orders above the degree: the loops below stop at k = p, so the second
  // derivative of a degree 1 curve stays 0.
  for (int k = 0; k <= derivs; ++k) ders[k].assign(p + 1, 0.0);
  for (int j = 0; j <= p; ++j) ders[0][j] = ndu[j][p];
  const BasisRows a{scratch.take(2 * width), width};
  // For function r, the k-th derivative is a combination of the functions of degree p - k. The two
  // rows of a hold the coefficients for the previous order (s1) and the current one (s2), and swap
  // roles after each order.
  for (int r = 0; r <= p; ++r) {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= derivs && k <= p; ++k) {
      double d = 0.0;
      const int rk = r - k, pk = p - k;
      if (r >= k) {
        a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
        d = a[s2][0] * ndu[rk][pk];
      }
      // These limits keep rk + j within 0 and pk, the functions that exist at degree p - k. The
      // first and last coefficients have a single predecessor and are handled outside the loop.
      const int j1 = rk >= -1 ? 1 : -rk;
      const int j2 = r - 1 <= pk ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
        d += a[s2][k] * ndu[r][pk];
      }
      ders[k][r] = d;
      std::swap(s1, s2);
    }
  }
  // The loop above leaves out the factor p!/(p - k)!. For a cubic this multiplies first
  // derivatives by 3 and second derivatives by 3 * 2 = 6.
  double factor = p;
  for (int k = 1; k <= derivs && k <= p; ++k) {
    for (int j = 0; j <= p; ++j) ders[k][j] *= factor;
    factor *= p - k;
  }
}

// Solves the tridiagonal system sub[i] x[i-1] + diag[i] x[i] + sup[i] x[i+1] = rhs[i] (Thomas algorithm;
// the systems here are diagonally dominant). rhs becomes the solution.
void solveTridiagonal(const std::vector<double>& sub, const std::vector<double>& diag, const std::vector<double>& sup,
                      std::vector<AcGeVector3d>& rhs) {
  // The forward pass leaves the scaled upper diagonal in c and the reduced right side in rhs; the
  // backward pass then substitutes. Neither sub[0] nor sup[n - 1] is read, which lets
  // solveCyclic's caller keep the corner entries there.
  const size_t n = diag.size();
  if (n == 0) return;
  std::vector<double> c(n, 0.0);
  double denom = diag[0];
  c[0] = n > 1 ? sup[0] / denom : 0.0;
  rhs[0] = rhs[0] / denom;
  for (size_t i = 1; i < n; ++i) {
    denom = diag[i] - sub[i] * c[i - 1];
    c[i] = i + 1 < n ? sup[i] / denom : 0.0;
    rhs[i] = (rhs[i] - rhs[i - 1] * sub[i]) / denom;
  }
  // The decrement inside the condition makes i run from n - 2 down to 0 without wrapping the
  // unsigned index; with n = 1 the body does not run.
  for (size_t i = n - 1; i-- > 0;) rhs[i] -= rhs[i + 1] * c[i];
}

// The same with the two corner entries of a cyclic system: topRight (row 0, last column) and bottomLeft
// (last row, column 0), by the Sherman-Morrison correction.
void solveCyclic(const std::vector<double>& sub, const std::vector<double>& diag, const std::vector<double>& sup,
                 double topRight, double bottomLeft, std::vector<AcGeVector3d>& rhs) {
  // The cyclic matrix is split into a tridiagonal one plus the product of a column (gamma, 0, ...,
  // bottomLeft) and a row (1, 0, ..., topRight / gamma). Both ends of the diagonal are adjusted
  // for that product. At least three rows are needed, as with fewer the corners would fall on the
  // ordinary off-diagonals.
  const size_t n = diag.size();
  // Taking -diag[0] turns the first pivot into 2 * diag[0], so the subtraction cannot cancel it.
  const double gamma = -diag[0];
  std::vector<double> bb = diag;
  bb[0] = diag[0] - gamma;
  bb[n - 1] = diag[n - 1] - bottomLeft * topRight / gamma;
  solveTridiagonal(sub, bb, sup, rhs);
  std::vector<AcGeVector3d> z(n, AcGeVector3d(0, 0, 0));
  // The correction column is a scalar vector, so it travels in the x component to reuse the vector
  // solver; y and z stay 0.
  z[0] = AcGeVector3d(gamma, 0, 0);
  z[n - 1] = AcGeVector3d(bottomLeft, 0, 0);
  solveTridiagonal(sub, bb, sup, z);
  for (size_t k = 0; k < 3; ++k) {
    const double fact = (rhs[0][k] + topRight * rhs[n - 1][k] / gamma) / (1.0 + z[0].x + topRight * z[n - 1].x / gamma);
    for (size_t i = 0; i < n; ++i) rhs[i][k] -= fact * z[i].x;
  }
}

// Whether the knot vector repeats its first and last domain knots p + 1 times.
bool isClamped(const AcGeKnotVector& U, int p) {
  // The comparison is exact, without the knot tolerance: ends that differ by rounding count as
  // unclamped, and makeClosed then rebuilds the knots through respace.
  const int m = U.length();
  for (int i = 1; i <= p; ++i)
    if (U[i] != U[0] || U[m - 1 - i] != U[m - 1]) return false;
  return true;
}

}  // namespace rvnurbs

using rvnurbs::HPoint;

// A null source gives an empty vector. Order and finiteness are not checked here; setDefinition
// does that when a curve takes the knots.
AcGeKnotVector::AcGeKnotVector(int size, const double source[], double tol) : mTol(tol) {
  for (int i = 0; i < size && source != nullptr; ++i) mKnots.append(source[i]);
}

int AcGeKnotVector::multiplicityAt(int i) const {
  if (!mKnots.isValid(i)) return 0;
  int m = 0;
  // Counts over the whole vector and includes knot i itself, so a valid index yields at least 1
  // for a tolerance of 0 or more.
  for (int k = 0; k < mKnots.length(); ++k)
    if (std::fabs(mKnots[k] - mKnots[i]) <= mTol) ++m;
  return m;
}

void AcGeKnotVector::getDistinctKnots(AcGeDoubleArray& knots) const {
  knots.removeAll();
  // Each knot is compared with the last one kept, not with its neighbour. With tolerance 0.1,
  // knots 0, 0.08, 0.16 give 0 and 0.16.
  for (int k = 0; k < mKnots.length(); ++k)
    if (knots.isEmpty() || std::fabs(mKnots[k] - knots.last()) > mTol) knots.append(mKnots[k]);
}

double AcGeSplineEnt3d::startParam() const { return rvge::intervalOf(*this).lowerBound(); }
double AcGeSplineEnt3d::endParam() const { return rvge::intervalOf(*this).upperBound(); }

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                 bool isPeriodic) {
  // A definition that setDefinition rejects leaves the curve without control points; the
  // constructor reports nothing else.
  setDefinition(degree, knots, controlPoints, nullptr, isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                 const AcGeDoubleArray& weights, bool isPeriodic) {
  setDefinition(degree, knots, controlPoints, &weights, isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                                 const AcGeVector3d& endTangent, bool startTangentDefined, bool endTangentDefined,
                                 const AcGeTol& fitTolerance)
    : mFitTol(fitTolerance) {
  // A zero vector has no direction to normalise, so it counts as no tangent and that end takes the
  // natural condition in fitThrough.
  const bool useStart = startTangentDefined && !startTangent.isZeroLength();
  const bool useEnd = endTangentDefined && !endTangent.isZeroLength();
  fitThrough(fitPoints, useStart ? &startTangent : nullptr, useEnd ? &endTangent : nullptr, false);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance)
    : mFitTol(fitTolerance) {
  // More than three points means at least three besides the repeated last one, the fewest the
  // cyclic system in fitThrough accepts.
  const bool returns = fitPoints.length() > 3 && fitPoints.first().isEqualTo(fitPoints.last(), fitTolerance);
  fitThrough(fitPoints, nullptr, nullptr, returns);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGeEllipArc3d& e, int numSpans) {
  // Each piece is the image of a circular piece: its middle control point is where the end tangents meet,
  // with weight cos(half the piece's angle), which must stay above 0.
  const double a = e.startAng(), b = e.endAng();
  // The small slack keeps rounding from adding a piece when the sweep is a whole number of quarter
  // turns: a half turn gives 2 pieces, not 3.
  const int quarterTurns = std::max(1, static_cast<int>(std::ceil((b - a) / (0.5 * AcGe::kPi) - 1e-12)));
  // Each piece must sweep less than half a turn for its weight to stay positive. A full ellipse
  // needs floor(2) + 1 = 3 pieces, with weight cos 60° = 0.5; a request for 2 falls back to four
  // quarter pieces with weight about 0.7071.
  const int fewest = static_cast<int>(std::floor((b - a) / AcGe::kPi)) + 1;
  const int pieces = numSpans >= fewest && numSpans <= 1024 ? numSpans : quarterTurns;
  const double half = 0.5 * (b - a) / pieces;
  const double w = std::cos(half);
  AcGeKnotVector knots;
  AcGePoint3dArray points;
  AcGeDoubleArray weights;
  // The start angle appears three times, each joint twice, and the end twice from the loop plus
  // once after it. Two pieces give 8 knots for 5 control points, as degree 2 requires.
  for (int k = 0; k < 3; ++k) knots.append(a);
  points.append(e.evalPoint(a));
  weights.append(1.0);
  for (int i = 0; i < pieces; ++i) {
    // The last piece takes b itself, so rounding cannot leave the final knots out of order. The
    // parameter equals the arc's angle at the joints but need not do so between them.
    const double t0 = a + (b - a) * i / pieces, t1 = i + 1 == pieces ? b : a + (b - a) * (i + 1) / pieces;
    const double mid = 0.5 * (t0 + t1);
    // Dividing by w moves the point outward to where the end tangents cross: for the first quarter
    // of a unit circle, cos 45° / cos 45° puts it at (1, 1).
    points.append(e.center() + e.majorAxis() * (e.majorRadius() * std::cos(mid) / w) +
                  e.minorAxis() * (e.minorRadius() * std::sin(mid) / w));
    weights.append(w);
    points.append(e.evalPoint(t1));
    weights.append(1.0);
    knots.append(t1);
    knots.append(t1);
  }
  knots.append(b);
  setDefinition(2, knots, points, &weights, false);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGeLineSeg3d& lineSeg) {
  const double knots[] = {0.0, 0.0, 1.0, 1.0};
  setDefinition(1, AcGeKnotVector(4, knots), AcGePoint3dArray{lineSeg.startPoint(), lineSeg.endPoint()}, nullptr,
                false);
}

// Every shape built in this code passes through here. The curve's own arrays are cleared before
// the arguments are read, so callers must pass copies and not references to mKnots, mControl or
// mWeights. A rejected definition leaves those arrays empty, and fit points are dropped either
// way.
void AcGeNurbCurve3d::setDefinition(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                    const AcGeDoubleArray* weights, bool periodic) {
  mControl.removeAll();
  mWeights.removeAll();
  mKnots = AcGeKnotVector(knots.tolerance());
  mFit.removeAll();
  const int n = controlPoints.length();
  // A cubic with 4 control points needs exactly 8 knots. The loop below then demands finite,
  // non-decreasing values; equal neighbours are allowed.
  bool valid = degree >= 1 && n >= degree + 1 && knots.length() == n + degree + 1;
  for (int i = 1; valid && i < knots.length(); ++i) valid = std::isfinite(knots[i]) && knots[i] >= knots[i - 1];
  // The domain must have positive length, or findSpan would have no non-empty span to return.
  valid = valid && std::isfinite(knots[0]) && knots[degree] < knots[n];
  const bool rational = weights != nullptr && !weights->isEmpty();
  if (rational) {
    valid = valid && weights->length() == n;
    // Positive weights with non-negative basis functions keep the denominator above 0 inside the
    // domain. The positive test also rejects NaN.
    for (int i = 0; valid && i < n; ++i) valid = std::isfinite((*weights)[i]) && (*weights)[i] > 0.0;
  }
  if (!valid) return;
  mDegree = degree;
  mKnots = knots;
  mControl = controlPoints;
  mRational = rational;
  if (rational) mWeights = *weights;
  mPeriodic = periodic;
}

void AcGeNurbCurve3d::fitThrough(const AcGePoint3dArray& fitPoints, const AcGeVector3d* startTangent,
                                 const AcGeVector3d* endTangent, bool closed) {
  // Consecutive points within tolerance are merged because each chord length becomes a divisor
  // below. Equal points that are not neighbours are kept, so the curve may pass through a place
  // twice.
  std::vector<AcGePoint3d> q;
  for (const AcGePoint3d& p : fitPoints)
    if (q.empty() || !p.isEqualTo(q.back(), mFitTol)) q.push_back(p);
  // The cyclic system treats the first point as the successor of the last, so a repeated closing
  // point would add a chord of almost no length. It is put back when the fit points are stored.
  if (closed && q.size() > 1 && q.back().isEqualTo(q.front(), mFitTol)) q.pop_back();
  if (closed && q.size() < 3) closed = false;
  mFit.removeAll();
  for (const AcGePoint3d& p : q) mFit.append(p);
  if (closed) mFit.append(q.front());
  mTangentsExist = startTangent != nullptr || endTangent != nullptr;
  mStartTangent = startTangent ? *startTangent : AcGeVector3d(0, 0, 0);
  mEndTangent = endTangent ? *endTangent : AcGeVector3d(0, 0, 0);
  const AcGeTol keepTol = mFitTol;
  // setDefinition empties mFit, so the cleaned points are copied now and restored after the
  // definition is in place.
  const AcGePoint3dArray keepFit = mFit;
  const bool keepTangents = mTangentsExist;
  // The empty definition is rejected by setDefinition, which is what clears an earlier shape.
  if (q.empty()) {
    setDefinition(1, AcGeKnotVector(), AcGePoint3dArray(), nullptr, false);
    return;
  }
  // A single point becomes a degree 1 curve whose two control points coincide: it has a valid
  // domain [0, 1] and evaluates to that point throughout.
  if (q.size() == 1) {
    const double knots[] = {0.0, 0.0, 1.0, 1.0};
    setDefinition(1, AcGeKnotVector(4, knots), AcGePoint3dArray{q[0], q[0]}, nullptr, false);
    mFit = keepFit;
    return;
  }
  // Chord-length parameters and the pieces' lengths h.
  const int n = static_cast<int>(closed ? q.size() : q.size() - 1);  // number of pieces
  // The index wraps around, so on a closed curve point(n) is the first point again; on an open
  // curve the indices used stay in range.
  auto point = [&](int i) { return q[static_cast<size_t>(i) % q.size()]; };
  std::vector<double> h(n), t(n + 1, 0.0);
  for (int i = 0; i < n; ++i) {
    h[i] = point(i).distanceTo(point(i + 1));
    // Parameters are running chord lengths: points (0,0), (3,4), (3,10) get t = 0, 5, 11.
    t[i + 1] = t[i] + h[i];
  }
  // First derivatives D at the fit points that make the cubic pieces join with equal second derivatives.
  const int unknowns = closed ? n : n + 1;
  std::vector<double> sub(unknowns, 0.0), diag(unknowns, 0.0), sup(unknowns, 0.0);
  std::vector<AcGeVector3d> d(unknowns, AcGeVector3d(0, 0, 0));
  for (int i = 0; i < unknowns; ++i) {
    const bool inner = closed || (i > 0 && i < n);
    if (inner) {
      // hp is the chord before point i and hi the one after. Each neighbour's derivative is
      // weighted by the opposite chord. With unit chords the row reads D[i-1] + 4 D[i] + D[i+1] =
      // 3 (P[i+1] - P[i-1]).
      const double hp = h[(i + n - 1) % n], hi = h[i % n];
      sub[i] = hi;
      diag[i] = 2.0 * (hp + hi);
      sup[i] = hp;
      const AcGePoint3d prev = point(closed ? i + n - 1 : i - 1);
      d[i] = ((point(i) - prev) * (hi / hp) + (point(i + 1) - point(i)) * (hp / hi)) * 3.0;
    } else if (i == 0) {
      // A given tangent supplies a direction only. Unit length suits chord-length parameters,
      // where the curve moves about one unit of distance per unit of parameter; the vector stored
      // in mStartTangent keeps its length.
      if (startTangent) {
        diag[0] = 1.0;
        d[0] = startTangent->normal();
      } else {
        // Without a tangent the end's second derivative is set to zero, which gives 2 D[0] + D[1]
        // = 3 (P[1] - P[0]) / h[0]. The far end mirrors this.
        diag[0] = 2.0;
        sup[0] = 1.0;
        d[0] = (point(1) - point(0)) * (3.0 / h[0]);
      }
    } else {
      if (endTangent) {
        diag[n] = 1.0;
        d[n] = endTangent->normal();
      } else {
        sub[n] = 1.0;
        diag[n] = 2.0;
        d[n] = (point(n) - point(n - 1)) * (3.0 / h[n - 1]);
      }
    }
  }
  // On a closed curve row 0 has the last unknown as its left neighbour and the last row has
  // unknown 0 as its right one, so sub[0] and sup[n - 1] are the corner entries.
  if (closed) rvnurbs::solveCyclic(sub, diag, sup, sub[0], sup[n - 1], d);
  else rvnurbs::solveTridiagonal(sub, diag, sup, d);
  auto deriv = [&](int i) { return d[static_cast<size_t>(i) % d.size()]; };
  // The cubic pieces in Bezier form, held at double knots.
  AcGeKnotVector knots;
  AcGePoint3dArray control;
  for (int k = 0; k < 4; ++k) knots.append(t[0]);
  control.append(point(0));
  for (int i = 0; i < n; ++i) {
    // A Bezier cubic leaves its end with derivative 3 (b1 - b0) / h, so the inner points lie D h /
    // 3 away from the fit points.
    control.append(point(i) + deriv(i) * (h[i] / 3.0));
    control.append(point(i + 1) - deriv(i + 1) * (h[i] / 3.0));
    // The fit points at inner joints are not control points, as double knots already place the
    // curve there. With n pieces this gives 2n + 2 control points and 2n + 6 knots. The knots
    // alone secure a continuous first derivative; the second is continuous because of the solved
    // D.
    if (i + 1 < n) {
      knots.append(t[i + 1]);
      knots.append(t[i + 1]);
    }
  }
  control.append(point(n));
  for (int k = 0; k < 4; ++k) knots.append(t[n]);
  setDefinition(3, knots, control, nullptr, closed);
  mFit = keepFit;
  mFitTol = keepTol;
  mTangentsExist = keepTangents;
}

AcGePoint3d AcGeNurbCurve3d::controlPointAt(int index) const {
  return mControl.isValid(index) ? mControl[index] : AcGePoint3d();
}

double AcGeNurbCurve3d::weightAt(int index) const {
  // An index out of range yields 0, a value no stored weight can have, while a non-rational curve
  // reports 1 for each control point.
  if (!mControl.isValid(index)) return 0.0;
  return mRational ? mWeights[index] : 1.0;
}

void AcGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                                        AcGePoint3dArray& controlPoints, AcGeDoubleArray& weights) const {
  degree = mDegree;
  rational = mRational;
  periodic = mPeriodic;
  knots = mKnots;
  controlPoints = mControl;
  weights = mWeights;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setControlPointAt(int index, const AcGePoint3d& point) {
  if (!mControl.isValid(index)) return *this;
  mControl[index] = point;
  // The moved control point means the curve need no longer pass through the fit points, so they
  // are discarded; otherwise makeClosed would rebuild the old shape from them.
  purgeFitData();
  return *this;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setWeightAt(int index, double weight) {
  if (!mControl.isValid(index) || !std::isfinite(weight) || !(weight > 0.0)) return *this;
  // The first weight set on a non-rational curve fills in 1 for every control point, which leaves
  // the shape as it was and keeps mWeights as long as mControl.
  if (!mRational) {
    mWeights.removeAll();
    for (int i = 0; i < mControl.length(); ++i) mWeights.append(1.0);
    mRational = true;
  }
  mWeights[index] = weight;
  purgeFitData();
  return *this;
}

bool AcGeNurbCurve3d::getFitPointAt(int index, AcGePoint3d& point) const {
  if (!mFit.isValid(index)) return false;
  point = mFit[index];
  return true;
}

bool AcGeNurbCurve3d::getFitData(AcGePoint3dArray& fitPoints, AcGeTol& fitTolerance, bool& tangentsExist,
                                 AcGeVector3d& startTangent, AcGeVector3d& endTangent) const {
  if (mFit.isEmpty()) return false;
  fitPoints = mFit;
  fitTolerance = mFitTol;
  tangentsExist = mTangentsExist;
  startTangent = mStartTangent;
  endTangent = mEndTangent;
  return true;
}

void AcGeNurbCurve3d::purgeFitData() {
  mFit.removeAll();
  mTangentsExist = false;
  mStartTangent = mEndTangent = AcGeVector3d(0, 0, 0);
}

void AcGeNurbCurve3d::getInterval(AcGeInterval& range) const {
  if (isNull()) {
    range.set(0.0, 0.0);
    return;
  }
  // The domain runs from knot p to knot n + 1, not over the whole vector: a cubic with 4 control
  // points and knots 0 to 7 has the domain [3, 4].
  range.set(mKnots[mDegree], mKnots[mControl.length()]);
}

// Sums the p + 1 control points that act on the span, as (w P, w), for the value and up to two
// derivatives. Rows beyond derivs stay 0, and a null curve gives all zeros, which callers
// recognise by the zero in out[0][3].
void AcGeNurbCurve3d::homogeneous(double t, int derivs, double out[3][4]) const {
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 4; ++c) out[k][c] = 0.0;
  if (isNull()) return;
  const int p = mDegree, n = mControl.length() - 1;
  const int s = rvnurbs::findSpan(mKnots, p, n, t);
  std::vector<double> ders[3];
  rvnurbs::basisDerivs(mKnots, p, s, t, derivs, ders);
  for (int j = 0; j <= p; ++j) {
    const int i = s - p + j;
    const double w = mRational ? mWeights[i] : 1.0;
    const AcGePoint3d& P = mControl[i];
    for (int k = 0; k <= derivs; ++k) {
      const double f = ders[k][j] * w;
      out[k][0] += f * P.x;
      out[k][1] += f * P.y;
      out[k][2] += f * P.z;
      out[k][3] += f;
    }
  }
}

AcGePoint3d AcGeNurbCurve3d::evalPoint(double param) const {
  double h[3][4];
  homogeneous(param, 0, h);
  // A zero denominator comes from a null curve, or can occur on a rational curve's extension
  // beyond its domain; the default point is returned instead of dividing.
  if (h[0][3] == 0.0) return AcGePoint3d();
  return AcGePoint3d(h[0][0] / h[0][3], h[0][1] / h[0][3], h[0][2] / h[0][3]);
}

void AcGeNurbCurve3d::derivatives(double t, int count, AcGeVector3d out[3]) const {
  double h[3][4];
  homogeneous(t, count, h);
  out[0] = out[1] = out[2] = AcGeVector3d(0, 0, 0);
  const double w = h[0][3];
  if (w == 0.0) return;
  // With A the homogeneous point: C = A / w, C' = (A' - w' C) / w, C'' = (A'' - 2 w' C' - w'' C) / w.
  out[0] = AcGeVector3d(h[0][0], h[0][1], h[0][2]) / w;
  if (count >= 1) out[1] = (AcGeVector3d(h[1][0], h[1][1], h[1][2]) - out[0] * h[1][3]) / w;
  if (count >= 2) out[2] = (AcGeVector3d(h[2][0], h[2][1], h[2][2]) - out[1] * (2.0 * h[1][3]) - out[0] * h[2][3]) / w;
}

AcGeVector3d AcGeNurbCurve3d::evalDerivative(double param) const {
  AcGeVector3d d[3];
  derivatives(param, 1, d);
  return d[1];
}

AcGeVector3d AcGeNurbCurve3d::evalSecondDerivative(double param) const {
  AcGeVector3d d[3];
  derivatives(param, 2, d);
  return d[2];
}

double AcGeNurbCurve3d::nearestParam(const AcGePoint3d& pnt) const {
  const AcGeInterval range = rvge::intervalOf(*this);
  const double a = range.lowerBound(), b = range.upperBound();
  // The best of a few points per knot span, refined.
  double best = a, bestDist = pnt.distanceTo(evalPoint(a));
  constexpr int kPerSpan = 8;
  // Sampling span by span gives short spans as many candidates as long ones, and empty spans at
  // repeated knots are skipped. Each span's start is the previous span's end, so i begins at 1. On
  // equal distances the earlier parameter stays.
  for (int s = mDegree; s < mControl.length(); ++s) {
    const double u0 = std::max(a, mKnots[s]), u1 = std::min(b, mKnots[s + 1]);
    if (!(u1 > u0)) continue;
    for (int i = 1; i <= kPerSpan; ++i) {
      const double t = i == kPerSpan ? u1 : u0 + (u1 - u0) * i / kPerSpan;
      const double d = pnt.distanceTo(evalPoint(t));
      if (d < bestDist) {
        bestDist = d;
        best = t;
      }
    }
  }
  return rvge::refineNearestParam(*this, pnt, best, a, b, [this](double u) { return evalSecondDerivative(u); });
}

double AcGeNurbCurve3d::paramOf(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  const AcGeInterval range = rvge::intervalOf(*this);
  if (isNull()) return range.lowerBound();
  // The ends are tested before the search, so a point within tolerance of one yields exactly that
  // domain bound. On a closed curve the shared point maps to the start.
  if (pnt.distanceTo(evalPoint(range.lowerBound())) <= tol.equalPoint()) return range.lowerBound();
  if (pnt.distanceTo(evalPoint(range.upperBound())) <= tol.equalPoint()) return range.upperBound();
  return nearestParam(pnt);
}

AcGePoint3d AcGeNurbCurve3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return evalPoint(paramOf(pnt, tol));
}

double AcGeNurbCurve3d::length(double fromParam, double toParam, double) const {
  if (isNull() || !std::isfinite(fromParam) || !std::isfinite(toParam)) return 0.0;
  const double lo = std::min(fromParam, toParam), hi = std::max(fromParam, toParam);
  // Arc length is the integral of the length of the first derivative. Swapped arguments give the
  // same positive result, and parameters outside the domain measure the curve's extension.
  auto speed = [this](double t) { return evalDerivative(t).length(); };
  // Piece by piece between the knots, where the curve is smooth.
  double total = 0.0, at = lo;
  for (int i = 0; i < mKnots.length() && at < hi; ++i) {
    // Knots at or before the current position are passed over, repeated ones included. With knots
    // 0 0 0 1 2 2 2, going from 0.5 to 1.5 integrates [0.5, 1] and then [1, 1.5].
    if (mKnots[i] <= at) continue;
    const double next = std::min(hi, mKnots[i]);
    total += rvge::integrate(speed, at, next);
    at = next;
  }
  // Covers the remainder when the range reaches beyond the last knot.
  if (at < hi) total += rvge::integrate(speed, at, hi);
  return total;
}

double AcGeNurbCurve3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  if (isNull()) return datumParam;
  // A negative length means the same distance the other way, so the integral below receives a
  // non-negative target.
  if (len < 0.0) {
    len = -len;
    posParamDir = !posParamDir;
  }
  const AcGeInterval range = rvge::intervalOf(*this);
  const double whole = length(range.lowerBound(), range.upperBound());
  // Estimates the parameter distance from the average speed: on a curve of length 20 over a domain
  // of length 10, len = 4 gives 2. The floor keeps it positive for len = 0, and a curve of no
  // length uses 1.
  const double reach = whole > 0.0 ? std::max(1e-9, len * range.length() / whole) : 1.0;
  auto speed = [this](double t) { return evalDerivative(t).length(); };
  return rvge::paramAtIntegral(speed, datumParam, len, posParamDir, reach);
}

AcGeCurve3d& AcGeNurbCurve3d::reverseParam() {
  if (isNull()) return *this;
  // Mirroring each knot about the domain's middle and walking backwards keeps the order ascending
  // and the domain unchanged: for degree 1, knots 0 0 1 3 3 become 0 0 2 3 3.
  const double sum = mKnots[mDegree] + mKnots[mControl.length()];
  AcGeKnotVector reversed(mKnots.tolerance());
  for (int i = mKnots.length() - 1; i >= 0; --i) reversed.append(sum - mKnots[i]);
  mKnots = reversed;
  mControl.reverse();
  mWeights.reverse();
  mFit.reverse();
  // The old end becomes the start and is passed in the opposite direction, so the tangents are
  // both exchanged and negated.
  std::swap(mStartTangent, mEndTangent);
  mStartTangent.negate();
  mEndTangent.negate();
  return *this;
}

AcGeEntity3d& AcGeNurbCurve3d::transformBy(const AcGeMatrix3d& xfm) {
  // Knots and weights are left alone, so a parameter still denotes the image of the same point.
  // Fit data moves with the curve.
  for (AcGePoint3d& p : mControl) p.transformBy(xfm);
  for (AcGePoint3d& p : mFit) p.transformBy(xfm);
  mStartTangent.transformBy(xfm);
  mEndTangent.transformBy(xfm);
  return *this;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::elevateDegree(int plusDegree) {
  if (plusDegree >= 1) respace(plusDegree);
  return *this;
}

// Rebuilds the same curve on clamped knots at degree p + plusDegree; with 0 it merely clamps the
// ends, which makeClosed relies on. Each false return comes before setDefinition, leaving the
// curve untouched. Success drops the fit points.
bool AcGeNurbCurve3d::respace(int plusDegree) {
  if (isNull() || plusDegree < 0) return false;
  const int p = mDegree, q = p + plusDegree, n = mControl.length() - 1;
  const double a = mKnots[p], b = mKnots[n + 1];
  // The new knots: the domain's ends q + 1 times, each inner knot its multiplicity plus plusDegree times.
  AcGeKnotVector U(mKnots.tolerance());
  // For degree 2 with knots 0 0 0 1 2 2 2 raised by one, 0 and 2 appear four times and 1 twice: 10
  // knots, hence m = 10 - 3 - 1 = 6 control points. Raising an inner knot's multiplicity along
  // with the degree preserves the smoothness there.
  for (int k = 0; k <= q; ++k) U.append(a);
  for (int i = p + 1; i <= n;) {
    int j = i;
    while (j + 1 <= n && mKnots[j + 1] == mKnots[i]) ++j;
    if (mKnots[i] > a && mKnots[i] < b)
      for (int k = 0; k < std::min(j - i + 1 + plusDegree, q); ++k) U.append(mKnots[i]);
    i = j + 1;
  }
  for (int k = 0; k <= q; ++k) U.append(b);
  const int m = U.length() - q - 1;
  // The curve lies in the new spline space, so interpolating it at the Greville points of the new knots
  // reproduces it. The collocation matrix is banded (q + 1 entries a row, starting at column lo) and
  // totally positive, so elimination needs no pivoting.
  std::vector<int> lo(m);
  std::vector<std::vector<double>> rows(m);
  std::vector<HPoint> rhs(m);
  for (int i = 0; i < m; ++i) {
    double g = 0.0;
    // A Greville point is the mean of q successive knots. The example above gives 0, 1/3, 2/3,
    // 4/3, 5/3 and 2, one per unknown; clamping removes rounding beyond the domain.
    for (int k = 1; k <= q; ++k) g += U[i + k];
    g = std::clamp(g / q, a, b);
    const int s = rvnurbs::findSpan(U, q, m - 1, g);
    std::vector<double> ders[3];
    rvnurbs::basisDerivs(U, q, s, g, 0, ders);
    lo[i] = s - q;
    rows[i] = ders[0];
    double h[3][4];
    // The right side is homogeneous, so new weights come out of the same solve as the weighted
    // points.
    homogeneous(g, 0, h);
    for (int c = 0; c < 4; ++c) rhs[i].v[c] = h[0][c];
  }
  // Rows store only their band, so c must lie between lo[r] and lo[r] + q.
  auto at = [&](int r, int c) -> double& { return rows[r][c - lo[r]]; };
  for (int k = 0; k < m; ++k) {
    if (k < lo[k] || k > lo[k] + q || at(k, k) == 0.0) return false;
    const double pivot = at(k, k);
    // The Greville points ascend and so does lo, so the first row starting right of column k ends
    // the search. For the same reason column lo[k] + q is inside each row r reached here, and
    // elimination creates no entries outside the band.
    for (int r = k + 1; r < m && lo[r] <= k; ++r) {
      const double f = at(r, k) / pivot;
      if (f == 0.0) continue;
      for (int c = k; c <= lo[k] + q; ++c) at(r, c) -= f * at(k, c);
      for (int c = 0; c < 4; ++c) rhs[r].v[c] -= f * rhs[k].v[c];
    }
  }
  for (int k = m - 1; k >= 0; --k) {
    for (int c = k + 1; c <= lo[k] + q && c < m; ++c)
      for (int e = 0; e < 4; ++e) rhs[k].v[e] -= at(k, c) * rhs[c].v[e];
    for (int e = 0; e < 4; ++e) rhs[k].v[e] /= at(k, k);
  }
  AcGePoint3dArray control;
  AcGeDoubleArray weights;
  for (const HPoint& h : rhs) {
    // A non-rational curve ignores the solved fourth coordinate, which is 1 apart from rounding.
    // Other weights must be positive, as setDefinition would otherwise clear the curve.
    const double w = mRational ? h.v[3] : 1.0;
    if (!(w > 0.0)) return false;
    control.append(AcGePoint3d(h.v[0] / w, h.v[1] / w, h.v[2] / w));
    weights.append(w);
  }
  const bool periodic = mPeriodic;
  setDefinition(q, U, control, mRational ? &weights : nullptr, periodic);
  return true;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::makeClosed() {
  if (isNull() || isClosed()) return *this;
  if (mFit.length() >= 3) {
    // A copy is required because fitThrough empties mFit before it has finished with its input.
    // Refitting passes no tangents, so the curve closes smoothly; the straight piece is used if
    // this does not close it.
    const AcGePoint3dArray fit = mFit;
    fitThrough(fit, nullptr, nullptr, true);
    if (isClosed()) return *this;
  }
  // A straight piece back to the start: the end knot keeps p copies, and p control points along the
  // closing chord follow at a knot one chord length on.
  if (!rvnurbs::isClamped(mKnots, mDegree) && !respace(0)) return *this;
  const int p = mDegree;
  const AcGePoint3d from = mControl.last(), to = mControl.first();
  const double end = mKnots[mKnots.length() - 1];
  // The fallback of 1 keeps the added span from being empty when the two end points coincide.
  const double step = from.distanceTo(to) > 0.0 ? from.distanceTo(to) : 1.0;
  // Degree 2 with knots 0 0 0 1 1 1 and a closing chord of 5 becomes 0 0 0 1 1 6 6 6 with 5
  // control points. The p copies left at the old end hold the curve to its former end point and
  // allow a corner there.
  mKnots.setLogicalLength(mKnots.length() - 1);
  for (int k = 0; k <= p; ++k) mKnots.append(end + step);
  for (int k = 1; k <= p; ++k) {
    // The p new points lie on the chord and the last, k = p, falls on the start point, so the
    // added piece is straight whatever the weights.
    mControl.append(from + (to - from) * (static_cast<double>(k) / p));
    if (mRational) mWeights.append(1.0);
  }
  purgeFitData();
  return *this;
}

void AcGeNurbCurve3d::appendSamples(double a, double b, double eps, AcGePoint3dArray& pts,
                                    AcGeDoubleArray& params) const {
  // Without a usable eps each smooth piece is halved four times, giving 16 chords. The point at a
  // goes in first, and every finished chord then adds its far end, so no joint appears twice.
  const bool usable = std::isfinite(eps) && eps > 0.0;
  pts.append(evalPoint(a));
  params.append(a);
  if (a == b || isNull()) return;
  // The knots strictly between the ends split the range into smooth pieces.
  std::vector<double> cuts{a};
  const double lo = std::min(a, b), hi = std::max(a, b);
  for (int i = 0; i < mKnots.length(); ++i)
    if (mKnots[i] > lo && mKnots[i] < hi && mKnots[i] != cuts.back()) cuts.push_back(mKnots[i]);
  // Knots were collected in ascending order, so a descending range reverses all but the leading a:
  // from 3 to 0 with knots 1 and 2, {3, 1, 2} becomes {3, 2, 1} before 0 is added.
  if (b < a) std::reverse(cuts.begin() + 1, cuts.end());
  cuts.push_back(b);
  // A piece is kept when its chord stays within eps of the curve at its quarter points and at the
  // peak of the parabola through the largest of those deviations.
  auto deviation = [&](double t, const AcGePoint3d& p0, const AcGePoint3d& p1) {
    return rvge::chordDeviation(evalPoint(t), p0, p1);
  };
  auto within = [&](double t0, const AcGePoint3d& p0, double t1, const AcGePoint3d& p1) {
    // Entries 0 and 4 stand for the chord's ends, where the deviation is 0. Entry 0 is reused for
    // the peak once the parabola has been worked out from it.
    double d[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    for (int k = 1; k <= 3; ++k) d[k] = deviation(t0 + (t1 - t0) * 0.25 * k, p0, p1);
    const int top = d[1] >= d[2] && d[1] >= d[3] ? 1 : d[2] >= d[3] ? 2 : 3;
    const double denom = d[top - 1] - 2.0 * d[top] + d[top + 1];
    if (denom < 0.0) {
      // Deviations 0, 3, 2 around the first quarter point give denom = -4 and shift = 0.25, so the
      // extra test falls at 1.25 quarters of the piece.
      const double shift = 0.5 * (d[top - 1] - d[top + 1]) / denom;  // in quarter steps, within [-1, 1]
      const double t = t0 + (t1 - t0) * 0.25 * (top + std::clamp(shift, -1.0, 1.0));
      d[0] = deviation(t, p0, p1);
    }
    return std::max({d[0], d[1], d[2], d[3]}) <= eps;
  };
  struct Piece {
    double t0, t1;
    AcGePoint3d p0, p1;
    int depth;
  };
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    std::vector<Piece> stack{{cuts[c], cuts[c + 1], evalPoint(cuts[c]), evalPoint(cuts[c + 1]), 0}};
    while (!stack.empty()) {
      const Piece piece = stack.back();
      stack.pop_back();
      // At least one halving is forced because the few test points of an S-shaped piece can lie on
      // its chord by coincidence. The depth limit ends the subdivision where eps cannot be
      // reached.
      const bool done = usable
                            ? piece.depth >= 24 || (piece.depth >= 1 && within(piece.t0, piece.p0, piece.t1, piece.p1))
                            : piece.depth >= 4;
      if (done) {
        pts.append(piece.p1);
        params.append(piece.t1);
        continue;
      }
      // Both halves receive the same midpoint, so neighbouring chords meet exactly and the point
      // is evaluated once.
      const double tm = 0.5 * (piece.t0 + piece.t1);
      const AcGePoint3d pm = evalPoint(tm);
      // The second half goes below the first, so that the first half is finished first.
      stack.push_back({tm, piece.t1, pm, piece.p1, piece.depth + 1});
      stack.push_back({piece.t0, tm, piece.p0, pm, piece.depth + 1});
    }
  }
}
