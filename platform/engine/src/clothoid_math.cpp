// Fresnel integrals, the clothoid integral and the clothoid model of the routines.
#include "clothoid_math.h"

#include <algorithm>
#include <complex>
#include <limits>

namespace rv::clothoid {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = std::numeric_limits<double>::epsilon();

// cos and sin of pi x^2 / 2 without the loss of the rounded square: x^2 / 4 is split exactly into a
// double and its rounding error, and only the fraction of a turn is kept.
void halfPiSquare(double x, double& c, double& s) {
  double p = x * x;
  double e = std::fma(x, x, -p);
  double q = 0.25 * p;
  double turns = (q - std::floor(q)) + 0.25 * e;
  double a = 2.0 * kPi * turns;
  c = std::cos(a);
  s = std::sin(a);
}

// Power series of C and S, for |x| <= 1.5.
Fresnel fresnelSeries(double x) {
  double t = 0.5 * kPi * x * x;
  double c = 0.0;
  double s = 0.0;
  double term = x;  // x * t^n / n!, n even for C, odd for S
  for (int n = 0; n < 80; n += 2) {
    double tc = term / (2 * n + 1);
    double termS = term * t / (n + 1);
    double ts = termS / (2 * n + 3);
    if ((n / 2) % 2 == 0) {
      c += tc;
      s += ts;
    } else {
      c -= tc;
      s -= ts;
    }
    if (std::fabs(tc) <= kEps * 0.25 * std::fabs(c) && std::fabs(ts) <= kEps * 0.25 * std::fabs(s)) break;
    term = termS * t / (n + 2);
  }
  return {c, s};
}

// 1 / n for the series here, so that their loops multiply instead of dividing.
struct Reciprocals {
  double value[64];
  constexpr Reciprocals() : value() {
    value[0] = 0.0;
    for (int n = 1; n < 64; ++n) value[n] = 1.0 / n;
  }
};
constexpr Reciprocals kReciprocal;

// The Fresnel integrals beyond the power series, E(x) = C(x) + i S(x) = (1 + i) / 2 - T(x) exp(i pi x^2 / 2)
// for x >= 0, through the auxiliary value T = g + i f, which decays like 1 / (pi x) and so keeps its
// relative accuracy where C and S approach 1/2.
using Complex = std::complex<double>;

// The product of two finite complex values, written out: the library's product guards against
// infinities and not-a-number results in a call of its own, which the evaluation loops here need not
// pay for, as their values are finite. The terms are those of that product, so the result is the same.
inline Complex times(const Complex& p, const Complex& q) {
  return {p.real() * q.real() - p.imag() * q.imag(), p.real() * q.imag() + p.imag() * q.real()};
}

// T(x) for x > 1.5 from the continued fraction of the complementary error function (modified Lentz).
Complex fresnelTailFraction(double x) {
  const double tiny = 1e-300;
  double pix2 = kPi * x * x;
  Complex b(1.0, -pix2);
  Complex cc = 1.0 / tiny;
  Complex d = 1.0 / b;
  Complex h = d;
  double n = -1.0;
  for (int k = 2; k < 500; ++k) {
    n += 2.0;
    double a = -n * (n + 1.0);
    b += 4.0;
    d = 1.0 / (a * d + b);
    cc = b + a / cc;
    Complex del = cc * d;
    h *= del;
    if (std::fabs(del.real() - 1.0) + std::fabs(del.imag()) < kEps) break;
  }
  return Complex(0.5, 0.5) * h * Complex(x, -x);
}

// T(x) for 0 <= x <= 1.5 from the power series of C and S.
Complex fresnelTailSeries(double x) {
  Fresnel e = fresnelSeries(x);
  double cs = 0.0;
  double sn = 0.0;
  halfPiSquare(x, cs, sn);
  return Complex(0.5 - e.c, 0.5 - e.s) * Complex(cs, -sn);
}

// Below x = 12 the continued fraction converges slowly; there T comes from its Taylor series about the
// nearest of the nodes j / 128, whose values are computed once (close nodes keep the series short). T is entire and
// satisfies T' = -1 - i pi x T, so its derivatives follow T^(n+1) = -i pi (x T^(n) + n T^(n-1)).
constexpr double kTailNodeStep = 1.0 / 128.0;
constexpr int kTailNodes = 1536;  // up to x = 12

struct TailNodes {
  Complex value[kTailNodes + 1];
  TailNodes() {
    for (int j = 0; j <= kTailNodes; ++j) {
      double x = j * kTailNodeStep;
      value[j] = x > 1.5 ? fresnelTailFraction(x) : fresnelTailSeries(x);
    }
  }
};

const TailNodes& tailNodes() {
  static const TailNodes nodes;
  return nodes;
}

// T(x) for any x >= 0, at a cost that hardly depends on x.
Complex fresnelTail(double x) {
  if (!(x < kTailNodes * kTailNodeStep)) return fresnelTailFraction(x);
  const int j = static_cast<int>(std::lround(x / kTailNodeStep));
  const double x0 = j * kTailNodeStep;
  const double d = x - x0;
  // a_n = T^(n)(x0) d^n / n!, a_(n+1) = -i pi d (x0 a_n + d a_(n-1)) / (n + 1).
  Complex prev = tailNodes().value[j];
  Complex cur = (-1.0 - times(Complex(0.0, kPi * x0), prev)) * d;
  Complex sum = prev + cur;
  for (int n = 1; n < 40; ++n) {
    Complex next = times(Complex(0.0, -kPi * d * kReciprocal.value[n + 1]), x0 * cur + d * prev);
    sum += next;
    prev = cur;
    cur = next;
    if (std::fabs(cur.real()) + std::fabs(cur.imag()) + std::fabs(prev.real()) + std::fabs(prev.imag()) <=
        1e-17 * (std::fabs(sum.real()) + std::fabs(sum.imag())))
      break;
  }
  return sum;
}

Fresnel fresnelFraction(double x) {
  double cs = 0.0;
  double sn = 0.0;
  halfPiSquare(x, cs, sn);
  Complex r = Complex(0.5, 0.5) - fresnelTailFraction(x) * Complex(cs, sn);
  return {r.real(), r.imag()};
}

// int_0^h exp(i (a u + c u^2 / 2)) du by its power series, for |a h| + |c| h^2 / 2 <= 1 (h >= 0).
// With b_m = g_m h^m the coefficients follow (m + 1) b_{m+1} = i (a h b_m + c h^2 b_{m-1}).
Vec2 seriesIntegral(double a, double c, double h) {
  const double A = a * h;
  const double Cc = c * h * h;
  double pr = 0.0, pi = 0.0;  // b_{m-1}
  double br = 1.0, bi = 0.0;  // b_m
  double sr = 1.0, si = 0.0;  // sum of b_m / (m + 1)
  for (int m = 0; m < 60; ++m) {
    // b_{m+1} = i (A b_m + Cc b_{m-1}) / (m + 1)
    double qr = A * br + Cc * pr;
    double qi = A * bi + Cc * pi;
    double nr = -qi * kReciprocal.value[m + 1];
    double ni = qr * kReciprocal.value[m + 1];
    pr = br;
    pi = bi;
    br = nr;
    bi = ni;
    double k = kReciprocal.value[m + 2];
    sr += br * k;
    si += bi * k;
    double size = std::fabs(br) + std::fabs(bi) + std::fabs(pr) + std::fabs(pi);
    double scale = std::max(std::fabs(si), 1e-6 * std::fabs(sr));
    if (size <= 1e-17 * scale || size == 0.0) break;
  }
  return {sr * h, si * h};
}

// The clothoid integral through the Fresnel integrals (c > 0, h > 0), at a cost that does not depend
// on the turn. With the square completed, k u + c u^2 / 2 = pi t^2 / 2 - k^2 / (2 c) for
// t = (u + k / c) / lambda, lambda = sqrt(pi / c), so the integral is lambda exp(-i k^2 / (2 c)) times
// E(w1) - E(w0). Written with T, the phases pi w^2 / 2 - k^2 / (2 c) are the clothoid's own turns
// (0 at the start, theta at the end), so no large angle is ever reduced, and the constants 1/2 cancel
// exactly unless the piece passes through the straight point.
Vec2 fresnelIntegralRising(double k, double c, double h) {
  const double root = std::sqrt(kPi * c);
  const double lambda = kPi / root;
  const double w0 = k / root;
  const double w1 = (k + c * h) / root;
  const double theta = h * (k + 0.5 * c * h);
  const Complex atEnd(std::cos(theta), std::sin(theta));
  const Complex t0 = fresnelTail(std::fabs(w0));
  const Complex t1 = fresnelTail(std::fabs(w1));
  Complex r;
  if (w0 >= 0.0) {
    r = t0 - times(t1, atEnd);
  } else if (w1 <= 0.0) {
    r = times(t1, atEnd) - t0;
  } else {
    // Through the straight point, which lies k^2 / (2 c) of a turn behind the start (at most the
    // piece's own turn).
    const double back = -0.5 * k * (k / c);
    r = times(Complex(1.0, 1.0), Complex(std::cos(back), std::sin(back))) - times(t1, atEnd) - t0;
  }
  return {lambda * r.real(), lambda * r.imag()};
}

// Any sign of c: a falling curvature is the mirror image of a rising one.
Vec2 fresnelIntegral(double k, double c, double h) {
  if (c > 0.0) return fresnelIntegralRising(k, c, h);
  Vec2 m = fresnelIntegralRising(-k, -c, h);
  return {m.x, -m.y};
}

}  // namespace

