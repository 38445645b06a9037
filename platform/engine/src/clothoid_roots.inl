// Root finding of clothoid_math.h (templates).
#include <algorithm>

namespace rv::clothoid {

template <class G>
double illinoisRoot(const G& g, double lo, double hi, double glo, double ghi) {
  const double tol = 4e-16 * std::max(std::fabs(lo), std::fabs(hi)) + 1e-300;
  int side = 0;
  for (int i = 0; i < 200 && hi - lo > tol; ++i) {
    double x = (lo * ghi - hi * glo) / (ghi - glo);
    if (!(x > lo && x < hi)) x = 0.5 * (lo + hi);
    double gx = g(x);
    if (gx == 0.0) return x;
    if ((gx < 0.0) == (glo < 0.0)) {
      lo = x;
      glo = gx;
      if (side == -1) ghi *= 0.5;
      side = -1;
    } else {
      hi = x;
      ghi = gx;
      if (side == 1) glo *= 0.5;
      side = 1;
    }
  }
  return std::fabs(glo) < std::fabs(ghi) ? lo : hi;
}

template <class F, class DF>
double bracketedRoot(const F& f, const DF& df, double lo, double hi, double flo) {
  const double tol = 2e-16 * std::max({std::fabs(lo), std::fabs(hi), hi - lo});
  double x = 0.5 * (lo + hi);
  for (int i = 0; i < 200; ++i) {
    double fx = f(x);
    if (fx == 0.0) return x;
    if ((fx < 0.0) == (flo < 0.0)) {
      lo = x;
      flo = fx;
    } else {
      hi = x;
    }
    double d = df(x);
    double next = (d != 0.0) ? x - fx / d : lo - 1.0;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    double step = std::fabs(next - x);
    x = next;
    if (step <= tol || hi - lo <= tol) break;
  }
  return x;
}

template <class F, class DF>
void findRoots(const F& f, const DF& df, double a, double b, int pieces, double touchTol,
               std::vector<double>& roots, std::vector<bool>* touching) {
  auto add = [&](double x, bool touch) {
    // Two roots this close are one double root (a touching point) split by rounding.
    if (!roots.empty() && std::fabs(x - roots.back()) <= 1e-9 * std::max(1.0, b - a)) {
      if (touching) touching->back() = true;
      return;
    }
    roots.push_back(x);
    if (touching) touching->push_back(touch);
  };
  if (!(b > a) || pieces < 1) return;
  double x0 = a;
  double f0 = f(x0);
  double d0 = df(x0);
  if (f0 == 0.0) add(x0, false);
  for (int j = 1; j <= pieces; ++j) {
    double x1 = (j == pieces) ? b : a + (b - a) * j / pieces;
    double f1 = f(x1);
    double d1 = df(x1);
    if (f0 != 0.0 && f1 != 0.0) {
      if ((f0 < 0.0) != (f1 < 0.0)) {
        add(bracketedRoot(f, df, x0, x1, f0), false);
      } else if ((d0 < 0.0) != (d1 < 0.0) && d0 != 0.0 && d1 != 0.0) {
        // One extremum inside: it may reach zero (two roots) or touch it.
        double xm = illinoisRoot(df, x0, x1, d0, d1);
        double fm = f(xm);
        if (fm == 0.0 || std::fabs(fm) <= touchTol) {
          add(xm, true);
        } else if ((fm < 0.0) != (f0 < 0.0)) {
          add(bracketedRoot(f, df, x0, xm, f0), false);
          add(bracketedRoot(f, df, xm, x1, fm), false);
        }
      }
    }
    if (f1 == 0.0) add(x1, false);
    x0 = x1;
    f0 = f1;
    d0 = d1;
  }
}

} // namespace rv::clothoid
