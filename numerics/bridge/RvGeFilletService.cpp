// RvGeFillet: value services of the fillet commands. Each member copies its inputs, calls one routine
// under the native-call guard and hands the routine's values to the caller only when it reports success,
// so that a failed call leaves the caller's values as they were.
#include "RvGeFillet.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

constexpr int kAbortCode = -10;

struct Circle {
  double x, y, r;
  explicit Circle(const AcGeCircArc2d& c) : x(c.center().x), y(c.center().y), r(c.radius()) {}
};

struct Segment {
  double sx, sy, ex, ey;
  explicit Segment(const AcGeLineSeg2d& s)
      : sx(s.startPoint().x), sy(s.startPoint().y), ex(s.endPoint().x), ey(s.endPoint().y) {}
};

// Routine outputs, preset to 0, handed to the caller's references on success only.
template <int N>
struct Outputs {
  double v[N] = {};
  template <class... R>
  void copyTo(R&... refs) const {
    static_assert(sizeof...(R) == N);
    int i = 0;
    ((refs = v[i++]), ...);
  }
};

} // namespace

int RvGeFillet::math_service_TC_sp_cr_sp_radius(AcGeLineSeg2d seg, const AcGeCircArc2d& circle, double& o1,
                                                 double& o2) {
  Segment s(seg);
  Circle c(circle);
  Outputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] {
    return RV_JCL_F27(&s.sx, &s.sy, &s.ex, &s.ey, &c.x, &c.y, &c.r, &o.v[0], &o.v[1]);
  });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

int RvGeFillet::math_service_TC_sp_cr_sp_radius(AcGeLineSeg2d seg, const AcGeCircArc2d& circle, double& o1,
                                                 double& o2, double& o3, double& o4) {
  Segment s(seg);
  Circle c(circle);
  Outputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] {
    return RV_JCL_F31(&s.sx, &s.sy, &s.ex, &s.ey, &c.x, &c.y, &c.r, &o.v[0], &o.v[1], &o.v[2], &o.v[3]);
  });
  if (result == 0) o.copyTo(o1, o2, o3, o4);
  return result;
}

int RvGeFillet::math_service_TT_sp_cr_sp_length(AcGePoint2d q1, AcGePoint2d q2, AcGePoint2d q3, double d1,
                                                 double d2, double d3, double& o1) {
  Outputs<1> o;
  int result = rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] {
    return RV_JCL_F17(&q1.x, &q1.y, &q2.x, &q2.y, &q3.x, &q3.y, &d1, &d2, &d3, &o.v[0]);
  });
  if (result == 0) o.copyTo(o1);
  return result;
}

int RvGeFillet::math_service_TC_sp_length(const AcGeCircArc2d& circle, double& o1, double& o2, double d1) {
  double radius = circle.radius();
  Outputs<2> o;
  int result = rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] { return RV_JCL_F40(&radius, &d1, &o.v[0], &o.v[1]); });
  if (result == 0) o.copyTo(o1, o2);
  return result;
}

int RvGeFillet::math_service_TC_by_rad(double d1, double d2, double& o1, double& o2, double& o3, double& o4) {
  Outputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kAbortCode,
                             [&] { return RV_JCL_FRA1(&d1, &d2, &o.v[0], &o.v[1], &o.v[2], &o.v[3]); });
  if (result == 0) o.copyTo(o1, o2, o3, o4);
  return result;
}

int RvGeFillet::math_service_TC_by_len1(double d1, double d2, double& o1, double& o2, double& o3, double& o4) {
  Outputs<4> o;
  int result = rvmtGuardCode(RV_MT_SITE, kAbortCode,
                             [&] { return RV_JCL_FRA2(&d1, &o.v[0], &d2, &o.v[1], &o.v[2], &o.v[3]); });
  if (result == 0) o.copyTo(o1, o2, o3, o4);
  return result;
}