Fresnel fresnel(double x) {
  if (!std::isfinite(x)) {
    if (std::isnan(x)) return {x, x};
    return x > 0 ? Fresnel{0.5, 0.5} : Fresnel{-0.5, -0.5};
  }
  double ax = std::fabs(x);
  Fresnel r = ax <= 1.5 ? fresnelSeries(ax) : fresnelFraction(ax);
  if (x < 0.0) {
    r.c = -r.c;
    r.s = -r.s;
  }
  return r;
}

// Pieces whose phase stays below this come from the power series, longer ones from the Fresnel form;
// both cost about the same there.
constexpr double kSeriesPhase = 0.35;

Vec2 clothoidIntegral(double k, double c, double h) {
  if (h == 0.0) return {0.0, 0.0};
  if (h < 0.0) {
    // The piece behind the start, run forward: t = -u turns k into -k.
    Vec2 r = clothoidIntegral(-k, c, -h);
    return {-r.x, -r.y};
  }
  // A curvature rate so small that the Fresnel arguments k / sqrt(pi c) leave the range of doubles
  // changes the turn by less than a unit in the last place: the piece is an arc.
  constexpr double kArcRatio = 1e60;
  if (c == 0.0 || k * k > kArcRatio * std::fabs(c)) {
    // Arc (or straight line): exp(i k h / 2) * 2 sin(k h / 2) / k.
    double half = 0.5 * k * h;
    if (half == 0.0) return {h, 0.0};
    double chord = 2.0 * std::sin(half) / k;
    return {chord * std::cos(half), chord * std::sin(half)};
  }
  double phase = (std::fabs(k) + 0.5 * std::fabs(c) * h) * h;
  if (phase <= kSeriesPhase) return seriesIntegral(k, c, h);
  return fresnelIntegral(k, c, h);
}

Vec2 Clothoid::tangent(double s) const {
  double t = turn(s);
  return rotate({std::cos(t), std::sin(t)}, dir);
}

Vec2 Clothoid::point(double s) const {
  Vec2 p = basePoint(s);
  if (offset == 0.0) return p;
  return p + offset * rightNormal(s);
}

bool Clothoid::baseAt(double d, double& s) const {
  if (offset == 0.0) {
    s = d;
    return true;
  }
  // distance(s) = s + offset (k0 s + dk s^2 / 2) = d, on the branch where the speed 1 + offset k0 > 0.
  double b = 1.0 + offset * k0;
  double a2 = offset * dk;  // twice the quadratic coefficient
  if (b <= 0.0) return false;
  double disc = b * b + 2.0 * a2 * d;
  if (disc < 0.0) return false;
  s = 2.0 * d / (b + std::sqrt(disc));
  return speed(s) > 0.0;
}

double Clothoid::signedRadius(double s) const { return radiusFromCurvature(offsetCurvature(s), sense); }

double radiusFromCurvature(double curvature, int sense) {
  if (std::fabs(curvature) <= 1.0 / kInfiniteRadius) return sense > 0 ? -kInfiniteRadius : kInfiniteRadius;
  return -1.0 / curvature;
}

int makeClothoid(double startRadius, double endRadius, double baseLength, double baseX, double baseY, double dirX,
                 double dirY, double offset, Clothoid& out, bool checkOffset) {
  const double values[] = {startRadius, endRadius, baseLength, baseX, baseY, dirX, dirY, offset};
  for (double v : values) {
    if (!std::isfinite(v)) return kBadArgument;
  }
  if (startRadius == 0.0 || endRadius == 0.0 || baseLength < 0.0) return kBadArgument;
  double dirLength = std::hypot(dirX, dirY);
  if (!(dirLength > 0.0)) return kBadArgument;
  Clothoid c;
  c.start = {baseX, baseY};
  c.dir = {dirX / dirLength, dirY / dirLength};
  c.sense = startRadius > 0.0 ? -1 : 1;
  c.k0 = isInfiniteRadius(startRadius) ? 0.0 : -1.0 / startRadius;
  double k1 = isInfiniteRadius(endRadius) ? 0.0 : c.sense / std::fabs(endRadius);
  c.length = baseLength;
  c.dk = baseLength > 0.0 ? (k1 - c.k0) / baseLength : 0.0;
  c.offset = offset;
  if (checkOffset && !c.offsetRegular(0.0, c.length)) return kOffsetCusp;
  out = c;
  return kOk;
}

int loadClothoid(const double* r1, const double* r2, const double* len, const double* bx, const double* by,
                 const double* dx, const double* dy, const double* off, Clothoid& out, bool checkOffset) {
  if (!allPresent(r1, r2, len, bx, by, dx, dy)) return kBadArgument;
  return makeClothoid(*r1, *r2, *len, *bx, *by, *dx, *dy, off ? *off : 0.0, out, checkOffset);
}

void storeClothoid(const Clothoid& c, double* r1, double* r2, double* len, double* bx, double* by, double* dx,
                   double* dy) {
  *r1 = radiusFromCurvature(c.k0, c.sense);
  *r2 = std::fabs(radiusFromCurvature(c.curvature(c.length), c.sense));
  *len = c.length;
  *bx = c.start.x;
  *by = c.start.y;
  *dx = c.dir.x;
  *dy = c.dir.y;
}

int writeCurvePoints(const Clothoid& c, const std::vector<double>& at, int capacity, double* xy) {
  int n = static_cast<int>(std::min<size_t>(at.size(), static_cast<size_t>(std::max(capacity, 0))));
  for (int i = 0; i < n; ++i) {
    Vec2 p = c.point(at[i]);
    xy[2 * i] = p.x;
    xy[2 * i + 1] = p.y;
  }
  return n;
}

bool acceptedDistance(const Clothoid& c, double d) {
  double reach = std::max(c.length, 1e-9);
  return std::isfinite(d) && d >= -reach && d <= c.curveLength() + reach;
}

int scanPieces(const Clothoid& c, double maxTurn, int minPieces) {
  double turn = std::max(std::fabs(c.k0), std::fabs(c.curvature(c.length))) * c.length;
  double n = std::ceil(turn / maxTurn);
  return static_cast<int>(std::clamp(n, static_cast<double>(minPieces), 4096.0));
}

}  // namespace rv::clothoid
